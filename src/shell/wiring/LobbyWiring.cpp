/*
 * Connects the scenes, the machine chooser, the game server's interface and the bingo room's
 * emulator to the lobby, the game model and the tutorial. The lambdas look up the application or
 * the model at each call instead of keeping a pointer, so they can be installed before a model
 * exists and follow a later change of it. Those that fetch either one test it for null, then do
 * nothing or return a neutral value. The five steps fill separate slots and do not read each
 * other's.
 */
#include "wiring/LobbyWiring.h"

#include "Framework.h"
#include "GameFacade.h"
#include "IFwApplication.h"
#include "controller/game/slots/server/BingoRoomLinks.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "engine/display/scene/Scene.h"
#include "engine/scene/SceneLinks.h"
#include "engine/user/User.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/GameModel.h"
#include "slots/lobby/ChooserLinks.h"
#include "view/gui/common/Background.h"
#include "view/gui/common/GamePreloader.h"
#include "view/gui/game/slots/GameContainer.h"
#include "view/gui/lobby/EventCenterContainer.h"
#include "view/gui/lobby/Lobby.h"
#include "view/gui/lobby/LobbyContainer.h"
#include "view/gui/lobby/LobbyLinks.h"
#include "view/gui/lobby/LobbyPanelLinks.h"
#include "view/popups/system/PanelSettings.h"
#include "view/tutorial/Tutorial.h"

void LobbyWiring::wire() {
    scenes();
    chooser();
    tutorial();
    lobby();
    panels();
}

void LobbyWiring::scenes() {
    auto& links = SceneLinks::get();
    links.lobbyShow = [] { Lobby::getInstance()->show(); };
    links.lobbyUpdateHalls = [] { Lobby::getInstance()->updateHalls(); };
    links.lobbyHidePopupsAndMessages = [] { Lobby::getInstance()->hidePopupsAndMessages(); };
    links.changeBackground = [](const std::string& code) { Background::getInstance()->ChangeBackground(code); };
}

void LobbyWiring::chooser() {
    auto& chooser = ChooserLinks::get();
    chooser.lobbyShow = [] { Lobby::getInstance()->show(); };
    chooser.lobbyHide = [] { Lobby::getInstance()->hide(); };
    // The layer is read from the container on each call and handed out as a plain sprite pointer,
    // so the chooser does not need the container's type.
    chooser.lobbyLayer = [] { return rt::SpritePtr(LobbyContainer::getInstance()->dialogGpu); };
    chooser.eventCenterWidth = &EventCenterContainer::scaledWidth;
    chooser.setupGame = [](const std::shared_ptr<rt::AssetManager>& assets, GameModel& model) {
        GameContainer::getInstance()->setup(assets, model);
    };
    chooser.showGame = [] { GameContainer::getInstance()->show(); };
    chooser.stopAndDestroyGame = [] { GameContainer::getInstance()->stopAndDestroy(); };
    auto& ui = ServerUiLinks::get();
    ui.logOut = [](bool toLobby) { Lobby::getInstance()->logOut(toLobby); };
    // The continuation is not run here; it is moved on into the lobby's log-out.
    ui.forceLogOut = [](std::function<void()> then) { Lobby::getInstance()->forceLogOut(std::move(then)); };
    ui.exitToLobby = [] { Lobby::getInstance()->exitToLobby(); };
    ui.logOutToWaitingRoom = [] { Lobby::getInstance()->logOutToWaitingRoom(); };
    // The log-outs wait for this refresh before they report back.
    ui.updateUserData = [] {
        // With no application the refresh is skipped and the call simply returns.
        if (IFwApplication* app = Framework::application()) app->updateUserData();
    };
    ui.markUserBlocked = [] {
        if (GameModel* model = GameFacade::model()) model->isUserBlocked = true;
    };
}

void LobbyWiring::tutorial() {
    // Converts the tutorial to the container pointer the scenes work with. The finishTutorial slot
    // below uses the same accessor, so both act on the same instance.
    SceneLinks::get().makeTutorial = [] { return UIContainer::Ptr(Tutorial::getInstance()); };
    LobbyLinks::get().finishTutorial = [] { Tutorial::getInstance()->finishTutor(); };
    // The flag is read from the user's data on each call, so the emulator sees a change of it at
    // its next question.
    BingoRoomLinks::get().tutorial = [] { return Framework::user().get("tutorialRunning").toBool(); };
    // The round emulator's bots, round and balls are the game model's.
    BingoRoomLinks& room = BingoRoomLinks::get();
    room.noobUserList = [] {
        GameModel* model = GameFacade::model();
        // Without a model the caller gets an empty object, the same value clearNoobUserList leaves
        // behind, so it can read the result the same way in both cases.
        return model ? model->noobUserList : rt::Value::object();
    };
    room.clearNoobUserList = [] {
        if (GameModel* model = GameFacade::model()) model->noobUserList = rt::Value::object();
    };
    room.isBallExists = [](const std::string& ball) {
        GameModel* model = GameFacade::model();
        // The null test comes first: without a model each ball counts as absent and the model's
        // method is not reached.
        return model && model->isBallExists(ball);
    };
    room.noobRoundId = [] {
        GameModel* model = GameFacade::model();
        // Without a model the round id is -1.
        return model ? model->noobRoundId() : -1;
    };
}

void LobbyWiring::lobby() {
    LobbyLinks::get().hideBusyIndicator = [](const std::string& action) {
        GamePreloader::preloaderHideForAction(action);
    };
    LobbyLinks::get().selectHallForLevel = &Game::selectHallForLevel;
}

void LobbyWiring::panels() { LobbyPanelLinks::get().setAllSounds = &PanelSettings::setAllSounds; }
