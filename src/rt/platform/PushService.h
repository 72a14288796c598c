#pragma once
// The remote push service: registration of the device and the token that
// comes back later by event, and the notifications that reach the device.

#include <functional>
#include <string>

#include "rt/core/Value.h"

namespace rt {

class PushService {
public:
    struct Listener {
        std::function<void(const Value& push)> alertDismissed;
        std::function<void(const Value& push)> foregroundNotification;
        std::function<void(const Value& push)> resumedFromNotification;
        std::function<void(const std::string& token)> tokenRegistered;
        std::function<void(const std::string& errorId, const std::string& message)> registrationFailed;
    };

    virtual ~PushService() = default;
    virtual bool isSupported() = 0;
    virtual bool notificationsAvailable() = 0;
    virtual bool notificationsEnabled() = 0;
    virtual void initialise(const std::string& appKey, const std::string& senderId, bool autoRegister) = 0;
    virtual void setListener(Listener listener) = 0;
    // The answer comes later through the listener, never from inside the call.
    virtual void registerForNotifications() = 0;
};

}  // namespace rt
