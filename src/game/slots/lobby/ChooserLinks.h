#pragma once
// What the slot chooser and the opening of machines need of the layers above
// them: the lobby (show, hide, the layer that holds the
// chooser, the width of the event-center layer), the application object's
// background pack downloads, and the game container that sets up, shows and
// tears down the open machine. The lobby and the application install theirs;
// the defaults: showing the lobby sets the game model's state "Lobby", there
// is no layer and no event-center layer, no downloads, and no game container
// (nothing is set up, a teardown is done at once).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/SeamInstance.h"
#include "rt/scene/Sprite.h"

class GameModel;
namespace rt {
class AssetManager;
}

class ChooserLinks : public SeamInstance<ChooserLinks> {
public:
    std::function<void()> lobbyShow;
    std::function<void()> lobbyHide;
    // The lobby layer's dialog the chooser view is added to (LobbyContainer); null: none.
    std::function<rt::SpritePtr()> lobbyLayer;
    // The event-center layer's width in stage pixels; none without the layer.
    std::function<std::optional<double>()> eventCenterWidth;
    // `startDownloadSlots` of the application object.
    std::function<void()> startDownloadSlots;

    // The game container: `setup` (once until destroyed), `show`, and
    // `stopAndDestroy`, which raises "ApplicationEventType::GAME_DESTROYED" when done.
    std::function<void(const std::shared_ptr<rt::AssetManager>& assets, GameModel& model)> setupGame;
    std::function<void()> showGame;
    std::function<void()> stopAndDestroyGame;

    // The members still holding their stand-in (logged at start in debug builds).
    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<ChooserLinks>;
    ChooserLinks();
};
