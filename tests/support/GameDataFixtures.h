#pragma once
// The test server's game-data fixtures (tools/testserver/fixtures), for tests
// that need the server's side of the game data without a server.

#include <fstream>
#include <sstream>
#include <string>

#include "model/common/CommonVariables.h"
#include "model/common/Settings.h"
#include "rt/core/Json.h"
#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"

namespace gamedatafx {

inline rt::Value fixture(const std::string& relativePath) {
    std::ifstream in(testserver::GameApiServer::defaultFixturesDir() + "/" + relativePath, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto r = rt::json::parse(ss.str());
    return r.ok ? r.value : rt::Value();
}

// The "gameData" object of the setup server's "getGameData" answer.
inline rt::Value serverGameData() { return fixture("setup/getGameData.json")["gameData"]; }
// A live answer's game data that carries only some tables.
inline rt::Value partialGameData() { return fixture("game_data_partial.json"); }

// Every key of the game data that the client cuts into a table.
inline const std::vector<std::string>& tableKeys() {
    static const std::vector<std::string> keys = {"levels",
                                                  "achievements",
                                                  "leagues",
                                                  "rooms",
                                                  "ranks",
                                                  "powerUps",
                                                  "items",
                                                  "collections",
                                                  "viralRequestCodes",
                                                  "messages",
                                                  "giftDescriptions",
                                                  "halls",
                                                  "promos",
                                                  "minigames",
                                                  "brokers",
                                                  "locations",
                                                  "worlds",
                                                  "symbols",
                                                  "paytable",
                                                  "groupsPaytable",
                                                  "reels",
                                                  "freespinReels",
                                                  "wheel",
                                                  "returnBonus",
                                                  "tutorialSettings",
                                                  "oneHourBonus",
                                                  "vips",
                                                  "scenarios"};
    return keys;
}

// Makes `data` the game data and cuts its tables, as the start does.
inline void useGameData(const rt::Value& data) {
    Settings::GAME_DATA = data;
    Settings::VIP_ALLOWED = true;
    CommonVariables::initializeVariables();
}

}  // namespace gamedatafx
