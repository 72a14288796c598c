#pragma once
// The classic tweening library: to, from and from-to tweens of a target's
// numeric properties, delayed calls, timelines, overwrite rules and killing
// the tweens of a target or of everything inside a container. Its tweens run
// on a frame clock of its own. Targets are held weakly: a tween of a target
// that died stops silently. Tweens made while the engine advances start on
// the next advance; a killed tween never runs again.

#include <memory>
#include <vector>

#include "rt/time/Animatable.h"
#include "rt/time/FrameClock.h"
#include "rt/time/Tweenable.h"
#include "rt/tween/TweenVars.h"

namespace rt::tween {

class TweenEngine;
class Tween;
class Timeline;
using TweenPtr = std::shared_ptr<Tween>;
using TimelinePtr = std::shared_ptr<Timeline>;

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
    friend class Timeline;
    struct Prop {
        std::string name;
        double from = 0, to = 0;
        std::vector<double> path;  // points between from and to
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
    std::function<void()> pin_;  // keeps the centre in place
    bool fromValues_ = false;    // props hold their start values already
    bool started_ = false, killed_ = false;
    bool pending_ = true;  // made during an advance
    bool inTimeline_ = false;
};

class TweenEngine {
public:
    TweenPtr to(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars);
    // From the given values to the current ones; the target jumps to them at once.
    TweenPtr from(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars);
    TweenPtr fromTo(const std::shared_ptr<Tweenable>& target, double seconds, const TweenVars& fromVars,
                    TweenVars toVars);
    TweenPtr delayedCall(double seconds, std::function<void()> fn);
    // An empty timeline on this engine's clock; fill it at once.
    TimelinePtr timeline(double delay = 0, int repeat = 0, std::function<void()> onComplete = nullptr);
    // complete: the tweens jump to their end and their completions run.
    // Tweens inside timelines count as well.
    void killTweensOf(const Tweenable* target, bool complete = false);
    // The same for every tween whose target stands inside the container.
    void killTweensInside(const Tweenable* container, bool complete = false);
    bool isTweening(const Tweenable* target) const;
    std::vector<TweenPtr> tweensOf(const Tweenable* target) const;
    size_t count() const;

    void advance(double seconds);
    void clear() { clock_.purge(); }

private:
    friend class Tween;
    friend class Timeline;
    TweenPtr make(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars, bool onClock = true);
    void step(Tween& t, double seconds);
    // Renders the tween at a time from its start (after its delay); true once its last pass has ended.
    bool seek(Tween& t, double local);
    void start(Tween& t);
    void render(Tween& t, double ratio);
    void jumpToEnd(Tween& t);
    // A from-tween shows its start values at once; one without time or delay also ends at once.
    void startFromValues(Tween& t);
    bool resolve(Tween& t, Tween::Prop& p, Tweenable& target);
    void finish(Tween& t);
    void kill(const std::vector<TweenPtr>& list, bool complete);
    // The running tweens, those inside timelines too.
    std::vector<TweenPtr> tweens() const;
    // Killed tweens and timelines leave the clock, except during an advance.
    void compact();

    FrameClock clock_;
    int advancing_ = 0;
};

}  // namespace rt::tween
