#pragma once
// A sequence of tweens, set steps, waits and calls on one clock. Each step is
// placed after what the timeline holds (an offset moves it: a negative one
// overlaps the end); steps at one time run in the order they were added. The
// steps' own overwrite rules are off. complete() jumps to the end: every step
// not yet run ends at once, in order, and the timeline's completion follows.

#include <functional>
#include <memory>
#include <vector>

#include "rt/tween/TweenEngine.h"

namespace rt::tween {

class Timeline : public Animatable {
public:
    Timeline& to(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars, double offset = 0);
    // From the given values to the current ones at the moment the step starts.
    Timeline& from(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars, double offset = 0);
    Timeline& fromTo(const std::shared_ptr<Tweenable>& target, double seconds, const TweenVars& fromVars,
                     TweenVars toVars, double offset = 0);
    // Values set at once when the timeline reaches this point.
    Timeline& set(const std::shared_ptr<Tweenable>& target, TweenVars vars, double offset = 0);
    Timeline& call(std::function<void()> fn, double offset = 0);
    // A wait before the next step.
    Timeline& pause(double seconds);

    // The length of one pass.
    double duration() const { return end_; }
    bool active() const { return !killed_; }
    // Stops it where it is: no further step or completion runs.
    void kill() { killed_ = true; }
    void complete();

    void advanceTime(double seconds) override;
    bool isComplete() const override { return killed_; }

private:
    friend class TweenEngine;
    struct Entry {
        TweenPtr tween;
        double at = 0;
        bool done = false;
        std::vector<std::pair<std::string, double>> fromValues;  // a from step's start values
        bool reversed = false;                                   // a from step
    };
    Timeline& add(TweenPtr t, double at);
    Timeline& add(TweenPtr t, double at, Entry e);
    double placeAfter(double offset, const TweenVars& vars) const;
    // Runs every step due at that time of the current pass.
    void play(double time);
    void begin(Entry& e);
    void endStep(Entry& e);

    TweenEngine* engine_ = nullptr;
    std::vector<Entry> entries_;
    double end_ = 0, elapsed_ = 0, delay_ = 0;
    int repeat_ = 0, pass_ = 0;
    std::function<void()> onComplete_;
    bool killed_ = false, pending_ = true;
};

}  // namespace rt::tween
