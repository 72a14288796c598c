/*
 * Answers the setup actions of a starting client as JSON, from fixture values loaded once in the
 * constructor. The handlers pass request fields to authAnswer, gameDataAnswer, versionsOf and
 * userRecord, which work on deep copies, so what one request puts into its answer does not reach
 * the stored values. The setters swap stored values under mu_, and the next answer shows them.
 */
#include "testserver/SetupServer.h"

#include <httplib.h>

#include "rt/core/Json.h"
#include "testserver/Encoding.h"
#include "testserver/RequestParams.h"

namespace testserver {

namespace {
// A file that cannot be read or parsed gives an empty object, so a fixture that fails to load
// shows up as absent fields in the answers, not as a failed construction.
rt::Value fixture(const std::string& path) {
    bool ok = false;
    std::string text = readFile(path, &ok);
    if (!ok) return rt::Value::object();
    auto parsed = rt::json::parse(text);
    return parsed.ok ? parsed.value : rt::Value::object();
}
}  // namespace

SetupServer::SetupServer(GameApiServer& api, SpinResultServer* player, const std::string& fixturesDir)
    : player_(player) {
    authAnswer_ = fixture(fixturesDir + "/setup/loadUserAuthData.json");
    gameConfig_ = fixture(fixturesDir + "/game_config.json");
    rt::Value all = fixture(fixturesDir + "/setup/getGameData.json");
    gameData_ = all.get("gameData");
    gameTokens_ = all.get("gameTokens");
    partialGameData_ = fixture(fixturesDir + "/game_data_partial.json");
    userFixture_ = fixture(fixturesDir + "/setup/getUserData.json");
    versions_ = fixture(fixturesDir + "/setup/clientVersions.json");
    // Read from the authorisation fixture, so it has to follow the load of authAnswer_.
    ownVendor_ = authAnswer_.get("INITIAL_SETTINGS").get("VERSIONS_INFO").get("vendor").toString();

    api.handleAction("setup", "loadUserAuthData", [this](const httplib::Request& req) {
        return rt::json::stringify(authAnswer(param(req, "eid"), param(req, "vendor")));
    });
    api.handleAction("setup", "getClientVersions", [this, &api](const httplib::Request& req) {
        rt::Value own = versionsOf(param(req, "vendor"));
        // Nil covers no vendor, the fixtures' own vendor and a vendor without a row; each gets the
        // fixture.
        if (own.isNil()) return api.fixtureAnswer("setup", "getClientVersions");
        return rt::json::stringify(rt::Value::object({{"VERSIONS_INFO", own}}));
    });
    api.handleAction("setup", "getGameData", [this](const httplib::Request& req) {
        // The presence of "ak" is passed apart from its text: an empty "ak" asks for the own
        // record, while a request without it gets no userData.
        return rt::json::stringify(
            gameDataAnswer(param(req, "loadUserAuthData") == "true", req.has_param("ak"), param(req, "ak")));
    });
    // A SpinResultServer registers its own getUserData in its constructor, so this one is added
    // only without it.
    if (!player_)
        api.handleAction("setup", "getUserData",
                         [this](const httplib::Request&) { return rt::json::stringify(userRecord("")); });
}

void SetupServer::usePartialGameData(bool partial) {
    std::lock_guard<std::mutex> lock(mu_);
    partial_ = partial;
}

void SetupServer::setAuthRecord(const rt::Value& record) {
    std::lock_guard<std::mutex> lock(mu_);
    authAnswer_ = authAnswer_.deepCopy();
    authAnswer_.set("userAuthData", record);
}

rt::Value SetupServer::authRecord() const {
    std::lock_guard<std::mutex> lock(mu_);
    return authAnswer_.get("userAuthData").deepCopy();
}

void SetupServer::setGameConfig(const rt::Value& config) {
    std::lock_guard<std::mutex> lock(mu_);
    gameConfig_ = config;
}

// Takes no lock: authAnswer calls it with mu_ held, and mu_ is not recursive. That works because
// versions_ and ownVendor_ are set only in the constructor.
rt::Value SetupServer::versionsOf(const std::string& vendor) const {
    if (vendor.empty() || vendor == ownVendor_) return rt::Value();
    rt::Value row = versions_.get(vendor);
    return row.isObject() ? row.deepCopy() : rt::Value();
}

rt::Value SetupServer::authAnswer(const std::string& eid, const std::string& vendor, const std::string& authKey) const {
    std::lock_guard<std::mutex> lock(mu_);
    rt::Value answer = authAnswer_.deepCopy();
    // get hands out the nested object itself, so set on it changes the answer; without the deep
    // copy above, this device's id would stay in the stored record.
    if (!eid.empty()) answer.get("userAuthData").set("idExternal", eid);
    if (!authKey.empty()) answer.get("userAuthData").set("authKey", authKey);
    rt::Value initial = answer.get("INITIAL_SETTINGS");
    if (rt::Value own = versionsOf(vendor); !own.isNil() && initial.isObject()) initial.set("VERSIONS_INFO", own);
    return answer;
}

rt::Value SetupServer::userRecord(const std::string& key) const {
    if (player_) return player_->userData(key);
    std::lock_guard<std::mutex> lock(mu_);
    return userFixture_.deepCopy();
}

rt::Value SetupServer::gameDataAnswer(bool withAuth, bool withUser, const std::string& userKey) const {
    rt::Value answer = rt::Value::object();
    {
        // The block ends before userRecord is called, because without a player that method locks
        // mu_ itself and would deadlock if it were still held.
        std::lock_guard<std::mutex> lock(mu_);
        answer.set("gameConfig", gameConfig_.deepCopy());
        answer.set("gameData", (partial_ ? partialGameData_ : gameData_).deepCopy());
        answer.set("gameTokens", gameTokens_.deepCopy());
        if (withAuth) answer.set("userAuthData", authAnswer_.get("userAuthData").deepCopy());
    }
    if (withUser) answer.set("userData", userRecord(userKey));
    return answer;
}

}  // namespace testserver
