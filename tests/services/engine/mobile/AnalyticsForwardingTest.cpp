/*
 * Checks how the statistics hub passes events on to game analytics, both through the native
 * library and by signed HTTP posts. Settings must be written before createHub(), which decides
 * from them whether forwarding is on; the tests then send through Statistic and read what the
 * desktop library or the test server recorded. Hub, wrapper, settings and native services are
 * static state, so a test with several cases calls fresh() before each one. The last two tests
 * leave the hub out and use the device adapter and the library wrapper directly.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "StatisticFixture.h"
#include "engine/mobile/GADeviceUtilMobile.h"
#include "engine/mobile/GameAnalyticsMobile.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "rt/codec/Md5.h"
#include "rt/platform/Capabilities.h"
#include "rt/platform/DesktopAnalytics.h"
#include "rt/platform/NativeServices.h"

namespace {

constexpr const char* kGameKey = "0123456789abcdef0123456789abcdef";
// Must differ from the game key, because tests search the journal and the posted body for this
// text to prove that it does not leak.
constexpr const char* kSecretKey = "0123456789abcdef0123456789abcdef01234567";

class AnalyticsForwardingTest : public StatisticTest {
protected:
    // The keys go in after the base fixture is ready and before a test creates the hub, so a test
    // can still override one of them in between.
    void SetUp() override {
        StatisticTest::SetUp();
        keys();
    }
    // A fresh hub and library with the keys set (cases of one test).
    void fresh() {
        Statistic::reset();
        GameAnalyticsMobile::reset();
        rt::NativeServices::reset();
        // keys() does not write these two, so a value left by one case would carry over into the
        // next unless it is removed here.
        Settings::map().remove("ADMIN");
        Settings::map().remove("ADS");
        keys();
    }
    void keys() {
        Settings::setSetting("USE_GAME_ANALITICS", true);
        Settings::setSetting("STATISTIC_GA_GAME_ID", kGameKey);
        Settings::setSetting("STATISTIC_GA_SECRET_KEY", kSecretKey);
        Settings::setSetting("IL", "session-7");
        // The external id has two parts: "42" becomes the player's id, and "gst" is the network
        // that stands in as install campaign when the ads text has no second part.
        Settings::USER_AUTH_DATA = rt::Value::object({{"idExternal", "42|gst"}});
    }
    static rt::DesktopAnalytics* library() { return rt::NativeServices::desktopAnalytics(); }
    // Flattens the recorded events to "category" or "category event_id", such as "user" or "design
    // user.ping". A library that was not created gives an empty list, so a test can expect silence
    // without checking the pointer.
    static std::vector<std::string> categories() {
        std::vector<std::string> out;
        if (library())
            for (const auto& e : library()->events())
                out.push_back(e.get("category").toString() +
                              (e.has("event_id") ? " " + e.get("event_id").toString() : std::string()));
        return out;
    }
};

TEST(AnalyticsKeyword, GenderAndAgeIntervalAsTheServiceNamesThem) {
    struct Case {
        int sex, age;
        const char* keyword;
    };
    // Sex 2 gives M and 1 gives F; 0 and 3 give no letter. Age 27 falls into 25-29, and age 0 has
    // an interval of its own, while 250 and -1 lie outside the ranges and add nothing.
    const Case cases[] = {{2, 27, "M25-29"},  {0, 27, "25-29"}, {1, 250, "F"}, {1, 0, "F0-0"},
                          {2, 61, "M61-200"}, {3, 12, "0-12"},  {0, -1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sex) + " " + std::to_string(c.age));
        EXPECT_EQ(Statistic::installKeyword(c.sex, c.age), c.keyword);
    }
}

TEST_F(AnalyticsForwardingTest, TheLibraryStartsWithTheDeploymentsKeysAndThePlayersId) {
    createHub();
    ASSERT_TRUE(Statistic::isSendGAStatistic());
    ASSERT_NE(library(), nullptr);
    EXPECT_TRUE(library()->isInitialized());
    EXPECT_EQ(library()->gameKey(), kGameKey);
    // Only the part before the bar of the external id is passed on.
    EXPECT_EQ(library()->userId(), "42");
    EXPECT_EQ(library()->sessionId(), "session-7");
    // The library's journal must not show the secret key, whichever call wrote the line.
    for (const auto& line : rt::NativeServices::journal()) EXPECT_EQ(line.find(kSecretKey), std::string::npos);
}

TEST_F(AnalyticsForwardingTest, ForwardingStaysOffWhereTheSettingsForbidIt) {
    struct Case {
        const char* name;
        const char* key;
        rt::Value value;
    };
    const Case cases[] = {
        {"administrator", "ADMIN", 1},
        {"switched off", "USE_GAME_ANALITICS", false},
        {"no game key", "STATISTIC_GA_GAME_ID", nullptr},
        {"an empty secret key", "STATISTIC_GA_SECRET_KEY", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes first because it writes the full set of keys; the case then spoils
        // exactly one setting.
        fresh();
        Settings::setSetting(c.key, c.value);
        createHub();
        EXPECT_FALSE(Statistic::isSendGAStatistic());
        // Sending while forwarding is off must not start the library late, which the next two
        // checks confirm.
        Statistic::sendGAEvent("design", "x");
        EXPECT_FALSE(GameAnalyticsMobile::isInitialized());
        EXPECT_TRUE(categories().empty());
    }
}

TEST_F(AnalyticsForwardingTest, ALaterConfigurationBelowTheAdminLimitSwitchesItOn) {
    Settings::setSetting("ADMIN", 1);
    createHub();
    EXPECT_FALSE(Statistic::isSendGAStatistic());
    Settings::setSetting("ADMIN", 0);
    // The hub is not created again: this call reads the settings anew, so forwarding can come on
    // in a running session.
    Statistic::checkGASettings();
    EXPECT_TRUE(Statistic::isSendGAStatistic());
}

TEST_F(AnalyticsForwardingTest, TheNewUserEventGoesOncePerRunWithTheInitialRecordAndInstallData) {
    rt::NativeServices::desktopDevice();  // the device id the wrappers read
    player.sex = 2;
    player.age = "27";
    player.birthday = "1999-03-04";
    player.registration = true;
    friends = {11, 2};
    // Three parts, read in order as campaign, ad and ad group.
    Settings::setSetting("ADS", "summer|banner_a|group_3");
    createHub();
    Statistic::sendUserInitialData();
    // Clearing the flag lets the hub send its initial data again. The library must still see one
    // user event, so that event needs a guard of its own.
    Statistic::setInitialDataSended(false);
    Statistic::sendUserInitialData();  // a second session of the run
    ASSERT_EQ(categories(), std::vector<std::string>{"user"});
    rt::Value user = library()->events()[0];
    EXPECT_EQ(user.get("gender").toString(), "M");
    EXPECT_EQ(user.get("birth_year").toNumber(), 1999);
    // The first of the two friend numbers is the one reported.
    EXPECT_EQ(user.get("friend_count").toNumber(), 11);
    EXPECT_EQ(user.get("install_campaign").toString(), "summer");
    EXPECT_EQ(user.get("install_ad").toString(), "banner_a");
    EXPECT_EQ(user.get("install_adgroup").toString(), "group_3");
    EXPECT_EQ(user.get("install_keyword").toString(), "M25-29");
    EXPECT_EQ(user.get("platform").toString(), "Android");  // from the device adapter
    // rfind() with position 0 tests for a prefix, so the version after "Android " may be anything.
    EXPECT_EQ(user.get("os_major").toString().rfind("Android ", 0), 0u);
    EXPECT_EQ(library()->initialUserRecords(), 1);
}

TEST_F(AnalyticsForwardingTest, InstallDataOnlyForANewPlayerAndTheNetworkForASingleAdsPart) {
    struct Case {
        const char* name;
        bool registration;
        const char* ads;
        const char* birthday;
        const char* campaign;
        const char* ad;
        double birthYear;
    };
    // A lone part is the ad, and the campaign is then the network "gst" from the external id.
    // "camp|" counts as one part as well. Without a registration the ads text is ignored, and a
    // missing birthday gives year 0.
    const Case cases[] = {
        {"one part", true, "banner_b", "", "gst", "banner_b", 0},
        {"an empty second part", true, "camp|", "1980-01-01", "gst", "camp", 1980},
        {"not a new player", false, "summer|banner_a", "", "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        player.registration = c.registration;
        player.birthday = c.birthday;
        Settings::setSetting("ADS", c.ads);
        createHub();
        Statistic::sendUserInitialData();
        // The user event goes out for an existing player too; only its install fields stay empty.
        ASSERT_EQ(categories().size(), 1u);
        rt::Value user = library()->events()[0];
        EXPECT_EQ(user.get("install_campaign").toString(), c.campaign);
        EXPECT_EQ(user.get("install_ad").toString(), c.ad);
        EXPECT_EQ(user.get("birth_year").toNumber(), c.birthYear);
    }
}

TEST_F(AnalyticsForwardingTest, EachPingAlsoSendsADesignEvent) {
    createHub();
    Statistic::sendUserInitialData();
    // Two ping intervals on the virtual clock give two design events after the user event.
    run.advance(2 * Statistic::PING_MS);
    EXPECT_EQ(categories(), (std::vector<std::string>{"user", "design user.ping", "design user.ping"}));
    Statistic::sendGAEvent("business", "pack", 4.99);
    // Money is sent in hundredths: 4.99 becomes 499.
    EXPECT_EQ(library()->events().back().get("amount").toNumber(), 499);
    EXPECT_EQ(library()->events().back().get("currency").toString(), "USD");
    // An unknown category is dropped, so the total stays at four: the user event, two pings and
    // the business event.
    Statistic::sendGAEvent("other", "x");
    EXPECT_EQ(library()->events().size(), 4u);
}

TEST_F(AnalyticsForwardingTest, TheDirectPathPostsTheMappedVariablesSignedWithTheSecretKey) {
    std::string path = std::string("/1/") + kGameKey + "/design";
    server.on(path, [](const httplib::Request&) { return testserver::Reply{200, "{}"}; });
    Settings::setSetting("STATISTIC_GA_SERVER_API", server.baseUrl() + "/1");
    // The mapping arrives as Base64 over JSON, keyed by the statistic's name. Each customData
    // entry names a target field and the key to read from the statistic, and ends up as a plain
    // field of the body.
    Settings::setSetting("GA_SETTINGS", StringUtils::B64Encode(
                                            R"({"user.level": {"category": "design", "variables": {"event_id": "lvl",)"
                                            R"( "customData": [{"gaName": "amount", "statData": "bet"},)"
                                            R"( {"gaName": "area", "statData": "lobby"}]}}})"));
    createHub();
    Statistic::sendGAStatistic(rt::Value::object({{"bet", 2.5}}), "user.level");
    // A name without a mapping posts nothing, so the hit count below stays at one.
    Statistic::sendGAStatistic(rt::Value::object(), "no.mapping");
    ASSERT_TRUE(pumpUntil(run, [&] { return server.hits(path) == 1; }));
    auto got = server.received(path)[0];
    rt::Value body = JsonUtil::decode(got.body);
    // The bet of 2.5 is sent in hundredths, like the amounts given to the library.
    EXPECT_EQ(body.get("amount").toNumber(), 250);
    EXPECT_EQ(body.get("area").toString(), "lobby");  // no such key: the text itself
    EXPECT_FALSE(body.has("customData"));
    EXPECT_EQ(body.get("user_id").toString(), "g7");
    EXPECT_EQ(body.get("facebook_id").toString(), "42");
    // The signature is the MD5 of the body text followed by the secret key. It covers the exact
    // bytes sent, so encoding the JSON again after signing would break it.
    EXPECT_EQ(got.header("Authorization"), rt::md5::hex(got.body + kSecretKey));
    EXPECT_EQ(got.body.find(kSecretKey), std::string::npos);
    EXPECT_FALSE(got.hasParam("udid"));  // no query suffix
}

TEST(GADeviceUtilMobile, TheInitialRecordOfAnIosDeviceSplitsTheOsText) {
    rt::StaticState::resetAll();
    resetCoreState();
    // One text carries platform, version and model: the words before the version are the platform,
    // "9" is cut at the first dot, and "iPhone7" at the comma. It is set before the adapter is
    // built.
    rt::Capabilities::info().os = "iPhone OS 9.0.2 iPhone7,2";
    rt::Capabilities::info().manufacturer = "iOS";
    GADeviceUtilMobile device(true);
    rt::Value o = device.createInitialUserObject("u", "s", "1.0", "sdk");
    EXPECT_FALSE(o.has("ios_id"));  // the hub always passes the flag
    EXPECT_EQ(o.get("platform").toString(), "iPhone OS");
    EXPECT_EQ(o.get("device").toString(), "iPhone7");
    EXPECT_EQ(o.get("os_major").toString(), "9");
    EXPECT_EQ(o.get("os_minor").toString(), "9.0.2");
    EXPECT_TRUE(device.isMobileDevice());
    // The capabilities are global, so later tests would otherwise run as an iOS device.
    resetCoreState();
}

TEST(GameAnalyticsMobile, TheLibraryRefusesEmptyKeysAndForwardsNothingThen) {
    rt::StaticState::resetAll();
    resetCoreState();
    Debug::setEcho(false);
    // The secret key comes first and the game key second. The missing session id is allowed, so
    // the empty game key is what makes this fail.
    EXPECT_FALSE(GameAnalyticsMobile::init(kSecretKey, "", "1.0", std::nullopt, std::string("u")));
    EXPECT_FALSE(GameAnalyticsMobile::isInitialized());
    // An event before a successful start is dropped, not kept for later.
    GameAnalyticsMobile::newDesignEvent("x", 1);
    EXPECT_TRUE(rt::NativeServices::desktopAnalytics()->events().empty());
    // A user id that is given but empty is refused, while leaving it out, as in the next call, is
    // accepted.
    EXPECT_FALSE(GameAnalyticsMobile::init(kSecretKey, kGameKey, "1.0", std::nullopt, std::string("")));
    ASSERT_TRUE(GameAnalyticsMobile::init(kSecretKey, kGameKey, "1.0"));
    EXPECT_FALSE(GameAnalyticsMobile::getSessionId().empty());  // a random one
    rt::StaticState::resetAll();
    resetCoreState();
}

}  // namespace
