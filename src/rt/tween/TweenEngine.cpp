/*
 * Makes tweens, steps them on a frame clock and turns elapsed time into property values. make()
 * resolves the named properties and puts the tween on the clock, or leaves it off for a Timeline
 * to drive. Both routes meet in seek(), which starts the tween once, works out the pass and
 * renders the eased ratio. finish() marks a tween ended and then runs onComplete. Ended objects
 * are taken off the clock by compact(), which does nothing while an advance() is running.
 */
#include "rt/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>

#include "rt/core/Log.h"
#include "rt/tween/Timeline.h"

namespace rt::tween {

namespace {
const std::string kAutoAlpha = "autoAlpha";
constexpr double kEps = 1e-9;

std::string baseName(const std::string& n) { return n == kAutoAlpha ? std::string("alpha") : n; }

// A Catmull-Rom curve through from, the points and to, at a ratio (eases may overshoot).
double curveAt(double from, const std::vector<double>& path, double to, double r) {
    std::vector<double> pts;
    pts.reserve(path.size() + 2);
    pts.push_back(from);
    pts.insert(pts.end(), path.begin(), path.end());
    pts.push_back(to);
    const size_t n = pts.size() - 1;
    double s = r * static_cast<double>(n);
    // A ratio of 1.1 over two segments gives s = 2.2, held to segment 1 with u = 1.2, so the last
    // segment is carried on past its end. The test for s <= 0 comes first because a negative
    // double can't be cast to size_t.
    size_t i = s <= 0 ? 0 : std::min(static_cast<size_t>(s), n - 1);
    double u = s - static_cast<double>(i);
    double p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1], p3 = pts[std::min(i + 2, n)];
    return 0.5 *
           (2 * p1 + (p2 - p0) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u * u + (3 * p1 - p0 - 3 * p2 + p3) * u * u * u);
}

// The last pass of a back-and-forth tween with an odd number of repeats ends at the start.
double endRatio(const TweenVars& v) { return v.yoyo && v.repeat > 0 && v.repeat % 2 == 1 ? 0.0 : 1.0; }
}  // namespace

bool TweenEngine::resolve(Tween& t, Tween::Prop& p, Tweenable& target) {
    const std::string real = baseName(p.name);
    if (!target.tweenProperty(real, p.get, p.set)) {
        Log::warn("Tween - unknown property " + p.name);
        return false;
    }
    if (p.name == kAutoAlpha) {
        Tweenable::Getter g;
        target.tweenProperty("visible", g, p.visible);
    }
    (void)t;
    return true;
}

TweenPtr TweenEngine::make(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars, bool onClock) {
    auto t = std::make_shared<Tween>();
    t->target_ = target;
    t->raw_ = target.get();
    t->hasTarget_ = target != nullptr;
    t->duration_ = std::max(0.0, seconds);
    if (!vars.ease) vars.ease = Easing::quadOut;
    for (auto& [name, value] : vars.props) {
        Tween::Prop p;
        p.name = name;
        p.to = value;
        if (target && resolve(*t, p, *target)) t->props_.push_back(std::move(p));
    }
    t->vars_ = std::move(vars);
    t->engine_ = this;
    if (!onClock) {
        // The timeline places and steps this tween itself, so it stays off the clock, doesn't wait
        // a frame and overwrites nothing.
        t->pending_ = false;
        t->inTimeline_ = true;
        t->vars_.overwrite = Overwrite::None;
        return t;
    }
    // A tween made inside an advance lets its first step pass, see step().
    t->pending_ = advancing_ > 0;
    if (t->vars_.overwrite == Overwrite::All && target)
        for (auto& o : tweens())
            if (o->raw_ == t->raw_) o->kill();
    clock_.add(t);
    return t;
}

void TweenEngine::render(Tween& t, double ratio) {
    for (auto& p : t.props_) {
        if (p.killed) continue;
        double v = p.path.empty() ? p.from + (p.to - p.from) * ratio : curveAt(p.from, p.path, p.to, ratio);
        p.set(v);
        if (p.visible) p.visible(v > 0 ? 1 : 0);
    }
    if (t.pin_) t.pin_();
}

