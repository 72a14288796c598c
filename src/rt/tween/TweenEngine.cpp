#include "rt/tween/TweenEngine.h"

#include <algorithm>

#include "rt/core/Log.h"

namespace rt::tween {

namespace {
const std::string kAutoAlpha = "autoAlpha";
}

bool TweenEngine::resolve(Tween& t, Tween::Prop& p, Tweenable& target) {
    const std::string& real = p.name == kAutoAlpha ? std::string("alpha") : p.name;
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

TweenPtr TweenEngine::make(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars) {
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
    t->pending_ = advancing_ > 0;
    t->engine_ = this;
    if (t->vars_.overwrite == Overwrite::All && target)
        for (auto& o : tweens())
            if (o->raw_ == t->raw_) o->kill();
    clock_.add(t);
    return t;
}

void TweenEngine::render(Tween& t, double ratio) {
    for (auto& p : t.props_) {
        if (p.killed) continue;
        double v = p.from + (p.to - p.from) * ratio;
        p.set(v);
        if (p.visible) p.visible(v > 0 ? 1 : 0);
    }
}

void TweenEngine::start(Tween& t) {
    t.started_ = true;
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
                bool overlap = std::any_of(t.props_.begin(), t.props_.end(), [&](auto& p) {
                    auto base = [](const std::string& n) { return n == kAutoAlpha ? std::string("alpha") : n; };
                    return base(p.name) == base(op.name);
                });
                if (overlap) op.killed = true;
                any = any || !op.killed;
            }
            if (!any && !o->props_.empty()) o->kill();
        }
    }
    if (!t.fromValues_)
        for (auto& p : t.props_) p.from = p.get();
    if (t.vars_.onStart) t.vars_.onStart();
}

void TweenEngine::finish(Tween& t) {
    t.killed_ = true;
    if (t.vars_.onComplete) {
        auto fn = t.vars_.onComplete;
        fn();
    }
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

TweenPtr TweenEngine::from(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars) {
    auto t = make(target, seconds, std::move(vars));
    // The named values are the start; the current ones the end.
    for (auto& p : t->props_) {
        p.from = p.to;
        p.to = p.get();
    }
    t->fromValues_ = true;
    render(*t, 0);
    if (t->duration_ <= 0 && t->vars_.delay <= 0) {
        start(*t);
        render(*t, 1);
        finish(*t);
    }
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
    t->fromValues_ = true;
    render(*t, 0);
    if (t->duration_ <= 0 && t->vars_.delay <= 0) {
        start(*t);
        render(*t, 1);
        finish(*t);
    }
    return t;
}

TweenPtr TweenEngine::delayedCall(double seconds, std::function<void()> fn) {
    TweenVars v;
    v.delay = seconds;
    v.onComplete = std::move(fn);
    v.overwrite = Overwrite::None;
    return to(nullptr, 0, std::move(v));
}

void TweenEngine::killTweensOf(const Tweenable* target, bool complete) {
    if (!target) return;
    for (auto& t : tweens()) {
        if (t->raw_ != target || !t->active()) continue;
        if (complete && !t->target_.expired()) {
            if (!t->started_) start(*t);
            render(*t, 1);
            finish(*t);
        } else {
            t->kill();
        }
    }
    compact();
}

std::vector<TweenPtr> TweenEngine::tweens() const {
    std::vector<TweenPtr> out;
    for (auto& o : clock_.objects()) out.push_back(std::static_pointer_cast<Tween>(o));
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

void TweenEngine::step(Tween& t, double seconds) {
    if (!t.active()) return;
    if (t.pending_) {
        t.pending_ = false;
        return;
    }
    if (t.hasTarget_ && t.target_.expired()) {
        t.kill();
        return;
    }
    auto keep = t.target_.lock();
    t.elapsed_ += seconds;
    if (t.elapsed_ < t.vars_.delay - 1e-9) return;
    if (!t.started_) start(t);
    if (!t.active()) return;
    double p = t.duration_ > 0 ? std::min(1.0, (t.elapsed_ - t.vars_.delay) / t.duration_) : 1.0;
    if (p > 1 - 1e-9) p = 1;  // sums of frame times fall just short
    render(t, p >= 1 ? 1.0 : t.vars_.ease(p));
    if (t.vars_.onUpdate) t.vars_.onUpdate();
    if (p >= 1 && t.active()) finish(t);
}

void TweenEngine::advance(double seconds) {
    ++advancing_;
    clock_.step(seconds);
    --advancing_;
    if (advancing_ == 0) compact();
}

void TweenEngine::compact() {
    if (advancing_ > 0) return;
    for (auto& t : tweens())
        if (!t->active()) clock_.remove(t.get());
}

}  // namespace rt::tween
