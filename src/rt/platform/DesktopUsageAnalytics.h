#pragma once
// The desktop's usage-analytics service: keeps what it is told (keys, user
// id, sessions, events and errors) instead of sending it anywhere.

#include <string>
#include <utility>
#include <vector>

#include "rt/platform/UsageAnalyticsService.h"

namespace rt {

class DesktopUsageAnalytics : public UsageAnalyticsService {
public:
    bool isSupported() override;
    std::string versionText() override;
    void setLogEnabled(bool on) override;
    void setCrashReportingEnabled(bool on) override;
    void initialise(const std::string& iosKey, const std::string& androidKey) override;
    void setUserId(const std::string& id) override;
    void startSession() override;
    void endSession() override;
    void logEvent(const std::string& name, const Value& parameters) override;
    void logError(const std::string& name, const Value& message) override;

    void setSupported(bool on) { supported_ = on; }
    bool logEnabled() const { return logEnabled_; }
    bool crashReporting() const { return crashReporting_; }
    const std::string& iosKey() const { return iosKey_; }
    const std::string& androidKey() const { return androidKey_; }
    const std::string& userId() const { return userId_; }
    bool sessionOpen() const { return sessionOpen_; }
    int sessionsStarted() const { return started_; }
    int sessionsEnded() const { return ended_; }
    const std::vector<std::pair<std::string, Value>>& events() const { return events_; }
    const std::vector<std::pair<std::string, Value>>& errors() const { return errors_; }

private:
    bool supported_ = true;
    bool logEnabled_ = false, crashReporting_ = false, sessionOpen_ = false;
    std::string iosKey_, androidKey_, userId_;
    int started_ = 0, ended_ = 0;
    std::vector<std::pair<std::string, Value>> events_, errors_;
};

}  // namespace rt
