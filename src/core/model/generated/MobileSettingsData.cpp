/*
 * Builds two setting tables afresh on each call, combining constants with values from
 * `DeploymentSettings`. The mobile table has a row for every pair of vendor and mode, while the
 * developer table has only a "LOCAL" row per vendor. Optional keys are written only when the
 * deployment has them, so a reader must expect the name to be absent.
 */
#include "model/generated/MobileSettingsData.h"

#include <cctype>
#include <string>

#include "model/common/DeploymentSettings.h"

namespace {
const char* const kVendors[] = {"android", "ios", "amazon", "windows"};
const char* const kModes[] = {"PRODUCTION", "DEVELOP", "LOCAL"};

std::string marketUrl(const std::string& vendor) {
    if (vendor == "ios") return "https://apps.apple.com/app/id1000000000";
    if (vendor == "amazon") return "amzn://apps/android?p=air.com.orlimeth.tandrimo";
    if (vendor == "windows") return "https://tandrimo.example/download";
    return "market://details?id=air.com.orlimeth.tandrimo";
}

// The deployment's own server wins over mode and beta, so the release and beta entries are then
// equal. Without one, "LOCAL" ignores beta as well; the other modes put "beta-" in front of the
// host, which for "DEVELOP" already begins with "dev-".
std::string setupServer(const std::string& mode, bool beta) {
    // A deployment may name its own setup server (a test server on loopback).
    if (std::string own = DeploymentSettings::setupServer(); !own.empty()) return own;
    if (mode == "LOCAL") return "http://127.0.0.1:8080/";
    std::string host = mode == "DEVELOP" ? "dev-setup.tandrimo.example" : "setup.tandrimo.example";
    return "https://" + std::string(beta ? "beta-" : "") + host + "/";
}
std::string flurryKeyName(std::string vendor) {
    // The cast to unsigned char is needed because `toupper` is undefined for negative char values.
    for (char& ch : vendor) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return "FLURRY_API_KEY_" + vendor;
}
}  // namespace

rt::Value MobileSettingsData::mobileSettings() {
    rt::Value table = rt::Value::object();
    for (const char* vendor : kVendors) {
        rt::Value byMode = rt::Value::object();
        for (const char* mode : kModes) {
            byMode.set(mode, rt::Value::object({
                                 {"MARKET_URL", marketUrl(vendor)},
                                 {"APP_ID_MOBILE", "air.com.orlimeth.tandrimo"},
                                 {"FB_APP_ID", "100000000000001"},
                                 {"GCM_PROJECT_NUMBER", "100000000001"},
                                 {"GAME_THRIVE_APP_KEY", "00000000-0000-0000-0000-000000000001"},
                                 {"PUBLIC_KEY", "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA"},
                                 {"INITIAL_SERVER_RELEASE", setupServer(mode, false)},
                                 {"INITIAL_SERVER_BETA", setupServer(mode, true)},
                                 {"GOOGLE_PLAY_CLIENT_ID", "100000000001-tandrimo.apps.example"},
                                 {"GOOGLE_PLAY_LEADERBOARD_RATING", "CgkI0000000001EAIQAQ"},
                             }));
            // The attribution and usage-analytics keys belong to the operator's
            // accounts: they come with the deployment, absent without it.
            rt::Value row = byMode.get(mode);
            // The row is not put back into `byMode` after these writes, so the code relies on
            // `row` naming the same object that `byMode` holds.
            if (rt::Value key = DeploymentSettings::get("APPSFLYER_DEVELOPER_KEY"); !key.isNil())
                row.set("APPSFLYER_DEVELOPER_KEY", key.toString());
            // The deployment keeps one key per vendor, "FLURRY_API_KEY_IOS" for "ios", but the row
            // stores it under the common name, the same for all three modes.
            if (rt::Value key = DeploymentSettings::get(flurryKeyName(vendor)); !key.isNil())
                row.set("FLURRY_API_KEY", key.toString());
        }
        table.set(vendor, byMode);
    }
    return table;
}

rt::Value MobileSettingsData::developerSettings() {
    rt::Value token = DeploymentSettings::get("STANDALONE_FB_ACCESS_TOKEN");
    rt::Value useToken = DeploymentSettings::get("USE_STANDALONE_FB_ACCESS_TOKEN");
    rt::Value table = rt::Value::object();
    for (const char* vendor : kVendors) {
        std::string own = DeploymentSettings::setupServer();
        rt::Value local =
            rt::Value::object({{"INITIAL_SERVER_RELEASE", own.empty() ? "http://192.168.1.10:8080/" : own}});
        if (!token.isNil()) local.set("STANDALONE_FB_ACCESS_TOKEN", token.toString());
        // Unlike the token, which is left out when absent, this flag is always written, as the
        // text "false" by default.
        local.set("USE_STANDALONE_FB_ACCESS_TOKEN", useToken.isNil() ? "false" : useToken.toString());
        table.set(vendor, rt::Value::object({{"LOCAL", local}}));
    }
    return table;
}
