/*
 * Keeps the phone build's settings in one shared table, nested by vendor, then mode, then key.
 * initSettings installs the table, with the developer values laid over it in local mode. Most
 * accessors look their key up under the current vendor and mode at the moment of the call and turn
 * the result into text, so nothing is cached here. Until initSettings has run, and again after
 * reset, the table is an empty object and lookups find nothing.
 */
#include "model/common/SettingsMobile.h"

#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/MobileUtils.h"
#include "engine/utils/ObjectUtils.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"

namespace {
rt::Value gTable = rt::Value::object();

// Overlays from on into, key by key and in place. For example, A=1, B=2 overlaid with B=3 gives
// A=1, B=3, since keys absent from the overlay are left alone. The members pointer is dereferenced
// unchecked, so from must be an object; both call sites test that first.
void merge(const rt::Value& into, const rt::Value& from) {
    for (const auto& [key, value] : *from.members()) {
        if (value.isObject()) {
            rt::Value target = into.get(key);
            if (!target.isObject()) {
                // A developer object without a counterpart is taken whole.
                into.set(key, value.deepCopy());
                continue;
            }
            // The recursion writes through target, a local handle, so it relies on a copied Value
            // still referring to the object held by into.
            merge(target, value);
        } else if (value.isString() || value.isNumber() || value.isBool()) {
            // Only plain scalars replace a value. Null and other remaining kinds are passed over,
            // so an overlay cannot erase a setting.
            into.set(key, value);
        }
    }
}

}  // namespace

void SettingsMobile::initSettings(const rt::Value& mobileSettings, const rt::Value& developerSettings) {
    rt::Value table = mobileSettings.isObject() ? mobileSettings : rt::Value::object();
    // Outside local mode, or while initial data is being created, the developer settings are
    // ignored entirely.
    if (MobileUtils::getInstance().MODE() == Settings::MODE_LOCAL && !Settings::INITIAL_DATA_CREATION_MODE &&
        developerSettings.isObject())
        merge(table, developerSettings);
    gTable = table;
}

rt::Value SettingsMobile::getSetting(const std::string& key, const std::string& vendor) {
    rt::Value v = gTable.get(vendor).get(MobileUtils::getInstance().MODE()).get(key);
    return v.isUndefined() ? rt::Value::null() : v;
}

rt::Value SettingsMobile::getSetting(const std::string& key) { return getSetting(key, CapabilitiesFW::getVendor()); }

std::string SettingsMobile::MARKET_URL() { return ObjectUtils::textOf(getSetting("MARKET_URL")); }
std::string SettingsMobile::APP_ID_MOBILE() { return ObjectUtils::textOf(getSetting("APP_ID_MOBILE")); }
std::string SettingsMobile::FB_APP_ID() { return ObjectUtils::textOf(getSetting("FB_APP_ID")); }
std::string SettingsMobile::GCM_PROJECT_NUMBER() { return ObjectUtils::textOf(getSetting("GCM_PROJECT_NUMBER")); }
std::string SettingsMobile::GAME_THRIVE_APP_KEY() { return ObjectUtils::textOf(getSetting("GAME_THRIVE_APP_KEY")); }
std::string SettingsMobile::PUBLIC_KEY() { return ObjectUtils::textOf(getSetting("PUBLIC_KEY")); }
std::string SettingsMobile::INITIAL_SERVER_RELEASE() {
    return ObjectUtils::textOf(getSetting("INITIAL_SERVER_RELEASE"));
}
std::string SettingsMobile::INITIAL_SERVER_BETA() { return ObjectUtils::textOf(getSetting("INITIAL_SERVER_BETA")); }
std::string SettingsMobile::GOOGLE_PLAY_CLIENT_ID() { return ObjectUtils::textOf(getSetting("GOOGLE_PLAY_CLIENT_ID")); }
std::string SettingsMobile::GOOGLE_PLAY_LEADERBOARD_RATING() {
    return ObjectUtils::textOf(getSetting("GOOGLE_PLAY_LEADERBOARD_RATING"));
}
std::string SettingsMobile::APPSFLYER_DEVELOPER_KEY() {
    return ObjectUtils::textOf(getSetting("APPSFLYER_DEVELOPER_KEY"));
}
std::string SettingsMobile::FLURRY_API_KEY_ANDOID() {
    // The vendor is fixed here, so the result is the Android key whatever the running vendor is;
    // the mode still selects the entry.
    return ObjectUtils::textOf(getSetting("FLURRY_API_KEY", CapabilitiesFW::VENDOR_ANDROID));
}
std::string SettingsMobile::FLURRY_API_KEY_IOS() {
    return ObjectUtils::textOf(getSetting("FLURRY_API_KEY", CapabilitiesFW::VENDOR_IOS));
}
std::string SettingsMobile::STANDALONE_FB_ACCESS_TOKEN() {
    // The switch is compared as text, and both it and the token come from the entry of the current
    // vendor and mode.
    if (ObjectUtils::textOf(getSetting("USE_STANDALONE_FB_ACCESS_TOKEN")) != "true") return "";
    return ObjectUtils::textOf(getSetting("STANDALONE_FB_ACCESS_TOKEN"));
}
std::string SettingsMobile::ADMOB_PUBLISHER_ID() { return "pub-1000000000000001"; }
std::string SettingsMobile::MODE() { return MobileUtils::getInstance().MODE(); }

rt::Value SettingsMobile::table() { return gTable; }
void SettingsMobile::reset() { gTable = rt::Value::object(); }

static const rt::StaticState::Join joinReset{"SettingsMobile", &SettingsMobile::reset};
