/*
 * Sets up the one shared object through which the lobby calls out, filling the hooks below with
 * defaults: two produce views, one logs an error and the others do nothing. The object is built on
 * the first get(); reset() swaps in a fresh one, so hooks assigned in between fall back to these
 * defaults.
 */
#include "view/gui/lobby/LobbyLinks.h"

#include <memory>

#include "engine/debug/Debug.h"
#include "rt/core/StaticState.h"
#include "rt/vector/Sprite.h"
#include "slots/lobby/LobbyChooseGameController.h"

namespace {
// A function-local static is built on first call, so it is ready even for a caller running during
// static initialisation.
std::unique_ptr<LobbyLinks>& instance() {
    static std::unique_ptr<LobbyLinks> s;
    return s;
}
const rt::StaticState::Join joinReset{"LobbyLinks", &LobbyLinks::reset, rt::StaticState::Application};
}  // namespace

LobbyLinks::LobbyLinks() {
    createLobbyView = [] { LobbyChooseGameController::getInstance().createLobbyView(); };
    createEventCenterView = []() -> rt::vector::DisplayObjectPtr {
        auto view = std::make_shared<rt::vector::Sprite>();
        view->setName("EventCenterViewDisplayList");
        return view;
    };
    registerEventCenterView = [](const rt::vector::DisplayObjectPtr&) {};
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

LobbyLinks& LobbyLinks::get() {
    if (!instance()) instance().reset(new LobbyLinks());
    return *instance();
}

// The old object is deleted here, so a reference kept from an earlier get() dangles; call get()
// again after a reset.
void LobbyLinks::reset() { instance().reset(new LobbyLinks()); }