void TweenEngine::start(Tween& t) {
    t.started_ = true;
    // AllOnStart kills the target's other tweens, waiting ones too; Auto takes from those already
    // started the properties both drive. A running tween of x and alpha loses alpha to a new
    // autoAlpha and goes on with x; it is killed only when no property is left to it.
    if (t.vars_.overwrite == Overwrite::AllOnStart || t.vars_.overwrite == Overwrite::Auto) {
        for (auto& o : tweens()) {
            if (o.get() == &t || o->raw_ != t.raw_ || !o->active()) continue;
            if (t.vars_.overwrite == Overwrite::AllOnStart) {
                o->kill();
                continue;
            }
            if (!o->started_) continue;
            bool any = false;
            for (auto& op : o->props_) {
                bool overlap = std::any_of(t.props_.begin(), t.props_.end(),
                                           [&](auto& p) { return baseName(p.name) == baseName(op.name); });
                if (overlap) op.killed = true;
                any = any || !op.killed;
            }
            if (!any && !o->props_.empty()) o->kill();
        }
    }
    // Read after overwriting and not when the tween is made, so it goes on from where the target
    // stands at the start. from() and fromTo() have set their start values earlier.
    if (!t.fromValues_)
        for (auto& p : t.props_) p.from = p.get();
    for (auto& p : t.props_) {
        // A property without a current value (a glow colour before any glow) starts at its end.
        if (std::isnan(p.from)) p.from = p.to;
        p.path.clear();
        double last = p.from;
        // Each point adds one value to every property; a property it doesn't name repeats its
        // last. Points of x 10 and then y 5 give x the path 10, 10 and y its start value, then 5.
        for (const auto& point : t.vars_.through) {
            for (const auto& [n, v] : point)
                if (baseName(n) == baseName(p.name)) last = v;
            p.path.push_back(last);
        }
    }
    // Taken before seek() renders, so the centre held is the one from before this step.
    if (t.vars_.aroundCenter)
        if (auto target = t.target_.lock()) t.pin_ = target->centrePin();
    if (t.vars_.onStart) t.vars_.onStart();
}

void TweenEngine::finish(Tween& t) {
    t.killed_ = true;
    if (t.vars_.onComplete) {
        auto fn = t.vars_.onComplete;
        fn();
    }
}

void TweenEngine::jumpToEnd(Tween& t) {
    if (!t.started_) start(t);
    render(t, endRatio(t.vars_));
}

TweenPtr TweenEngine::to(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars) {
    auto t = make(target, seconds, std::move(vars));
    if (t->duration_ <= 0 && t->vars_.delay <= 0) {
        start(*t);
        render(*t, 1);
        if (t->vars_.onUpdate) t->vars_.onUpdate();
        finish(*t);
    }
    return t;
}

void TweenEngine::startFromValues(Tween& t) {
    t.fromValues_ = true;
    // Shows the start values now, even when a delay follows; otherwise the target would keep its
    // old look until the delay ran out.
    render(t, 0);
    if (t.duration_ <= 0 && t.vars_.delay <= 0) {
        start(t);
        render(t, 1);
        finish(t);
    }
}

TweenPtr TweenEngine::from(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars) {
    auto t = make(target, seconds, std::move(vars));
    // The named values are the start; the current ones the end.
    for (auto& p : t->props_) {
        p.from = p.to;
        // The end is the value at this call, while Timeline::from() reads it when its step starts.
        p.to = p.get();
    }
    startFromValues(*t);
    return t;
}

TweenPtr TweenEngine::fromTo(const std::shared_ptr<Tweenable>& target, double seconds, const TweenVars& fromVars,
                             TweenVars toVars) {
    auto t = make(target, seconds, std::move(toVars));
    for (auto& p : t->props_) {
        p.from = p.get();
        for (auto& [n, v] : fromVars.props)
            if (n == p.name) p.from = v;
    }
    startFromValues(*t);
    return t;
}

TweenPtr TweenEngine::delayedCall(double seconds, std::function<void()> fn) {
    TweenVars v;
    v.delay = seconds;
    v.onComplete = std::move(fn);
    // These calls all have a null raw_, which AllOnStart would take for a shared target; None
    // keeps one call from killing another.
    v.overwrite = Overwrite::None;
    return to(nullptr, 0, std::move(v));
}

TimelinePtr TweenEngine::timeline(double delay, int repeat, std::function<void()> onComplete) {
    auto tl = std::make_shared<Timeline>();
    tl->engine_ = this;
    tl->delay_ = std::max(0.0, delay);
    tl->repeat_ = repeat;
    tl->onComplete_ = std::move(onComplete);
    tl->pending_ = advancing_ > 0;
    clock_.add(tl);
    return tl;
}

void TweenEngine::kill(const std::vector<TweenPtr>& list, bool complete) {
    for (auto& t : list) {
        if (!t->active()) continue;
        // Completing needs a living target; without one the tween is just stopped and onComplete
        // doesn't run.
        if (complete && !t->target_.expired()) {
            jumpToEnd(*t);
            finish(*t);
        } else {
            t->kill();
        }
    }
    compact();
}

