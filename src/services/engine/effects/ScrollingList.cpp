/*
 * Moves a strip of items along one axis inside a clipping mask and keeps a bar in step with it.
 * The content's position is 0 at the start and -overflow() at the far end. A press starts a frame
 * step that follows the pointer; the release turns the travel into a speed and starts a second
 * step, which slows down until a tween settles the content on a row or an end. updateSteps() goes
 * with the moves, and completionSteps() ends them and gives the mouse back to the content. A
 * shared_ptr must own the object before initialize() builds the display tree.
 */
#include "engine/effects/ScrollingList.h"

#include <algorithm>
#include <cmath>

#include "engine/display/scene/Scene.h"
#include "model/common/Settings.h"
#include "rt/time/Easing.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Stage.h"

namespace {

using rt::tween::Tweens;
using rt::tween::TweenVars;

// Rounds halves upward, as the list's snap and stop tests do.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

// Going through int64_t makes the value wrap at 2^32 instead of overflowing in the conversion from
// double. Differences taken in uint32_t stay right across the wrap: a press at 4294967290 and a
// release at 10 are 16 apart.
uint32_t clockMs() { return static_cast<uint32_t>(static_cast<int64_t>(rt::Runtime::current().now())); }

}  // namespace

// Adds no listeners or children: shared_from_this() can't be used until construction is over, so
// that work is left to initialize().
ScrollingList::ScrollingList(Axis axis, const std::shared_ptr<rt::vector::Container>& parent, double x, double y,
                             double width, double height, const char* name)
    : itemsContainerBounds(0, 0, width, height),
      itemsContainer(rt::vector::make<rt::vector::Sprite>()),
      sideIndicator(rt::vector::make<rt::vector::Sprite>()),
      mainMask(rt::vector::make<rt::vector::Sprite>()),
      sideIndicatorRollOverListener(rt::vector::make<rt::vector::Sprite>()),
      sideIndicatorRollOverColor(axis == Axis::Vertical ? 0x4795F4 : 0x777777),
      sideIndicatorColor(axis == Axis::Vertical ? 0x3B7CCB : 0x999999),
      useScrollBar(axis == Axis::Vertical),
      indicatorSize(axis == Axis::Vertical ? 7 : 10),
      axis_(axis),
      name_(name),
      parent_(parent),
      width_(width),
      height_(height),
      itemsBounds_(0, 0, width, height) {
    setX(x);
    setY(y);
    setName(name_);
    itemsContainer->setName("iconsContainer");
    sideIndicator->setName("sideIndicator");
    mainMask->setName("mainMask");
    sideIndicatorRollOverListener->setName("sideIndicatorRollOverListener");
}

ScrollingList::~ScrollingList() {
    dragStep_.cancel();
    flingStep_.cancel();
    barStep_.cancel();
    // These two listeners sit on the parent, which can outlive the list, so they are removed by
    // their ids.
    if (auto p = parent_.lock()) {
        p->removeEventListener(parentUpId_);
        p->removeEventListener(parentOutId_);
    }
}

// Callbacks hold this weak pointer: a strong one, kept by a listener on the list's own child,
// would form a cycle and the list would never be freed.
std::weak_ptr<ScrollingList> ScrollingList::weakSelf() {
    return std::static_pointer_cast<ScrollingList>(shared_from_this());
}

void ScrollingList::moveAlong(rt::vector::DisplayObject& o, double v) const {
    if (axis_ == Axis::Vertical)
        o.setY(v);
    else
        o.setX(v);
}

double ScrollingList::pos() const { return along(itemsContainer->x(), itemsContainer->y()); }

void ScrollingList::setPos(double v) { moveAlong(*itemsContainer, v); }

double ScrollingList::contentSize() const { return along(itemsContainer->width(), itemsContainer->height()); }

// Off the stage there is no pointer to read, and the result is a default Point.
rt::Point ScrollingList::pointerIn(const rt::vector::DisplayObject& space) const {
    auto* st = const_cast<ScrollingList*>(this)->stage();
    if (!st) return {};
    return space.globalToLocal(rt::Point(st->mouseX(), st->mouseY()));
}

double ScrollingList::barPos() const { return along(sideIndicator->x(), sideIndicator->y()); }

void ScrollingList::setBarPos(double v) { moveAlong(*sideIndicator, v); }

