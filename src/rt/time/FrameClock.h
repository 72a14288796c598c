#pragma once
// The frame clock: advances animatables (tweens, delayed calls, animations,
// other clocks) by the frame's time, scaled by a speed factor, not at all
// while paused. Objects added during a step start on the next; removed ones
// never run again; removal by id through a stale id does nothing.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "rt/time/Animatable.h"
#include "rt/time/Tween.h"

namespace rt {

class FrameClock : public Animatable {
public:
    FrameClock() = default;
    ~FrameClock() override;

    // Returns the object's id; adding it again keeps its id.
    uint32_t add(const AnimatablePtr& object);
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;
    bool removeByID(uint32_t id);
    bool containsID(uint32_t id) const;
    void purge();

    // Tweens of a target (by identity): x, y, alpha, scale, rotation and the
    // other named properties of display nodes.
    template <class T>
    uint32_t tween(const std::shared_ptr<T>& target, double seconds,
                   std::initializer_list<std::pair<const char*, double>> properties, const TweenOptions& options = {}) {
        auto t = std::make_shared<Tween>(target, seconds, options);
        for (auto& [name, end] : properties) t->animate(name, end);
        return add(t);
    }
    void removeTweens(const void* target);
    bool containsTweens(const void* target) const;
    template <class T>
    void removeTweens(const std::shared_ptr<T>& target) {
        removeTweens(Tween::identityOf(target.get()));
    }
    template <class T>
    bool containsTweens(const std::shared_ptr<T>& target) const {
        return containsTweens(Tween::identityOf(target.get()));
    }

    // Calls fn once after the delay. key groups calls for removeDelayedCalls.
    uint32_t delayCall(double delay, std::function<void()> fn, const void* key = nullptr);
    // Calls fn every interval, repeatCount times (0: until removed).
    uint32_t repeatCall(double interval, std::function<void()> fn, int repeatCount = 0, const void* key = nullptr);
    void removeDelayedCalls(const void* key);

    void advanceTime(double seconds) override;
    // One step of dt as it is, a zero one too, paused or not: for an owner
    // that drives the clock itself.
    void step(double dt);
    // The objects still to run, in the order they were added.
    std::vector<AnimatablePtr> objects() const;
    double elapsedTime() const { return elapsed_; }
    double timeScale() const { return timeScale_; }
    void setTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }
    // Pauses nest: the clock runs again after as many resumes.
    void pause() { ++pauses_; }
    void resume() {
        if (pauses_ > 0) --pauses_;
    }
    bool paused() const { return pauses_ > 0; }
    // Objects that are still to run.
    size_t size() const;

private:
    void detach(Animatable& object);
    void compact();
    template <class Pred>
    void removeIf(Pred pred);

    std::vector<AnimatablePtr> objects_;
    double elapsed_ = 0;
    double timeScale_ = 1;
    int pauses_ = 0;
    int walking_ = 0;
    static uint32_t nextId_;
};

}  // namespace rt
