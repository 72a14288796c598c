/*
 * Holds the spin tasks' outside services as replaceable functions, each starting with a default.
 * The calls with a ready counterpart forward to Versions, HttpChecker, GameApi and
 * TournamentManager; the rest do nothing or give a neutral answer. get() builds the single
 * instance on first use, and reset() swaps in a new one, which drops replaced functions and ends
 * the life of references that get() gave out before.
 */
#include "slots/core/tasks/SpinServices.h"

#include <memory>

#include "GameApi.h"
#include "engine/transport/HttpChecker.h"
#include "model/common/Versions.h"
#include "model/game/slots/tournaments/TournamentManager.h"

SpinServices::SpinServices() {
    showNextPromo = [](std::string_view) { return std::optional<std::string>(); };
    showPopup = [](std::string_view) {};
    showReconnect = [](std::function<void()>) {};
    showMessage = [](const std::string&, const std::string&) {};
    T = [](std::string_view token) { return std::string(token); };
    addEventToQueue = [](const rt::Value&, std::string_view, std::string_view) {};
    appIsActive = [] { return true; };
    clientVersion = [] { return Versions::getVersion(); };
    connectionAvailable = [] { return HttpChecker::connectionAvailable(); };
    // An unset callback or error is passed on as an empty HttpCallback.
    callGame = [](const std::string& action, const rt::Value& params, Answer callback, Answer error) {
        GameApi::callGame(action, params, callback ? HttpCallback(std::move(callback)) : HttpCallback(),
                          error ? HttpCallback(std::move(error)) : HttpCallback());
    };
    playSound = [](std::string_view) {};
    hidePaytable = [] {};
    updateTournamentPoints = [](long long points) { TournamentManager::getInstance().updatePoints(points); };
}

namespace {
std::unique_ptr<SpinServices>& instance() {
    static std::unique_ptr<SpinServices> s;
    return s;
}
}  // namespace

SpinServices& SpinServices::get() {
    if (!instance()) instance().reset(new SpinServices());
    return *instance();
}

void SpinServices::reset() { instance().reset(new SpinServices()); }
