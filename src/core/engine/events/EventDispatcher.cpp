/*
 * Keeps one ordered list of listeners per event name and calls them in turn. Removal only flags an
 * entry while its list is being walked, and the erasing waits until the outermost walk ends, so
 * the indices of running dispatches stay valid. Dead owners' entries are dropped when their name
 * is raised or when a growing list is pruned. Lists and entries are shared pointers because a
 * listener may remove itself, add others or clear everything during its own call.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>

EventToken EventDispatcher::add(std::string_view type, EventListener fn, const void* owner,
                                std::weak_ptr<const void> life, bool tracksLife) {
    if (!fn) return {};
    auto it = lists_.find(type);
    if (it == lists_.end()) it = lists_.emplace(std::string(type), std::make_shared<List>()).first;
    List& list = *it->second;
    // Pruning shifts entries, so it waits while a dispatch walks the list. The limit then becomes
    // twice the survivors, but at least 16: 12 left of 16 gives 24, and 5 left gives 16.
    if (list.walking == 0 && list.entries.size() >= list.pruneAt) {
        std::erase_if(list.entries, [](const auto& x) { return !x->alive(); });
        list.dirty = false;
        list.pruneAt = std::max<size_t>(16, 2 * list.entries.size());
    }
    // Ids start at 1 and are not reused, so 0 can stand for no registration and an old token
    // cannot hit a newer listener.
    uint64_t id = nextId_++;
    list.entries.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), owner, std::move(life), tracksLife}));
    return EventToken{id};
}

EventToken EventDispatcher::addEventListener(std::string_view type, EventListener listener) {
    // An empty weak_ptr also reads as expired; tracksLife false keeps this listener from being
    // taken for a dead owner's.
    return add(type, std::move(listener), nullptr, {}, false);
}

EventToken EventDispatcher::addEventListener(std::string_view type, EventListener listener, const void* owner) {
    return add(type, std::move(listener), owner, {}, false);
}

EventToken EventDispatcher::addEventListener(std::string_view type, EventListener listener,
                                             std::weak_ptr<const void> owner) {
    // The address serves only for comparison in removeEventListeners. If the owner is already gone
    // it is null, and the entry counts as dead from the start.
    const void* key = owner.lock().get();
    return add(type, std::move(listener), key, std::move(owner), true);
}

void EventDispatcher::markRemoved(List& list, Entry& e) {
    e.removed = true;
    list.dirty = true;
    if (list.walking == 0) {
        std::erase_if(list.entries, [](const auto& x) { return x->removed; });
        list.dirty = false;
    }
}

bool EventDispatcher::removeEventListener(std::string_view type, EventToken token) {
    auto it = lists_.find(type);
    if (it == lists_.end() || !token) return false;
    for (auto& e : it->second->entries) {
        if (e->id == token.id && !e->removed) {
            // This may erase from the vector being looped over, so the function must return
            // straight after it.
            markRemoved(*it->second, *e);
            return true;
        }
    }
    return false;
}

void EventDispatcher::removeEventListeners(const void* owner) {
    if (!owner) return;
    for (auto& [name, list] : lists_) {
        for (size_t i = 0; i < list->entries.size(); ++i) {
            // The copy keeps the entry alive while markRemoved erases it from the list.
            auto e = list->entries[i];
            if (e->owner == owner && !e->removed) {
                markRemoved(*list, *e);
                // The next entry has moved into this slot. At index 0 the unsigned value wraps,
                // and the loop's ++i brings it back to 0.
                if (list->walking == 0) --i;  // erased at once
            }
        }
    }
}

void EventDispatcher::removeAllEventListeners() {
    // A running dispatch still holds its list after the clear; the flags stop it from calling the
    // remaining listeners.
    for (auto& [name, list] : lists_)
        for (auto& e : list->entries) e->removed = true;
    lists_.clear();
}

// Only the id is known here, not the event name, so all lists are searched.
void EventDispatcher::removeEntry(uint64_t id) {
    for (auto& [name, list] : lists_) {
        for (auto& e : list->entries) {
            if (e->id == id) {
                if (!e->removed) markRemoved(*list, *e);
                return;
            }
        }
    }
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    auto it = lists_.find(type);
    if (it == lists_.end()) return false;
    return std::any_of(it->second->entries.begin(), it->second->entries.end(),
                       [](const auto& e) { return e->alive(); });
}

size_t EventDispatcher::registrations(std::string_view type) const {
    auto it = lists_.find(type);
    return it == lists_.end() ? 0 : it->second->entries.size();
}

void EventDispatcher::dispatchEventWith(std::string_view type, const rt::Value& data) {
    if (!hasEventListener(type)) return;
    FwEvent event{std::string(type), data};
    deliver(event);
}

void EventDispatcher::dispatchEvent(const FwEvent& event) {
    if (!hasEventListener(event.type)) return;
    // deliver() writes the target and the current id into the event, so the caller's const event
    // is copied first.
    FwEvent copy = event;
    deliver(copy);
}

void EventDispatcher::deliver(FwEvent& event) {
    auto it = lists_.find(event.type);
    if (it == lists_.end()) return;
    std::shared_ptr<List> list = it->second;  // survives a reset from inside a listener
    struct Walk {
        List& l;
        Walk(List& x) : l(x) { ++l.walking; }
        ~Walk() {
            // Nested dispatches of one name each raise the count, and only the last to finish
            // erases. As a destructor, this also runs when a listener throws.
            if (--l.walking == 0 && l.dirty) {
                std::erase_if(l.entries, [](const auto& x) { return x->removed; });
                l.dirty = false;
            }
        }
    } walk(*list);
    event.target_ = this;
    const size_t count = list->entries.size();  // listeners added now hear the next dispatch
    for (size_t i = 0; i < count && i < list->entries.size(); ++i) {
        // Holding the entry keeps its function alive even if the listener adds registrations and
        // the vector reallocates.
        std::shared_ptr<Entry> e = list->entries[i];
        if (e->removed) continue;
        if (e->tracksLife && e->life.expired()) {
            markRemoved(*list, *e);
            continue;
        }
        // Tells the event which registration is being called, so that a removal through the event
        // can find it.
        event.currentId_ = e->id;
        e->fn(event);
    }
    event.currentId_ = 0;
}
