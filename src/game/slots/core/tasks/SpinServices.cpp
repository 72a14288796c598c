#include "slots/core/tasks/SpinServices.h"

#include <memory>

#include "Framework.h"
#include "GameApi.h"
#include "engine/mobile/Statistic.h"
#include "engine/transport/HttpChecker.h"
#include "engine/transport/TransportLinks.h"
#include "engine/user/User.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Versions.h"
#include "model/game/slots/tournaments/TournamentManager.h"
#include "rt/core/StaticState.h"

SpinServices::SpinServices() {
    showNextPromo = [](std::string_view) { return std::optional<std::string>(); };
    showPopup = [](std::string_view) {};
    // Until a dialog is installed the retry is dropped, so whatever waits for it does not
    // continue.
    showReconnect = [](std::function<void()>) {};
    showMessage = [](const std::string&, const std::string&) {};
    T = [](std::string_view token) { return std::string(token); };
    addEventToQueue = [](const rt::Value& param, std::string_view type, std::string_view method) {
        Statistic::addEventToQueue(param, type, method);
    };
    appIsActive = [] { return true; };
    clientVersion = [] { return Versions::getVersion(); };
    connectionAvailable = [] { return HttpChecker::connectionAvailable(); };
    callGame = [](const std::string& action, const rt::Value& params, Answer callback, Answer error) {
        // An absent callback is passed on as an empty HttpCallback, not as one wrapped around an
        // empty function.
        GameApi::callGame(action, params, callback ? HttpCallback(std::move(callback)) : HttpCallback(),
                          error ? HttpCallback(std::move(error)) : HttpCallback());
    };
    readPlayer = [](Answer callback, Answer error) {
        rt::Value params =
            rt::Value::object({{"ak", TransportLinks::currentAuthKey()}, {"eid", Framework::user().externalIDClean()}});
        // An answer without an "account" object counts as a failure and reaches `error` with
        // errorID 0. `error` may be empty, but `callback` is called unchecked and must be set.
        GameApi::callSetup(
            GameApi::SETUP__GET_USER_DATA, params, HttpCallback([callback, error](const rt::Value& answer) {
                if (answer["account"].isObject())
                    callback(answer["account"]);
                else if (error)
                    error(rt::Value::object({{"errorID", 0}, {"text", "getUserData: no account record"}}));
            }),
            error ? HttpCallback(error) : HttpCallback());
    };
    playSound = [](std::string_view) {};
    hidePaytable = [] {};
    updateTournamentPoints = [](long long points) { TournamentManager::getInstance().updatePoints(points); };
}

namespace {
std::unique_ptr<SpinServices>& instance() {
    // Local to the function, so it is ready even when static initialisation elsewhere asks for it
    // first.
    static std::unique_ptr<SpinServices> s;
    return s;
}
}  // namespace

SpinServices& SpinServices::get() {
    if (!instance()) instance().reset(new SpinServices());
    return *instance();
}

// The old object is deleted, so a reference taken from get() earlier must not be used afterwards.
void SpinServices::reset() { instance().reset(new SpinServices()); }

static const rt::StaticState::Join joinReset{"SpinServices", &SpinServices::reset};
static const SeamList::Join joinSeam{"SpinServices", &SpinServices::unfilled};

std::vector<std::string> SpinServices::unfilled() {
    const SpinServices standIn;
    return SeamCheck<SpinServices>(get(), standIn)("showNextPromo", &SpinServices::showNextPromo)(
               "showPopup", &SpinServices::showPopup)("showReconnect", &SpinServices::showReconnect)(
               "showMessage", &SpinServices::showMessage)("T", &SpinServices::T)(
               "appIsActive", &SpinServices::appIsActive)("playSound", &SpinServices::playSound)(
               "hidePaytable", &SpinServices::hidePaytable)
        .names();
}
