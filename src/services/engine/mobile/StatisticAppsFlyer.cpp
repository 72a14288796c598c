/*
 * Turns numeric event ids into named attribution events and passes them, with their data as JSON
 * text, to the platform's attribution service. The constructor does the whole service setup and
 * sets initialized_ as its last step. Both sending paths test that flag, so an early return from
 * the constructor turns later events into no-ops.
 */
#include "engine/mobile/StatisticAppsFlyer.h"

#include <memory>
#include <optional>

#include "engine/debug/Debug.h"
#include "engine/mobile/ApplicationExtended.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/MobileUtils.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "rt/core/StaticState.h"
#include "rt/platform/AttributionService.h"
#include "rt/platform/NativeServices.h"

namespace {
const rt::StaticState::Join joinReset{"StatisticAppsFlyer", &StatisticAppsFlyer::reset};
}  // namespace

const SetupAppsFlyer& StatisticAppsFlyer::SETUP() { return getInstance().setup(); }

// The first call may construct the singleton, so the service setup runs before this event is
// considered.
void StatisticAppsFlyer::TrackEvent(int eventId, const rt::Value& eventData) {
    StatisticAppsFlyer& self = getInstance();
    if (self.initialized_) self.trackEvent(eventId, eventData);
}

StatisticAppsFlyer::StatisticAppsFlyer() {
    if (!CapabilitiesFW::isIOS() && !CapabilitiesFW::isAndroid() && !CapabilitiesFW::isAmazon()) {
        Debug::warn("StatisticAppsflyer is not supported for current platform");
        return;
    }
    Debug::log("StatisticAppsFlyer initializing...");
    std::string key = SettingsMobile::APPSFLYER_DEVELOPER_KEY();
    if (key.empty()) {
        // The key is the operator's and comes with the deployment; without it nothing is sent.
        Debug::warn("StatisticAppsFlyer: no developer key in the deployment settings; attribution stays off");
        return;
    }
    auto& service = rt::NativeServices::attribution();
    service.setListener([](const std::string& type, const std::string& data) {
        Debug::log("StatisticAppsFlyer -- Event: " + type + "; Data: " + data);
    });
    // Kept apart from initialized_ so that the destructor removes the listener only if this object
    // installed one; the early returns above leave it false.
    listening_ = true;
    service.setDebug(MobileUtils::getInstance().MODE() != Settings::MODE_PRODUCTION);
    // The application id accompanies the key on iOS only; Android and Amazon pass nullopt.
    service.setDeveloperKey(
        key, CapabilitiesFW::isIOS() ? std::optional<std::string>(SettingsMobile::APP_ID_MOBILE()) : std::nullopt);
    service.registerConversionListener();
    service.setCurrency("USD");
    if (auto udid = ApplicationExtended::getInstance().udid()) service.setAppUserId(*udid);
    service.setCollectAndroidId(false);
    service.setCollectImei(false);
    // The launch is reported after the key, currency, user id and collection switches, so those
    // settings are already in place.
    service.trackAppLaunch();
    service.sendDeepLinkData();
    initialized_ = true;
}

StatisticAppsFlyer::~StatisticAppsFlyer() {
    if (listening_) rt::NativeServices::attribution().setListener(nullptr);
}

void StatisticAppsFlyer::trackEvent(int eventId, const rt::Value& eventData) {
    if (!initialized_) return;
    // An id without a code in the table is dropped silently.
    auto name = setup_.getCode(eventId);
    if (!name) return;
    // An event without data goes out as the empty object "{}".
    std::string json = eventData.isNil() ? std::string("{}") : JsonUtil::encode(eventData);
    Debug::log("StatisticAppsflyer::trackEvent, " + *name + ": " + json);
    rt::NativeServices::attribution().trackEvent(*name, json);
}
