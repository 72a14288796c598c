#pragma once
// The broker game server on a TestServer: each broker is a path prefix that
// answers "getUserData" and "updateUserData" from the record the
// SpinResultServer keeps for spins of the request's auth key ("CSID"; or a
// default one), and "logOut". On the
// game API it answers "updateUsersBroker" (moves the player, answers {id}) and
// "brokerState" (the states it is given, in turn). A request name can be left
// unanswered, until the server stops, to trip the client's watchdog.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"
#include "testserver/SpinResultServer.h"
#include "testserver/TestServer.h"
namespace testserver {
class BrokerServer {
public:
    static constexpr int SILENT_MS = 600000;
    // `spins` may be null; both must outlive this object's use by the server.
    BrokerServer(TestServer& server, GameApiServer& api, const SpinResultServer* spins = nullptr);
    // Serves a broker under `path` ("/broker1/"); the row {host, path} the
    // client's brokers table needs (host "127.0.0.1:<port>").
    rt::Value addBroker(int id, const std::string& path);
    // The brokers table of every broker added.
    rt::Value brokersTable() const;
    // The answers of "brokerState", in turn (the last repeats); "active" until told.
    void setStates(std::vector<std::string> states);
    // "updateUsersBroker" answers also carry "updateUserData".
    void askUserDataOnMove(bool on);
    // Leaves the requests of this name unanswered (on every broker).
    void silence(const std::string& requestName, bool on = true);
    int playerBroker() const;
    // Requests of one name that reached one broker, oldest first.
    std::vector<Received> requests(int brokerId, const std::string& requestName) const;

private:
    Reply userData(int brokerId, const std::string& key);
    Reply answerOf(int brokerId, const std::string& name, const httplib::Request& req);
    TestServer& server_;
    GameApiServer& api_;
    const SpinResultServer* spins_;
    mutable std::mutex mu_;
    std::map<int, std::string> paths_;
    std::set<std::string> silent_;
    std::vector<std::string> states_{"active"};
    size_t nextState_ = 0;
    bool askUserData_ = false;
    int playerBroker_ = 1;
};
}  // namespace testserver
