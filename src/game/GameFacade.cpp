/*
 * Owns the game's services in one static `Members` object and controls when they are built and
 * released. `initialize` creates them in dependency order, the getters hand out plain pointers
 * that stay owned here, and `finalize` releases most of them so that a later `initialize` can
 * build them again. The levels, VIP and tournament models are singletons living elsewhere, so only
 * flags here decide whether their getters answer. `reset` also lets go of what `finalize` keeps.
 */
#include "GameFacade.h"

#include <memory>

#include "Framework.h"
#include "GameMembers.h"
#include "controller/common/AchievementsManagerSlots.h"
#include "controller/game/slots/server/ServerProxy.h"
#include "controller/utils/CacheColtroller.h"
#include "engine/debug/Debug.h"
#include "engine/scene/SceneLinks.h"
#include "engine/scene/SceneManagerSlots.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallManager.h"
#include "model/game/slots/ScenarioManager.h"
#include "model/game/slots/SlotConfigRegistry.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "model/game/slots/model/DataResolver.h"
#include "model/game/slots/tournaments/TournamentManager.h"
#include "model/game/slots/vips/VipsModel.h"
#include "network/HourlyBonus.h"
#include "network/WheelDailyBonus.h"
#include "rt/core/StaticState.h"

namespace {
struct Members {
    bool initialized = false;
    std::unique_ptr<GameModel> model;
    std::unique_ptr<ServerProxy> request;
    std::unique_ptr<DataResolver> parser;
    std::unique_ptr<AchievementsManagerSlots> achievementsManager;
    // The singletons built by initialize (their getters give none before).
    bool levels = false, vips = false, tournament = false;
    std::unique_ptr<HallManager> halls;
    std::unique_ptr<ScenarioManager> scenarioManager;
    std::unique_ptr<SceneManager> sceneManager;
    // Kept by finalize: its ticker runs for the rest of the run.
    std::unique_ptr<HourlyBonus> hourlyBonus;
    // Kept by finalize too.
    std::unique_ptr<WheelDailyBonus> wheelDailyBonus;
};

Members& m() {
    static Members members;
    return members;
}

// What finalize and reset both let go of, the game-server client before the
// model it reads.
void dropMembers(Members& s) {
    s.initialized = false;
    s.request.reset();
    s.parser.reset();
    s.model.reset();
    s.sceneManager.reset();
    s.achievementsManager.reset();
    // The levels model holds a plain pointer to the machine registry, so it is detached before the
    // registry is destroyed. This needs `levels` still set, hence the flags are cleared last.
    if (s.halls && s.levels) LevelsModel::getInstance().setHalls(nullptr);
    s.halls.reset();
    s.scenarioManager.reset();
    // `tournament` is left set on purpose of both callers' split: after `finalize` its getter
    // still answers, and only `reset` clears it.
    s.levels = s.vips = false;
}
const rt::StaticState::Join joinReset{"GameFacade", &GameFacade::reset};
}  // namespace

GameModel* GameFacade::model() { return m().model.get(); }
IRequestProvider* GameFacade::request() { return m().request.get(); }
DataResolver* GameFacade::parser() { return m().parser.get(); }
AchievementsManagerSlots* GameFacade::achievementsManager() { return m().achievementsManager.get(); }
// The emulator and HTTP server belong to the request provider, so they are null whenever it is.
IServerEmulator* GameFacade::emulator() { return m().request ? m().request->emulator() : nullptr; }
IHttpServer* GameFacade::httpServer() { return m().request ? m().request->httpServer() : nullptr; }
LevelsModel* GameFacade::levels() { return m().levels ? &LevelsModel::getInstance() : nullptr; }
VipsModel* GameFacade::vips() { return m().vips ? &VipsModel::getInstance() : nullptr; }
HallManager* GameFacade::halls() { return m().halls.get(); }
TournamentManager* GameFacade::tournament() { return m().tournament ? &TournamentManager::getInstance() : nullptr; }
ScenarioManager* GameFacade::scenarioManager() { return m().scenarioManager.get(); }
SceneManager* GameFacade::sceneManager() { return m().sceneManager.get(); }
HourlyBonus* GameFacade::hourlyBonus() { return m().hourlyBonus.get(); }
WheelDailyBonus* GameFacade::wheelDailyBonus() { return m().wheelDailyBonus.get(); }
bool GameFacade::initialized() { return m().initialized; }

// A hall with code 12 gives "12"; no model or no current hall gives an empty string.
std::string GameFacade::currentHallCode() {
    GameModel* model = GameFacade::model();
    auto hall = model ? model->currentHallModel() : nullptr;
    return hall ? std::to_string(hall->code()) : std::string();
}

void GameFacade::initialize() {
    auto& s = m();
    if (s.initialized) {
        Debug::warn("GameFacade::initialize - the facade has been already initialized");
        return;
    }
    // Set before anything is built, so a call made during construction, or after a construction
    // that threw, only warns. `finalize` can then release a half-built facade, which is why it
    // tests the members for null.
    s.initialized = true;
    // Installed before the first member is built, because the constructors below may look up their
    // siblings. These are getters, not values: each answers null until its member has been
    // assigned, which happens only after that member's constructor returns.
    GameMembers::install(
        {&GameFacade::model, &GameFacade::request, &GameFacade::httpServer, &GameFacade::scenarioManager});
    s.model = std::make_unique<GameModel>();
    s.request = std::make_unique<ServerProxy>();  // needs the game model (the emulator reads it)
    s.parser = std::make_unique<DataResolver>();
    s.sceneManager = std::make_unique<SceneManagerSlots>();
    s.achievementsManager = std::make_unique<AchievementsManagerSlots>();
    LevelsModel::getInstance();
    s.levels = true;
    VipsModel::getInstance();
    s.vips = true;
    s.halls = std::make_unique<HallManager>();
    // Hands over a plain pointer, so the registry must exist by now and be detached before it
    // goes.
    LevelsModel::getInstance().setHalls(s.halls.get());  // level rises unlock machines
    // These two survive `finalize`, so a second `initialize` keeps the existing objects and their
    // state.
    if (!s.wheelDailyBonus) s.wheelDailyBonus = std::make_unique<WheelDailyBonus>();
    if (!s.hourlyBonus) s.hourlyBonus = std::make_unique<HourlyBonus>();
    TournamentManager::getInstance();
    s.tournament = true;
    s.scenarioManager = std::make_unique<ScenarioManager>();
    // Runs last, when every member above is in place.
    SlotConfigRegistry::init();
}

void GameFacade::finalize() {
    auto& s = m();
    if (!s.initialized) {
        Debug::warn("GameFacade::finalize - the facade has not been initialized yet");
        return;
    }
    // The provider is closed and the model cleaned while both still exist; `dropMembers` destroys
    // them next.
    if (s.request) s.request->close();
    if (s.model) s.model->clean();
    dropMembers(s);
    // The singletons are reset after `dropMembers`, which still reaches the levels model to detach
    // the registry.
    LevelsModel::reset();
    VipsModel::reset();
}

// Works whether or not the facade was initialised. Unlike `finalize` it does not clean the game
// model or reset the levels and VIP singletons, but it does release both bonuses.
void GameFacade::reset() {
    auto& s = m();
    if (s.request) s.request->close();
    dropMembers(s);
    s.hourlyBonus.reset();
    s.wheelDailyBonus.reset();
    s.tournament = false;
}
