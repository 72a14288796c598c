/*
 * Owns the game model, the request proxy, the halls and the scenario manager, and builds and drops
 * them in a fixed order interleaved with the hooks of GameFacadeLinks. initialize() and finalize()
 * are a pair guarded by one flag, and a call out of turn only logs a warning. The getters lend
 * plain pointers that are null while the member does not exist.
 */
#include "GameFacade.h"

#include <memory>

#include "GameFacadeLinks.h"
#include "controller/game/slots/server/ServerProxy.h"
#include "engine/debug/Debug.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallManager.h"
#include "model/game/slots/ScenarioManager.h"
#include "model/game/slots/SlotConfig.h"
#include "rt/core/StaticState.h"

namespace {
// Destruction runs in reverse order of declaration, so at program exit the proxy goes before the
// model it depends on.
struct Members {
    bool initialized = false;
    std::unique_ptr<GameModel> model;
    std::unique_ptr<ServerProxy> request;
    std::unique_ptr<HallManager> halls;
    std::unique_ptr<ScenarioManager> scenarioManager;
};
Members& m() {
    static Members members;
    return members;
}
const rt::StaticState::Join joinReset{"GameFacade", &GameFacade::reset, rt::StaticState::System};
}  // namespace

GameModel* GameFacade::model() { return m().model.get(); }
IRequestProvider* GameFacade::request() { return m().request.get(); }
IServerEmulator* GameFacade::emulator() { return m().request ? m().request->emulator() : nullptr; }
IHttpServer* GameFacade::httpServer() { return m().request ? m().request->httpServer() : nullptr; }
HallManager* GameFacade::halls() { return m().halls.get(); }
ScenarioManager* GameFacade::scenarioManager() { return m().scenarioManager.get(); }
bool GameFacade::initialized() { return m().initialized; }

void GameFacade::initialize() {
    auto& s = m();
    if (s.initialized) {
        Debug::warn("GameFacade::initialize - the facade has been already initialized");
        return;
    }
    // Set before anything is built, so a nested call from a constructor or a create hook warns
    // instead of building the members twice. initialized() is therefore already true while some
    // getters still give null.
    s.initialized = true;
    auto& links = GameFacadeLinks::get();
    s.model = std::make_unique<GameModel>();
    s.request = std::make_unique<ServerProxy>();  // needs the game model (the emulator reads it)
    links.dataResolver.create();
    links.sceneManager.create();
    links.achievementsManager.create();
    links.levelsModel.create();
    links.vipsModel.create();
    s.halls = std::make_unique<HallManager>();
    links.wheelDailyBonus.create();
    links.hourlyBonus.create();
    links.tournamentManager.create();
    s.scenarioManager = std::make_unique<ScenarioManager>();
    SlotConfig::init();
}

void GameFacade::finalize() {
    auto& s = m();
    if (!s.initialized) {
        Debug::warn("GameFacade::finalize - the facade has not been initialized yet");
        return;
    }
    s.initialized = false;
    auto& links = GameFacadeLinks::get();
    // The request is closed and the model cleaned while both objects still exist; only then is the
    // proxy destroyed, ahead of the model.
    if (s.request) s.request->close();
    if (s.model) s.model->clean();
    s.request.reset();
    links.dataResolver.drop();
    s.model.reset();
    links.sceneManager.drop();
    links.achievementsManager.drop();
    links.levelsModel.drop();
    s.halls.reset();
    links.vipsModel.drop();
    s.scenarioManager.reset();
}

// Works from any state, even one never initialized, because resetting an empty pointer does
// nothing. The members go in reverse order of creation, and the linked drop hooks are not called.
void GameFacade::reset() {
    auto& s = m();
    if (s.request) s.request->close();
    s.scenarioManager.reset();
    s.halls.reset();
    s.request.reset();
    s.model.reset();
    s.initialized = false;
}
