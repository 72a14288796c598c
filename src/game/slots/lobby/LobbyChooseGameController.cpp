/*
 * Drives the trip between the chooser and a machine through events: a request raises a flag and
 * asks for a teardown or a load, and the rest runs when GAME_DESTROYED or one of the loader's
 * events arrives. destroying_ covers the teardown and gameStartRequested_ the load, and both
 * request handlers refuse while either is up. The chosen config waits in nextGameConfig_ between
 * the request and startGame. lobbyUnderScreenshot_ records that a machine was given up for the
 * load, which decides how much onLoadFailed has to restore.
 */
#include "slots/lobby/LobbyChooseGameController.h"

#include "Framework.h"
#include "FrameworkGpu.h"
#include "GameFacade.h"
#include "engine/debug/Debug.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/managers/assetsloader/AssetsStorage.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "model/game/slots/HallManager.h"
#include "model/game/slots/SlotConfigRegistry.h"
#include "rt/audio/Sound.h"
#include "rt/core/StaticState.h"
#include "rt/platform/Memory.h"
#include "rt/res/AssetManager.h"
#include "rt/res/Texture.h"
#include "rt/res/TextureAtlas.h"
#include "slots/animation/skeletal/vo/SkeletalAssetBundle.h"
#include "slots/lobby/ChooserLinks.h"

namespace {
// Loaded sources the sources' cache holds (pictures decoded, packs, texts).
size_t storedSources() {
    const auto& storage = SourcesManager::getInstance().assetsStorage();
    return storage ? storage->size() : 0;
}
}  // namespace

LobbyChooseGameController::LobbyChooseGameController() {
    slotLoader_.addEventListener(SlotLoader::LOAD_COMPLETE, [this](const FwEvent&) { onLoadComplete(); });
    slotLoader_.addEventListener(SlotLoader::LOAD_FAILED, [this](const FwEvent&) { onLoadFailed(); });
    // A retry doesn't pass through startGame, so the guard that onLoadFailed lowers is raised
    // here; a start request during the retry is then ignored.
    slotLoader_.addEventListener(SlotLoader::LOAD_RETRY, [this](const FwEvent&) { gameStartRequested_ = true; });
    lobbyToken_ = Framework::addEventListener(ApplicationEventType::LOBBY_REQUESTED,
                                              [this](const FwEvent& e) { onLobbyRequested(e); });
    startToken_ = Framework::addEventListener(ApplicationEventType::START_GAME_REQUESTED,
                                              [this](const FwEvent& e) { onStartGameRequested(e); });
}

LobbyChooseGameController::~LobbyChooseGameController() {
    Framework::removeEventListener(ApplicationEventType::LOBBY_REQUESTED, lobbyToken_);
    Framework::removeEventListener(ApplicationEventType::START_GAME_REQUESTED, startToken_);
    if (beforeDestroyToken_)
        Framework::removeEventListener(ApplicationEventType::BEFORE_GAME_DESTROYED, beforeDestroyToken_);
    if (destroyedToken_) Framework::removeEventListener(ApplicationEventType::GAME_DESTROYED, destroyedToken_);
    if (view_) view_->dispose();
}

void LobbyChooseGameController::createLobbyView() {
    Debug::log("LobbyChooseGameController::createLobbyView");
    // The old view goes first because its dispose writes the scroll position that the new view's
    // constructor reads.
    dropView();
    view_ = rt::make<LobbyChooseGameView>();
    view_->update();
    if (auto layer = ChooserLinks::get().lobbyLayer()) layer->addChild(view_);
}

void LobbyChooseGameController::update() {
    if (view_) view_->update();
}

void LobbyChooseGameController::dropView() {
    if (!view_) return;
    // view_ is emptied before the removal starts, so view() and update() see no half-disposed
    // chooser; the local pointer keeps it alive until dispose returns.
    auto v = std::move(view_);
    v->removeFromParent();
    v->dispose();
}

// Runs then once, on the next GAME_DESTROYED. A listener still waiting is replaced, so two
// follow-ups can't both run for one teardown. The token and destroying_ are cleared before then is
// called, as it may start a load or build the lobby at once.
void LobbyChooseGameController::listenDestroyed(std::function<void()> then) {
    if (destroyedToken_) Framework::removeEventListener(ApplicationEventType::GAME_DESTROYED, destroyedToken_);
    destroyedToken_ = Framework::addEventListener(ApplicationEventType::GAME_DESTROYED,
                                                  [this, then = std::move(then)](const FwEvent& e) {
                                                      e.removeCurrentListener();
                                                      destroyedToken_ = {};
                                                      destroying_ = false;
                                                      then();
                                                  });
}

