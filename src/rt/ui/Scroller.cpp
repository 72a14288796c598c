/*
 * Shows a window of viewport size onto content_, which is shifted by the negative scroll position
 * and cut by a mask. A touch runs through press(), drag() and release(); release() turns the last
 * moves into a target and animateTo() tweens there on the frame clock. The wheel and the scrollTo
 * calls end in animateTo() as well, and the tween, like a drag, moves the content through
 * setPos(). moved_ stays set from SCROLL_START to SCROLL_COMPLETE, also when a finger catches a
 * running tween, so one scroll is announced once.
 */
#include "rt/ui/Scroller.h"

#include <algorithm>
#include <cmath>

#include "rt/input/TouchEvent.h"
#include "rt/time/FrameClock.h"
#include "rt/time/NamedProperties.h"

namespace rt {

namespace {
// A release faster than this (units per second) turns to the next page.
constexpr double kPageFlickSpeed = 300;
// A throw ends below this speed (units per millisecond).
constexpr double kRestSpeed = 0.02;
// Moves of the last this many seconds give the release speed.
constexpr double kSampleWindow = 0.1;
// Limits, in seconds, for the length of a throw.
constexpr double kMinThrow = 0.1, kMaxThrow = 2.5;
}  // namespace

Scroller::Scroller(std::shared_ptr<FrameClock> clock)
    : clock_(clock), content_(make<Sprite>()), maskQuad_(make<Quad>(0, 0)) {
    addChild(content_);
    setMask(maskQuad_);
    addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
}

Scroller::~Scroller() { stopScrolling(); }

// Negative sizes become 0; the scroll position is left as it is.
void Scroller::setSize(double width, double height) {
    axes_[0].viewport = std::max(0.0, width);
    axes_[1].viewport = std::max(0.0, height);
    updateMask();
}

void Scroller::setWidth(double w) { setSize(w, axes_[1].viewport); }
void Scroller::setHeight(double h) { setSize(axes_[0].viewport, h); }

void Scroller::updateMask() { maskQuad_->setSize(axes_[0].viewport, axes_[1].viewport); }

void Scroller::setLayout(std::shared_ptr<Layout> l) { layout_ = std::move(l); }

void Scroller::validate() {
    double w, h;
    if (layout_) {
        std::vector<DisplayObject*> items;
        items.reserve(content_->numChildren());
        for (auto& c : content_->children()) items.push_back(c.get());
        Point size = layout_->apply(items, axes_[0].viewport, axes_[1].viewport);
        w = size.x, h = size.y;
    } else {
        // Measured in the content's own coordinates, so the scroll position does not count. Space
        // before the first item does: bounds from 20 with width 100 give 120.
        Rect b = content_->boundsUnder(Matrix());
        w = b.right(), h = b.bottom();
    }
    axes_[0].content = std::max(0.0, w);
    axes_[1].content = std::max(0.0, h);
}

// Lays the items out again before answering, so the range fits items added or resized since.
// canScroll() and the page methods rely on this and cost a layout too.
double Scroller::maxPos(int a) {
    validate();
    return std::max(0.0, axes_[a].content - axes_[a].viewport);
}

double Scroller::maxHorizontalScrollPosition() { return maxPos(0); }
double Scroller::maxVerticalScrollPosition() { return maxPos(1); }

bool Scroller::canScroll(int a) {
    const std::string& p = axes_[a].policy;
    if (p == POLICY_OFF) return false;
    // Scrollable even when the content fits; the range is then 0 and a drag only pulls
    // elastically.
    if (p == POLICY_ON) return true;
    return maxPos(a) > 0;
}

int Scroller::pageCount(int a) {
    double p = pageSize(a), max = maxPos(a);
    if (p <= 0 || max <= 0) return 1;
    // With content 1000, viewport 300 and pages of 300, the range 700 gives ceil(2.33) + 1 = 4
    // pages. The small subtraction keeps a rounding error from adding a page.
    return static_cast<int>(std::ceil(max / p - 1e-9)) + 1;
}

int Scroller::pageIndex(int a) {
    double p = pageSize(a);
    if (p <= 0) return 0;
    int i = static_cast<int>(std::lround(axes_[a].pos / p));
    return std::clamp(i, 0, pageCount(a) - 1);
}

int Scroller::horizontalPageIndex() { return pageIndex(0); }
int Scroller::verticalPageIndex() { return pageIndex(1); }
int Scroller::horizontalPageCount() { return pageCount(0); }
int Scroller::verticalPageCount() { return pageCount(1); }

double Scroller::now() const {
    auto c = clock_.lock();
    return c ? c->elapsedTime() : 0;
}

// Does not limit the value, since drag() pulls past the edges on purpose. An unchanged value sends
// no event.
void Scroller::setPos(int a, double v) {
    if (axes_[a].pos == v) return;
    axes_[a].pos = v;
    if (a == 0)
        content_->setX(-v);
    else
        content_->setY(-v);
    dispatchEventWith(Event::SCROLL);
}

void Scroller::setHorizontalScrollPosition(double v) { setPos(0, v); }
void Scroller::setVerticalScrollPosition(double v) { setPos(1, v); }

void Scroller::scrollToPageIndex(int horizontalPage, int verticalPage, double seconds) {
    double target[2] = {axes_[0].pos, axes_[1].pos};
    int pages[2] = {horizontalPage, verticalPage};
    for (int a = 0; a < 2; ++a) {
        // A negative page leaves that axis at its current position.
        if (pages[a] < 0) continue;
        int page = std::min(pages[a], pageCount(a) - 1);
        // The last page may be a short one: page 3 of size 300 in a range of 700 stops at 700, not
        // 900.
        target[a] = std::min(page * pageSize(a), maxPos(a));
    }
    scrollToPosition(target[0], target[1], seconds);
}

void Scroller::scrollToPosition(double horizontal, double vertical, double seconds) {
    // A running tween may just be passing the wanted position, so only a resting scroller can skip
    // the call.
    if (horizontal == axes_[0].pos && vertical == axes_[1].pos && tweenId_ == 0) return;
    animateTo(horizontal, vertical, seconds);
}

bool Scroller::wheel(int delta) {
    if (delta == 0) return false;
    const int a = canScroll(1) ? 1 : canScroll(0) ? 0 : -1;
    if (a < 0) return false;
    double target[2] = {axes_[0].pos, axes_[1].pos};
    const double step = snapToPages_ ? pageSize(a) : axes_[a].viewport / 4;
    // Counts from where a running tween is heading, so quick notches add up: with step 100, a
    // second notch at position 40 on the way to 100 aims at 200, not 140.
    const double from = tweenId_ != 0 ? tweenTarget_[a] : axes_[a].pos;
    target[a] = std::clamp(from - delta * step, 0.0, maxPos(a));
    if (target[a] == from) return false;
    animateTo(target[0], target[1], WHEEL_SECONDS);
    return true;
}

// Leaves moved_ alone: the scroll counts as going on until finishScroll().
void Scroller::stopScrolling() {
    if (tweenId_ == 0) return;
    if (auto c = clock_.lock()) c->removeByID(tweenId_);
    tweenId_ = 0;
}

void Scroller::animateTo(double h, double v, double seconds) {
    stopScrolling();
    auto clock = clock_.lock();
    auto me = std::static_pointer_cast<Scroller>(weak_from_this().lock());
    // Without time, a living clock or a shared owner there is nothing to tween with, so the
    // content jumps and the scroll ends at once.
    if (seconds <= 0 || !clock || !me) {
        moved_ = moved_ || h != axes_[0].pos || v != axes_[1].pos;
        setPos(0, h);
        setPos(1, v);
        finishScroll();
        return;
    }
    if (!moved_) dispatchEventWith(SCROLL_START);
    moved_ = true;
    tweenTarget_[0] = h;
    tweenTarget_[1] = v;
    TweenOptions o;
    o.transition = "easeOut";
    o.onComplete = [this] {
        // Cleared before the event goes out, so a listener that starts another scroll keeps its
        // new tween id.
        tweenId_ = 0;
        finishScroll();
    };
    auto t = std::make_shared<Tween>(me, seconds, o);
    t->animate("horizontalScrollPosition", h).animate("verticalScrollPosition", v);
    tweenId_ = clock->add(t);
}

void Scroller::finishScroll() {
    if (!moved_) return;
    // Reset first, so a scroll started by a listener sends its own SCROLL_START.
    moved_ = false;
    dispatchEventWith(Event::SCROLL_COMPLETE);
}

void Scroller::onTouch(TouchEvent& e) {
    // Follows one finger by its id; others are ignored until that one ends.
    if (touchId_ < 0) {
        if (Touch* t = e.getTouch(this, TouchPhase::Began)) {
            touchId_ = t->id();
            Point p = t->getLocation(this);
            press(p.x, p.y);
        }
        return;
    }
    for (auto& t : e.touches()) {
        if (t->id() != touchId_) continue;
        Point p = t->getLocation(this);
        if (t->phase() == TouchPhase::Moved) {
            drag(p.x, p.y);
        } else if (t->phase() == TouchPhase::Ended) {
            touchId_ = -1;
            release(p.x, p.y);
        }
        return;
    }
}

// Touch coordinates are the scroller's own (local) ones, taken as the finger
// moves; the content follows them one for one.
void Scroller::press(double x, double y) {
    stopScrolling();
    dragging_ = false;
    double at[2] = {x, y};
    for (int a = 0; a < 2; ++a) {
        axes_[a].startPos = axes_[a].pos;
        axes_[a].startTouch = at[a];
    }
    samples_.assign(1, {now(), x, y});
    dispatchEventWith(BEGIN_INTERACTION);
}

void Scroller::drag(double x, double y) {
    double t = now();
    // The loop below drops the oldest sample once the next one is outside the window too, but
    // keeps at least two.
    samples_.push_back({t, x, y});
    while (samples_.size() > 2 && samples_[1].time < t - kSampleWindow) samples_.erase(samples_.begin());
    double at[2] = {x, y};
    if (!dragging_) {
        // Enough movement on one scrollable axis starts the drag for both.
        for (int a = 0; a < 2; ++a)
            if (canScroll(a) && std::abs(at[a] - axes_[a].startTouch) >= minDrag_) dragging_ = true;
        if (!dragging_) return;
        if (!moved_) dispatchEventWith(SCROLL_START);
        moved_ = true;
    }
    for (int a = 0; a < 2; ++a) {
        if (!canScroll(a)) continue;
        // Measured from the press, against the finger: start 100 and a finger going from 200 to
        // 150 give 150.
        double target = axes_[a].startPos - (at[a] - axes_[a].startTouch);
        // Past an edge only a part of the way counts: range 700, target 760 and elasticity 0.5
        // give 730.
        double max = maxPos(a);
        if (target < 0)
            target *= elasticity_;
        else if (target > max)
            target = max + (target - max) * elasticity_;
        setPos(a, target);
    }
}

double Scroller::releaseTarget(int a, double velocity) {
    double pos = axes_[a].pos, max = maxPos(a);
    if (snapToPages_ && pageSize(a) > 0) {
        double exact = pos / pageSize(a);
        // A flick goes to the next page boundary in its direction, a slow release to the nearest:
        // at 1.2 pages, forward gives 2, backward 1, slow 1.
        double page = velocity > kPageFlickSpeed    ? std::floor(exact) + 1
                      : velocity < -kPageFlickSpeed ? std::ceil(exact) - 1
                                                    : std::round(exact);
        page = std::clamp(page, 0.0, double(pageCount(a) - 1));
        return std::clamp(page * pageSize(a), 0.0, max);
    }
    // Content pulled past an edge returns to it, whatever the speed.
    if (pos < 0 || pos > max) return std::clamp(pos, 0.0, max);
    double perMs = velocity / 1000;
    if (std::abs(perMs) <= kRestSpeed || deceleration_ <= 0 || deceleration_ >= 1) return pos;
    // The distance the speed carries the content while it decays to rest.
    double lnr = std::log(deceleration_);
    // Speed falls by the factor deceleration_ each millisecond. At 1000 units per second and
    // 0.998, rest comes after about 1950 ms and 490 units.
    double ms = std::log(kRestSpeed / std::abs(perMs)) / lnr;
    double distance = perMs * (std::pow(deceleration_, ms) - 1) / lnr;
    return std::clamp(pos + distance, 0.0, max);
}

void Scroller::release(double x, double y) {
    bool wasDragging = dragging_;
    // The lift-off point counts as a last move. After a finger has rested longer than the window
    // it is the only recent sample, so the speed is 0 and nothing is thrown.
    if (wasDragging) drag(x, y);
    dragging_ = false;
    dispatchEventWith(END_INTERACTION);

    // The finger's speed over the last moves, in units per second, as scroll speed.
    double velocity[2] = {0, 0};
    if (wasDragging && samples_.size() >= 2) {
        const Sample& last = samples_.back();
        const Sample* first = &samples_.front();
        for (auto& s : samples_)
            if (s.time >= last.time - kSampleWindow) {
                first = &s;
                break;
            }
        double dt = last.time - first->time;
        // Negated because the content scrolls against the finger: 50 units left in 0.05 s is
        // +1000. Equal times, as without a clock, leave the speed 0.
        if (dt > 0) velocity[0] = -(last.x - first->x) / dt, velocity[1] = -(last.y - first->y) / dt;
    }
    samples_.clear();

    double target[2], seconds = 0;
    for (int a = 0; a < 2; ++a) {
        double pos = axes_[a].pos;
        target[a] = canScroll(a) ? releaseTarget(a, velocity[a]) : pos;
        if (target[a] == pos) continue;
        // A throw lasts twice its distance over its speed: 490 units at 1000 per second take 0.98
        // s. The speed is not 0 there, since releaseTarget() otherwise keeps a position inside the
        // range.
        double s;
        if (snapToPages_)
            s = pageThrowDuration_;
        else if (pos < 0 || pos > maxPos(a))
            s = elasticSnapDuration_;
        else
            s = std::clamp(2 * std::abs(target[a] - pos) / std::abs(velocity[a]), kMinThrow, kMaxThrow);
        // Both axes share one tween, so the longer time wins.
        seconds = std::max(seconds, s);
    }
    if (target[0] != axes_[0].pos || target[1] != axes_[1].pos)
        animateTo(target[0], target[1], seconds);
    else
        finishScroll();
}

DisplayObject* Scroller::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    if (!Rect(0, 0, axes_[0].viewport, axes_[1].viewport).contains(local)) return nullptr;
    validate();  // the items may not have been placed since they came
    DisplayObject* hit = Sprite::hitTest(local);
    // Gaps between items hit the scroller itself, so a drag can begin there.
    return hit ? hit : this;
}