void ScrollingList::initialize() {
    mainMask->graphics().beginFill(0xffffff, 0);
    mainMask->graphics().drawRect(0, 0, width_, height_);
    mainMask->graphics().endFill();
    mainMask->setScrollRect(rt::Rect(0, 0, width_, height_));
    mainMask->setButtonMode(!Settings::MOBILE);
    const auto& b = itemsContainerBounds;
    // Invisible at alpha 0, this backing gives the container a size even before it has rows.
    itemsContainer->graphics().beginFill(0xffffff, 0);
    itemsContainer->graphics().drawRect(b.x, b.y, b.width, b.height);
    itemsContainer->graphics().endFill();
    setContentMouse(isMouseEnabled);
    if (useScrollBar) buildIndicator();
    // Read once: a list that isn't movable now gets no press or wheel listener later. The handlers
    // test isMovable again because setPosition() clears it during a slide.
    if (isMovable) {
        auto self = weakSelf();
        mainMask->addEventListener(
            rt::vector::MouseEvent::MOUSE_DOWN,
            [self](rt::Event&) {
                if (auto s = self.lock()) s->mouseDownHandler();
            },
            self.lock());
        mainMask->addEventListener(
            rt::vector::MouseEvent::MOUSE_WHEEL,
            [self](rt::Event& e) {
                if (auto s = self.lock()) s->onWheel(static_cast<rt::vector::MouseEvent&>(e).delta());
            },
            self.lock());
    }
    mainMask->addChild(itemsContainer);
    addChild(mainMask);
    // The horizontal list isn't attached here; it waits for addScroller().
    if (axis_ == Axis::Vertical) attachToParent();
}

void ScrollingList::attachToParent() {
    if (auto p = parent_.lock()) p->addChild(self());
}

bool ScrollingList::parentHoldsList() const {
    auto p = parent_.lock();
    return p && p->getChildByName(name_);
}

void ScrollingList::buildIndicator() {
    const bool v = axis_ == Axis::Vertical;
    const double w = indicatorSize, len = visible();
    const double ix = v ? width_ + indicatorGap : 0, iy = v ? 0 : height_ + indicatorGap;
    indicatorMask_ = rt::vector::make<rt::vector::Shape>();
    indicatorMask_->setName("sideIndicatorShapeMask");
    indicatorMask_->graphics().beginFill(0xffffff);
    indicatorMask_->graphics().drawRoundRect(0, 0, v ? w : len, v ? len : w, w, w);
    indicatorMask_->graphics().endFill();
    indicatorMask_->setPosition(ix, iy);
    auto& strip = sideIndicatorRollOverListener->graphics();
    strip.beginFill(sideIndicatorRollOverColor, 0);
    // The hover strip is six times as thick as the bar, 42 for the default 7, so the bar is easier
    // to reach.
    strip.drawRoundRect(0, 0, v ? 6 * w : len, v ? len : 6 * w, w, w);
    strip.endFill();
    sideIndicatorRollOverListener->setPosition(ix, iy);
    indicatorShape_ = rt::vector::make<rt::vector::Shape>();
    indicatorShape_->setName("sideIndicatorShape");
    sideIndicator->addChild(indicatorShape_);
    sideIndicator->setButtonMode(true);
    if (v)
        sideIndicator->setX(ix);
    else
        sideIndicator->setY(iy);
    sideIndicator->setMask(indicatorMask_);
    // Keeps the division below finite for empty content. A viewport of 200 over content of 800
    // gives a bar of 200 / 800 * 200 = 50.
    const double H = std::max(contentSize(), 1e-9);
    drawBar(len / H * len);
    sideIndicator->setAlpha(Settings::MOBILE ? 0 : 1);
    addChild(indicatorMask_);
    addChild(sideIndicatorRollOverListener);
    addChild(sideIndicator);

    auto self = weakSelf();
    auto over = [self](rt::Event&) {
        if (auto s = self.lock()) s->sideIndicatorOver();
    };
    sideIndicator->addEventListener(rt::vector::MouseEvent::ROLL_OVER, over, self.lock());
    sideIndicatorRollOverListener->addEventListener(rt::vector::MouseEvent::ROLL_OVER, over, self.lock());
    if (auto p = parent_.lock()) {
        parentOutId_ = p->addEventListener(rt::vector::MouseEvent::ROLL_OUT, [self](rt::Event&) {
            if (auto s = self.lock()) s->sideIndicatorUp();
        });
    }
}

void ScrollingList::drawBar(double length) {
    // Long content would make the bar too small to grab. With a viewport of 200, thickness 7 and
    // content of 10000, the length 4 becomes 14, and the bar can travel 186.
    length = std::max(length, 2 * indicatorSize);
    indicatorLength_ = length;
    indicatorMaxDistance_ = visible() - length;
    auto& g = indicatorShape_->graphics();
    g.clear();
    g.beginFill(sideIndicatorColor);
    const bool v = axis_ == Axis::Vertical;
    g.drawRoundRect(0, 0, v ? indicatorSize : length, v ? length : indicatorSize, indicatorSize, indicatorSize);
    g.endFill();
}

