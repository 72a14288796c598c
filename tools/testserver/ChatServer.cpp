/*
 * Plays a chat room in memory: each form post is turned into a Value, recorded, then answered
 * according to its "act". Messages sit in a map ordered by id, ignore lists in sets per sender.
 * Test code and the server's handler share this state under one mutex, and messagesAfter() relies
 * on its caller holding it.
 */
#include "testserver/ChatServer.h"

#include <httplib.h>

#include <cstdlib>

#include "rt/core/Json.h"

namespace testserver {

namespace {
Reply json(std::string body) {
    Reply r;
    r.body = std::move(body);
    r.contentType = "application/json";
    return r;
}
}  // namespace

ChatServer::ChatServer(TestServer& server) : server_(server) {
    server_.on(PATH, [this](const httplib::Request& req) {
        rt::Value fields = rt::Value::object();
        for (const auto& [name, value] : req.params) fields.set(name, value);
        return answer(fields);
    });
}

// The handler captured this object, so its path comes off before the members go.
ChatServer::~ChatServer() { server_.off(PATH); }

std::string ChatServer::url() const { return server_.baseUrl() + PATH; }

std::vector<rt::Value> ChatServer::posts() const {
    std::lock_guard<std::mutex> lock(mu_);
    return posts_;
}

std::vector<rt::Value> ChatServer::posts(const std::string& act) const {
    std::vector<rt::Value> out;
    // posts() takes the lock and returns a copy; locking here too would deadlock, as the mutex is
    // not recursive.
    for (const auto& p : posts())
        if (p.get("act").toString() == act) out.push_back(p);
    return out;
}

int ChatServer::addMessage(const std::string& idExternal, const std::string& nickName, const std::string& message) {
    std::lock_guard<std::mutex> lock(mu_);
    int id = nextId_++;
    // Ids only grow, so the first map entry is the oldest: with 50 kept, adding id 51 drops id 1.
    messages_[id] = rt::Value::object(
        {{"id", std::to_string(id)}, {"idExternal", idExternal}, {"nickName", nickName}, {"message", message}});
    while (messages_.size() > size_t(KEPT)) messages_.erase(messages_.begin());
    return id;
}

void ChatServer::answerNext(const std::string& body) {
    std::lock_guard<std::mutex> lock(mu_);
    scripted_.push_back(body);
}

std::string ChatServer::messagesAfter(int id) const {
    rt::Value out = rt::Value::object();
    for (auto it = messages_.upper_bound(id); it != messages_.end(); ++it)
        out.set(std::to_string(it->first), it->second);
    return rt::json::stringify(out);
}

Reply ChatServer::answer(const rt::Value& fields) {
    std::string act = fields.get("act").toString();
    std::string sender = fields.get("idExternal").toString();
    std::unique_lock<std::mutex> lock(mu_);
    posts_.push_back(fields);
    // A scripted text is used up by one post, which is recorded but not carried out: a saveMessage
    // answered this way stores nothing.
    if (!scripted_.empty()) {
        std::string body = scripted_.front();
        scripted_.pop_front();
        return json(body);
    }
    if (act == "saveMessage") {
        int after = std::atoi(fields.get("lmID").toString().c_str());
        // addMessage() locks the mutex itself, so it must be free here. With lmID 7, a kept
        // message 8 and the new one 9, the answer holds 8 and 9.
        lock.unlock();
        addMessage(sender, fields.get("nickName").toString(), fields.get("message").toString());
        lock.lock();
        return json(messagesAfter(after));
    }
    if (act == "getMessages" || act == "reportUser") return json(messagesAfter(0));
    if (act == "ignoreUser") ignored_[sender].insert(fields.get("ignoredId").toString());
    if (act == "unIgnoreUser") ignored_[sender].erase(fields.get("ignoredId").toString());
    if (act == "getIgnoredUsers") {
        rt::Value list = rt::Value::array();
        for (const auto& id : ignored_[sender]) list.push(id);
        return json(rt::json::stringify(list));
    }
    return json("{\"result\":\"ok\"}");
}

}  // namespace testserver