// The viewport alone counts; content reaching beyond it does not enlarge the bounds.
Rect Scroller::boundsUnder(const Matrix& m) const {
    return m.transformRect(Rect(0, 0, axes_[0].viewport, axes_[1].viewport));
}

void Scroller::render(Painter& painter, const Matrix& m, double alpha) {
    // Runs on each render, so changed items and layouts show without a separate call.
    validate();
    Sprite::render(painter, m, alpha);
}

void Scroller::dispose() {
    stopScrolling();
    // Forgets the finger, so its later moves no longer drag.
    touchId_ = -1;
    dragging_ = false;
    Sprite::dispose();
}

bool Scroller::tweenProperty(const std::string& name, Getter& get, Setter& set) {
    // animateTo() tweens by these two names, so they must match there. Other names go to Sprite.
    static const NamedProperties<Scroller> properties{
        {"horizontalScrollPosition", [](Scroller& s) { return s.axes_[0].pos; },
         [](Scroller& s, double v) { s.setPos(0, v); }},
        {"verticalScrollPosition", [](Scroller& s) { return s.axes_[1].pos; },
         [](Scroller& s, double v) { s.setPos(1, v); }},
    };
    return properties.bind(*this, name, get, set) || Sprite::tweenProperty(name, get, set);
}

}  // namespace rt