void ScrollingList::updateContainerSize(double containerSize) {
    const auto& b = itemsContainerBounds;
    const double floor = axis_ == Axis::Vertical ? b.height : b.width;
    // A size under the backing, such as the default 0, becomes the backing plus 1: 201 for 200.
    if (containerSize < floor) containerSize = floor + 1;
    // Drawn over the earlier rectangles without clearing them, so going to a smaller size needs
    // clearContainerGraphics() first.
    itemsContainer->graphics().beginFill(0xffffff, 0);
    if (axis_ == Axis::Vertical)
        itemsContainer->graphics().drawRect(b.x, b.y, b.width, containerSize);
    else
        itemsContainer->graphics().drawRect(b.x, b.y, containerSize, b.height);
    itemsContainer->graphics().endFill();
    if (indicatorShape_) {
        const double H = std::max(contentSize(), 1e-9);
        drawBar(roundHalfUp(visible() / H * visible()));
    }
}

void ScrollingList::clearContainerGraphics() { itemsContainer->graphics().clear(); }

void ScrollingList::removeFromParent() {
    auto p = parent_.lock();
    if (!p) return;
    auto child = p->getChildByName(name_);
    if (!child) return;
    p->removeChild(child.get());
    p->removeEventListener(parentOutId_);
    parentOutId_ = 0;
}

// Negative while the content is longer than the viewport: 200 - 800 = -600.
double ScrollingList::getMaxPosition() const { return visible() - contentSize(); }

void ScrollingList::setCache(bool on) {
    if (!useCache) return;
    // The drag step asks for the cache on each frame; without the cached_ test the second call
    // would save the identity matrices over the real ones.
    if (on && !cached_) {
        cache_.clear();
        for (const auto& c : itemsContainer->children()) {
            cache_.emplace_back(c->matrix());
            c->setMatrix(rt::Matrix());
        }
        cached_ = true;
    } else if (!on && cached_) {
        const auto& kids = itemsContainer->children();
        // Matrices are matched to children by index, so children mustn't be removed or reordered
        // while the cache is on. Ones appended meanwhile have no entry and are left alone.
        for (size_t i = 0; i < kids.size() && i < cache_.size(); ++i)
            if (cache_[i]) kids[i]->setMatrix(*cache_[i]);
        cache_.clear();
        cached_ = false;
    }
}

void ScrollingList::setContentMouse(bool on) {
    itemsContainer->setMouseEnabled(on);
    itemsContainer->setMouseChildren(on);
}

void ScrollingList::mouseDownHandler() {
    if (!isMovable) return;
    auto p = pointerIn(*mainMask);
    downX_ = p.x;
    downY_ = p.y;
    downTimer_ = clockMs();
    stepped_ = false;
    // Stops a settling tween, which would otherwise pull against the drag.
    Tweens::killTweensOf(itemsContainer.get());
    // The grip point on the content: pointer 120 and position -300 give 420, so a pointer at 100
    // later asks for -320.
    offset_ = along(p.x, p.y) - pos();
    Tweens::to(sideIndicator, 0.2, TweenVars().alpha(1));
    stopFling();
    auto self = weakSelf();
    dragStep_ = rt::Runtime::current().onFrame([self](double) {
        if (auto s = self.lock()) s->dragPanel();
    });
    // A press whose release never came would leave its listeners behind and run the release twice.
    mainMask->removeEventListener(upId_);
    mainMask->removeEventListener(outId_);
    auto release = [self](rt::Event&) {
        if (auto s = self.lock()) s->mouseUpHandler();
    };
    upId_ = mainMask->addEventListener(rt::vector::MouseEvent::MOUSE_UP, release, self.lock());
    outId_ = mainMask->addEventListener(rt::vector::MouseEvent::ROLL_OUT, release, self.lock());
}

void ScrollingList::dragPanel() {
    stepped_ = true;
    auto p = pointerIn(*mainMask);
    const double dx = std::abs(p.x - downX_), dy = std::abs(p.y - downY_);
    const double threshold = Scene::dragPrecision();
    // Measured from the press point on both axes, so a pointer that comes back near it makes the
    // gesture a click again.
    if (dx <= threshold && dy <= threshold) {
        isCanClick = true;
        return;
    }
    isCanClick = false;
    setCache(true);
    setContentMouse(false);
    const double before = pos(), over = overflow();
    const double target = along(p.x, p.y) - offset_;
    if (before > 0) {
        // Past the start the content follows at half the distance: a target of 30 gives 15.
        setPos(target / 2);
    } else if (before < -over) {
        // The same beyond the far end: with over 600 and a target of -640 the result is -620, 20
        // past the end instead of 40.
        setPos((target - over) / 2);
    } else {
        setPos(target);
        if (axis_ == Axis::Horizontal) {
            if (pos() > before) {
                if (towardsEnd) towardsEnd();
            } else if (towardsStart) {
                towardsStart();
            }
        }
    }
    updateSteps();
    onDragHandler();
}

