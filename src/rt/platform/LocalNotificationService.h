#pragma once
// The device's local notifications: the player's permission, notifications
// scheduled by id after a delay, cancelling, and the device's settings page.

#include <functional>
#include <optional>
#include <string>

namespace rt {

class LocalNotificationService {
public:
    static constexpr const char* AUTHORISED = "authorised";
    static constexpr const char* DENIED = "denied";
    static constexpr const char* NOT_DETERMINED = "not_determined";

    struct Notification {
        int id = 0;
        std::string title;
        std::string body;
        double delaySeconds = 0;
        std::optional<std::string> alertLabel;
        std::optional<std::string> payload;  // JSON text
    };
    struct Listener {
        std::function<void(const std::string& payload)> opened;
        std::function<void(const std::string& status)> statusChanged;
    };

    virtual ~LocalNotificationService() = default;
    virtual bool isSupported() = 0;
    virtual void setListener(Listener listener) = 0;
    virtual void setup() = 0;
    virtual void requestAuthorisation() = 0;
    virtual std::string authorisationStatus() = 0;
    virtual bool canOpenDeviceSettings() = 0;
    virtual bool openDeviceSettings() = 0;
    // A notification of an id already pending replaces it.
    virtual void notify(const Notification& notification) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
    virtual void registerApp() = 0;
    virtual void unregisterApp() = 0;
};

}  // namespace rt
