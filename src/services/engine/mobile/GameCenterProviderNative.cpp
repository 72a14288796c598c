/*
 * Drives the platform's game services through a listener and a sign-in step. `init` installs the
 * listener and starts the service; the service's callback then leads to a silent sign-in, and a
 * successful one registers the player. The four outward calls check `ready()` each time, so they
 * are dropped, not queued, while nobody is signed in.
 */
#include "engine/mobile/GameCenterProviderNative.h"

#include "engine/debug/Debug.h"
#include "rt/platform/NativeServices.h"

using Kind = rt::GameServicesService::Kind;

GameCenterProviderNative::~GameCenterProviderNative() {
    // The service outlives this provider; it must not call back into it.
    if (listening_) rt::NativeServices::gameServices().setListener({});
}

void GameCenterProviderNative::init(Kind service, const std::string& clientId,
                                    std::unique_ptr<MobileSetupGameCenter> setup) {
    // Only the first successful start counts; later calls leave the service and the table as they
    // are.
    if (initialized_) return;
    auto& games = rt::NativeServices::gameServices();
    // Returning here leaves the table untaken, so `setup()` stays null and a later call may try
    // again.
    if (!games.isServiceSupported(Kind::GooglePlay) && !games.isServiceSupported(Kind::GameCenter)) return;
    rt::GameServicesService::Listener listener;
    listener.initialised = [this] { onInitialised(); };
    listener.signedIn = [this] { onSignedIn(); };
    listener.signedOut = [] { Debug::log("Player signed out!"); };
    // The listener goes in before the service is started, so that an `initialised` callback raised
    // during the start is not missed.
    games.setListener(std::move(listener));
    listening_ = true;
    games.initialiseService(service, clientId);
    setup_ = std::move(setup);
    initialized_ = true;
}

void GameCenterProviderNative::onInitialised() {
    Debug::log("GameServices initialised");
    signIn(true);
}

void GameCenterProviderNative::signIn(bool silently) {
    auto& games = rt::NativeServices::gameServices();
    // An existing session is kept: no second sign-in is started.
    if (games.isSignedIn()) {
        Debug::log("Already signed in");
        return;
    }
    std::string flag = silently ? "true" : "false";
    Debug::log("Starting sign in process (silently=" + flag + "): " + games.signIn(silently));
}

void GameCenterProviderNative::onSignedIn() {
    auto& games = rt::NativeServices::gameServices();
    if (auto player = games.player())
        Debug::log("Player signed in! : " + player->id + "[" + player->displayName + "]");
    else
        Debug::log("Player info not loaded");
    // Registration does not depend on the player info, which is used only for the log line above.
    games.registerPlayer();
}

// Asks the service every time instead of remembering the sign-in, so a sign-out takes effect on
// the next call.
bool GameCenterProviderNative::ready() const { return initialized_ && rt::NativeServices::gameServices().isSignedIn(); }

void GameCenterProviderNative::submitScore(const std::string& code, int value) {
    if (!ready()) return;
    Debug::log(std::string(className()) + "::submitScore '" + code + "':'" + std::to_string(value) + "'");
    rt::NativeServices::gameServices().submitScore(code, value);
}

void GameCenterProviderNative::publishAchievement(const std::string& code) {
    if (!ready()) return;
    Debug::log(std::string(className()) + "::publishAchievement '" + code + "'");
    rt::NativeServices::gameServices().unlockAchievement(code);
}

void GameCenterProviderNative::showLeaderboard(const std::string& code) {
    if (!ready()) return;
    Debug::log(std::string(className()) + "::showLeaderboard '" + code + "'");
    rt::NativeServices::gameServices().showLeaderboard(code);
}

void GameCenterProviderNative::showAchievements() {
    if (!ready()) return;
    Debug::log(std::string(className()) + "::showAchievements");
    rt::NativeServices::gameServices().showAchievements();
}
