/*
 * Gives each link a callable default, so callers can invoke them before the lobby or the
 * application has installed its own. Most defaults do nothing or return an empty value; lobbyShow
 * and stopAndDestroyGame still have an effect.
 */
#include "slots/lobby/ChooserLinks.h"

#include <memory>

#include "Framework.h"
#include "GameFacade.h"
#include "engine/events/ApplicationEventType.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "rt/core/StaticState.h"

ChooserLinks::ChooserLinks() {
    lobbyShow = [] {
        if (auto* m = GameFacade::model()) m->setState(GameState::LOBBY);
    };
    lobbyHide = [] {};
    lobbyLayer = [] { return rt::SpritePtr(); };
    eventCenterWidth = [] { return std::optional<double>(); };
    startDownloadSlots = [] {};
    setupGame = [](const std::shared_ptr<rt::AssetManager>&, GameModel&) {};
    showGame = [] {};
    // With no container to wait for, the event is raised within the call, so code waiting for the
    // teardown can go on.
    stopAndDestroyGame = [] { Framework::dispatchEventWith(ApplicationEventType::GAME_DESTROYED); };
}

static const rt::StaticState::Join joinReset{"ChooserLinks", &ChooserLinks::reset};
static const SeamList::Join joinSeam{"ChooserLinks", &ChooserLinks::unfilled};

std::vector<std::string> ChooserLinks::unfilled() {
    // A fresh instance carries the constructor's defaults to compare the current links with. A new
    // link needs both a default there and an entry in this chain.
    const ChooserLinks standIn;
    return SeamCheck<ChooserLinks>(get(), standIn)("lobbyShow", &ChooserLinks::lobbyShow)(
               "lobbyHide", &ChooserLinks::lobbyHide)("lobbyLayer", &ChooserLinks::lobbyLayer)(
               "eventCenterWidth", &ChooserLinks::eventCenterWidth)(
               "startDownloadSlots", &ChooserLinks::startDownloadSlots)("setupGame", &ChooserLinks::setupGame)(
               "showGame", &ChooserLinks::showGame)("stopAndDestroyGame", &ChooserLinks::stopAndDestroyGame)
        .names();
}
