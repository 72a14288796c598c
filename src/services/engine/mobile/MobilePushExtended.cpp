/*
 * Starts the push service and carries the device token to the statistics hub. The constructor
 * gives up with a log line when push is unsupported, the build is standalone or notifications are
 * unavailable; `initialized_` then stays false and the public calls do nothing. A token arriving
 * through the listener is stored at once, while the report to the server waits until the own
 * player's profile has loaded.
 */
#include "engine/mobile/MobilePushExtended.h"

#include <memory>

#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/mobile/Statistic.h"
#include "engine/user/FwUser.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/JsonUtil.h"
#include "model/common/SettingsMobile.h"
#include "rt/core/StaticState.h"
#include "rt/platform/NativeServices.h"
#include "rt/platform/PushService.h"

namespace {
const rt::StaticState::Join joinReset{"MobilePushExtended", &MobilePushExtended::reset};
}  // namespace

MobilePushExtended::MobilePushExtended() {
    auto& push = rt::NativeServices::push();
    if (!push.isSupported() || CapabilitiesFW::isStandalone()) {
        Debug::log("MobilePushExtended: push is not supported on this platform");
        return;
    }
    if (!push.notificationsAvailable()) {
        Debug::log("Notifications are disabled!");
        return;
    }
    if (initialized_) return;
    push.initialise(SettingsMobile::GAME_THRIVE_APP_KEY(), SettingsMobile::GCM_PROJECT_NUMBER(), true);
    rt::PushService::Listener l;
    l.alertDismissed = [](const rt::Value& p) { logPush("alertDismissed", p); };
    l.foregroundNotification = [](const rt::Value& p) { logPush("foregroundNotification", p); };
    l.resumedFromNotification = [](const rt::Value& p) { logPush("resumedFromNotification", p); };
    l.tokenRegistered = [this](const std::string& t) { onToken(t); };
    l.registrationFailed = [this](const std::string& id, const std::string& m) { onFailed(id, m); };
    push.setListener(std::move(l));
    // Set last, so it also tells the destructor that a listener is installed and has to be
    // removed.
    initialized_ = true;
}

MobilePushExtended::~MobilePushExtended() {
    // Drops a profile listener that may still be waiting; its callback holds `this` and must not
    // run after destruction.
    EventDispatcherFW::removeEventListeners(this);
    // The service outlives this wrapper; it must not call back into it.
    if (initialized_) rt::NativeServices::push().setListener({});
}

bool MobilePushExtended::isEnabled() {
    if (!initialized_) return false;
    auto& push = rt::NativeServices::push();
    // Asked afresh each time, as the player can switch notifications off while the game runs.
    return push.notificationsAvailable() && push.notificationsEnabled();
}

void MobilePushExtended::registerForNotifications() {
    if (initialized_) rt::NativeServices::push().registerForNotifications();
}

void MobilePushExtended::logPush(const std::string& kind, const rt::Value& push) {
    Debug::log("MobilePushExtended::" + kind + " payload: " + JsonUtil::encode(push) +
               ", badge: " + push.get("badge").toString() + ", title: " + push.get("title").toString());
}

void MobilePushExtended::onFailed(const std::string& errorId, const std::string& message) {
    Debug::error("MobilePushExtended::onRegFailed, " + errorId + "=" + message);
}

// Reports a token now or once the profile loads. If tokens A and then B arrive before the profile,
// both are handed to Statistic in turn, but one listener is added and `sendReclamIds` runs once. A
// token arriving after the profile has loaded is reported immediately.
void MobilePushExtended::onToken(const std::string& token) {
    token_ = token;
    Statistic::setMobilePushToken(token);
    if (FwUser::own().inited()) {
        Statistic::sendReclamIds();
        return;
    }
    if (reportWaiting_) return;  // one report covers every token that came before the profile
    // Raised before subscribing and lowered when the listener fires, so at most one listener is
    // waiting.
    reportWaiting_ = true;
    EventDispatcherFW::addEventListener(
        FwUser::EXTERNAL_USER_DATA_LOADED,
        [this](const FwEvent& e) {
            // The listener serves one load only; left in place, it would send the report again on
            // each further profile event.
            e.removeCurrentListener();
            reportWaiting_ = false;
            Statistic::sendReclamIds();
        },
        this);
}