void ScrollingList::releaseListeners() {
    dragStep_.cancel();
    mainMask->removeEventListener(upId_);
    mainMask->removeEventListener(outId_);
    upId_ = outId_ = 0;
}

void ScrollingList::mouseUpHandler() {
    setContentMouse(isMouseEnabled);
    // A touchpad's tap can press and release within one frame: the release
    // then judges the press by the threshold, as a drag step would have.
    if (!stepped_) {
        auto p = pointerIn(*mainMask);
        const double threshold = Scene::dragPrecision();
        isCanClick = std::abs(p.x - downX_) <= threshold && std::abs(p.y - downY_) <= threshold;
    }
    // The flag is cleared before the handler so that it can't count for a later release. A click
    // then goes on to the fling too, which ends in completionSteps().
    if (isCanClick) {
        isCanClick = false;
        onClickHandler();
    }
    auto p = pointerIn(*mainMask);
    // The speed is the mean over the whole press in pixels per millisecond: 50 pixels in 100 ms
    // give 0.5.
    const double elapsed = static_cast<double>(static_cast<uint32_t>(clockMs() - downTimer_));
    // A release in the millisecond of its press has no measurable speed: it settles.
    velocity_ = elapsed > 0 ? (along(p.x, p.y) - along(downX_, downY_)) / elapsed : 0;
    if (!std::isfinite(velocity_)) velocity_ = 0;
    // Cancels the drag step before the fling starts, as both set the position on each frame.
    releaseListeners();
    startFling();
}

void ScrollingList::startFling() {
    // One fling step at a time; a wheel turn during a fling changes only velocity_.
    if (flingStep_) return;
    auto self = weakSelf();
    flingStep_ = rt::Runtime::current().onFrame([self](double) {
        if (auto s = self.lock()) s->throwPanel();
    });
}

void ScrollingList::throwPanel() {
    // The step stays registered while a slide has isMovable cleared, and goes on once
    // completionSteps() sets it.
    if (!isMovable) return;
    velocity_ *= speedFriction;
    setPos(pos() + velocity_ * speedRatio);
    updateSteps();
    const double y = pos(), bottom = -overflow();
    // roundHalfUp gives 0 from -0.5 up to just under 0.5. A slow list then snaps to a row: with
    // rowSize 50, -130 is -2.6 rows, which rounds to -3 and settles at -150.
    const bool slow = roundHalfUp(velocity_ * stopRatio) == 0;
    if (y > 0) {
        settle(0);
    } else if (y < bottom) {
        settle(bottom);
    } else if (slow && y > bottom) {
        // A row multiple past the bottom end would leave the content beyond it: the end instead.
        settle(std::max(roundHalfUp(y / rowSize) * rowSize, bottom));
    } else if (slow) {
        // Exactly at the far end there is nothing to tween, so the move is completed directly.
        stopFling();
        completionSteps();
    }
}

void ScrollingList::settle(double target) {
    // The fling has to stop first, or its next frame would move the content away from the tween's
    // path.
    stopFling();
    slideTo(target, nullptr);
}

void ScrollingList::slideTo(double target, Callback done) {
    auto self = weakSelf();
    TweenVars vars;
    vars.set(axis_ == Axis::Vertical ? "y" : "x", target);
    vars.withEase(&rt::Easing::quintOut);
    vars.onUpdate = [self] {
        if (auto s = self.lock()) s->updateSteps();
    };
    vars.onComplete = [self, done = std::move(done)] {
        auto s = self.lock();
        if (!s) return;
        // Before done(), so that a setPosition() started there keeps isMovable cleared.
        s->completionSteps();
        if (done) done();
    };
    Tweens::to(itemsContainer, tweensDuration, std::move(vars));
}

void ScrollingList::onWheel(int delta) {
    if (!isMovable) return;
    // Replaces the speed rather than adding to it, so quick turns don't pile up. Delta 3 with
    // wheelRows 1 and rowSize 50 gives 0.15; the content first moves in the next throwPanel().
    velocity_ = delta * 0.001 * wheelRows * rowSize;
    Tweens::killTweensOf(itemsContainer.get());
    updateSteps();
    onDragHandler();
    startFling();
}

