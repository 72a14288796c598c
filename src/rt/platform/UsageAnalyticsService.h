#pragma once
// The usage-analytics service: sessions that follow the foreground time,
// named events and errors, reported under a user id.

#include <string>

#include "rt/core/Value.h"

namespace rt {

class UsageAnalyticsService {
public:
    virtual ~UsageAnalyticsService() = default;
    virtual bool isSupported() = 0;
    virtual std::string versionText() = 0;
    virtual void setLogEnabled(bool on) = 0;
    virtual void setCrashReportingEnabled(bool on) = 0;
    virtual void initialise(const std::string& iosKey, const std::string& androidKey) = 0;
    virtual void setUserId(const std::string& id) = 0;
    virtual void startSession() = 0;
    virtual void endSession() = 0;
    // parameters: an object or null.
    virtual void logEvent(const std::string& name, const Value& parameters) = 0;
    // message: a text or null.
    virtual void logError(const std::string& name, const Value& message) = 0;
};

}  // namespace rt
