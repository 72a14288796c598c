#include "rt/event/EventDispatcher.h"

#include <algorithm>

namespace rt {

namespace {
ListenerId nextListenerId = 1;
}

ListenerId EventDispatcher::add(const std::string& type, Listener fn, std::weak_ptr<const void> owner,
                                const void* identity) {
    auto e = std::make_shared<Entry>();
    e->id = nextListenerId++;
    e->type = type;
    e->fn = std::move(fn);
    e->hasOwner = !owner.expired();
    e->owner = std::move(owner);
    e->ownerIdentity = identity;
    listeners_.push_back(e);
    return e->id;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn) {
    return add(type, std::move(fn), {}, nullptr);
}

void EventDispatcher::compact() {
    if (dispatching_ > 0) {
        dirty_ = true;
        return;
    }
    // The removed ones go only once the list is whole again: a listener's end
    // may release an owner that removes listeners of this dispatcher itself.
    std::vector<std::shared_ptr<Entry>> kept, gone;
    kept.reserve(listeners_.size());
    for (auto& e : listeners_) (e->removed ? gone : kept).push_back(std::move(e));
    listeners_.swap(kept);
    dirty_ = false;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    for (auto& e : listeners_)
        if (e->id == id) e->removed = true;
    compact();
}

void EventDispatcher::removeListenersOf(const void* owner) {
    if (!owner) return;
    for (auto& e : listeners_)
        if (e->ownerIdentity == owner) e->removed = true;
    compact();
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    for (auto& e : listeners_)
        if (type.empty() || e->type == type) e->removed = true;
    compact();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    for (auto& e : listeners_)
        if (!e->removed && e->type == type && !(e->hasOwner && e->owner.expired())) return true;
    return false;
}

void EventDispatcher::invokeListeners(Event& event) {
    // The walk sees the listeners present when it starts.
    std::vector<std::shared_ptr<Entry>> walk;
    for (auto& e : listeners_)
        if (!e->removed && e->type == event.type()) walk.push_back(e);
    if (walk.empty()) return;
    auto alive = keepAlive();
    // A listener that throws still ends this walk properly.
    struct Walking {
        EventDispatcher& d;
        explicit Walking(EventDispatcher& dd) : d(dd) { ++d.dispatching_; }
        ~Walking() {
            if (--d.dispatching_ == 0 && d.dirty_) d.compact();
        }
    } walking(*this);
    event.currentTarget_ = this;
    for (auto& e : walk) {
        if (e->removed) continue;
        std::shared_ptr<const void> owner;
        if (e->hasOwner) {
            owner = e->owner.lock();
            if (!owner) {
                e->removed = true;
                dirty_ = true;
                continue;
            }
        }
        auto fn = e->fn;  // the listener may remove itself while it runs
        fn(event);
        if (event.immediatePropagationStopped()) break;
    }
}

void EventDispatcher::dispatchEvent(Event& event) {
    auto alive = keepAlive();
    event.target_ = this;
    if (!event.bubbles()) {
        invokeListeners(event);
        return;
    }
    // The chain is fixed before the first listener runs, so a listener that
    // moves nodes does not change who hears this event.
    std::vector<EventDispatcher*> chain;
    std::vector<std::shared_ptr<const void>> holds;
    for (EventDispatcher* d = this; d; d = d->bubbleParent()) {
        chain.push_back(d);
        holds.push_back(d->keepAlive());
    }
    for (auto* d : chain) {
        d->invokeListeners(event);
        if (event.propagationStopped()) break;
    }
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, const Value& data) {
    Event e(type, bubbles, data);
    dispatchEvent(e);
}

}  // namespace rt
