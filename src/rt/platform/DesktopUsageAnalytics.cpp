#include "rt/platform/DesktopUsageAnalytics.h"

#include "rt/platform/NativeJournal.h"

namespace rt {

bool DesktopUsageAnalytics::isSupported() { return NativeJournal::answer("usage.isSupported", supported_); }

std::string DesktopUsageAnalytics::versionText() {
    return NativeJournal::answer("usage.versionText", "desktop usage analytics 1.0");
}

void DesktopUsageAnalytics::setLogEnabled(bool on) {
    NativeJournal::note(std::string("usage.setLogEnabled ") + (on ? "true" : "false"));
    logEnabled_ = on;
}

void DesktopUsageAnalytics::setCrashReportingEnabled(bool on) {
    NativeJournal::note("usage.setCrashReportingEnabled");
    crashReporting_ = on;
}

void DesktopUsageAnalytics::initialise(const std::string& iosKey, const std::string& androidKey) {
    NativeJournal::note("usage.initialise");
    iosKey_ = iosKey;
    androidKey_ = androidKey;
}

void DesktopUsageAnalytics::setUserId(const std::string& id) {
    NativeJournal::note("usage.setUserId");
    userId_ = id;
}

void DesktopUsageAnalytics::startSession() {
    NativeJournal::note("usage.startSession");
    sessionOpen_ = true;
    ++started_;
}

void DesktopUsageAnalytics::endSession() {
    NativeJournal::note("usage.endSession");
    sessionOpen_ = false;
    ++ended_;
}

void DesktopUsageAnalytics::logEvent(const std::string& name, const Value& parameters) {
    NativeJournal::note("usage.logEvent " + name);
    events_.emplace_back(name, parameters);
}

void DesktopUsageAnalytics::logError(const std::string& name, const Value& message) {
    NativeJournal::note("usage.logError " + name);
    errors_.emplace_back(name, message);
}

}  // namespace rt
