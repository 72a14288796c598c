#include "rt/platform/DesktopPush.h"

#include "rt/core/Log.h"
#include "rt/core/Runtime.h"
#include "rt/platform/NativeJournal.h"

namespace rt {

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
    bool posted = loop_.post([this] {
        if (failure_) {
            if (listener_.registrationFailed) listener_.registrationFailed(failure_->first, failure_->second);
        } else if (listener_.tokenRegistered) {
            listener_.tokenRegistered(token_);
        }
    });
    if (!posted) Log::warn("DesktopPush: no loop to answer the registration on");
}

void DesktopPush::deliver(const std::string& kind, const Value& push) {
    const auto& fn = kind == "dismissed"    ? listener_.alertDismissed
                     : kind == "foreground" ? listener_.foregroundNotification
                                            : listener_.resumedFromNotification;
    if (fn) fn(push);
}

}  // namespace rt
