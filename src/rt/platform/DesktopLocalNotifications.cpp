/*
 * Simulates local notifications with timers of the current runtime. notify() puts an entry in the
 * pending map and arms its timer; when that fires, the entry moves to the delivered list, from
 * which open() can report it to the listener. Permission is a separate state that answer()
 * changes, and it does not hold notifications back.
 */
#include "rt/platform/DesktopLocalNotifications.h"

#include <algorithm>

#include "rt/core/Log.h"
#include "rt/platform/NativeJournal.h"

namespace rt {

DesktopLocalNotifications::~DesktopLocalNotifications() {
    // The timers belong to the runtime, so they are cleared here rather than left to run for an
    // object that is gone.
    for (const auto& [id, p] : pending_) clearTimer(p);
}

bool DesktopLocalNotifications::isSupported() { return NativeJournal::answer("notifications.isSupported", supported_); }

void DesktopLocalNotifications::setListener(Listener listener) {
    NativeJournal::note("notifications.setListener");
    listener_ = std::move(listener);
}

void DesktopLocalNotifications::setup() { NativeJournal::note("notifications.setup"); }

void DesktopLocalNotifications::requestAuthorisation() {
    NativeJournal::note("notifications.requestAuthorisation");
    ++requests_;
    // Once the status is decided, further requests are just counted; without an automatic answer
    // the status waits for a call of answer().
    if (status_ != NOT_DETERMINED || !autoAnswer_) return;
    bool granted = *autoAnswer_;
    loop_.post([this, granted] {
        // Checked again because answer() may have been called between the request and this turn;
        // that decision then stands.
        if (status_ == NOT_DETERMINED) answer(granted);
    });
}

std::string DesktopLocalNotifications::authorisationStatus() { return status_; }

bool DesktopLocalNotifications::canOpenDeviceSettings() { return canOpenSettings_; }

bool DesktopLocalNotifications::openDeviceSettings() {
    NativeJournal::note("notifications.openDeviceSettings");
    if (!canOpenSettings_) return false;
    settingsOpened_ = true;
    return true;
}

void DesktopLocalNotifications::answer(bool granted) {
    status_ = granted ? AUTHORISED : DENIED;
    if (listener_.statusChanged) listener_.statusChanged(status_);
}

void DesktopLocalNotifications::notify(const Notification& n) {
    NativeJournal::note("notifications.notify " + std::to_string(n.id));
    // A second notification with the same id replaces the first. Its timer must go too, or the old
    // one would deliver the new entry at the old time.
    if (auto it = pending_.find(n.id); it != pending_.end()) {
        clearTimer(it->second);
        pending_.erase(it);
    }
    Pending p{n, 0, 0};
    if (Runtime::hasCurrent()) {
        Runtime& run = Runtime::current();
        runtime_ = &run;
        // A negative delay counts as 0, and 2.5 seconds become 2500 ms.
        double delayMs = std::max(0.0, n.delaySeconds) * 1000;
        p.dueMs = run.now() + delayMs;
        int id = n.id;
        // The timer carries the id, not a reference to the entry, since the entry may be cancelled
        // or replaced before it fires.
        p.timer = run.setTimeout(delayMs, loop_.guarded([this, id] { fire(id); }));
    } else {
        Log::warn("DesktopLocalNotifications: no clock; notification " + std::to_string(n.id) + " will not fire");
    }
    // Stored even without a clock; such an entry keeps timer 0 and due time 0 and stays pending
    // until cancelled or replaced.
    pending_[n.id] = std::move(p);
}

void DesktopLocalNotifications::fire(int id) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    NativeJournal::note("notifications.fired " + std::to_string(id));
    // Copied before the erase, which destroys the entry that the iterator points at.
    delivered_.push_back(it->second.notification);
    pending_.erase(it);
}

bool DesktopLocalNotifications::open(int id) {
    // Searches from the oldest delivery, so with a repeated id the first one delivered supplies
    // the payload. The entry stays in the list and can be opened again.
    for (const auto& n : delivered_) {
        if (n.id != id) continue;
        if (listener_.opened) listener_.opened(n.payload.value_or(""));
        return true;
    }
    return false;
}

// Affects pending entries alone: one already delivered stays, and an unknown id does nothing
// beyond the note.
void DesktopLocalNotifications::cancel(int id) {
    NativeJournal::note("notifications.cancel " + std::to_string(id));
    if (auto it = pending_.find(id); it != pending_.end()) {
        clearTimer(it->second);
        pending_.erase(it);
    }
}

void DesktopLocalNotifications::cancelAll() {
    NativeJournal::note("notifications.cancelAll");
    for (const auto& [id, p] : pending_) clearTimer(p);
    pending_.clear();
}

void DesktopLocalNotifications::registerApp() {
    NativeJournal::note("notifications.register");
    registered_ = true;
}

void DesktopLocalNotifications::unregisterApp() {
    NativeJournal::note("notifications.unregister");
    registered_ = false;
}

std::vector<DesktopLocalNotifications::Pending> DesktopLocalNotifications::pending() const {
    std::vector<Pending> out;
    for (const auto& [id, p] : pending_) out.push_back(p);
    // Soonest first. Entries with equal due times keep the map's order, and those made without a
    // clock, due at 0, come to the front.
    std::stable_sort(out.begin(), out.end(), [](const Pending& a, const Pending& b) { return a.dueMs < b.dueMs; });
    return out;
}

void DesktopLocalNotifications::clearTimer(const Pending& p) {
    // Only on the loop that still runs the timer; a finished loop took its timers with it.
    if (p.timer && Runtime::isCurrent(runtime_)) runtime_->clearTimer(p.timer);
}

}  // namespace rt
