#include "rt/platform/DesktopUsageAnalytics.h"

#include "rt/platform/NativeServices.h"

namespace rt {

bool DesktopUsageAnalytics::isSupported() {
    NativeServices::note("usage.isSupported");
    return supported_;
}

std::string DesktopUsageAnalytics::versionText() {
    NativeServices::note("usage.versionText");
    return "desktop usage analytics 1.0";
}

void DesktopUsageAnalytics::setLogEnabled(bool on) {
    NativeServices::note(std::string("usage.setLogEnabled ") + (on ? "true" : "false"));
    logEnabled_ = on;
}

void DesktopUsageAnalytics::setCrashReportingEnabled(bool on) {
    NativeServices::note("usage.setCrashReportingEnabled");
    crashReporting_ = on;
}

void DesktopUsageAnalytics::initialise(const std::string& iosKey, const std::string& androidKey) {
    NativeServices::note("usage.initialise");
    iosKey_ = iosKey;
    androidKey_ = androidKey;
}

void DesktopUsageAnalytics::setUserId(const std::string& id) {
    NativeServices::note("usage.setUserId");
    userId_ = id;
}

void DesktopUsageAnalytics::startSession() {
    NativeServices::note("usage.startSession");
    sessionOpen_ = true;
    ++started_;
}

void DesktopUsageAnalytics::endSession() {
    NativeServices::note("usage.endSession");
    sessionOpen_ = false;
    ++ended_;
}

void DesktopUsageAnalytics::logEvent(const std::string& name, const Value& parameters) {
    NativeServices::note("usage.logEvent " + name);
    events_.emplace_back(name, parameters);
}

void DesktopUsageAnalytics::logError(const std::string& name, const Value& message) {
    NativeServices::note("usage.logError " + name);
    errors_.emplace_back(name, message);
}

}  // namespace rt
