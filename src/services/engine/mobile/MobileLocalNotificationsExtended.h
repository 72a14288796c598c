#pragma once
// Local notifications of the phone build: the player's permission, and
// notifications scheduled by id after a delay in seconds. Without the service
// or the permission, scheduling and cancelling do nothing and nothing is kept
// for later. An opened notification and a change of permission are raised on
// the bus.

#include <optional>
#include <string>

#include "rt/core/Singleton.h"
#include "rt/core/Value.h"

class MobileLocalNotificationsExtended : public rt::Singleton<MobileLocalNotificationsExtended> {
public:
    ~MobileLocalNotificationsExtended();

    bool isAuthorized();
    bool isDenied();
    bool canOpenDeviceSettings();
    bool openDeviceSettings();
    void requestAuthorisation();
    // A nil payload sends none; an empty alert label sends none.
    void scheduleNotification(int id, double delaySeconds, const std::string& title = "",
                              const std::string& message = "",
                              const std::optional<std::string>& alertLabel = std::nullopt,
                              const rt::Value& payload = rt::Value());
    void cancelLocalNotification(int id);
    void cancelAllNotifications();

private:
    friend class rt::Singleton<MobileLocalNotificationsExtended>;
    MobileLocalNotificationsExtended();
    bool usable();
    void onStatusChanged(const std::string& status);

    bool listening_ = false;
};
