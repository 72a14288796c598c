#include "rt/platform/DesktopAttribution.h"

#include "rt/platform/NativeServices.h"

namespace rt {

void DesktopAttribution::setListener(Listener listener) {
    NativeServices::note("attribution.setListener");
    listener_ = std::move(listener);
}
void DesktopAttribution::setDebug(bool on) {
    NativeServices::note(std::string("attribution.setDebug ") + (on ? "true" : "false"));
    debug_ = on;
}
void DesktopAttribution::setDeveloperKey(const std::string& key, const std::optional<std::string>& appId) {
    NativeServices::note("attribution.setDeveloperKey");
    key_ = key;
    appId_ = appId;
}
void DesktopAttribution::registerConversionListener() {
    NativeServices::note("attribution.registerConversionListener");
    conversionListener_ = true;
}
void DesktopAttribution::setCurrency(const std::string& currency) {
    NativeServices::note("attribution.setCurrency " + currency);
    currency_ = currency;
}
void DesktopAttribution::setAppUserId(const std::string& id) {
    NativeServices::note("attribution.setAppUserId");
    userId_ = id;
}
void DesktopAttribution::setCollectAndroidId(bool on) {
    NativeServices::note("attribution.setCollectAndroidId");
    androidId_ = on;
}
void DesktopAttribution::setCollectImei(bool on) {
    NativeServices::note("attribution.setCollectImei");
    imei_ = on;
}
void DesktopAttribution::trackAppLaunch() {
    NativeServices::note("attribution.trackAppLaunch");
    ++launches_;
}
void DesktopAttribution::sendDeepLinkData() {
    NativeServices::note("attribution.sendDeepLinkData");
    ++deepLinks_;
}
void DesktopAttribution::trackEvent(const std::string& name, const std::string& json) {
    NativeServices::note("attribution.trackEvent " + name);
    events_.emplace_back(name, json);
}
void DesktopAttribution::report(const std::string& type, const std::string& data) {
    if (listener_) listener_(type, data);
}

}  // namespace rt
