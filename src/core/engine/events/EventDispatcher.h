#pragma once
// String-named events with listeners called in the order they were added.
// Adding returns a token; a listener goes away by token, by owner, when its
// owner dies, or through the event it is handed. Changes made while a name is
// being dispatched leave that dispatch as it started: a removed listener is
// not called again, an added one hears the next dispatch.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/events/FwEvent.h"

// Names one registration; removing through a stale token does nothing.
struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

using EventListener = std::function<void(const FwEvent&)>;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    EventToken addEventListener(std::string_view type, EventListener listener);
    // Removable with removeEventListeners(owner).
    EventToken addEventListener(std::string_view type, EventListener listener, const void* owner);
    // Also removed on its own once the owner has died.
    EventToken addEventListener(std::string_view type, EventListener listener, std::weak_ptr<const void> owner);

    // Whether it was registered for that name.
    bool removeEventListener(std::string_view type, EventToken token);
    void removeEventListeners(const void* owner);
    void removeAllEventListeners();

    bool hasEventListener(std::string_view type) const;
    // The registrations kept for a name, also those of dead owners not yet dropped
    // (they go when the name is raised, or as its list grows).
    size_t registrations(std::string_view type) const;
    // Raises the name; with no listener it returns at once and makes no event.
    void dispatchEventWith(std::string_view type, const rt::Value& data = nullptr);
    void dispatchEvent(const FwEvent& event);

private:
    friend class FwEvent;
    struct Entry {
        uint64_t id;
        EventListener fn;
        const void* owner;
        std::weak_ptr<const void> life;
        bool tracksLife;
        bool removed = false;
        bool alive() const { return !removed && !(tracksLife && life.expired()); }
    };
    struct List {
        std::vector<std::shared_ptr<Entry>> entries;
        int walking = 0;
        bool dirty = false;
        // Dead owners' entries are dropped when the list grows past this, so a
        // name that is seldom raised does not keep every dead listener.
        size_t pruneAt = 16;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    EventToken add(std::string_view type, EventListener fn, const void* owner, std::weak_ptr<const void> life,
                   bool tracksLife);
    void markRemoved(List& list, Entry& e);
    void removeEntry(uint64_t id);
    void deliver(FwEvent& event);

    std::unordered_map<std::string, std::shared_ptr<List>, Hash, std::equal_to<>> lists_;
    uint64_t nextId_ = 1;
};
