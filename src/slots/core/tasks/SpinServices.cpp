#include "slots/core/tasks/SpinServices.h"

#include <memory>

SpinServices::SpinServices() {
    showNextPromo = [](std::string_view) { return std::optional<std::string>(); };
    showPopup = [](std::string_view) {};
    showReconnect = [](std::function<void()>) {};
    showMessage = [](const std::string&, const std::string&) {};
    T = [](std::string_view token) { return std::string(token); };
    addEventToQueue = [](const rt::Value&, std::string_view, std::string_view) {};
    appIsActive = [] { return true; };
    clientVersion = [] { return std::string("1.000.133"); };
    connectionAvailable = [] { return true; };
    callGame = [](const std::string&, const rt::Value&, Answer, Answer error) {
        if (error) error(rt::Value::object({{"errorID", 2032}, {"text", "no game API"}}));
    };
    playSound = [](std::string_view) {};
    hidePaytable = [] {};
    updateTournamentPoints = [](long long) {};
    externalIDClean = [] { return std::string(); };
    currentScenario = [] { return std::optional<Scenario>(); };
    defineScenarioSubstitutes = [](GameModel&) {};
    updateScenarios = [](const rt::Value&) {};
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