void ScrollingList::updateSteps() {
    onMovingUpdateHandler();
    _indicatorHandler();
}

void ScrollingList::_indicatorHandler() {
    if (!indicatorShape_) return;
    const double over = overflow();
    // With almost no overflow the division below would blow up, so the bar stays where it is.
    if (std::abs(over) < 1) return;
    // With a travel of 150 and an overflow of 600, position -300 puts the bar at 75. Past an end
    // the bar leaves its track and is cut by its mask.
    setBarPos(indicatorMaxDistance_ * pos() / -over);
}

void ScrollingList::_indicatorFadeIn(double seconds) {
    if (Settings::MOBILE) Tweens::to(sideIndicator, seconds, TweenVars().alpha(1));
}

void ScrollingList::_indicatorFadeOut() {
    if (Settings::MOBILE) Tweens::to(sideIndicator, 0.4, TweenVars().alpha(0));
}

// Sets isMovable whatever it was before. The complete handler runs while the cache is still on and
// before the content's mouse state is restored.
void ScrollingList::completionSteps() {
    isMovable = true;
    onMovingCompleteHandler();
    _indicatorFadeOut();
    setCache(false);
    setContentMouse(isMouseEnabled);
}

// The target is used as given, not limited to the ends. Presses, wheel turns and flings are
// ignored until completionSteps() sets isMovable again.
void ScrollingList::setPosition(double target, bool animation, Callback onCompleteHandler) {
    setCache(true);
    isMovable = false;
    stopFling();
    Tweens::killTweensOf(itemsContainer.get());
    if (animation) {
        slideTo(target, std::move(onCompleteHandler));
        return;
    }
    setPos(target);
    updateSteps();
    completionSteps();
    if (onCompleteHandler) onCompleteHandler();
}

void ScrollingList::moveTo(double index, bool animation, Callback onCompleteHandler) {
    // Row 3 with rowSize 50 is at -150; the caller keeps the index in range.
    setPosition(-index * rowSize, animation, std::move(onCompleteHandler));
}

// Sets the content and bar directly, without running the move handlers.
void ScrollingList::resetPosition() {
    setPos(0);
    if (indicatorShape_) setBarPos(0);
}

void ScrollingList::sideIndicatorOver() {
    _indicatorFadeIn();
    // Both the bar and its hover strip lead here, and a non-zero id means the press listener is
    // already in place.
    if (barPressId_) return;
    auto self = weakSelf();
    barPressId_ = sideIndicator->addEventListener(
        rt::vector::MouseEvent::MOUSE_DOWN,
        [self](rt::Event&) {
            if (auto s = self.lock()) s->sideIndicatorDown();
        },
        self.lock());
}

void ScrollingList::sideIndicatorDown() {
    auto p = parent_.lock();
    if (!p) return;
    auto self = weakSelf();
    p->removeEventListener(parentUpId_);
    // On the parent, so that the release is noticed when the pointer has slipped off the narrow
    // bar.
    parentUpId_ = p->addEventListener(rt::vector::MouseEvent::MOUSE_UP, [self](rt::Event&) {
        if (auto s = self.lock()) s->sideIndicatorUp();
    });
    auto at = pointerIn(*this);
    // Taken in the list's own space, since the bar is the list's child and not the mask's. offset_
    // is the field the content drag uses too.
    offset_ = along(at.x, at.y) - barPos();
    barStep_ = rt::Runtime::current().onFrame([self](double) {
        if (auto s = self.lock()) s->sideIndicatorDrag();
    });
}

void ScrollingList::sideIndicatorDrag() {
    auto at = pointerIn(*this);
    // The inner max keeps the upper bound from going below 0, for which std::clamp is undefined.
    const double bar = std::clamp(along(at.x, at.y) - offset_, 0.0, std::max(0.0, indicatorMaxDistance_));
    setBarPos(bar);
    // The inverse of _indicatorHandler(): bar 75 of 150 with an overflow of 600 gives -300. The
    // test avoids dividing by 0 when the bar fills its track.
    if (indicatorMaxDistance_ > 0) setPos(-bar * overflow() / indicatorMaxDistance_);
    updateSteps();
}

// Runs when the pointer leaves the parent as well, even without a bar drag. The press listener
// goes too; the next roll-over adds it again.
void ScrollingList::sideIndicatorUp() {
    if (auto p = parent_.lock()) p->removeEventListener(parentUpId_);
    parentUpId_ = 0;
    barStep_.cancel();
    sideIndicator->removeEventListener(barPressId_);
    barPressId_ = 0;
    completionSteps();
}
