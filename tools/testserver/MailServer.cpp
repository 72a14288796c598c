/*
 * Keeps mailboxes in memory and answers the mail actions of the game endpoint through one
 * function, answer(), which branches on the action's name. Mailboxes, refused receivers and held
 * ids live here under mu_; sent messages, viewed ids and credits go to the account server, whose
 * book has its own lock. answer() keeps mu_ while it updates the book, so the order is mu_ first,
 * then the book's lock, and a change listener of the book must not call a method here that takes
 * mu_.
 */
#include "testserver/MailServer.h"

#include <httplib.h>

#include <cmath>

#include "rt/core/Json.h"
#include "testserver/Encoding.h"
#include "testserver/RequestParams.h"

namespace testserver {

namespace {
template <class T>
void keepLast(std::vector<T>& list, size_t most) {
    // Drops from the front, where the oldest entries are: with 258 entries and `most` 256, end
    // minus 256 is the third entry, so the first two go.
    if (list.size() > most) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(most));
}

std::string error(const char* code, const char* message) {
    return amf(rt::Value::object({{"error", rt::Value::object({{"code", code}, {"message", message}})}}));
}
// answer() takes a name it has no branch for as "notificationViewed", so an action added here
// needs its own branch there.
const char* const kActions[] = {"get_messages", "handle_message", "handle_messages",   "ignore_message",
                                "read_message", "send_message",   "notificationViewed"};
}  // namespace

MailServer::MailServer(GameApiServer& api, SpinResultServer& account) : account_(account) {
    for (const char* action : kActions) {
        std::string name = action;
        api.handleAction("game", name, [this, name](const httplib::Request& req) { return answer(name, req); });
    }
}

void MailServer::put(const std::string& player, const rt::Value& record) {
    std::lock_guard<std::mutex> lock(mu_);
    // Ids are not checked for duplicates. The lookup in answer() stops at the first match, so of
    // two records with one id the older is handled first.
    boxes_[player].push_back(record.deepCopy());
}

void MailServer::clear(const std::string& player) {
    std::lock_guard<std::mutex> lock(mu_);
    boxes_.erase(player);
}

rt::Value MailServer::box(const std::string& player) const {
    std::lock_guard<std::mutex> lock(mu_);
    rt::Value out = rt::Value::array();
    if (auto it = boxes_.find(player); it != boxes_.end())
        for (const auto& r : it->second) out.push(r.deepCopy());
    return out;
}

void MailServer::refuse(const std::string& receiver) {
    std::lock_guard<std::mutex> lock(mu_);
    refused_.insert(receiver);
}

void MailServer::hold(const std::string& id) {
    std::lock_guard<std::mutex> lock(mu_);
    held_.insert(id);
}

namespace {
// One player's list, or every player's one after another.
template <class T>
std::vector<T> listOf(const PlayerBook& book, const std::string& player, std::vector<T> PlayerBook::Account::*list) {
    if (!player.empty()) return book.read(player).*list;
    std::vector<T> all;
    // keys() and each read() take the book's lock on their own, so the joined list is not one
    // snapshot while requests are changing records. The order is that of the keys, not of time.
    for (const auto& key : book.keys()) {
        const std::vector<T> mine = book.read(key).*list;
        all.insert(all.end(), mine.begin(), mine.end());
    }
    return all;
}
}  // namespace

std::vector<PlayerBook::Sent> MailServer::sent(const std::string& player) const {
    return listOf(account_.book(), player, &PlayerBook::Account::sent);
}

std::vector<std::string> MailServer::viewed(const std::string& player) const {
    return listOf(account_.book(), player, &PlayerBook::Account::viewed);
}

std::vector<rt::Value> MailServer::demoMessages() {
    auto gift = [](int id, const char* from, const char* currency, int amount) {
        return rt::Value::object({{"id", id},
                                  {"code", "gift"},
                                  {"type", "gift"},
                                  {"tokenId", std::string("gift_") + currency},
                                  {"from", from},
                                  {"actions", rt::Value::object({{"currency", currency}, {"amount", amount}})},
                                  {"tokensValues", rt::Value::object({{"amount", amount}, {"currency", currency}})},
                                  {"readed", 0},
                                  {"removable", 1},
                                  {"added", 1798700000 + id},
                                  {"sendTime", 1798700000 + id}});
    };
    rt::Value admin =
        rt::Value::object({{"id", 3},
                           {"code", "message_custom"},
                           {"type", "message"},
                           {"tokenId", "message_custom"},
                           {"from", "game"},
                           {"actions", rt::Value::object()},
                           {"tokensValues", rt::Value::object({{"message", "Welcome to the test server's casino!"}})},
                           {"readed", 0},
                           {"removable", 0},
                           {"added", 1798700003},
                           {"sendTime", 1798700003}});
    return {gift(1, "1001|fb", "credits", 1000), gift(2, "1002|fb", "credits", 1000), admin};
}

