#pragma once
// The game server's mail on a GameApiServer: one mailbox per player (by the
// request's auth key) that a test fills, and each account's notifications
// in a SpinResultServer. Answers are AMF 3, the form the game server answers in.
//
//   get_messages       the player's records, oldest first (an array)
//   handle_message     {<id>: true} and the record leaves the box; {<id>: false} when unknown
//   handle_messages    {<id>: true | false} for each of "message_ids" (false for one told to hold)
//                      (a collected gift or help answer of credits adds its amount to the account)
//   ignore_message     {result: true} and the record leaves the box; an error object when unknown
//   read_message       {result: true} and the record's "readed" becomes 1; an error object when unknown
//   send_message       {<receiver>: true} for each of "to" (false for one told to refuse); kept in the
//                      sender's record
//   notificationViewed {result: true}; the ids of "notificationId" (joined with ",") leave the account
//                      and are kept in its record as viewed
//
// A spoiled answer (fail, drop, delay) is GameApiServer::fault; an error
// object instead of an answer is GameApiServer::answer.

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"
#include "testserver/SpinResultServer.h"

namespace testserver {

class MailServer {
public:
    static constexpr const char* UNKNOWN_MESSAGE = "1301";

    // Registers the handlers; `api` and `account` must outlive this object's use by the server.
    MailServer(GameApiServer& api, SpinResultServer& account);

    // Puts a message record ({id, code, type, from, actions, ...}) into a player's box.
    void put(const std::string& player, const rt::Value& record);
    void clear(const std::string& player);
    rt::Value box(const std::string& player) const;
    // "send_message" answers false for this receiver from now on.
    void refuse(const std::string& receiver);
    // "handle_messages" answers false for this message id from now on and keeps it.
    void hold(const std::string& id);

    // A player's messages sent and notification ids reported viewed, oldest
    // first, as their record keeps them (`player` empty: every player's, one
    // player after another).
    using Sent = PlayerBook::Sent;
    std::vector<Sent> sent(const std::string& player = "") const;
    std::vector<std::string> viewed(const std::string& player = "") const;

    // A small mailbox of the demo (two gifts and a message of the administration).
    static std::vector<rt::Value> demoMessages();
    // One mail record; `currency` "collection_item" adds the item's keys.
    static rt::Value record(int id, const std::string& type, const std::string& from, const std::string& currency,
                            int amount);
    // A mailbox of every row kind: nine credit gifts, two coin gifts, five
    // credit help requests, a help request for a collection item and three
    // messages of the administration (ids 1 to 20, senders "1001|fb" ...
    // "1006|fb" in turn).
    static std::vector<rt::Value> giftCenterMessages();

private:
    std::string answer(const std::string& action, const httplib::Request& req);

    SpinResultServer& account_;
    mutable std::mutex mu_;
    std::map<std::string, std::vector<rt::Value>> boxes_;
    std::set<std::string> refused_;
    std::set<std::string> held_;
};

}  // namespace testserver
