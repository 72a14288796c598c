#pragma once
// The desktop's remote push service: a registration answers on the next loop
// turn with a token (or the failure a test chose); incoming notifications are
// delivered by hand.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "rt/platform/PushService.h"
#include "rt/platform/StandInLoop.h"

namespace rt {

class DesktopPush : public PushService {
public:
    bool isSupported() override;
    bool notificationsAvailable() override;
    bool notificationsEnabled() override;
    void initialise(const std::string& appKey, const std::string& senderId, bool autoRegister) override;
    void setListener(Listener listener) override;
    void registerForNotifications() override;

    void setSupported(bool on) { supported_ = on; }
    void setAvailable(bool on) { available_ = on; }
    void setEnabled(bool on) { enabled_ = on; }
    void setToken(std::string token) { token_ = std::move(token); }
    // The next registrations fail with this error id and message.
    void failRegistration(std::string errorId, std::string message) {
        failure_ = {std::move(errorId), std::move(message)};
    }

    // Hands the listener a notification: "dismissed", "foreground" or "resumed".
    void deliver(const std::string& kind, const Value& push);

    int initialisations() const { return initialisations_; }
    int registrations() const { return registrations_; }
    const std::string& appKey() const { return appKey_; }
    const std::string& senderId() const { return senderId_; }

private:
    bool supported_ = true, available_ = true, enabled_ = true;
    std::string token_ = "desktop-push-token";
    std::optional<std::pair<std::string, std::string>> failure_;
    Listener listener_;
    int initialisations_ = 0, registrations_ = 0;
    std::string appKey_, senderId_;
    StandInLoop loop_;
};

}  // namespace rt
