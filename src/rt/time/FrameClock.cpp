/*
 * Advances a list of animated objects step by step, and lets their callbacks add or remove
 * objects, themselves included, during the walk. Removal marks the object and empties its slot;
 * compact erases empty slots only when no walk is running, so indices keep their meaning. Each
 * object points back to its clock, which is how add moves it from one clock to another. Delayed
 * calls are ordinary animated objects, created here and removable by ID or key.
 */
#include "rt/time/FrameClock.h"

#include <algorithm>

#include "rt/core/Log.h"
#include "rt/core/UncaughtErrors.h"
#include "rt/time/DelayedCall.h"

namespace rt {

// Shared by all clocks, so an ID stays distinct when objects change clocks; 0 is kept for no
// object.
uint32_t FrameClock::nextId_ = 1;

FrameClock::~FrameClock() {
    // Objects can outlive the clock, and a later add would otherwise call remove through a
    // dangling pointer.
    for (auto& o : objects_)
        if (o) o->clock_ = nullptr;
}

uint32_t FrameClock::add(const AnimatablePtr& object) {
    if (!object) return 0;
    if (object->clock_ == this && !object->removed_) return object->id_;
    // The old clock goes first, because its detach clears clock_ and sets removed_, which are then
    // set for this clock.
    if (object->clock_) object->clock_->remove(object.get());
    object->clock_ = this;
    object->removed_ = false;
    object->id_ = nextId_++;
    objects_.push_back(object);
    return object->id_;
}

void FrameClock::detach(Animatable& object) {
    object.removed_ = true;
    object.clock_ = nullptr;
}

void FrameClock::compact() {
    if (walking_ > 0) return;
    std::erase_if(objects_, [](const AnimatablePtr& o) { return !o; });
}

template <class Pred>
void FrameClock::removeIf(Pred pred) {
    for (auto& o : objects_) {
        if (o && pred(*o)) {
            // The mark also reaches an object that is running right now: active() turns false,
            // which ends the loop in DelayedCall.
            detach(*o);
            o = nullptr;
        }
    }
    compact();
}

void FrameClock::remove(const Animatable* object) {
    removeIf([object](const Animatable& o) { return &o == object; });
}

bool FrameClock::contains(const Animatable* object) const {
    return std::any_of(objects_.begin(), objects_.end(), [object](auto& o) { return o.get() == object; });
}

bool FrameClock::removeByID(uint32_t id) {
    if (id == 0) return false;
    // Asked before the removal, which wipes out the answer.
    bool found = containsID(id);
    removeIf([id](const Animatable& o) { return o.id_ == id; });
    return found;
}

bool FrameClock::containsID(uint32_t id) const {
    return id != 0 && std::any_of(objects_.begin(), objects_.end(), [id](auto& o) { return o && o->id_ == id; });
}

void FrameClock::purge() {
    removeIf([](const Animatable&) { return true; });
}

void FrameClock::removeTweens(const void* target) {
    if (!target) return;
    removeIf([target](const Animatable& o) {
        auto* t = dynamic_cast<const Tween*>(&o);
        return t && t->target() == target;
    });
}

bool FrameClock::containsTweens(const void* target) const {
    if (!target) return false;
    return std::any_of(objects_.begin(), objects_.end(), [target](auto& o) {
        auto* t = dynamic_cast<const Tween*>(o.get());
        return t && t->target() == target;
    });
}

uint32_t FrameClock::delayCall(double delay, std::function<void()> fn, const void* key) {
    return add(std::make_shared<DelayedCall>(delay, std::move(fn), 1, key));
}

// A count of 3 fires three times, 0 repeats until removed, and a negative count fires once.
uint32_t FrameClock::repeatCall(double interval, std::function<void()> fn, int repeatCount, const void* key) {
    return add(std::make_shared<DelayedCall>(interval, std::move(fn), repeatCount, key));
}

void FrameClock::removeDelayedCalls(const void* key) {
    if (!key) return;
    removeIf([key](const Animatable& o) {
        auto* d = dynamic_cast<const DelayedCall*>(&o);
        return d && d->key() == key;
    });
}

size_t FrameClock::size() const {
    return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(), [](auto& o) { return o != nullptr; }));
}

std::vector<AnimatablePtr> FrameClock::objects() const {
    std::vector<AnimatablePtr> out;
    for (auto& o : objects_)
        if (o && !o->removed_) out.push_back(o);
    return out;
}

void FrameClock::advanceTime(double seconds) {
    if (pauses_ > 0 || seconds <= 0) return;
    step(seconds * timeScale_);
}

void FrameClock::step(double dt) {
    elapsed_ += dt;
    // A count rather than a flag, so that a nested step from a callback does not compact the list
    // under the outer walk.
    ++walking_;
    size_t n = objects_.size();  // objects added during the walk wait for the next frame
    for (size_t i = 0; i < n && i < objects_.size(); ++i) {
        AnimatablePtr o = objects_[i];  // keeps it alive while it runs
        if (!o || o->removed_) continue;
        try {
            o->advanceTime(dt);
        } catch (...) {
            // One failing animation or callback must not end the frame for the rest.
            UncaughtError e = UncaughtErrors::fromCurrentException();
            if (!UncaughtErrors::report(e)) Log::error("FrameClock - uncaught error: " + e.text);
        }
        if (!o->removed_ && o->isComplete()) {
            detach(*o);
            // Searched by pointer, not taken from i: an object removed and added again while it
            // ran sits in a later slot.
            for (auto& slot : objects_)
                if (slot == o) slot = nullptr;
        }
    }
    --walking_;
    compact();
}

}  // namespace rt
