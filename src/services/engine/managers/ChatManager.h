#pragma once
// The room chat's only channel to the chat server: form posts to Urls::CHAT_URL,
// a poll every UPDATE_INTERVAL while the chat panel runs it, and every message
// reply handed to the panel as FwEventType::ADD_MESSAGE_TO_CHAT on the bus.

#include <cstdint>
#include <functional>
#include <string>

#include "rt/core/Value.h"

class ChatManager {
public:
    static constexpr double UPDATE_INTERVAL = 10000;
    // The nick name the server gives its own lines; never sent by a player.
    static constexpr const char* SYSTEM_MESSAGE = "ChatEngine::SYSTEM_MESSAGE";

    using Callback = std::function<void(const rt::Value&)>;

    static void startServerRequestsTimer();
    static void stopServerRequestsTimer();
    static void sendMessage(const std::string& message);
    static void getMessages();
    static void blockUser(const std::string& blockedId, const std::string& blockTime);
    static void ignoreUser(const std::string& ignoredId);
    static void unIgnoreUser(const std::string& userEID);
    static void getIgnoredUsers(const std::string& ignoredId, Callback callback = {});
    static void auth(const std::string& userName = "Guest");
    static void reportUser(const std::string& reportId, double messageId, Callback callback = {});

    static std::string currentLocalIdForMessage();
    // Whether a poll is armed (at most one is).
    static bool hasPendingPoll();

    static void reset();
};
