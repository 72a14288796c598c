/*
 * Opens an analytics session on construction and keeps it in step with the application's
 * foreground state. The constructor configures the service, starts the session, then subscribes to
 * the statistics events on the bus and to the stage's activate and deactivate events. Bus events
 * go straight to the service, while stage events pass through two methods guarded by the static
 * session flag. The destructor undoes both kinds of subscription.
 */
#include "engine/mobile/FlurryExtended.h"

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/mobile/ApplicationExtended.h"
#include "engine/mobile/Statistic.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/MobileUtils.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "rt/core/StaticState.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/platform/NativeServices.h"
#include "rt/platform/UsageAnalyticsService.h"

namespace {
const rt::StaticState::Join joinReset{"FlurryExtended", &FlurryExtended::reset};

// Turns a missing member into an explicit null, so the service is not handed an undefined value.
rt::Value memberOrNull(const rt::Value& data, const char* key) {
    rt::Value v = data.get(key);
    return v.isUndefined() ? rt::Value::null() : v;
}
}  // namespace

FlurryExtended::FlurryExtended() {
    auto& usage = rt::NativeServices::usageAnalytics();
    // Leaving here or at the key check below means no listeners and no session, so later events
    // have nowhere to go.
    if (CapabilitiesFW::isStandalone() || !usage.isSupported()) {
        Debug::warn("FlurryExtended is not supported for current platform");
        return;
    }
    std::string iosKey = SettingsMobile::FLURRY_API_KEY_IOS(), androidKey = SettingsMobile::FLURRY_API_KEY_ANDOID();
    // One key is enough to go on; both are passed to the service.
    if (iosKey.empty() && androidKey.empty()) {
        // The keys are the operator's and come with the deployment; without them the service stays off.
        Debug::warn("FlurryExtended: no usage-analytics keys in the deployment settings; events are dropped");
        return;
    }
    Debug::log("FlurryExtended: " + usage.versionText());
    usage.setLogEnabled(MobileUtils::getInstance().MODE() != Settings::MODE_PRODUCTION);
    usage.setCrashReportingEnabled(true);
    usage.initialise(iosKey, androidKey);
    // When the device has given no id, the session starts without a user id.
    if (auto udid = ApplicationExtended::getInstance().udid()) usage.setUserId(*udid);
    usage.startSession();
    sessionStarted_ = true;

    // The hub's named events and errors, each with its payload (null when absent).
    using Log = void (rt::UsageAnalyticsService::*)(const std::string&, const rt::Value&);
    // Binds a bus event to a service method and the name of its payload member. `this` is passed
    // as the owner, which lets the destructor remove both listeners in one call.
    auto forward = [this](const char* event, Log log, const char* payload) {
        EventDispatcherFW::addEventListener(
            event,
            [log, payload](const FwEvent& e) {
                (rt::NativeServices::usageAnalytics().*log)(e.data.get("type").toString(),
                                                            memberOrNull(e.data, payload));
            },
            this);
    };
    forward(Statistic::FLURRY_LOG_EVENT, &rt::UsageAnalyticsService::logEvent, "objects");
    forward(Statistic::FLURRY_LOG_ERROR, &rt::UsageAnalyticsService::logError, "message");
    if (const auto& stage = Framework::stage()) {
        stage_ = stage;
        stageListeners_[0] = stage->addEventListener(rt::RuntimeStage::ACTIVATE, [this](rt::Event&) { onActivate(); });
        stageListeners_[1] =
            stage->addEventListener(rt::RuntimeStage::DEACTIVATE, [this](rt::Event&) { onDeactivate(); });
    } else {
        Debug::warn("FlurryExtended: no application stage; sessions will not follow the foreground");
    }
    usage.logEvent("FlurryStarted", rt::Value::null());
}

FlurryExtended::~FlurryExtended() {
    EventDispatcherFW::removeEventListeners(this);
    // The stage listeners capture `this`, so they must go before the object does. The stage is
    // held weakly and may already be gone, and an id of 0 marks a listener that was never added.
    if (auto stage = stage_.lock())
        for (auto id : stageListeners_)
            if (id) stage->removeEventListener(id);
}

// The constructor has already set the flag, so an activation straight after it does not start a
// second session.
void FlurryExtended::onActivate() {
    if (!sessionStarted_) rt::NativeServices::usageAnalytics().startSession();
    sessionStarted_ = true;
}

void FlurryExtended::onDeactivate() {
    if (sessionStarted_) rt::NativeServices::usageAnalytics().endSession();
    sessionStarted_ = false;
}

void FlurryExtended::reset() {
    rt::Singleton<FlurryExtended>::reset();
    // The flag is static and outlives the instance, so it is cleared by hand.
    sessionStarted_ = false;
}
