/*
 * Brings the device up in a set order: platform flags and mobile settings, the service singletons,
 * the identity, and last the configuration and the caller's continuation. Both init and the
 * timer-driven settleIdentity run identify inside a write batch and takeIdentity after it. While
 * the device gives no id, identify carries the continuation into a timer, and the chain repeats
 * from there without preparing the services again.
 */
#include "engine/setup/MobileSetupBase.h"

#include "engine/data/DeviceSettingsManager.h"
#include "engine/debug/Debug.h"
#include "engine/mobile/AdvertsExtended.h"
#include "engine/mobile/ApplicationExtended.h"
#include "engine/mobile/FlurryExtended.h"
#include "engine/mobile/GameCenterManager.h"
#include "engine/mobile/MobilePushExtended.h"
#include "engine/mobile/MobileSetupGameCenter.h"
#include "engine/mobile/Statistic.h"
#include "engine/mobile/StatisticAppsFlyer.h"
#include "engine/setup/SetupLinks.h"
#include "engine/utils/CapabilitiesFW.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "model/generated/MobileSettingsData.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/io/WriteBatch.h"

namespace {
uint64_t gGeneration = 0;  // a retry armed before a reset never runs
const rt::StaticState::Join joinReset{"MobileSetupBase", &MobileSetupBase::reset};
}  // namespace

void MobileSetupBase::init(std::function<void()> then) {
    // No whitespace switch to turn: the runtime has no process-wide XML
    // parser; each reader chooses its own options.
    Settings::STANDALONE = CapabilitiesFW::isWindows() || CapabilitiesFW::isMac();
    Settings::SCREEN_TYPE = CapabilitiesFW::getScreenType();
    // Comes before the identity step, because configurationStore takes the initial server and the
    // application id from SettingsMobile.
    SettingsMobile::initSettings(MobileSettingsData::mobileSettings(), MobileSettingsData::developerSettings());

    // The services' files and the identity's (settings, the device id) as one
    // durable step, on disk before the identity is taken on.
    rt::Value store;
    {
        // The inner block is what ends the batch: it closes before takeIdentity runs, so `store`
        // has to be declared outside it.
        rt::WriteBatch files;
        prepareServices();
        // After false, `then` may already have been moved into the retry timer, so the only thing
        // left is to return. After true it is untouched and can be handed on.
        if (!identify(then, 0, store)) return;
    }
    takeIdentity(store, std::move(then));
}

// Runs once per init and is not repeated by a retry. DeviceSettingsManager::init has to come
// before identify, which reads and writes the device settings.
void MobileSetupBase::prepareServices() {
    SetupLinks::get().startNativeEvents();
    ApplicationExtended::getInstance();
    MobilePushExtended::getInstance();
    FlurryExtended::getInstance();
    StatisticAppsFlyer::getInstance();
    DeviceSettingsManager::init();
    CapabilitiesFW::prepareDeviceInfo();
    AdvertsExtended::getInstance();
    if (MobileSetupGameCenter::GAME_CENTER_ENABLED) GameCenterManager::getInstance();
}

void MobileSetupBase::settleIdentity(std::function<void()> then, int attempt) {
    rt::Value store;
    {
        rt::WriteBatch files;
        if (!identify(then, attempt, store)) return;
    }
    takeIdentity(store, std::move(then));
}

void MobileSetupBase::takeIdentity(const rt::Value& store, std::function<void()> then) {
    Statistic::flurryEvent("onAddedToStage", rt::Value::object());
    Settings::init(store);
    if (then) then();
}

bool MobileSetupBase::identify(std::function<void()>& then, int attempt, rt::Value& store) {
    auto udid = ApplicationExtended::getInstance().udid();
    if (!udid) {
        // Never an identity made of a missing id: wait for the device to give one.
        if (!rt::Runtime::hasCurrent()) {
            Debug::error("MobileSetupBase::init - no device id and no loop to ask again on; the set-up stops");
            return false;
        }
        // Logs attempts 0, 10, 20 and so on, shown as 1, 11 and 21, which at one retry per second
        // is a line about every ten seconds.
        if (attempt % 10 == 0)
            Debug::error("MobileSetupBase::init - no device id yet (attempt " + std::to_string(attempt + 1) +
                         "); asking again in 1000 ms");
        uint64_t gen = gGeneration;
        // The lambda is mutable because it moves the continuation out of its own capture into the
        // next attempt.
        rt::Runtime::current().setTimeout(IDENTITY_RETRY_MS, [gen, attempt, then = std::move(then)]() mutable {
            if (gen == gGeneration) settleIdentity(std::move(then), attempt + 1);
        });
        return false;
    }
    const std::string& deviceId = *udid;
    std::string authKey = DeviceSettingsManager::getSetting("authKey");
    std::string externalId = DeviceSettingsManager::getSetting("externalID");
    std::string network = DeviceSettingsManager::getSetting("network");
    if (network.empty()) network = "gst";
    DeviceSettingsManager::setSetting("externalIDGuest", deviceId + "|gst");
    // With device id "abc" and no saved network, the first start stores "abc|gst". A saved
    // "abc|xy" is kept, and its part after the bar sets the network to "xy", whatever the network
    // setting said. A saved id without a bar leaves the network setting in force.
    if (externalId.empty()) {
        externalId = deviceId + "|" + network;
        DeviceSettingsManager::setSetting("externalID", externalId);
    } else if (auto bar = externalId.find('|'); bar != std::string::npos) {
        network = externalId.substr(bar + 1);
    }
    DeviceSettingsManager::setSetting("network", network);

    store = configurationStore(deviceId, externalId, network, authKey);
    return true;
}

rt::Value MobileSetupBase::configurationStore(const std::string& deviceId, const std::string& externalId,
                                              const std::string& network, const std::string& authKey) {
    rt::Value store = rt::Value::object({
        {"EXTERNAL_ID", externalId},
        {"AUTH_KEY", authKey},
        {"GID", deviceId},
        {"UDID", deviceId},
        {"NETWORK", network},
        {"LANGUAGE", DeviceSettingsManager::getSetting("lang")},
        {"SERVER_FOR_INITIAL_DATA", SettingsMobile::INITIAL_SERVER_RELEASE()},
        {"APP_ID_MOBILE", SettingsMobile::APP_ID_MOBILE()},
        {"SUPPRESS_CACHE", false},
    });
    // The token key exists in the store only on a standalone build; elsewhere it is left out, not
    // set to an empty value.
    if (CapabilitiesFW::isStandalone()) store.set("FB_LONG_ACCESS_TOKEN", SettingsMobile::STANDALONE_FB_ACCESS_TOKEN());
    return store;
}

void MobileSetupBase::reset() {
    ++gGeneration;
    LOCALES_NOT_SUPPORTED.clear();
}
