/*
 * Lays tweens out along a time of their own and plays them from the clock's steps. The building
 * calls turn each step into a tween kept off the clock, with its start time in entries_ and the
 * length of a pass in end_. advanceTime() turns clock time into time within the pass, and play()
 * seeks the due steps to it. A started step keeps its start values through later passes.
 */
#include "rt/tween/Timeline.h"

#include <algorithm>
#include <cmath>

namespace rt::tween {

namespace {
constexpr double kEps = 1e-9;

// How long a step runs, its repeats included (one pass for one without end).
double lengthOf(const Tween& t, const TweenVars& v) {
    if (v.repeat <= 0) return t.duration();
    // Two repeats of a 1 second tween with a repeatDelay of 0.5 take 1.5 * 3 - 0.5 = 4 seconds, as
    // no delay follows the last pass.
    return (t.duration() + std::max(0.0, v.repeatDelay)) * (v.repeat + 1) - std::max(0.0, v.repeatDelay);
}
}  // namespace

// With an end of 2, an offset of -0.5 and a delay of 0.2 the step starts at 1.7. The delay is part
// of the start time, and seek() doesn't count it again.
double Timeline::placeAfter(double offset, const TweenVars& vars) const {
    return std::max(0.0, end_ + offset) + std::max(0.0, vars.delay);
}

Timeline& Timeline::add(TweenPtr t, double at) { return add(std::move(t), at, Entry()); }

Timeline& Timeline::add(TweenPtr t, double at, Entry e) {
    e.tween = std::move(t);
    e.at = at;
    end_ = std::max(end_, at + lengthOf(*e.tween, e.tween->vars_));
    // Kept in time order; steps at one time in the order they came.
    auto pos = std::upper_bound(entries_.begin(), entries_.end(), at,
                                [](double v, const Entry& x) { return v < x.at - kEps; });
    entries_.insert(pos, std::move(e));
    return *this;
}

Timeline& Timeline::to(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars, double offset) {
    double at = placeAfter(offset, vars);
    return add(engine_->make(target, seconds, std::move(vars), false), at);
}

Timeline& Timeline::from(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars, double offset) {
    double at = placeAfter(offset, vars);
    Entry e;
    // make() stores the given values as the ends; begin() swaps them with the current ones when
    // the step starts.
    e.reversed = true;
    return add(engine_->make(target, seconds, std::move(vars), false), at, std::move(e));
}

Timeline& Timeline::fromTo(const std::shared_ptr<Tweenable>& target, double seconds, const TweenVars& fromVars,
                           TweenVars toVars, double offset) {
    double at = placeAfter(offset, toVars);
    Entry e;
    e.fromValues = fromVars.props;
    return add(engine_->make(target, seconds, std::move(toVars), false), at, std::move(e));
}

Timeline& Timeline::set(const std::shared_ptr<Tweenable>& target, TweenVars vars, double offset) {
    return to(target, 0, std::move(vars), offset);
}

Timeline& Timeline::call(std::function<void()> fn, double offset) {
    TweenVars v;
    v.onComplete = std::move(fn);
    return to(nullptr, 0, std::move(v), offset);
}

Timeline& Timeline::pause(double seconds) {
    end_ += std::max(0.0, seconds);
    return *this;
}

void Timeline::endStep(Entry& e) {
    // Marked first, so a callback that calls complete() doesn't run this step twice.
    e.done = true;
    if (e.tween->vars_.onComplete) {
        auto fn = e.tween->vars_.onComplete;
        fn();
    }
}

void Timeline::begin(Entry& e) {
    Tween& t = *e.tween;
    engine_->start(t);
    // start() reads the current values into from, so the swap and the given start values must come
    // after it.
    for (auto& p : t.props_) {
        if (e.reversed) std::swap(p.from, p.to);
        for (const auto& [n, v] : e.fromValues)
            if (n == p.name) p.from = v;
    }
}

void Timeline::play(double time) {
    // By index: a call may add steps or kill the timeline.
    for (size_t i = 0; i < entries_.size() && !killed_; ++i) {
        if (entries_[i].done || !entries_[i].tween->active()) continue;
        // Entries are sorted by start time, so none after this one is due.
        if (time + kEps < entries_[i].at) break;
        Tween& t = *entries_[i].tween;
        if (!t.started_) begin(entries_[i]);
        if (engine_->seek(t, time - entries_[i].at) && t.active()) endStep(entries_[i]);
    }
}

void Timeline::advanceTime(double seconds) {
    if (killed_) return;
    if (pending_) {
        pending_ = false;
        return;
    }
    elapsed_ += seconds;
    double local = elapsed_ - delay_;
    if (local < -kEps) return;
    // Each pass that ended runs to its end and starts the steps over.
    while (!killed_ && end_ > 0 && local >= end_ * (pass_ + 1) - kEps && (repeat_ < 0 || pass_ < repeat_)) {
        // With an end of 2, a repeat_ of 2 and local at 5, play(2) runs for two passes, then
        // play(1) for the third.
        play(end_);
        for (auto& e : entries_) e.done = false;
        ++pass_;
    }
    if (killed_) return;
    double time = local - end_ * pass_;
    play(time);
    if (!killed_ && time >= end_ - kEps && (repeat_ >= 0 && pass_ >= repeat_)) {
        killed_ = true;
        if (onComplete_) onComplete_();
    }
}

void Timeline::complete() {
    if (killed_) return;
    for (size_t i = 0; i < entries_.size() && !killed_; ++i) {
        Entry& e = entries_[i];
        if (e.done || !e.tween->active()) continue;
        // A step whose target is gone is passed over, its onComplete too.
        if (e.tween->hasTarget_ && e.tween->target_.expired()) continue;
        if (!e.tween->started_) begin(e);
        engine_->jumpToEnd(*e.tween);
        endStep(e);
    }
    if (killed_) return;
    killed_ = true;
    if (onComplete_) onComplete_();
}

}  // namespace rt::tween
