#pragma once
// The game's HTTP API on a TestServer: the setup, game and general endpoints
// ("api.setup.php", "api.game.php", "api.general.php") answer each "action"
// from fixtures/<family>/<action>.json, in a form a test picks, and can be
// told to delay, fail, drop or garble the answer of one action.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "testserver/TestServer.h"

namespace testserver {

class GameApiServer {
public:
    // How an answer travels.
    enum class Form {
        Text,           // as it is (JSON text)
        Base64,         // standard base64
        Base64Servers,  // base64 with "-" for "/" and "_" for "+"
        Base64Zlib,     // base64 of zlib data
        Zlib,           // zlib data
    };

    // The fixtures of the source tree (tools/testserver/fixtures).
    static std::string defaultFixturesDir();

    explicit GameApiServer(TestServer& server, std::string fixturesDir = defaultFixturesDir());
    // Waits for a request still being answered: the server outlives this object.
    ~GameApiServer();
    GameApiServer(const GameApiServer&) = delete;
    GameApiServer& operator=(const GameApiServer&) = delete;

    // The setup server's base address, ending in "/".
    std::string baseUrl() const { return server_.baseUrl() + "/"; }
    static std::string pathOf(const std::string& family);  // "game" -> "/api.game.php"

    // Answers an action with this text instead of its fixture.
    void answer(const std::string& family, const std::string& action, std::string body);
    // Answers an action with what `handler` makes of each request (a scripted
    // answer still wins); the handler runs on the server's thread.
    using ActionHandler = std::function<std::string(const httplib::Request&)>;
    void handleAction(const std::string& family, const std::string& action, ActionHandler handler);
    // The form an action's answer is sent in (Text unless told).
    void form(const std::string& family, const std::string& action, Form f);
    // Spoils the next answers of one action.
    void fault(const std::string& family, const std::string& action, Fault f);

    // Requests of a family, or of one action of it, oldest first.
    std::vector<Received> calls(const std::string& family) const;
    std::vector<Received> calls(const std::string& family, const std::string& action) const;

    // An action's fixture as it is sent (without the file's last line break),
    // or UNKNOWN_ACTION when there is none.
    std::string fixtureAnswer(const std::string& family, const std::string& action) const;

    // The answer for an unknown action.
    static constexpr const char* UNKNOWN_ACTION = "{\"error\":{\"code\":\"1000\",\"message\":\"Unknown action\"}}";

private:
    Reply handle(const std::string& family, const httplib::Request& req);

    TestServer& server_;
    std::string fixtures_;
    mutable std::mutex mu_;
    std::map<std::pair<std::string, std::string>, std::string> answers_;
    std::map<std::pair<std::string, std::string>, Form> forms_;
    std::map<std::pair<std::string, std::string>, ActionHandler> handlers_;
    std::map<std::pair<std::string, std::string>, std::vector<Fault>> faults_;
};

}  // namespace testserver
