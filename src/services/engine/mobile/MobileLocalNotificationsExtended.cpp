/*
 * Wraps the platform's local notification service and turns its callbacks into bus events.
 * Construction installs the listener, sets the service up and asks for permission, in that order.
 * Scheduling and cancelling then test support and permission on each call, since the player may
 * change the permission while the game runs. A status change also registers or unregisters the app
 * with the service.
 */
#include "engine/mobile/MobileLocalNotificationsExtended.h"

#include <exception>
#include <memory>

#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/utils/JsonUtil.h"
#include "rt/core/StaticState.h"
#include "rt/platform/LocalNotificationService.h"
#include "rt/platform/NativeServices.h"

namespace {
const rt::StaticState::Join joinReset{"MobileLocalNotificationsExtended", &MobileLocalNotificationsExtended::reset};
rt::LocalNotificationService& service() { return rt::NativeServices::localNotifications(); }
}  // namespace

MobileLocalNotificationsExtended::MobileLocalNotificationsExtended() {
    // A throwing service costs only the notifications: the exception is logged and the wrapper is
    // still constructed.
    try {
        if (!service().isSupported()) {
            Debug::log("MobileLocalNotificationsExtended: local notifications are not supported on this platform");
            return;
        }
        rt::LocalNotificationService::Listener l;
        // Captures nothing from the wrapper; the payload is passed on as the text the service
        // delivers, without decoding the JSON that `scheduleNotification` produced.
        l.opened = [](const std::string& payload) {
            EventDispatcherFW::dispatchEventWith(FwEventType::LOCAL_NOTIFICATION_RECEIVED, payload);
        };
        l.statusChanged = [this](const std::string& status) { onStatusChanged(status); };
        service().setListener(std::move(l));
        // Set as soon as the listener is in place and before the calls that may throw, so the
        // destructor removes it even after a failed set-up.
        listening_ = true;
        service().setup();
        service().requestAuthorisation();
    } catch (const std::exception& e) {
        Debug::log(std::string("MobileLocalNotificationsExtended: set-up failed: ") + e.what());
    }
}

MobileLocalNotificationsExtended::~MobileLocalNotificationsExtended() {
    // The service outlives this wrapper; it must not call back into it.
    if (listening_) service().setListener({});
}

bool MobileLocalNotificationsExtended::isAuthorized() {
    return service().authorisationStatus() == rt::LocalNotificationService::AUTHORISED;
}
bool MobileLocalNotificationsExtended::isDenied() {
    return service().authorisationStatus() == rt::LocalNotificationService::DENIED;
}
bool MobileLocalNotificationsExtended::canOpenDeviceSettings() { return service().canOpenDeviceSettings(); }
bool MobileLocalNotificationsExtended::openDeviceSettings() {
    // False means either that the device cannot open its settings or that the service reported
    // failure.
    return canOpenDeviceSettings() ? service().openDeviceSettings() : false;
}
void MobileLocalNotificationsExtended::requestAuthorisation() { service().requestAuthorisation(); }

// Support is tested first, so the permission is not queried on a platform without the service.
bool MobileLocalNotificationsExtended::usable() { return service().isSupported() && isAuthorized(); }

void MobileLocalNotificationsExtended::scheduleNotification(int id, double delaySeconds, const std::string& title,
                                                            const std::string& message,
                                                            const std::optional<std::string>& alertLabel,
                                                            const rt::Value& payload) {
    if (!usable()) return;
    rt::LocalNotificationService::Notification n;
    n.id = id;
    n.title = title;
    n.body = message;
    n.delaySeconds = delaySeconds;
    // Both a missing and an empty label leave the notification's own field untouched.
    if (alertLabel && !alertLabel->empty()) n.alertLabel = alertLabel;
    // The payload travels as JSON text; a nil value leaves the field unset instead of sending an
    // encoded null.
    if (!payload.isNil()) n.payload = JsonUtil::encode(payload);
    service().notify(n);
}

void MobileLocalNotificationsExtended::cancelLocalNotification(int id) {
    if (usable()) service().cancel(id);
}

void MobileLocalNotificationsExtended::cancelAllNotifications() {
    if (usable()) service().cancelAll();
}

// The decision comes from the service's current status, not from the argument, which is only
// passed on to the bus. Registration is updated first, so bus listeners run after it.
void MobileLocalNotificationsExtended::onStatusChanged(const std::string& status) {
    if (isAuthorized())
        service().registerApp();
    else
        service().unregisterApp();
    EventDispatcherFW::dispatchEventWith(FwEventType::LOCAL_NOTIFICATION_STATUS_CHANGED, status);
}
