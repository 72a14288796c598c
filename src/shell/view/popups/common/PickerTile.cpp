/*
 * Turns a display object into a clickable tile by attaching roll and click listeners to it. The
 * roll listeners share one helper that moves a movie clip between its labels, and the click
 * listener runs the caller's function.
 */
#include "view/popups/common/PickerTile.h"

#include <memory>
#include <string>

#include "engine/managers/MouseManager.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"

namespace pickertile {

namespace {
void rollTo(const std::weak_ptr<rt::vector::DisplayObject>& weakTile, const char* label) {
    auto tile = weakTile.lock();
    // A tile that is not a movie clip gives null here and keeps its look on rolls.
    auto* clip = dynamic_cast<rt::vector::MovieClip*>(tile.get());
    if (clip && clip->currentLabel() != "selected") clip->gotoAndStop(std::string(label));
}
}  // namespace

void arm(const rt::vector::DisplayObjectPtr& tile, std::function<void()> picked) {
    if (!tile) return;
    if (auto* s = dynamic_cast<rt::vector::Sprite*>(tile.get())) {
        s->setButtonMode(true);
        s->setUseHandCursor(true);
    }
    tile->setCacheAsBitmap(true);
    // The listeners are stored on the tile itself, so a strong pointer in them would keep it alive
    // for good.
    std::weak_ptr<rt::vector::DisplayObject> weakTile = tile;
    tile->addEventListener(rt::vector::MouseEvent::ROLL_OVER, [weakTile](rt::Event&) { rollTo(weakTile, "over"); });
    tile->addEventListener(rt::vector::MouseEvent::ROLL_OUT, [weakTile](rt::Event&) { rollTo(weakTile, "out"); });
    MouseManager::addDefaultMouseListenersForButton(tile, {rt::vector::MouseEvent::CLICK});
    tile->addEventListener(rt::vector::MouseEvent::CLICK, [picked = std::move(picked)](rt::Event&) { picked(); });
}

}  // namespace pickertile
