#pragma once
// The setup server's side of the start on a GameApiServer: "loadUserAuthData"
// answers the authorisation record of fixtures/setup/loadUserAuthData.json
// with the external id the device sent; "getGameData" answers the game
// configuration (fixtures/game_config.json), the game data and tokens of
// fixtures/setup/getGameData.json (or the partial tables of
// fixtures/game_data_partial.json), and, when asked, the authorisation record
// and the user record. "getUserData" is the record of the request's auth key
// in a SpinResultServer when one is given, else fixtures/setup/getUserData.json; "getClientVersions"
// is its fixture for the vendor that fixture names, and for another vendor
// ("vendor" of the request) that vendor's row of fixtures/setup/clientVersions.json;
// the authorisation's initial settings carry the same limits. Failing an
// action a number of times is GameApiServer::fault.

#include <mutex>
#include <string>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"
#include "testserver/SpinResultServer.h"

namespace testserver {

class SetupServer {
public:
    // `api` (and `player`, when given) must outlive this object's use by the server.
    explicit SetupServer(GameApiServer& api, SpinResultServer* player = nullptr,
                         const std::string& fixturesDir = GameApiServer::defaultFixturesDir());

    // "getGameData" carries only some tables from now on.
    void usePartialGameData(bool partial = true);
    // The authorisation answer's record (its idExternal is the device's when sent).
    void setAuthRecord(const rt::Value& record);
    rt::Value authRecord() const;
    // The game configuration "getGameData" carries.
    void setGameConfig(const rt::Value& config);

    // `authKey`, when given, is the record's key instead of the fixture's.
    rt::Value authAnswer(const std::string& eid, const std::string& vendor = "", const std::string& authKey = "") const;
    // The user record is the one of `userKey` ("" the own one).
    rt::Value gameDataAnswer(bool withAuth, bool withUser, const std::string& userKey = "") const;

private:
    rt::Value userRecord(const std::string& key) const;
    // A vendor's own limits; null where the fixture answers (its own vendor, or none asked).
    rt::Value versionsOf(const std::string& vendor) const;

    SpinResultServer* player_;
    mutable std::mutex mu_;
    rt::Value authAnswer_, gameConfig_, gameData_, gameTokens_, partialGameData_, userFixture_;
    rt::Value versions_;     // by vendor
    std::string ownVendor_;  // the vendor the fixtures' limits are for
    bool partial_ = false;
};

}  // namespace testserver
