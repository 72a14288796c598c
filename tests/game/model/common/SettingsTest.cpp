/*
 * Exercises the static settings store: filling it through Settings::init, reading it by key or by
 * typed getter, and the device id, authentication data and decoded extras that follow from the
 * given object. The store is global, so the fixture resets the core state around each test and
 * points storage at a temporary directory. A test then calls init with a small object, sometimes
 * several times, and reads back through hasSetting, getSetting and the getters. Some tests also
 * search the debug log for the message a failed lookup or a failed store leaves behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "engine/setup/SetupApi.h"
#include "engine/setup/SetupApiOfflineBehavior.h"
#include "model/common/ConfigKeys.h"
#include "rt/core/Json.h"
#include "rt/core/Runtime.h"
#include "rt/io/SharedObjectStore.h"
#include "support/CoreState.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCoreState();
        dir.useAsStorageRoot();
        // The application id under android and PRODUCTION is what lets the shared object store
        // open; NoStoreMeansAnEmptyDeviceId takes it away to reach the failing path.
        rt::Value mobile = rt::Value::object(
            {{"android",
              rt::Value::object({{"PRODUCTION", rt::Value::object({{"APP_ID_MOBILE", "air.test.slots"}})}})}});
        SettingsMobile::initSettings(mobile, rt::Value::object());
    }
    void TearDown() override { resetCoreState(); }
    TempDir dir;
};

TEST_F(SettingsTest, NullIsPresentAndMissingIsNot) {
    // A key that holds null counts as present. getSetting returns null in both cases, so
    // hasSetting is the way to tell a null value from a missing key.
    Settings::init(rt::Value::object({{"DEPOSITS_PREFIX", nullptr}, {"ALLOWED_LANGUAGES", nullptr}}));
    EXPECT_TRUE(Settings::hasSetting("DEPOSITS_PREFIX"));
    EXPECT_TRUE(Settings::getSetting("DEPOSITS_PREFIX").isNull());
    EXPECT_FALSE(Settings::hasSetting("PNAME"));
    EXPECT_TRUE(Settings::getSetting("PNAME").isNull());
    EXPECT_EQ(Settings::DEPOSITS_PREFIX(), "");
    // Clearing the log first ties the warning found below to the call with true as its second
    // argument, not to the earlier lookup of the same key.
    Debug::reset();
    Settings::getSetting("PNAME", true);
    EXPECT_NE(Debug::getAllLog().find("[WARNING]"), std::string::npos);
    // The message is matched letter for letter, so a change to its wording in Settings has to be
    // made here too.
    EXPECT_NE(Debug::getAllLog().find("Settings::getSetting - Requsted setting 'PNAME' not found in config!"),
              std::string::npos);
}

TEST_F(SettingsTest, InitFirstLetsTheSetupClientChooseItsBehaviourOnce) {
    SetupApi::reset();
    Settings::initSetupClient = &SetupApi::init;  // as the program's wiring fills it
    // The flag is true for the first init and false for the second, so the cast below tells which
    // of the two calls made the choice.
    Settings::OFFLINE_BEHAVIOR = true;
    Settings::init(rt::Value::object());
    Settings::OFFLINE_BEHAVIOR = false;
    Settings::init(rt::Value::object());  // a later store keeps the first choice
    EXPECT_NE(dynamic_cast<SetupApiOfflineBehavior*>(SetupApi::behavior()), nullptr);
    // SetupApi and the hook are static state; putting both back keeps this test's setup client out
    // of the tests that follow.
    SetupApi::reset();
    Settings::initSetupClient = nullptr;
}

TEST_F(SettingsTest, InitReplacesTheWholeStoreWithTheGivenObject) {
    Settings::setSetting("PNAME", "tandrimo");  // the entry class's early write
    rt::Value identity = rt::Value::object({{"EXTERNAL_ID", "9|gst"}, {"AUTH_KEY", "k9"}, {"UDID", "dev-1"}});
    Settings::init(identity);
    EXPECT_FALSE(Settings::hasSetting("PNAME"));
    Settings::setSetting("MODE", "LOCAL");
    EXPECT_EQ(identity.get("MODE").asString(), "LOCAL");  // the caller's object is the store
    EXPECT_EQ(Settings::UDID(), "dev-1");
    // init builds this from EXTERNAL_ID and AUTH_KEY; comparing the text fixes the key names and
    // their order as well.
    EXPECT_EQ(rt::json::stringify(Settings::USER_AUTH_DATA), R"({"idExternal":"9|gst","authKey":"k9"})");
    // The given object had no such key, yet the getter and the plain lookup both yield an array,
    // so the default ends up in the store itself.
    EXPECT_TRUE(Settings::RUNNING_RUNTIME_VERSION().isArray());
    EXPECT_TRUE(Settings::getSetting("RUNNING_RUNTIME_VERSION").isArray());
}

TEST_F(SettingsTest, ExistingAuthDataIsKept) {
    Settings::USER_AUTH_DATA = rt::Value::object({{"idExternal", "1|fb"}});
    // Authentication data set before init wins over the object's EXTERNAL_ID: 1|fb stays and 2|gst
    // is not used.
    Settings::init(rt::Value::object({{"EXTERNAL_ID", "2|gst"}}));
    EXPECT_EQ(Settings::USER_AUTH_DATA.get("idExternal").asString(), "1|fb");
}

TEST_F(SettingsTest, DeviceIdFromTheSharedObject) {
    // The virtual clock starts at a fixed millisecond count, which makes the time part of the
    // generated id predictable.
    rt::Runtime run(testsupport::virtualClock(1700000000123));
    Settings::init(rt::Value::object({{"EXTERNAL_ID", "5|gst"}, {"UDID", "use_shared_object"}}));
    std::string first = Settings::UDID();
    // The id is EXTERNAL_ID, an underscore, the clock's milliseconds and at least one further
    // digit. The bar is escaped because it means alternation in a regular expression.
    EXPECT_TRUE(std::regex_match(first, std::regex(R"(5\|gst_1700000000123\d+)"))) << first;

    // the next start reads the same id back
    SharedObjectManager::reset();
    Settings::init(rt::Value::object({{"EXTERNAL_ID", "5|gst"}, {"UDID", "use_shared_object"}}));
    EXPECT_EQ(Settings::UDID(), first);

    // Without a UDID in the object no id is made up, but the key is still created and reads as
    // empty text.
    Settings::init(rt::Value::object({{"EXTERNAL_ID", "5|gst"}}));
    EXPECT_EQ(Settings::UDID(), "");
    EXPECT_TRUE(Settings::hasSetting("UDID"));
}

TEST_F(SettingsTest, NoStoreMeansAnEmptyDeviceId) {
    SettingsMobile::reset();  // no application id: the store cannot open
    // The failed store does not stop init: the id reads as empty and the log names the place that
    // failed.
    Settings::init(rt::Value::object({{"UDID", "use_shared_object"}}));
    EXPECT_EQ(Settings::UDID(), "");
    EXPECT_NE(Debug::getAllLog().find("SharedObjectManager::init"), std::string::npos);
}

TEST_F(SettingsTest, AdditionalData) {
    // base64 of {"ads":"camp|ad|grp","run_level":3,"newRoom":"h2"}
    const char* encoded = "eyJhZHMiOiJjYW1wfGFkfGdycCIsInJ1bl9sZXZlbCI6MywibmV3Um9vbSI6ImgyIn0=";
    // The decoded object is read through ADDITIONAL_DATA(), while ads and run_level also surface
    // as the settings ADS and RUN_LEVEL.
    Settings::init(rt::Value::object({{"ADDITIONAL_DATA", encoded}}));
    EXPECT_EQ(Settings::ADDITIONAL_DATA().get("newRoom").asString(), "h2");
    EXPECT_EQ(Settings::ADS(), "camp|ad|grp");
    EXPECT_EQ(Settings::getSetting("RUN_LEVEL").toInt(), 3);

    // The two inputs fail at different stages: the first has characters outside the base64
    // alphabet, the second decodes but is not JSON. Either way the raw text stays stored and
    // neither derived key appears.
    for (const char* bad : {"not base64 at all!", "bm90IGpzb24=" /* "not json" */}) {
        Settings::init(rt::Value::object({{"ADDITIONAL_DATA", bad}}));
        EXPECT_EQ(Settings::getSetting("ADDITIONAL_DATA").asString(), bad);
        EXPECT_FALSE(Settings::hasSetting("ADS"));
        EXPECT_FALSE(Settings::hasSetting("RUN_LEVEL"));
    }
}

