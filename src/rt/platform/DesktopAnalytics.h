/*
 * Declares an in-memory analytics library whose read accessors let a caller inspect what was
 * recorded. Events wait in one list until sendData() moves them to a second, and the identity
 * fields are filled by init, which has to succeed before any event is kept.
 */
#pragma once
// The desktop's analytics library: keeps every event it is given, in order,
// as {category, ...fields}; `sendData` moves the queued events to `sent`.
// Keys are never noted in the journal.

#include <vector>

#include "rt/platform/AnalyticsService.h"

namespace rt {

class DesktopAnalytics : public AnalyticsService {
public:
    // Serves both as the answer of version() and as the version handed to the device for its
    // initial user record.
    static constexpr const char* VERSION = "desktop 1.0";

    bool init(const std::string& secretKey, const std::string& gameKey, const std::string& build,
              const std::optional<std::string>& sessionId, const std::optional<std::string>& userId,
              std::shared_ptr<AnalyticsDevice> device, std::string* error) override;
    void newDesignEvent(const std::string& eventId, double value, const std::optional<std::string>& area, double x,
                        double y, double z) override;
    void newBusinessEvent(const std::string& eventId, uint32_t amount, const std::string& currency,
                          const std::optional<std::string>& area, double x, double y, double z) override;
    void newUserEvent(const Value& fields) override;
    void newErrorEvent(const std::string& message, const std::string& severity, const std::optional<std::string>& area,
                       double x, double y, double z) override;
    void sendData() override;
    void deleteAllEvents() override;
    void setLogListener(LogListener listener) override { log_ = std::move(listener); }
    // Remembers the suppress flag; no handler is installed here and the first argument is ignored.
    void catchUnhandledExceptions(const Value&, bool suppress) override { suppress_ = suppress; }

    // Empty until init has succeeded, as is userId().
    std::string sessionId() const override { return session_; }
    std::string version() const override { return VERSION; }
    std::string userId() const override { return user_; }
    bool isInitialized() const override { return initialized_; }

    const std::string& gameKey() const { return gameKey_; }
    const std::string& build() const { return build_; }
    const std::string& deviceId() const { return deviceId_; }
    const std::vector<Value>& events() const { return events_; }
    const std::vector<Value>& sent() const { return sent_; }
    // 0 or 1: it rises when the device is first asked for its initial record.
    int initialUserRecords() const { return initialRecords_; }

private:
    // The single way into the queue; it takes the event by value, so the stamping never touches a
    // caller's object.
    void add(Value event);

    bool initialized_ = false, suppress_ = false;
    std::string gameKey_, build_, session_, user_, deviceId_;
    // Held beyond init because the initial record is not requested until the first user event;
    // null when init was given no device.
    std::shared_ptr<AnalyticsDevice> device_;
    int initialRecords_ = 0;
    std::vector<Value> events_, sent_;
    LogListener log_;
};

}  // namespace rt
