#include "engine/scene/AnimationsDL.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/Debug.h"
#include "rt/core/Runtime.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/BitmapData.h"
#include "rt/vector/Container.h"

namespace {
rt::vector::Container* element(UIContainer& d) { return dynamic_cast<rt::vector::Container*>(d.dialogList.get()); }
}  // namespace

rt::vector::BitmapPtr AnimationsDL::snapshotOf(UIContainer& dialog) {
    auto* root = element(dialog);
    if (!root || !dialog.MC.list) return nullptr;
    // A picture already on the panel is reused with its old pixels, so repeated calls never stack
    // a second one.
    if (auto existing = std::dynamic_pointer_cast<rt::vector::Bitmap>(root->getChildByName(CAST_NAME))) return existing;
    auto& mc = *dialog.MC.list;
    rt::Rect b = mc.getBounds(&mc);
    int w = std::max(1, static_cast<int>(std::ceil(b.width * 2)));
    int h = std::max(1, static_cast<int>(std::ceil(b.height * 2)));
    w = std::min(w, rt::vector::BitmapData::MAX_SIZE);
    h = std::min(h, rt::vector::BitmapData::MAX_SIZE);
    auto data = std::make_shared<rt::vector::BitmapData>(w, h, true, 0x00000000);
    // Drawn at double scale and shifted so the bounds start at pixel 0: with b.x = -10 the shift
    // is +20, and 2 * -10 + 20 = 0.
    data->draw(mc, rt::Matrix(2, 0, 0, 2, -b.x * 2, -b.y * 2));
    auto cast = std::make_shared<rt::vector::Bitmap>(data, true);
    cast->setName(CAST_NAME);
    // Halving undoes the double resolution: a clip 100 wide at scale 1 gives 200 pixels, shown 100
    // wide again.
    cast->setScaleX(mc.scaleX() / 2);
    cast->setScaleY(mc.scaleY() / 2);
    cast->setX(mc.x() + b.x * mc.scaleX());
    cast->setY(mc.y() + b.y * mc.scaleY());
    int at = root->getChildIndex(&mc);
    if (at >= 0)
        root->addChildAt(cast, at + 1);
    else
        root->addChild(cast);
    return cast;
}

rt::vector::BitmapPtr AnimationsDL::castOverClip(const UIContainer::Ptr& dialog, bool castHidden) {
    if (!dialog->MC.list) return nullptr;
    auto cast = snapshotOf(*dialog);
    if (!cast) return nullptr;
    if (castHidden) cast->setVisible(false);
    dialog->MC.list->setVisible(false);
    // A reused picture may still be moving from an earlier tween.
    rt::tween::Tweens::killTweensOf(cast.get());
    return cast;
}

void AnimationsDL::addAnimation(const UIContainer::Ptr& dialog, int code) {
    if (!dialog) return;
    rt::vector::BitmapPtr snapshot;
    if (code != 0) {
        hasAnimation = true;
        snapshot = prepareTween(dialog);
    }
    // tweenDialogs keeps its entries until the batch ends, because its size is the count to reach;
    // records_ is emptied as soon as the batch runs.
    tweenDialogs.push_back(dialog);
    records_.push_back({dialog, snapshot, code});
}

void AnimationsDL::startAnimation() {
    rt::Runtime* run = rt::Runtime::hasCurrent() ? &rt::Runtime::current() : nullptr;
    if (!hasAnimation || !run) return runBatch();
    // The weak pointer lets the animator be destroyed before the next frame; the callback then
    // does nothing.
    std::weak_ptr<SceneAnimations> weak = weak_from_this();
    run->nextFrame([weak] {
        if (auto self = std::static_pointer_cast<AnimationsDL>(weak.lock())) self->runBatch();
    });
}

void AnimationsDL::runBatch() {
    if (tweenDialogs.empty()) return onAllAnimationsCompleted();
    std::vector<Record> batch;
    // The loop needs its own list: finishing the last item at once calls onAllAnimationsCompleted
    // inside the loop, which clears records_.
    batch.swap(records_);
    for (auto& r : batch) {
        // An item without a picture has nothing to tween, so it is handled as code 0 whatever was
        // asked.
        int code = r.snapshot ? r.code : 0;
        if (!knows(code)) {
            Debug::warn(std::string(directionName()) + ", unknown animation code " + std::to_string(code) + " for " +
                        r.dialog->qualifiedClassName() + "; done at once");
            code = 0;
        }
        if (code == 0) {
            atOnce(r.dialog);
            onTweenCompleted(r.dialog);
        } else {
            animate(r.dialog, r.snapshot, code);
        }
    }
}

void AnimationsDL::tweenSnapshot(const UIContainer::Ptr& dialog, const rt::vector::BitmapPtr& snapshot, double seconds,
                                 std::vector<std::pair<std::string, double>> to, double (*ease)(double)) {
    std::weak_ptr<SceneAnimations> weak = weak_from_this();
    std::weak_ptr<UIContainer> weakDialog = dialog;
    rt::tween::TweenVars vars;
    vars.props = std::move(to);
    vars.ease = ease;
    vars.overwrite = rt::tween::Overwrite::All;
    // Both captures are weak, so a running tween keeps neither alive. A dead panel arrives as
    // null, which is fine because completion only counts.
    vars.onComplete = [weak, weakDialog] {
        auto self = std::static_pointer_cast<AnimationsDL>(weak.lock());
        if (self) self->onTweenCompleted(weakDialog.lock());
    };
    rt::tween::Tweens::to(snapshot, seconds, std::move(vars));
}

void AnimationsDL::onTweenCompleted(const UIContainer::Ptr&) {
    ++finishedTweensCount;
    // With three items, the third completion makes the counts equal and ends the batch, in
    // whatever order they finish.
    if (finishedTweensCount == static_cast<int>(tweenDialogs.size())) onAllAnimationsCompleted();
}

void AnimationsDL::finalizeTween(const UIContainer::Ptr& dialog) {
    if (!dialog) return;
    if (auto* root = element(*dialog)) {
        if (auto cast = std::dynamic_pointer_cast<rt::vector::Bitmap>(root->getChildByName(CAST_NAME))) {
            // The tween is ended before the picture is removed and its pixels disposed, so nothing
            // goes on animating a freed bitmap.
            rt::tween::Tweens::killTweensOf(cast.get());
            root->removeChild(cast.get());
            if (cast->bitmapData()) cast->bitmapData()->dispose();
        }
    }
    if (dialog->MC.list) dialog->MC.list->setVisible(true);
}

void AnimationsDL::onAllAnimationsCompleted() {
    std::vector<UIContainer::Ptr> done;
    // The list is taken out and the counters reset before the base class is told, so items added
    // in response start a new batch from zero.
    done.swap(tweenDialogs);
    for (auto& d : done) finalizeTween(d);
    hasAnimation = false;
    finishedTweensCount = 0;
    records_.clear();
    SceneAnimations::onAllAnimationsCompleted();
}
