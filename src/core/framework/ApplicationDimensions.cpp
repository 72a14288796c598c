/*
 * Mirrors a stage's sizes, swapping width and height when the screen contradicts the chosen aspect
 * rule. A capture, a resize of the captured stage or a change of rule leads to recalculate, which
 * rewrites all four sizes together.
 */
#include "framework/ApplicationDimensions.h"

#include <algorithm>

#include "rt/engine/RuntimeStage.h"

namespace {
// Clamps first, because a negative int cast to unsigned would become a huge size.
uint32_t size(int v) { return static_cast<uint32_t>(std::max(0, v)); }
}  // namespace

ApplicationDimensions::ApplicationDimensions(rt::RuntimeStage* stage) {
    if (stage) capture(stage);
}

ApplicationDimensions::~ApplicationDimensions() = default;

ApplicationDimensions& ApplicationDimensions::capture(rt::RuntimeStage* stage) {
    if (!stage) return *this;
    if (stage_ != stage) listenerAdded_ = false;
    stage_ = stage;
    if (!listenerAdded_) {
        // Held weakly: a shared copy inside the listener would keep the flag alive and it would
        // never expire.
        std::weak_ptr<bool> alive = alive_;
        const rt::RuntimeStage* self = stage;
        listener_ = stage_->addEventListener(rt::RuntimeStage::RESIZE, [this, alive, self](rt::Event&) {
            // After a move to another stage the old listener stays attached, and the comparison
            // with self makes it do nothing.
            if (!alive.expired() && stage_ == self) recalculate();
        });
        listenerAdded_ = true;
    }
    recalculate();
    return *this;
}

void ApplicationDimensions::switchAspectRatio(unsigned mode) {
    if (mode > ANY || mode == aspect_) return;
    aspect_ = mode;
    recalculate();
}

void ApplicationDimensions::recalculate() {
    if (!stage_) return;
    double fw = stage_->fullScreenWidth(), fh = stage_->fullScreenHeight();
    // Height over width: 1080 x 1920 gives about 1.78, so under LANDSCAPE the sizes are swapped to
    // 1920 x 1080. A width of 0 gives ratio 0 instead of a division by zero.
    double ratio = fw > 0 ? fh / fw : 0;
    // A square screen contradicts both rules.
    bool keep = aspect_ == ANY || (aspect_ == LANDSCAPE && ratio < 1) || (aspect_ == PORTRAIT && ratio > 1);
    if (keep) {
        fullScreenWidth_ = size(stage_->fullScreenWidth());
        fullScreenHeight_ = size(stage_->fullScreenHeight());
        width_ = size(stage_->stageWidth());
        height_ = size(stage_->stageHeight());
    } else {
        fullScreenWidth_ = size(stage_->fullScreenHeight());
        fullScreenHeight_ = size(stage_->fullScreenWidth());
        width_ = size(stage_->stageHeight());
        height_ = size(stage_->stageWidth());
    }
}
