/*
 * Checks how SettingsMobile combines the built-in mobile table, the developer table and a
 * deployment file. A test usually writes the deployment JSON, then installs an app descriptor
 * whose name selects the mode, and finally reads values through the static accessors. The
 * deployment has to come before the install, because the tables handed over there already draw on
 * it. All of these settings are global, so tests that try several cases reset the core state
 * between them and write the deployment again.
 */
#include <gtest/gtest.h>

#include "model/generated/MobileSettingsData.h"
#include "rt/core/Json.h"
#include "support/CoreState.h"
#include "support/TempDir.h"

namespace {

// Parentheses matter here: they ask for 178 copies of the letter, whereas braces would build a
// string of two characters. The tests compare the whole text, so a shortened token would fail.
const std::string kToken(178, 'T');

// GoogleTest builds a new fixture object for each test, so every test has its own directory member
// for its deployment file.
class SettingsMobileTest : public ::testing::Test {
protected:
    // Only names the file; nothing is written yet, so a test that never calls deployment() runs
    // with none. The path is set after the reset so that the reset cannot undo it.
    void SetUp() override {
        resetCoreState();
        DeploymentSettings::setPath(dir.file("deployment.json"));
    }
    void TearDown() override { resetCoreState(); }
    // Writes the file before setting the path, so any read that follows finds the new content.
    // Some tests call this twice and rely on the second file replacing the first.
    void deployment(const std::string& json) {
        rt::Storage::writeFileAtomic(dir.file("deployment.json"), json);
        DeploymentSettings::setPath(dir.file("deployment.json"));
    }
    // The descriptor has to be set first, because initSettings merges the developer table only in
    // local mode and the mode follows from the app name: "Slots [LOCAL]" is local, while plain
    // "Slots" reads the PRODUCTION row.
    void install(const std::string& appName) {
        MobileUtils::setDescriptor({"air.test.slots", appName, "landscape"});
        SettingsMobile::initSettings(MobileSettingsData::mobileSettings(), MobileSettingsData::developerSettings());
    }
    TempDir dir;
};

TEST_F(SettingsMobileTest, DeveloperSettingsOnlyInLocalMode) {
    deployment(R"({"STANDALONE_FB_ACCESS_TOKEN": ")" + kToken + R"(", "USE_STANDALONE_FB_ACCESS_TOKEN": true})");
    std::string release = MobileSettingsData::mobileSettings()["android"]["LOCAL"]["INITIAL_SERVER_RELEASE"].asString();
    std::string developer =
        MobileSettingsData::developerSettings()["android"]["LOCAL"]["INITIAL_SERVER_RELEASE"].asString();
    // If both tables held the same address, the checks below could not tell which one had won, so
    // the test stops here.
    ASSERT_NE(release, developer);

    install("Slots [LOCAL]");
    EXPECT_EQ(SettingsMobile::INITIAL_SERVER_RELEASE(), developer);
    EXPECT_EQ(SettingsMobile::STANDALONE_FB_ACCESS_TOKEN(), kToken);
    // The merge replaces single keys and not the whole row: this one still reads as in the mobile
    // table.
    EXPECT_EQ(SettingsMobile::MARKET_URL(),
              MobileSettingsData::mobileSettings()["android"]["LOCAL"]["MARKET_URL"].asString());

    for (const char* name : {"Slots [DEV]", "Slots"}) {
        // The reset returns to a fresh state for each name, so the deployment is written again
        // before the install.
        resetCoreState();
        deployment(R"({"STANDALONE_FB_ACCESS_TOKEN": ")" + kToken + R"(", "USE_STANDALONE_FB_ACCESS_TOKEN": true})");
        install(name);
        std::string mode = SettingsMobile::MODE();
        EXPECT_EQ(SettingsMobile::INITIAL_SERVER_RELEASE(),
                  MobileSettingsData::mobileSettings()["android"][mode]["INITIAL_SERVER_RELEASE"].asString())
            << name;
        // The token stays empty outside local mode even though the deployment supplies it and
        // switches it on.
        EXPECT_EQ(SettingsMobile::STANDALONE_FB_ACCESS_TOKEN(), "") << name;
    }
}

TEST_F(SettingsMobileTest, ADeploymentsSetupServerServesEveryModeAndBothAddresses) {
    for (const char* name : {"Slots [LOCAL]", "Slots [DEV]", "Slots"}) {
        resetCoreState();
        deployment(R"({"SETUP_SERVER": "http://127.0.0.1:4321/"})");
        install(name);
        EXPECT_EQ(SettingsMobile::INITIAL_SERVER_RELEASE(), "http://127.0.0.1:4321/") << name;
        EXPECT_EQ(SettingsMobile::INITIAL_SERVER_BETA(), "http://127.0.0.1:4321/") << name;
    }
    // An empty or non-text value leaves the build's own.
    for (const char* json : {R"({"SETUP_SERVER": ""})", R"({"SETUP_SERVER": 7})"}) {
        resetCoreState();
        deployment(json);
        install("Slots");
        EXPECT_EQ(SettingsMobile::INITIAL_SERVER_RELEASE(), "https://setup.tandrimo.example/") << json;
    }
}

TEST_F(SettingsMobileTest, ADeploymentsSetupServerEndsInOneSlashAndAnUnusableOneIsRefusedByName) {
    // Accepted addresses end in exactly one slash, so three slashes shrink to one and a missing
    // one is added, while a path such as /slots is kept. The scheme matches in either case and
    // keeps its spelling. Refused are a missing or different scheme, an empty host, ports 0, 99999
    // and 80x, a query, a space and a user part.
    struct Case {
        const char* given;
        const char* used;  // "" for the build's own
    } cases[] = {
        {"http://127.0.0.1:4321", "http://127.0.0.1:4321/"},
        {"http://127.0.0.1:4321/", "http://127.0.0.1:4321/"},
        {"http://127.0.0.1:4321///", "http://127.0.0.1:4321/"},
        {"https://setup.example/slots", "https://setup.example/slots/"},
        {"HTTP://[::1]:8080", "HTTP://[::1]:8080/"},
        {"127.0.0.1:4321", ""},
        {"ftp://127.0.0.1/", ""},
        {"http://", ""},
        {"http://:8080/", ""},
        {"http://127.0.0.1:0/", ""},
        {"http://127.0.0.1:99999/", ""},
        {"http://127.0.0.1:80x/", ""},
        {"http://127.0.0.1/?a=1", ""},
        {"http://set up.example/", ""},
        {"http://user@setup.example/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        resetCoreState();
        deployment(std::string(R"({"SETUP_SERVER": ")") + c.given + R"("})");
        install("Slots");
        // An empty expectation means the address was refused. Release and beta then fall back to
        // two different built-in addresses, although a usable value replaces both.
        EXPECT_EQ(SettingsMobile::INITIAL_SERVER_RELEASE(), *c.used ? c.used : "https://setup.tandrimo.example/");
        EXPECT_EQ(SettingsMobile::INITIAL_SERVER_BETA(), *c.used ? c.used : "https://beta-setup.tandrimo.example/");
        const std::string log = Debug::getAllLog();
        size_t told = 0;
        // Counts how often the setting is named in the log. A refusal must be reported once, not
        // once per address read, and a usable value not at all. This works only if the reset also
        // removes the messages of earlier cases.
        for (size_t at = log.find("SETUP_SERVER"); at != std::string::npos; at = log.find("SETUP_SERVER", at + 1))
            ++told;
        EXPECT_EQ(told, *c.used ? 0u : 1u) << log;
    }
    // A value that is no text at all is refused too.
    resetCoreState();
    deployment(R"({"SETUP_SERVER": 7})");
    install("Slots");
    EXPECT_NE(Debug::getAllLog().find("the setting SETUP_SERVER 7 is no http:// or https:// address"),
              std::string::npos);
}

TEST_F(SettingsMobileTest, NoMergeWhileCreatingInitialData) {
    // Has to be set before the install, since that is when the merge happens; afterwards the
    // developer values would already be in the table.
    Settings::INITIAL_DATA_CREATION_MODE = true;
    install("Slots [LOCAL]");
    EXPECT_EQ(SettingsMobile::INITIAL_SERVER_RELEASE(),
              MobileSettingsData::mobileSettings()["android"]["LOCAL"]["INITIAL_SERVER_RELEASE"].asString());
}

// The token needs two entries, its text and the switch. With the text alone the accessor gives an
// empty string, even in local mode.
TEST_F(SettingsMobileTest, TheBuiltInTokenAnswersNothingUnlessSwitchedOn) {
    deployment(R"({"STANDALONE_FB_ACCESS_TOKEN": ")" + kToken + R"("})");
    install("Slots [LOCAL]");
    EXPECT_EQ(SettingsMobile::STANDALONE_FB_ACCESS_TOKEN(), "");
    // without a deployment file there is no token at all
    resetCoreState();
    DeploymentSettings::setPath(dir.file("absent.json"));
    // Without a file the key is absent from the developer table itself, not present with an empty
    // value.
    EXPECT_FALSE(MobileSettingsData::developerSettings()["android"]["LOCAL"].has("STANDALONE_FB_ACCESS_TOKEN"));
}

TEST_F(SettingsMobileTest, VendorRows) {
    deployment(R"({"FLURRY_API_KEY_ANDROID": "FA", "FLURRY_API_KEY_IOS": "FI", "FLURRY_API_KEY_AMAZON": "FZ"})");
    install("Slots");
    // Set after the install on purpose: MARKET_URL below still follows it, so the vendor row is
    // chosen at each read and not fixed by initSettings.
    CapabilitiesFW::CUSTOM_VENDOR = "amazon";
    // the usage-analytics keys are the android and ios rows' whatever the vendor
    EXPECT_EQ(SettingsMobile::FLURRY_API_KEY_ANDOID(), "FA");
    EXPECT_EQ(SettingsMobile::FLURRY_API_KEY_IOS(), "FI");
    EXPECT_EQ(SettingsMobile::MARKET_URL(),
              MobileSettingsData::mobileSettings()["amazon"]["PRODUCTION"]["MARKET_URL"].asString());
    Settings::MOBILE = false;  // the web build has no row
    EXPECT_EQ(SettingsMobile::MARKET_URL(), "");
    EXPECT_EQ(SettingsMobile::APP_ID_MOBILE(), "");
    // Does not depend on a vendor row, so it still has a value where the two reads above are
    // empty.
    EXPECT_FALSE(SettingsMobile::ADMOB_PUBLISHER_ID().empty());
}

TEST_F(SettingsMobileTest, ServiceKeysComeOnlyFromTheDeployment) {
    install("Slots");
    EXPECT_EQ(SettingsMobile::APPSFLYER_DEVELOPER_KEY(), "");
    EXPECT_EQ(SettingsMobile::FLURRY_API_KEY_ANDOID(), "");
    EXPECT_EQ(SettingsMobile::FLURRY_API_KEY_IOS(), "");
    // There is no reset in between: the second install has to pick up the new file. The iOS key is
    // not in it and stays an empty string.
    deployment(R"({"APPSFLYER_DEVELOPER_KEY": "dev-key", "FLURRY_API_KEY_ANDROID": "FA"})");
    install("Slots");
    EXPECT_EQ(SettingsMobile::APPSFLYER_DEVELOPER_KEY(), "dev-key");
    EXPECT_EQ(SettingsMobile::FLURRY_API_KEY_ANDOID(), "FA");
    EXPECT_EQ(SettingsMobile::FLURRY_API_KEY_IOS(), "");
}

TEST_F(SettingsMobileTest, MergeGoesIntoNestedRecords) {
    // Set directly instead of through install(), which would pass the built-in tables. The [LOCAL]
    // tag is needed, or nothing would be merged.
    MobileUtils::setDescriptor({"air.x", "X [LOCAL]", "any"});
    rt::Value mobile =
        rt::Value::object({{"ios", rt::Value::object({{"LOCAL", rt::Value::object({{"A", "1"}, {"B", "2"}})}})}});
    rt::Value developer =
        rt::Value::object({{"ios", rt::Value::object({{"LOCAL", rt::Value::object({{"B", "3"}, {"C", 4}})}})},
                           {"web", rt::Value::object({{"LOCAL", rt::Value::object({{"A", "9"}})}})}});
    SettingsMobile::initSettings(mobile, developer);
    // A is kept, B is overwritten with "3", C is added and stays a number, and the web branch,
    // absent from the first table, is taken over whole.
    EXPECT_EQ(rt::json::stringify(SettingsMobile::table()),
              R"({"ios":{"LOCAL":{"A":"1","B":"3","C":4}},"web":{"LOCAL":{"A":"9"}}})");
}

TEST_F(SettingsMobileTest, DeploymentStatisticKeys) {
    deployment(
        R"({"STATISTIC_SERVER": "https://stat.example", "STATISTIC_SALT": "s4lt", "STATISTIC_GA_SECRET_KEY": "k3y"})");
    rt::Value keys = DeploymentSettings::statisticKeys();
    EXPECT_EQ(keys["STATISTIC_SERVER_API"].asString(), "https://stat.example/stat_slot_orlimeth_gp/qveue.php");
    EXPECT_EQ(keys["STATISTIC_CID"].asString(), "orlimeth_gp");
    EXPECT_EQ(keys["STATISTIC_SALT"].asString(), "s4lt");
    EXPECT_TRUE(keys["STATISTIC_GA_GAME_ID"].isNull());

    // The text ends before a value. The salt read from the previous file must not survive, so the
    // lookup gives null instead of s4lt.
    deployment("{\"STATISTIC_SALT\": ");  // broken: logged, every value null
    EXPECT_TRUE(DeploymentSettings::get("STATISTIC_SALT").isNull());
    EXPECT_NE(Debug::getAllLog().find("DeploymentSettings::load"), std::string::npos);
}

}  // namespace