TEST_F(SettingsTest, GettersWithTheirOwnRules) {
    Settings::init(rt::Value::object({{"LANGUAGE", ""}, {"APP_WIDTH", "854"}, {"APP_HEIGHT", 640}}));
    EXPECT_EQ(Settings::LANGUAGE(), "en");
    EXPECT_EQ(Settings::LANGUAGE_SUFFIX(), "_en");
    EXPECT_EQ(Settings::APP_WIDTH(), 854);
    Settings::setSetting("APP_WIDTH", 854);
    Settings::setSetting("APP_WIDTH", "854");  // the server's text overwrites the number
    EXPECT_EQ(Settings::APP_WIDTH(), 854);
    EXPECT_EQ(Settings::APP_HEIGHT(), 640);
    Settings::setSetting("LANGUAGE", "de");
    EXPECT_EQ(Settings::LANGUAGE_SUFFIX(), "_de");

    Settings::setSetting("PNAME", "tandrimo");
    EXPECT_EQ(Settings::PNAME_UCFIRST(), "Tandrimo");
    Settings::setSetting("PNAME", "other");
    EXPECT_EQ(Settings::PNAME_UCFIRST(), "Tandrimo");  // built once
}

TEST_F(SettingsTest, MissingKeysByType) {
    Settings::init(rt::Value::object());
    // Walking the key table covers a newly added key without a change here. A missing number reads
    // as 0, a missing boolean as false and a missing text as empty; other kinds are passed over.
    for (const auto& key : ConfigKeys::all()) {
        switch (key.kind) {
            case ConfigKeys::Kind::Number: EXPECT_EQ(Settings::number(key.name), 0) << key.name; break;
            case ConfigKeys::Kind::Boolean: EXPECT_FALSE(Settings::flag(key.name)) << key.name; break;
            case ConfigKeys::Kind::Text: EXPECT_EQ(Settings::text(key.name), "") << key.name; break;
            default: break;
        }
    }
    EXPECT_EQ(Settings::MAX_FEEDS_COUNT_PER_DAY(), 0);  // a finite 0, not the readers' fallback
    // Text that is not a number gives NaN rather than 0, so a caller can tell a bad value from a
    // missing one.
    Settings::setSetting("MAX_FEEDS_COUNT_PER_DAY", "many");
    EXPECT_TRUE(std::isnan(Settings::MAX_FEEDS_COUNT_PER_DAY()));
    // Flags go by truthiness, not by type: null, 0 and empty text are false, while 1 and the text
    // x are true.
    struct Flag {
        rt::Value v;
        bool expect;
    } flags[] = {{nullptr, false}, {0, false}, {"", false}, {true, true}, {1, true}, {"x", true}};
    for (const auto& f : flags) {
        Settings::setSetting("USE_COUNTRIES", f.v);
        EXPECT_EQ(Settings::USE_COUNTRIES(), f.expect) << f.v.dump();
    }
}

