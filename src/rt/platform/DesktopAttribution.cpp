/*
 * Stores each attribution setting and tracked event and notes each of these calls in the native
 * journal. Nothing comes back on its own: results reach the listener when report() is called.
 */
#include "rt/platform/DesktopAttribution.h"

#include "rt/platform/NativeJournal.h"

namespace rt {

void DesktopAttribution::setListener(Listener listener) {
    NativeJournal::note("attribution.setListener");
    listener_ = std::move(listener);
}
void DesktopAttribution::setDebug(bool on) {
    NativeJournal::note(std::string("attribution.setDebug ") + (on ? "true" : "false"));
    debug_ = on;
}
void DesktopAttribution::setDeveloperKey(const std::string& key, const std::optional<std::string>& appId) {
    // Neither the key nor the app id goes into the journal, just the fact of the call.
    NativeJournal::note("attribution.setDeveloperKey");
    key_ = key;
    appId_ = appId;
}
void DesktopAttribution::registerConversionListener() {
    NativeJournal::note("attribution.registerConversionListener");
    conversionListener_ = true;
}
void DesktopAttribution::setCurrency(const std::string& currency) {
    NativeJournal::note("attribution.setCurrency " + currency);
    currency_ = currency;
}
void DesktopAttribution::setAppUserId(const std::string& id) {
    // The id itself is left out of the note, unlike the currency above.
    NativeJournal::note("attribution.setAppUserId");
    userId_ = id;
}
void DesktopAttribution::setCollectAndroidId(bool on) {
    NativeJournal::note("attribution.setCollectAndroidId");
    androidId_ = on;
}
void DesktopAttribution::setCollectImei(bool on) {
    NativeJournal::note("attribution.setCollectImei");
    imei_ = on;
}
void DesktopAttribution::trackAppLaunch() {
    NativeJournal::note("attribution.trackAppLaunch");
    ++launches_;
}
void DesktopAttribution::sendDeepLinkData() {
    NativeJournal::note("attribution.sendDeepLinkData");
    ++deepLinks_;
}
void DesktopAttribution::trackEvent(const std::string& name, const std::string& json) {
    // The journal gets the name alone; the JSON is kept as the text it came in, without being
    // parsed.
    NativeJournal::note("attribution.trackEvent " + name);
    events_.emplace_back(name, json);
}
void DesktopAttribution::report(const std::string& type, const std::string& data) {
    // Runs the listener directly, before report() returns. Without a listener the result is
    // dropped, not held for one set later.
    if (listener_) listener_(type, data);
}

}  // namespace rt
