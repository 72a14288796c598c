#pragma once
// The player's mail box: gifts and help requests of friends, answers to help
// requests and messages of the administration. One list in memory, merged
// from the game server's answers and polled every 60 s; accept, ignore and
// read go to the game API; the gift and help-request builders hand their
// message to the chunked sending.
//
// Sendings run one at a time, each with its own chunks, callback and reached
// receivers: one started while another runs waits for it, and every caller
// is answered once. Offline a sending fails, and nothing is marked read.
// A record's sender is checked against the black list whenever a merge names
// it; a record without a sender or an id is not taken. A merge takes time in
// proportion to the reply and the box; past MAX_KEPT the oldest are dropped.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "controller/messages/MessageObject.h"
#include "controller/messages/MessageSender.h"
#include "controller/messages/MessageSenderResponse.h"
#include "rt/core/Value.h"

class MessageCenter {
public:
    using Callback = std::function<void(const MessageSenderResponse&)>;
    using ReplyCallback = std::function<void(const rt::Value& reply)>;
    using MessagePtr = std::shared_ptr<MessageObject>;

    static constexpr int CHUNK_SIZE = 49;
    static constexpr const char* GAME_USER = "game";
    static constexpr double POLL_MS = 60000;
    // The most messages kept; a merge past it drops the oldest by their time added.
    static constexpr size_t MAX_KEPT = 1000;

    static void init();
    static bool initialized();
    static const std::vector<MessagePtr>& list();
    static const std::vector<int32_t>& keys();
    static MessagePtr getMessage(int32_t id);
    static void removeMessage(int32_t id);

    static void updateMessages(bool needUpdateUserData = false);
    static void autoUpdate();
    // The pending poll timer (0 when none).
    static rt::TimerId pollTimer();
    // Merges a "get_messages" reply; false when it holds nothing to merge.
    static bool merge(const rt::Value& reply);
    static void filterBlackList();

    static void handleMessage(int32_t id, ReplyCallback callback = nullptr);
    static void handleMessages(const std::vector<int32_t>& ids, ReplyCallback callback = nullptr);
    static void ignoreMessage(int32_t id, ReplyCallback callback = nullptr);
    static void readMessage(int32_t id, ReplyCallback callback = nullptr);

    static int getCounter(const std::string& type);
    static int getUnreadedCounter(const std::string& type);
    static int getNoAdminMessageCount();
    // The records as plain objects, in order.
    static rt::Value entries();

    static void sendGift(rt::Value receivers, std::string currency, int amount = 1, Callback callback = nullptr,
                         bool postToSocialNetwork = true, bool sendToSocialNetworkFirst = false,
                         const std::string& dialog = "");
    static void sendHelpRequest(rt::Value receivers, std::string currency, int amount = 1, Callback callback = nullptr,
                                bool postToSocialNetwork = true, bool sendToSocialNetworkFirst = false,
                                const std::string& dialog = "");
    static void sendGiftCollectionItem(rt::Value receivers, const rt::Value& item, Callback callback = nullptr,
                                       bool postToSocialNetwork = true, bool sendToSocialNetworkFirst = false,
                                       const std::string& dialog = "");
    static void sendHelpRequestCollectionItem(rt::Value receivers, const rt::Value& item, Callback callback = nullptr,
                                              bool postToSocialNetwork = true, bool sendToSocialNetworkFirst = false,
                                              const std::string& dialog = "");
    // The chunked sending; the receivers array is emptied into the chunks.
    static void sendMessage(rt::Value receivers, MessagePtr message, Callback callback = nullptr,
                            bool postToSocialNetwork = true, bool sendToSocialNetworkFirst = false,
                            const std::string& dialog = "");
    // Whether a sending runs, and how many wait for it.
    static bool sending();
    static int waitingSendings();

    static void reset();

    // One sending's chunks, callback and reached receivers.
    struct Sending;

private:
    static void start(const std::shared_ptr<Sending>& s);
    static void proceed(const std::shared_ptr<Sending>& s, const MessageSenderResponse* result);
    static void end(const std::shared_ptr<Sending>& s, const MessageSenderResponse& answer);
    static bool blackListed(const std::string& from, const std::unordered_set<std::string>& black);
    static void sendBuilt(const char* code, const char* map, rt::Value receivers, std::string currency, int amount,
                          Callback callback, bool post, bool first, const std::string& dialog);
    static void sendCollectionItem(const char* code, rt::Value receivers, const rt::Value& item, Callback callback,
                                   bool post, bool first, const std::string& dialog);
};
