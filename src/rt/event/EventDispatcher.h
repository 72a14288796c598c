#pragma once
// Listeners by event name. Adding returns a token; removal is by token, by
// owner, or automatic when a weakly held owner dies. Listeners added during a
// dispatch first hear the next one; removed ones never fire again.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/event/Event.h"

namespace rt {

using ListenerId = uint64_t;

class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    ListenerId addEventListener(const std::string& type, Listener fn);
    // The listener goes away by itself once owner dies; removeListenersOf(owner) removes it too.
    template <class T>
    ListenerId addEventListener(const std::string& type, Listener fn, const std::shared_ptr<T>& owner) {
        return add(type, std::move(fn), std::weak_ptr<const void>(owner), owner.get());
    }
    // Owner given as a plain identity (for owners that remove their listeners themselves).
    ListenerId addEventListener(const std::string& type, Listener fn, const void* owner) {
        return add(type, std::move(fn), {}, owner);
    }

    void removeEventListener(ListenerId id);
    void removeListenersOf(const void* owner);
    // Every listener of the type; with an empty type, every listener.
    void removeEventListeners(const std::string& type = "");
    bool hasEventListener(const std::string& type) const;

    void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, bool bubbles = false, const Value& data = Value());

protected:
    // The next dispatcher up the bubble chain.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // A strong reference that keeps this object alive through a dispatch.
    virtual std::shared_ptr<const void> keepAlive() const { return nullptr; }
    // Runs this node's own listeners of the event (no bubbling).
    void invokeListeners(Event& event);

private:
    friend class TouchProcessor;  // delivers one touch event along several chains
    struct Entry {
        ListenerId id;
        std::string type;
        Listener fn;
        std::weak_ptr<const void> owner;
        bool hasOwner;
        const void* ownerIdentity;
        bool removed = false;
    };
    ListenerId add(const std::string& type, Listener fn, std::weak_ptr<const void> owner, const void* identity);
    void compact();

    std::vector<std::shared_ptr<Entry>> listeners_;
    int dispatching_ = 0;
    bool dirty_ = false;
};

}  // namespace rt
