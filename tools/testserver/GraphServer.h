#pragma once
// The social network's Graph API played on loopback, both roads: the game
// server's general action "graphproxy" on a GameApiServer (a Graph request
// with path, method and "p", the token exchange with "getlat", a failure
// report with "error") and the Graph endpoint itself under PREFIX.
//
// A path answers its scripted replies in order, the last one again and again;
// an unscripted path answers a Graph error (code 803). Every request is kept
// with its decoded parameters for tests.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"
#include "testserver/TestServer.h"

namespace testserver {

class GraphServer {
public:
    static constexpr const char* PREFIX = "/graph";
    static constexpr const char* UNKNOWN_PATH = "{\"error\":{\"code\":803,\"message\":\"Unknown path\"}}";

    GraphServer(TestServer& server, GameApiServer& api);

    // The direct Graph endpoint (the setting GRAPH_API_URL).
    std::string graphUrl() const { return server_.baseUrl() + PREFIX; }

    // Replies of a Graph path ("/me", "/me/friends" ...), used in order.
    void replies(const std::string& path, std::vector<std::string> bodies);
    void reply(const std::string& path, std::string body) { replies(path, std::vector<std::string>{std::move(body)}); }
    // The token exchange's answers, in order (unscripted: "{}").
    void exchangeAnswers(std::vector<std::string> bodies);

    struct Call {
        std::string path, method;
        rt::Value params;  // "p" decoded (proxy) or the query and form fields (direct)
        bool proxy = false;
        bool rerequest = false;
        std::string eid, vendor;
    };
    // Graph requests of a path, or all, oldest first.
    std::vector<Call> calls(const std::string& path = "") const;

    struct Report {
        int subcode = 0;
        std::string eid;
        rt::Value data;  // "p" decoded
    };
    std::vector<Report> reports() const;
    // The short-lived tokens the exchanges carried ("sat"), in order.
    std::vector<std::string> exchanges() const;

private:
    std::string next(const std::string& path);
    std::string onProxy(const httplib::Request& req);

    TestServer& server_;
    mutable std::mutex mu_;
    std::map<std::string, std::vector<std::string>> replies_;
    std::vector<std::string> exchangeAnswers_;
    std::vector<Call> calls_;
    std::vector<Report> reports_;
    std::vector<std::string> exchanges_;
};

}  // namespace testserver
