#include "rt/platform/DesktopPush.h"

#include "rt/core/Log.h"
#include "rt/core/Runtime.h"
#include "rt/platform/NativeJournal.h"

namespace rt {

DesktopPush::DesktopPush() : alive_(std::make_shared<bool>(true)) {}
DesktopPush::~DesktopPush() { *alive_ = false; }

bool DesktopPush::isSupported() { return NativeJournal::answer("push.isSupported", supported_); }

bool DesktopPush::notificationsAvailable() { return NativeJournal::answer("push.notificationsAvailable", available_); }

bool DesktopPush::notificationsEnabled() { return NativeJournal::answer("push.notificationsEnabled", enabled_); }

void DesktopPush::initialise(const std::string& appKey, const std::string& senderId, bool) {
    NativeJournal::note("push.initialise");
    appKey_ = appKey;
    senderId_ = senderId;
    ++initialisations_;
}

void DesktopPush::setListener(Listener listener) {
    NativeJournal::note("push.setListener");
    listener_ = std::move(listener);
}

void DesktopPush::registerForNotifications() {
    NativeJournal::note("push.registerForNotifications");
    ++registrations_;
    if (!Runtime::hasCurrent()) {
        Log::warn("DesktopPush: no loop to answer the registration on");
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    Runtime::current().post([this, alive] {
        auto a = alive.lock();
        if (!a || !*a) return;
        if (failure_) {
            if (listener_.registrationFailed) listener_.registrationFailed(failure_->first, failure_->second);
        } else if (listener_.tokenRegistered) {
            listener_.tokenRegistered(token_);
        }
    });
}

void DesktopPush::deliver(const std::string& kind, const Value& push) {
    const auto& fn = kind == "dismissed"    ? listener_.alertDismissed
                     : kind == "foreground" ? listener_.foregroundNotification
                                            : listener_.resumedFromNotification;
    if (fn) fn(push);
}

}  // namespace rt
