/*
 * Writes each call to the debug log and contacts no service. Since the provider reports itself
 * started and has a table, calls made through the manager reach these lines even when the code is
 * empty.
 */
#include "engine/mobile/GameCenterProviderDebug.h"

#include "engine/debug/Debug.h"

void GameCenterProviderDebug::submitScore(const std::string& code, int value) {
    Debug::log("GameCenterProviderDebug::submitScore '" + code + "':'" + std::to_string(value) + "'");
}

void GameCenterProviderDebug::publishAchievement(const std::string& code) {
    Debug::log("GameCenterProviderDebug::publishAchievement '" + code + "'");
}

void GameCenterProviderDebug::showLeaderboard(const std::string& code) {
    Debug::log("GameCenterProviderDebug::showLeaderboard '" + code + "'");
}

void GameCenterProviderDebug::showAchievements() { Debug::log("GameCenterProviderDebug::showAchievements"); }