TEST_F(SettingsTest, EmbeddedConfigurationThroughTheGetters) {
    // The built-in table is the whole store here, so a failure below means that a value in it or a
    // getter's conversion has changed.
    Settings::init(ConfigKeys::embeddedConfig());
    EXPECT_EQ(Settings::NETWORK(), "gst");
    EXPECT_EQ(Settings::ALLOWED_LANGUAGES(), "en");
    EXPECT_EQ(Settings::PROTO(), "http://");
    EXPECT_EQ(Settings::PNAME(), "tandrimo");
    EXPECT_EQ(Settings::MODE(), Settings::MODE_LOCAL);
    EXPECT_EQ(Settings::APP_WIDTH(), 854);
    EXPECT_EQ(Settings::APP_HEIGHT(), 640);
    EXPECT_EQ(Settings::BROKER_ID(), 1);
    EXPECT_EQ(Settings::ADMIN(), 0);
    EXPECT_EQ(Settings::MAX_FEEDS_COUNT_PER_DAY(), 3);
    EXPECT_EQ(Settings::SERVER_TIME_OFFSET(), 0);
    EXPECT_EQ(Settings::EVENT_CENTER_UPDATE_INTERVAL(), 10000);
    EXPECT_EQ(Settings::VERSION_SRC(), "s001");
    EXPECT_EQ(Settings::VERSION_ETC(), "e001");
    EXPECT_EQ(Settings::DEPOSITS_PREFIX(), "");
    EXPECT_TRUE(Settings::USE_GRAPH_PROXY());
    EXPECT_TRUE(Settings::FEED_WITH_IMAGE());
    EXPECT_TRUE(Settings::USE_COUNTRIES());
    EXPECT_TRUE(Settings::BUY_GIFTS_ENABLED());
    EXPECT_FALSE(Settings::TUTORIAL_ENABLED());
    EXPECT_FALSE(Settings::USE_GAME_ANALITICS());
    EXPECT_FALSE(Settings::SAVE_LOADING_LOGS());
    EXPECT_EQ(Settings::USER_AB_TESTS().size(), 0u);
    EXPECT_EQ(Settings::VERSIONS_INFO().get("allowed").asString(), "999.999.999");
    // secrets are not built in: present and null
    for (const char* key : {"STATISTIC_CID", "STATISTIC_SALT", "STATISTIC_GA_GAME_ID", "STATISTIC_GA_SECRET_KEY"}) {
        EXPECT_TRUE(Settings::hasSetting(key)) << key;
        EXPECT_TRUE(Settings::getSetting(key).isNull()) << key;
    }
}

}  // namespace
