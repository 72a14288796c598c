#pragma once
// Remote push of the phone build: registers the device with the push service
// and hands the token to the statistics hub, which reports it to the game
// server once the own player is known. Incoming pushes are only logged.

#include <optional>
#include <string>

#include "rt/core/Singleton.h"
#include "rt/core/Value.h"

class MobilePushExtended : public rt::Singleton<MobilePushExtended> {
public:
    ~MobilePushExtended();

    // Initialised, and notifications are available and enabled on the device.
    bool isEnabled();
    const std::optional<std::string>& token() const { return token_; }
    // Does nothing unless the service was initialised.
    void registerForNotifications();

private:
    friend class rt::Singleton<MobilePushExtended>;
    MobilePushExtended();
    void onToken(const std::string& token);
    void onFailed(const std::string& errorId, const std::string& message);
    static void logPush(const std::string& kind, const rt::Value& push);

    bool initialized_ = false;
    bool reportWaiting_ = false;  // sendReclamIds waits for the own player's profile
    std::optional<std::string> token_;
};
