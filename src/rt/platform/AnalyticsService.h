#pragma once
// The analytics service's client library (REST API version 1): one core is
// started with the secret key, the game key, the build, a session id and a
// user id, then takes new-user, design, business and error events, which it
// queues on the device and posts in batches. The device adapter tells it the
// device id and makes the initial user record, which goes out as the "user"
// event completed with the new-user fields.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "rt/core/Value.h"

namespace rt {

class AnalyticsDevice {
public:
    virtual ~AnalyticsDevice() = default;
    virtual std::string getDeviceId() = 0;
    virtual bool isMobileDevice() = 0;
    virtual Value createInitialUserObject(const std::string& userId, const std::string& sessionId,
                                          const std::string& build, const std::string& sdkVersion) = 0;
};

class AnalyticsService {
public:
    using LogListener = std::function<void(const std::string& line)>;

    virtual ~AnalyticsService() = default;
    // Refuses an empty secret key, game key, build or user id (false, why in
    // `error`); no user id means the device's id, no session id a random one.
    // Without an adapter the core uses a random device id of its own.
    virtual bool init(const std::string& secretKey, const std::string& gameKey, const std::string& build,
                      const std::optional<std::string>& sessionId, const std::optional<std::string>& userId,
                      std::shared_ptr<AnalyticsDevice> device, std::string* error) = 0;
    virtual void newDesignEvent(const std::string& eventId, double value, const std::optional<std::string>& area,
                                double x, double y, double z) = 0;
    virtual void newBusinessEvent(const std::string& eventId, uint32_t amount, const std::string& currency,
                                  const std::optional<std::string>& area, double x, double y, double z) = 0;
    // The new-user fields: gender, birth_year, friend_count, facebook_id, ...
    virtual void newUserEvent(const Value& fields) = 0;
    virtual void newErrorEvent(const std::string& message, const std::string& severity,
                               const std::optional<std::string>& area, double x, double y, double z) = 0;
    virtual void sendData() = 0;
    virtual void deleteAllEvents() = 0;
    virtual void setLogListener(LogListener listener) = 0;
    virtual void catchUnhandledExceptions(const Value& loaderInfo, bool suppress) = 0;

    virtual std::string sessionId() const = 0;
    virtual std::string version() const = 0;
    virtual std::string userId() const = 0;
    virtual bool isInitialized() const = 0;

    bool debugMode = false;
    bool runInEditorMode = false;
};

}  // namespace rt
