#pragma once
// The classic tweening library: to, from and from-to tweens of a target's
// numeric properties, delayed calls, overwrite rules and killing the tweens of
// a target. Its tweens run on a frame clock of its own. Targets are held
// weakly: a tween of a target that died stops silently. Tweens made while the
// engine advances start on the next advance; a killed tween never runs again.

#include <memory>
#include <vector>

#include "rt/time/Animatable.h"
#include "rt/time/FrameClock.h"
#include "rt/time/Tweenable.h"
#include "rt/tween/TweenVars.h"

namespace rt::tween {

class TweenEngine;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public Animatable {
public:
    bool active() const { return !killed_; }
    bool started() const { return started_; }
    // Stops it where it is; its completion does not run.
    void kill() { killed_ = true; }
    const Tweenable* target() const { return raw_; }
    double duration() const { return duration_; }

    void advanceTime(double seconds) override;
    bool isComplete() const override { return killed_; }

private:
    friend class TweenEngine;
    struct Prop {
        std::string name;
        double from = 0, to = 0;
        Tweenable::Getter get;
        Tweenable::Setter set;
        Tweenable::Setter visible;  // autoAlpha
        bool killed = false;
    };
    TweenEngine* engine_ = nullptr;  // the engine whose clock runs it
    std::weak_ptr<Tweenable> target_;
    const Tweenable* raw_ = nullptr;
    bool hasTarget_ = false;
    double duration_ = 0, elapsed_ = 0;
    TweenVars vars_;
    std::vector<Prop> props_;
    bool fromValues_ = false;  // props hold their start values already
    bool started_ = false, killed_ = false;
    bool pending_ = true;  // made during an advance
};

class TweenEngine {
public:
    TweenPtr to(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars);
    // From the given values to the current ones; the target jumps to them at once.
    TweenPtr from(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars);
    TweenPtr fromTo(const std::shared_ptr<Tweenable>& target, double seconds, const TweenVars& fromVars,
                    TweenVars toVars);
    TweenPtr delayedCall(double seconds, std::function<void()> fn);
    // complete: the tweens jump to their end and their completions run.
    void killTweensOf(const Tweenable* target, bool complete = false);
    bool isTweening(const Tweenable* target) const;
    std::vector<TweenPtr> tweensOf(const Tweenable* target) const;
    size_t count() const;

    void advance(double seconds);
    void clear() { clock_.purge(); }

private:
    friend class Tween;
    TweenPtr make(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars);
    void step(Tween& t, double seconds);
    void start(Tween& t);
    void render(Tween& t, double ratio);
    bool resolve(Tween& t, Tween::Prop& p, Tweenable& target);
    void finish(Tween& t);
    // The clock's tweens, killed ones included until they leave it.
    std::vector<TweenPtr> tweens() const;
    // Killed tweens leave the clock, except during an advance.
    void compact();

    FrameClock clock_;
    int advancing_ = 0;
};

}  // namespace rt::tween
