#pragma once
// The desktop's local notifications: pending notifications fire on the
// runtime's clock (virtual in tests) and are then kept as delivered until the
// player "opens" one. The permission is granted on the next loop turn after a
// request unless a test answers it itself.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/platform/LocalNotificationService.h"
#include "rt/platform/StandInLoop.h"

namespace rt {

class DesktopLocalNotifications : public LocalNotificationService {
public:
    struct Pending {
        Notification notification;
        double dueMs = 0;  // on the runtime's clock
        TimerId timer = 0;
    };

    ~DesktopLocalNotifications() override;

    bool isSupported() override;
    void setListener(Listener listener) override;
    void setup() override;
    void requestAuthorisation() override;
    std::string authorisationStatus() override;
    bool canOpenDeviceSettings() override;
    bool openDeviceSettings() override;
    void notify(const Notification& notification) override;
    void cancel(int id) override;
    void cancelAll() override;
    void registerApp() override;
    void unregisterApp() override;

    void setSupported(bool on) { supported_ = on; }
    void setCanOpenSettings(bool on) { canOpenSettings_ = on; }
    // How a request is answered: granted, denied, or (nullopt) left for answer().
    void setAutoAnswer(std::optional<bool> granted) { autoAnswer_ = granted; }
    // The player answers (or later changes) the permission.
    void answer(bool granted);
    // The player opens a delivered notification; false when none of that id was delivered.
    bool open(int id);

    // Pending notifications, soonest first.
    std::vector<Pending> pending() const;
    const std::vector<Notification>& delivered() const { return delivered_; }
    bool registered() const { return registered_; }
    bool settingsOpened() const { return settingsOpened_; }
    int authorisationRequests() const { return requests_; }

private:
    void fire(int id);
    void clearTimer(const Pending& p);

    bool supported_ = true, canOpenSettings_ = false, registered_ = false, settingsOpened_ = false;
    std::optional<bool> autoAnswer_ = true;
    std::string status_ = NOT_DETERMINED;
    int requests_ = 0;
    Listener listener_;
    std::map<int, Pending> pending_;
    std::vector<Notification> delivered_;
    Runtime* runtime_ = nullptr;  // where the timers run
    StandInLoop loop_;
};

}  // namespace rt
