/*
 * Plays a set of brokers on one test server: each broker is a path prefix under which the same few
 * requests are served, and `addBroker` sets these up. Two game actions sit beside them, one moving
 * the player to another broker and one reporting a scripted state. Requests to a broker go through
 * `answerOf`, which silences them, answers a log-out or returns the player's data. The mutex
 * guards the paths, the script and the switches; the handlers keep `this`, so the object must
 * outlive their use.
 */
#include "testserver/BrokerServer.h"

#include <httplib.h>

#include "rt/core/Json.h"
#include "testserver/Encoding.h"
#include "testserver/RequestParams.h"

namespace testserver {

namespace {
const char* const kNames[] = {"getUserData", "updateUserData", "logOut"};
}

BrokerServer::BrokerServer(TestServer& server, GameApiServer& api, const SpinResultServer* spins)
    : server_(server), api_(api), spins_(spins) {
    api_.handleAction("game", "updateUsersBroker", [this](const httplib::Request& req) {
        std::string id = param(req, "newBrokerId");
        std::lock_guard<std::mutex> lock(mu_);
        rt::Value answer = rt::Value::object();
        try {
            // `stoi` throws for text that does not start with a number and for one too large for
            // an `int`; both end in the error record below.
            int n = std::stoi(id);
            // Only a broker that was added becomes the player's, but the answer repeats the number
            // either way: asking for 7 when there is no broker 7 leaves `playerBroker_` as it was
            // and still answers 7.
            if (paths_.count(n)) playerBroker_ = n;
            answer.set("id", n);
        } catch (const std::exception&) {
            answer =
                rt::Value::object({{"error", rt::Value::object({{"code", "0101"}, {"message", "bad broker id"}})}});
        }
        if (askUserData_ && answer.has("id")) answer.set("updateUserData", true);
        return rt::json::stringify(answer);
    });
    api_.handleAction("game", "brokerState", [this](const httplib::Request&) {
        std::lock_guard<std::mutex> lock(mu_);
        // Each call moves one state on, and the last state repeats: with two states the indexes
        // are 0, 1, 1 and so on. The empty case has to be told apart first, since `size() - 1` of
        // an empty list wraps round to a huge number.
        std::string state = states_.empty() ? "active" : states_[std::min(nextState_, states_.size() - 1)];
        ++nextState_;
        return rt::json::stringify(rt::Value::object({{"state", state}}));
    });
}

rt::Value BrokerServer::addBroker(int id, const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(mu_);
        paths_[id] = path;
    }
    for (const char* name : kNames) {
        std::string n = name;
        // The path and the name are joined with nothing between them, so the path must bring its
        // own closing slash: "/b1/" gives "/b1/logOut". The id and name are captured by value
        // because the handler outlives this loop.
        server_.on(path + n, [this, id, n](const httplib::Request& req) { return answerOf(id, n, req); });
    }
    return rt::Value::object({{"host", "127.0.0.1:" + std::to_string(server_.port())}, {"path", path}});
}

rt::Value BrokerServer::brokersTable() const {
    std::lock_guard<std::mutex> lock(mu_);
    rt::Value table = rt::Value::object();
    for (const auto& [id, path] : paths_)
        table.set(std::to_string(id),
                  rt::Value::object({{"host", "127.0.0.1:" + std::to_string(server_.port())}, {"path", path}}));
    return table;
}

void BrokerServer::setStates(std::vector<std::string> states) {
    std::lock_guard<std::mutex> lock(mu_);
    states_ = std::move(states);
    // A new script starts from its first state, however many calls the old one had answered.
    nextState_ = 0;
}

void BrokerServer::askUserDataOnMove(bool on) {
    std::lock_guard<std::mutex> lock(mu_);
    askUserData_ = on;
}

void BrokerServer::silence(const std::string& requestName, bool on) {
    std::lock_guard<std::mutex> lock(mu_);
    if (on)
        silent_.insert(requestName);
    else
        silent_.erase(requestName);
}

int BrokerServer::playerBroker() const {
    std::lock_guard<std::mutex> lock(mu_);
    return playerBroker_;
}

std::vector<Received> BrokerServer::requests(int brokerId, const std::string& requestName) const {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(mu_);
        auto it = paths_.find(brokerId);
        // An unknown broker gives an empty list, the same as one that received nothing.
        if (it == paths_.end()) return {};
        path = it->second;
    }
    return server_.received(path + requestName);
}

Reply BrokerServer::answerOf(int brokerId, const std::string& name, const httplib::Request& req) {
    {
        std::lock_guard<std::mutex> lock(mu_);
        // Comes before the other cases, so "logOut" can be silenced as well. Silencing goes by
        // request name alone and so holds for all brokers at once.
        if (silent_.count(name)) return Reply{200, "{}", "application/json", SILENT_MS};
    }
    if (name == "logOut") return Reply{200, R"({"logOut":1})", "application/json"};
    // "getUserData" and "updateUserData" get the same answer; the player is the one whose key
    // comes in "CSID".
    return userData(brokerId, param(req, "CSID"));
}

Reply BrokerServer::userData(int brokerId, const std::string& key) {
    // Without a game server's record the fields are those of a default `Player`, and the answer
    // goes out as JSON with "userData" alone.
    SpinResultServer::Player p = spins_ ? spins_->player(key) : SpinResultServer::Player{};
    rt::Value user = rt::Value::object({{"credits", p.credits},
                                        {"rating", p.rating},
                                        {"level", p.level},
                                        {"vipPoints", p.vipPoints},
                                        {"vipStatus", p.vipStatus},
                                        {"moneyboxValue", p.moneyboxValue},
                                        {"coins", p.coins},
                                        {"brokerId", brokerId}});
    rt::Value answer = rt::Value::object({{"userData", user}});
    if (!spins_) return Reply{200, rt::json::stringify(answer), "application/json"};
    // With the game server's record the answer also carries it as the account
    // the application applies, in the game server's object form (AMF 3), so a
    // refresh brings the balance as it stands.
    answer.set("account", user.deepCopy());
    return Reply{200, amf(answer), "application/octet-stream"};
}

}  // namespace testserver
