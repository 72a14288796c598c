#pragma once
// The build constants of the phone build by vendor and descriptor mode
// (setup servers, store page, application ids, service keys). In mode "LOCAL"
// the developer settings are merged over them.

#include <string>

#include "rt/core/Value.h"

class SettingsMobile {
public:
    static void initSettings(const rt::Value& mobileSettings, const rt::Value& developerSettings);

    static std::string MARKET_URL();
    static std::string APP_ID_MOBILE();
    static std::string FB_APP_ID();
    static std::string GCM_PROJECT_NUMBER();
    static std::string GAME_THRIVE_APP_KEY();
    static std::string PUBLIC_KEY();
    static std::string INITIAL_SERVER_RELEASE();
    static std::string INITIAL_SERVER_BETA();
    static std::string GOOGLE_PLAY_CLIENT_ID();
    // The rating leaderboard's code in the game services' console.
    static std::string GOOGLE_PLAY_LEADERBOARD_RATING();
    static std::string APPSFLYER_DEVELOPER_KEY();
    static std::string FLURRY_API_KEY_ANDOID();
    static std::string FLURRY_API_KEY_IOS();
    // The developer build's access token, "" unless the developer setting
    // USE_STANDALONE_FB_ACCESS_TOKEN is "true": a built-in token never logs
    // anyone in by default.
    static std::string STANDALONE_FB_ACCESS_TOKEN();
    static std::string ADMOB_PUBLISHER_ID();
    // The descriptor mode.
    static std::string MODE();

    static rt::Value table();
    static void reset();

private:
    // table[vendor][mode][key], null when any step is missing.
    static rt::Value getSetting(const std::string& key, const std::string& vendor);
    static rt::Value getSetting(const std::string& key);
};