void LobbyChooseGameController::onStartGameRequested(const FwEvent& e) {
    if (gameStartRequested_ || destroying_) return;  // the machine loading (or being left) is the one entered
    const int id = static_cast<int>(e.data["gameId"].asNumber(-1));
    const SlotConfig* config = SlotConfigRegistry::getConfigById(id);
    if (!config) {
        Debug::warn("LobbyChooseGameController - no client configuration for machine " + std::to_string(id));
        return;
    }
    // Kept in a member because with a machine open startGame runs later, from the teardown's
    // callback, and takes the config from here.
    nextGameConfig_ = config;
    GameModel* model = GameFacade::model();
    if (model && model->state() == std::optional<std::string>(GameState::GAME)) {
        destroying_ = true;
        if (beforeDestroyToken_)
            Framework::removeEventListener(ApplicationEventType::BEFORE_GAME_DESTROYED, beforeDestroyToken_);
        // The picture has to be taken while the machine still stands, so it is stored on this
        // event and only shown once GAME_DESTROYED arrives.
        beforeDestroyToken_ =
            Framework::addEventListener(ApplicationEventType::BEFORE_GAME_DESTROYED, [this](const FwEvent& ev) {
                ev.removeCurrentListener();
                beforeDestroyToken_ = {};
                SceneGpu::storeScreenShot();
            });
        // lobbyUnderScreenshot_ is raised before startGame, so a load that fails straight away
        // still finds it and brings the lobby back.
        listenDestroyed([this] {
            SceneGpu::showScreenShot();
            lobbyUnderScreenshot_ = true;
            removeMachineAtlases();
            startGame();
        });
        // Called last: both listeners must be in place in case the teardown sends its events
        // before this call returns.
        ChooserLinks::get().stopAndDestroyGame();
        return;
    }
    startGame();
}

void LobbyChooseGameController::startGame() {
    if (destroyedToken_) {
        Framework::removeEventListener(ApplicationEventType::GAME_DESTROYED, destroyedToken_);
        destroyedToken_ = {};
    }
    if (gameStartRequested_ || !nextGameConfig_) return;
    // Raised before loadSlot, since a load that ends inside that call lowers the guard in its
    // handler, and raising it afterwards would block later starts.
    gameStartRequested_ = true;
    // What the visits before left alive (read by the memory tests over many visits).
    Debug::log("LobbyChooseGameController - alive at the start: " + std::to_string(rt::Texture::liveCount()) +
               " textures, " + std::to_string(rt::TextureAtlas::liveCount()) + " atlases, " +
               std::to_string(SkeletalAssetBundle::liveCount()) + " skeletal bundles, " +
               std::to_string(rt::Sound::liveCount()) + " sounds, " + std::to_string(storedSources()) +
               " stored sources");
    slotLoader_.loadSlot(*nextGameConfig_);
}

void LobbyChooseGameController::onLoadComplete() {
    SceneGpu::hideScreenShot();
    lobbyUnderScreenshot_ = false;
    const SlotConfig* config = slotLoader_.loadingSlotConfig();
    GameModel* model = GameFacade::model();
    HallManager* halls = GameFacade::halls();
    if (config && model) {
        model->setCurrentGameId(config->id);
        // The model gets its hall before setupGame receives it, and the state turns to GAME last,
        // since that state is what makes both request handlers treat a machine as open.
        if (halls) model->setupModel(halls->getHallById(config->id));
        auto& links = ChooserLinks::get();
        links.setupGame(FrameworkGpu::assetManager, *model);
        links.showGame();
        model->setState(GameState::GAME);
    }
    dropView();
    gameStartRequested_ = false;
    if (config) Debug::log("LobbyChooseGameController - machine " + std::to_string(config->id) + " entered");
    ChooserLinks::get().lobbyHide();
    ChooserLinks::get().startDownloadSlots();
}

// The start is given up: the guard goes and the screen comes back. A machine
// left for this load leaves the lobby hidden under its screenshot: the
// lobby comes back with a new chooser.
void LobbyChooseGameController::onLoadFailed() {
    gameStartRequested_ = false;
    // Without the flag the load began in the lobby. Its view is dropped on success but left alone
    // by a failure, so there is nothing to rebuild.
    if (!lobbyUnderScreenshot_) return;
    lobbyUnderScreenshot_ = false;
    SceneGpu::hideScreenShot();
    createLobbyView();
    ChooserLinks::get().lobbyShow();
}

void LobbyChooseGameController::onLobbyRequested(const FwEvent&) {
    GameModel* model = GameFacade::model();
    // The lobby can be asked for only from an open machine; during a load or a teardown the
    // request is dropped, not queued.
    if (destroying_ || gameStartRequested_ || !model || model->state() != std::optional<std::string>(GameState::GAME))
        return;
    destroying_ = true;
    listenDestroyed([this] {
        Debug::log("LobbyChooseGameController - back in the lobby");
        createLobbyView();
        ChooserLinks::get().lobbyShow();
        removeMachineAtlases();
        // The machine's pictures and packs were freed just now: their pages go back.
        rt::Memory::collect();
    });
    ChooserLinks::get().stopAndDestroyGame();
}

void LobbyChooseGameController::removeMachineAtlases() {
    auto& store = *FrameworkGpu::assetManager;
    // The atlas names carry no machine id, so both ways out of a machine, to the lobby and to
    // another machine, clear the same two.
    store.removeTextureAtlas("Slot");
    store.removeTextureAtlas("Symbols");
}

static const rt::StaticState::Join joinReset{"LobbyChooseGameController", &LobbyChooseGameController::reset};
