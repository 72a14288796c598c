/*
 * Builds the server addresses from Settings in two ways. The API addresses are put together at
 * each call, while init stores the others once and keeps them until reset. Settings therefore have
 * to be loaded before init, since later changes do not reach the stored fields.
 */
#include "model/common/Urls.h"

#include "model/common/Settings.h"
#include "rt/core/StaticState.h"

namespace {
std::string base() { return Settings::SERVER_FOR_INITIAL_DATA(); }
// A missing setting joins as "null", as the configuration's readers always did.
std::string part(const char* key) {
    rt::Value v = Settings::getSetting(key);
    return v.isNil() ? std::string("null") : v.toString();
}
// Joins the pieces without separators, so the settings must bring their own slashes. With PROTO
// "p:", a host "h" and no path the result is "p:hnull".
std::string joined(const char* host, const char* path) { return part("PROTO") + part(host) + part(path); }
}  // namespace

std::string Urls::API_SETUP() { return base() + "api.setup.php"; }
std::string Urls::API_GAME() { return base() + "api.game.php"; }
std::string Urls::API_GENERAL() { return base() + "api.general.php"; }
std::string Urls::API_BILLING() { return base() + "api.billing.php"; }
std::string Urls::API_FB() { return base() + "api.fb.php"; }
std::string Urls::API_STATISTIC() { return base() + "api.statistic.php"; }

void Urls::init() {
    if (initialized_) return;
    initialized_ = true;
    HTTP_SERVER = joined("HTTP_SERVER", "HTTP_SERVER_PATH");
    STATIC_SERVER_APP = joined("STATIC_SERVER_APP", "STATIC_SERVER_APP_PATH");
    STATIC_SERVER_ETC = joined("STATIC_SERVER_ETC", "STATIC_SERVER_ETC_PATH");
    STATIC_SERVER_SRC = joined("STATIC_SERVER_SRC", "STATIC_SERVER_SRC_PATH");
    STATIC_SERVER_SRC_ALT = joined("STATIC_SERVER_SRC_ALT", "STATIC_SERVER_SRC_PATH_ALT");
    // The chat address is taken whole, without PROTO, and a missing setting gives an empty string
    // instead of "null".
    rt::Value chat = Settings::getSetting("CHAT_URL");
    CHAT_URL = chat.isNil() ? std::string() : chat.toString();
}

void Urls::reset() {
    initialized_ = false;
    HTTP_SERVER.clear();
    STATIC_SERVER_APP.clear();
    STATIC_SERVER_ETC.clear();
    STATIC_SERVER_SRC.clear();
    STATIC_SERVER_SRC_ALT.clear();
    CHAT_URL.clear();
    BROKER_LEADERBOARD_URL.clear();
}

static const rt::StaticState::Join joinReset{"Urls", &Urls::reset};
