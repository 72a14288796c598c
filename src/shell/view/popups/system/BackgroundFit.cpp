/*
 * Stretches a dialog's "bg" in two ways. follow() fits it at once and again on each "fullScreen"
 * through a single listener, held until stop(); toStage() is called by the owner and measures from
 * a remembered first place.
 */
#include "view/popups/system/BackgroundFit.h"

#include <algorithm>

#include "engine/display/DialogArt.h"
#include "engine/display/UIContainer.h"
#include "engine/display/scene/Scene.h"
#include "model/common/Settings.h"

void BackgroundFit::follow(UIContainer& dialog) {
    std::weak_ptr<UIContainer> weak = dialog.weak_from_this();
    follow([weak] {
        if (auto self = weak.lock()) toApplication(*self);
    });
}

void BackgroundFit::follow(std::function<void()> fit) {
    fit();
    // A second follow() before stop() runs its own fit once, but the first fit stays the one
    // listened for.
    if (listening_) return;
    token_ = EventDispatcherFW::addEventListener("fullScreen", [fit = std::move(fit)](const FwEvent&) { fit(); });
    listening_ = true;
}

void BackgroundFit::stop() {
    if (listening_) EventDispatcherFW::removeEventListener("fullScreen", token_);
    listening_ = false;
}

void BackgroundFit::toApplication(UIContainer& dialog) {
    dialog.realignMCAfterOrientationChanged();
    const auto& look = dialog.MC.list;
    auto bg = DialogArt::child(look, "bg");
    if (!bg || !look) return;
    const double scaleX = look->scaleX() > 0 ? look->scaleX() : 1;
    // Width and x are in the look's own units: an application 1000 wide at scale 0.5 needs 2000.
    bg->setWidth(Settings::APP_WIDTH() / scaleX);
    bg->setX(-look->x() / scaleX);
}

void BackgroundFit::toStage(const rt::vector::DisplayObjectPtr& look) {
    auto bg = DialogArt::child(look, "bg");
    if (!bg) return;
    if (width0_ < 0) {
        width0_ = bg->width();
        x0_ = bg->x();
    }
    const double w = std::min(Scene::width(), Scene::WIDTH_169);
    bg->setWidth(w);
    // Keeps the centre: x 100 and width 800 at first, with w 1000, give 100 + (800 - 1000) / 2 =
    // 0.
    bg->setX(x0_ + (width0_ - w) / 2);
}
