#include "view/gui/lobby/LobbyLinks.h"

#include <memory>

#include "engine/debug/Debug.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"
#include "rt/vector/Sprite.h"
#include "slots/lobby/LobbyChooseGameController.h"
#include "view/gui/lobby/LobbyButtonsPanelSB.h"
#include "view/gui/lobby/StatusBarLobby.h"

namespace {
const rt::StaticState::Join joinReset{"LobbyLinks", &LobbyLinks::reset};
const SeamList::Join joinSeam{"LobbyLinks", &LobbyLinks::unfilled};
}  // namespace

LobbyLinks::LobbyLinks() {
    createLobbyView = [] { LobbyChooseGameController::getInstance().createLobbyView(); };
    createEventCenterView = []() -> rt::vector::DisplayObjectPtr {
        // An empty but real sprite, so the caller has a view to place and register even with no
        // banners.
        auto view = std::make_shared<rt::vector::Sprite>();
        view->setName("EventCenterViewDisplayList");
        return view;
    };
    registerEventCenterView = [](const rt::vector::DisplayObjectPtr&) {};
    // The status bar and the buttons panel are made on the first show, once the lobby has staged their atlases.
    statusBar.view = []() -> rt::DisplayObjectPtr { return StatusBarLobby::getInstance(); };
    // The status bar gets a view and a layout but no show or hide. Those two stay empty
    // std::functions, which throw when called, so a caller has to test them first.
    statusBar.layout = [] { StatusBarLobby::getInstance()->onResizeStatusBar(); };
    buttonsPanel.show = [] { LobbyButtonsPanelSB::getInstance()->show(); };
    buttonsPanel.hide = [] {
        // getInstance would build the panel just to hide it, so a hide before the first show does
        // nothing.
        if (LobbyButtonsPanelSB::exists()) LobbyButtonsPanelSB::getInstance()->hide();
    };
    buttonsPanel.view = []() -> rt::DisplayObjectPtr { return LobbyButtonsPanelSB::getInstance(); };
    buttonsPanel.layout = [] { LobbyButtonsPanelSB::getInstance()->onResizePanel(); };
    showMessage = [](const std::string& text, const std::string& title, const std::string&, std::function<void()>) {
        // No message box yet: the player cannot answer, so the lobby waits.
        Debug::error("Lobby: message \"" + title + "\" / \"" + text + "\" has no message box to show it");
    };
    hideBusyIndicator = [](const std::string&) {};
    showNextPromo = [](const std::string&) {};
    tryToShowPromosOnLogin = [] {};
    startDeposits = [] {};
    stopSleepTimer = [] {};
    selectHallForLevel = [](int) {};
    setResourcesReady = [](bool) {};
    finishTutorial = [] {};
}

std::vector<std::string> LobbyLinks::unfilled() {
    // A second, freshly made set serves as the yardstick for the live one. createLobbyView and the
    // two panels are left out because their defaults are already the real parts.
    const LobbyLinks standIn;
    return SeamCheck<LobbyLinks>(get(), standIn)("createEventCenterView", &LobbyLinks::createEventCenterView)(
               "registerEventCenterView", &LobbyLinks::registerEventCenterView)(
               "showMessage", &LobbyLinks::showMessage)("hideBusyIndicator", &LobbyLinks::hideBusyIndicator)(
               "showNextPromo", &LobbyLinks::showNextPromo)("tryToShowPromosOnLogin",
                                                            &LobbyLinks::tryToShowPromosOnLogin)(
               "startDeposits", &LobbyLinks::startDeposits)("stopSleepTimer", &LobbyLinks::stopSleepTimer)(
               "selectHallForLevel", &LobbyLinks::selectHallForLevel)(
               "setResourcesReady", &LobbyLinks::setResourcesReady)("finishTutorial", &LobbyLinks::finishTutorial)
        .names();
}