void TweenEngine::killTweensOf(const Tweenable* target, bool complete) {
    // Tweens without a target have a null raw_, so a null here would match delayed calls.
    if (!target) return;
    kill(tweensOf(target), complete);
}

void TweenEngine::killTweensInside(const Tweenable* container, bool complete) {
    if (!container) return;
    std::vector<TweenPtr> inside;
    for (auto& t : tweens()) {
        auto target = t->target_.lock();
        if (target && target->isInside(container)) inside.push_back(t);
    }
    kill(inside, complete);
}

// Lists the tweens on the clock and the unfinished steps of active timelines. Those on the clock
// may have ended already, so callers test active(). The list holds its own pointers, so tweens may
// be killed while it is walked.
std::vector<TweenPtr> TweenEngine::tweens() const {
    std::vector<TweenPtr> out;
    for (auto& o : clock_.objects()) {
        if (auto t = std::dynamic_pointer_cast<Tween>(o)) {
            out.push_back(t);
        } else if (auto tl = std::dynamic_pointer_cast<Timeline>(o); tl && tl->active()) {
            for (auto& e : tl->entries_)
                if (!e.done && e.tween->active()) out.push_back(e.tween);
        }
    }
    return out;
}

bool TweenEngine::isTweening(const Tweenable* target) const {
    auto list = tweens();
    return std::any_of(list.begin(), list.end(), [&](auto& t) { return t->raw_ == target && t->active(); });
}

std::vector<TweenPtr> TweenEngine::tweensOf(const Tweenable* target) const {
    std::vector<TweenPtr> out;
    for (auto& t : tweens())
        if (t->raw_ == target && t->active()) out.push_back(t);
    return out;
}

size_t TweenEngine::count() const {
    auto list = tweens();
    return std::count_if(list.begin(), list.end(), [](auto& t) { return t->active(); });
}

void Tween::advanceTime(double seconds) {
    if (engine_) engine_->step(*this, seconds);
}

bool TweenEngine::seek(Tween& t, double local) {
    if (t.hasTarget_ && t.target_.expired()) {
        t.kill();
        return false;
    }
    // Holds the target for the whole step, since getters and setters may refer to it and a
    // callback could drop the last other pointer.
    auto keep = t.target_.lock();
    if (!t.started_) start(t);
    if (!t.active()) return false;
    const TweenVars& v = t.vars_;
    double p = 1;
    bool backwards = false, last = true;
    if (v.repeat == 0 || t.duration_ <= 0) {
        p = t.duration_ > 0 ? std::min(1.0, local / t.duration_) : 1.0;
    } else {
        double cycle = t.duration_ + std::max(0.0, v.repeatDelay);
        // With a duration of 1, a repeatDelay of 0.5 and local at 2.2, cycle is 1.5, pass 1 and in
        // 0.7; a yoyo shows 0.3 there. At 1.2, in is held at 1, so the value rests through the
        // delay.
        auto pass = static_cast<long>(std::floor((local + kEps) / cycle));
        double in = std::min(t.duration_, local - static_cast<double>(pass) * cycle);
        if (v.repeat >= 0 && pass > v.repeat) pass = v.repeat, in = t.duration_;
        p = std::max(0.0, in / t.duration_);
        backwards = v.yoyo && pass % 2 == 1;
        last = v.repeat >= 0 && pass == v.repeat;
    }
    if (p > 1 - kEps) p = 1;  // sums of frame times fall just short
    double q = backwards ? 1 - p : p;
    // The ends bypass the ease, so the final ratio is exact whatever the curve returns there.
    render(t, q >= 1 ? 1.0 : q <= 0 ? 0.0 : v.ease(q));
    if (t.vars_.onUpdate) t.vars_.onUpdate();
    return last && p >= 1;
}

void TweenEngine::step(Tween& t, double seconds) {
    if (!t.active()) return;
    if (t.pending_) {
        t.pending_ = false;
        return;
    }
    t.elapsed_ += seconds;
    if (t.elapsed_ < t.vars_.delay - kEps) return;
    bool ended = seek(t, t.elapsed_ - t.vars_.delay);
    // onUpdate may have killed the tween, and then onComplete must not run.
    if (ended && t.active()) finish(t);
}

void TweenEngine::advance(double seconds) {
    ++advancing_;
    clock_.step(seconds);
    --advancing_;
    if (advancing_ == 0) compact();
}

void TweenEngine::compact() {
    if (advancing_ > 0) return;
    // objects() returns a copy, so removing from the clock doesn't disturb this walk.
    for (auto& o : clock_.objects())
        if (o->isComplete()) clock_.remove(o.get());
}

}  // namespace rt::tween
