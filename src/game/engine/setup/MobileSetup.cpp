#include "engine/setup/MobileSetup.h"

#include <cmath>
#include <functional>

#include "Framework.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/setup/MobileSetupBase.h"
#include "engine/setup/SetupLinks.h"
#include "engine/user/FwUser.h"
#include "engine/utils/CapabilitiesFW.h"
#include "model/common/ConfigKeys.h"
#include "model/common/Settings.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/core/Json.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"

namespace {
uint64_t gGeneration = 0;  // a seed load started before a reset never lands
const rt::StaticState::Join joinReset{"MobileSetup", &MobileSetup::reset};

double nowMs() { return rt::Runtime::wallClockMs(); }

// Writes a seed file when missing; a file that cannot be written is logged and
// the start goes on from the built-in data.
void seed(const char* file, const std::function<rt::Value()>& read, const std::function<void()>& write) {
    if (!read().isNil()) return;
    write();
    if (read().isNil())
        Debug::error(std::string("MobileSetup::checkInitialData - \"") + file +
                     "\" could not be written; the start goes on from the built-in data");
}

rt::Value field(rt::Value value) {
    return rt::Value::object(
        {{"__className", "UserVOField"}, {"value", std::move(value)}, {"local", false}, {"updatable", false}});
}

void ready() { EventDispatcherFW::dispatchEventWith(FwEventType::INITIAL_DATA_READY); }

void seedUserVOLoaded() {
    DeviceSettingsManager::saveUserVO(MobileSetup::seedUserVO(), false, "");
    if (DeviceSettingsManager::getUserVO("").isNil())
        Debug::error(
            "MobileSetup::checkInitialData - \"user.vo\" could not be written; the own player starts from "
            "its defaults");
    FwUser& user = FwUser::own();
    user.initUserVO("");
    user.reReadUserVO("");
    user.set("externalID", DeviceSettingsManager::getSetting("externalID"));
    ready();
}
}  // namespace

void MobileSetup::init() {
    MobileSetupBase::init([] {
        MobileSetupBase::LOCALES_NOT_SUPPORTED = {"jp", "ru"};
        FwUser& user = FwUser::own();
        user.setFieldsLocal({});
        user.updatableFieldsAfterNetworkChanged.clear();
        SetupLinks::get().registerApplicationFont(TITLE_FONT);
        if (Settings::OFFLINE_BEHAVIOR)
            checkInitialData();
        else
            ready();
    });
}

void MobileSetup::checkInitialData() {
    seed("game_config.json", DeviceSettingsManager::getGameConfig,
         [] { DeviceSettingsManager::saveGameConfig(rt::json::stringify(ConfigKeys::embeddedConfig())); });
    seed("game_data.json", DeviceSettingsManager::getGameData,
         [] { DeviceSettingsManager::saveGameData(BuiltinGameData::gameData()); });
    seed("user_auth_data.json", DeviceSettingsManager::getUserAuthData,
         [] { DeviceSettingsManager::saveUserAuthData(seedUserAuthData()); });

    // A copy that does not read back is kept aside, so the seed never lands on it.
    if (FwUser::loadSavedCopy("", "MobileSetup::checkInitialData", "the installed seed takes its place")) {
        FwUser::own().initUserVO("");
        ready();
    } else if (rt::Runtime::hasCurrent()) {
        // The installed seed arrives like a loaded file: on a later turn of the loop.
        uint64_t gen = gGeneration;
        rt::Runtime::current().post([gen] {
            if (gen == gGeneration) seedUserVOLoaded();
        });
    } else {
        seedUserVOLoaded();
    }

    if (DeviceSettingsManager::getSetting("user_registered").empty())
        DeviceSettingsManager::setSetting("user_registered", "false");
    Framework::userRegistered = DeviceSettingsManager::getSetting("user_registered") == "true";
}

rt::Value MobileSetup::seedUserAuthData() {
    std::string now = rt::numberToString(std::round(nowMs() / 1000));
    return rt::Value::object({
        {"firstVisitUT", now},
        {"active", "1"},
        {"lastVisitUT", now},
        {"vendor", CapabilitiesFW::getVendor()},
        {"connected", 0},
        {"idExternal", "initial"},
        {"authKey", "initial"},
        {"network", "gst"},
    });
}

rt::Value MobileSetup::seedUserVO() {
    // The fields a new own player reads that differ from an empty value; a
    // field the file lacks keeps the player's default when it is read.
    return rt::Value::object({
        {"__className", "FwUserVO"},
        {"externalID", field("000000000000000")},
        {"level", field(1)},
        // A guest who starts offline plays from the first start: the
        // installed seed carries the starting balance and full volumes.
        {"credits", field(5000)},
        {"moneyboxValue", field(1200)},
        {"soundLevel", field(100)},
        {"musicLevel", field(100)},
        {"voiceLevel", field(100)},
        {"brokerId", field(1)},
        {"vipStatus", field(1)},
        {"gift", field(1)},
        {"helpRequest", field(1)},
        {"publicProfile", field(1)},
        {"helpRequestAllowed", field(true)},
        {"rank", field(rt::Value::object({{"code", "rookie"}}))},
        {"lives", field(5)},
        {"language", field("en")},
        {"locale", field("en")},
        {"payerStatus", field("not_payer")},
        {"isSocialNetworkConnected", field(true)},
    });
}

void MobileSetup::reset() { ++gGeneration; }