rt::Value MailServer::record(int id, const std::string& type, const std::string& from, const std::string& currency,
                             int amount) {
    const bool item = currency == "collection_item";
    rt::Value actions = rt::Value::object({{"currency", currency}, {"amount", amount}});
    rt::Value tokens = rt::Value::object({{"amount", amount}, {"currency", currency}});
    // An item adds to the actions but replaces the token values, so currency and amount stay in
    // the former and are gone from the latter.
    if (item) {
        actions.set("collection_code", "fruits");
        actions.set("item_code", "fruits_cherry");
        actions.set("item_id", 11);
        actions.set("item_id_in_collection", 1);
        tokens = rt::Value::object(
            {{"collection_code", "t|fruits_title"}, {"collection_item_code", "t|fruits_cherry_title"}});
    }
    // A "gift" of "collection_item" gets code "gift_collection_item" and token
    // "mail_gift_collection_item"; a "help_request" of credits keeps code "help_request" and gets
    // token "mail_help_request". A "message" ignores sender, currency and amount.
    const std::string code = type == "message" ? "message_custom" : (item ? type + "_collection_item" : type);
    const std::string token = type == "message" ? "message_custom" : "mail_" + code;
    if (type == "message") tokens = rt::Value::object({{"message", "News from the casino #" + std::to_string(id)}});
    return rt::Value::object({{"id", id},
                              {"code", code},
                              {"type", type},
                              {"tokenId", token},
                              {"from", type == "message" ? std::string("game") : from},
                              {"actions", type == "message" ? rt::Value::object() : actions},
                              {"tokensValues", tokens},
                              {"readed", 0},
                              {"removable", 1},
                              {"added", 1798700000 + id},
                              {"sendTime", 1798700000 + id}});
}

std::vector<rt::Value> MailServer::giftCenterMessages() {
    std::vector<rt::Value> out;
    int id = 0;
    auto next = [&](const char* type, const char* currency, int amount) {
        // Raised before use, so ids start at 1. Senders go round in six: id 6 gives (6 - 1) % 6 +
        // 1 = 6, "1006|fb", and id 7 starts again at "1001|fb".
        ++id;
        out.push_back(record(id, type, std::to_string(1000 + (id - 1) % 6 + 1) + "|fb", currency, amount));
    };
    for (int i = 0; i < 9; ++i) next("gift", "credits", 100);
    for (int i = 0; i < 2; ++i) next("gift", "coins", 1);
    for (int i = 0; i < 5; ++i) next("help_request", "credits", 100);
    next("help_request", "collection_item", 1);
    for (int i = 0; i < 3; ++i) next("message", "", 0);
    return out;
}

std::string MailServer::answer(const std::string& action, const httplib::Request& req) {
    const std::string player = param(req, "ak");
    std::lock_guard<std::mutex> lock(mu_);
    // Makes an empty box for a player met for the first time, so the branches below need no
    // missing-box case. The reference stays good because mu_ is held to the end of the function.
    std::vector<rt::Value>& box = boxes_[player];
    // Ids are compared as text, since a request carries text while a record may hold a number, as
    // those of record() do. The iterator is good until the next erase.
    auto find = [&box](const std::string& id) {
        for (auto it = box.begin(); it != box.end(); ++it)
            if (it->get("id").toString() == id) return it;
        return box.end();
    };
    if (action == "get_messages") {
        rt::Value out = rt::Value::array();
        // No deep copy is needed here: the answer is encoded before mu_ is let go.
        for (const auto& r : box) out.push(r);
        return amf(out);
    }
    if (action == "handle_message" || action == "handle_messages") {
        const std::vector<std::string> ids = action == "handle_message"
                                                 ? std::vector<std::string>{param(req, "message_id")}
                                                 : splitComma(param(req, "message_ids"));
        rt::Value out = rt::Value::object();
        for (const auto& id : ids) {
            auto it = find(id);
            // A hold counts for the batch action alone; "handle_message" still takes the same id.
            const bool handled = it != box.end() && !(action == "handle_messages" && held_.count(id));
            out.set(id, handled);
            if (!handled) continue;
            // A gift of credits collected is the player's: the record's balance takes it.
            const std::string type = it->get("type").toString();
            const rt::Value actions = it->get("actions");
            if ((type == "gift" || type == "help_response") && actions.get("currency").toString() == "credits") {
                const double amount = actions.get("amount").toNumber();
                // An amount outside the range, or one that is not finite, credits nothing, yet the
                // record still leaves the box and its answer stays true.
                if (std::isfinite(amount) && amount > 0 && amount <= 1e9) account_.addCredits(player, amount);
            }
            // Erased within the loop, so an id listed twice does not credit the same record twice:
            // the second lookup no longer finds it.
            box.erase(it);
        }
        return amf(out);
    }
    if (action == "ignore_message" || action == "read_message") {
        auto it = find(param(req, "message_id"));
        if (it == box.end()) return error(UNKNOWN_MESSAGE, "Unknown message");
        if (action == "ignore_message")
            box.erase(it);
        else
            it->set("readed", 1);
        return amf(rt::Value::object({{"result", true}}));
    }
    if (action == "send_message") {
        PlayerBook::Sent s{splitComma(param(req, "to")), rt::json::parse(param(req, "message")).value};
        rt::Value out = rt::Value::object();
        // Built before the update below, which moves `s` away. A refused receiver changes the
        // answer only; the message is kept with its full list of receivers.
        for (const auto& to : s.to) out.set(to, refused_.count(to) == 0);
        account_.book().update(player, [&s](PlayerBook::Account& a) {
            a.sent.push_back(std::move(s));
            keepLast(a.sent, PlayerBook::KEPT_SENT);
            return true;
        });
        return amf(out);
    }
    // notificationViewed
    std::vector<std::string> ids = splitComma(param(req, "notificationId"));
    account_.book().update(player, [&ids](PlayerBook::Account& a) {
        a.viewed.insert(a.viewed.end(), ids.begin(), ids.end());
        keepLast(a.viewed, PlayerBook::KEPT_VIEWED);
        // An empty list reports no change, so the book's listener is not called for it.
        return !ids.empty();
    });
    account_.removeUserNotifications(player, ids);
    return amf(rt::Value::object({{"result", true}}));
}

}  // namespace testserver
