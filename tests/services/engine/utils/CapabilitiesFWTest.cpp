/*
 * Feeds made-up device data into static platform state and checks how CapabilitiesFW and
 * MobileUtils classify it: vendor, screen type, device model, skin, device info text and run mode.
 * Inputs arrive through rt::Capabilities::info(), the Settings flags, the replaceable stageSize
 * hook and a build properties file. As all of this is shared static state, and some results are
 * kept once computed, the tests depend on resets between them and at times between their own
 * cases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/CoreState.h"
#include "support/TempDir.h"

namespace {

class CapabilitiesTest : public ::testing::Test {
protected:
    // The reset runs on both sides of a test: before it against leftovers of earlier tests, after
    // it so that nothing set here reaches other suites.
    void SetUp() override { resetCoreState(); }
    void TearDown() override { resetCoreState(); }
    // Replaces only the two identification texts; screen size and DPI keep what they had.
    static void device(const std::string& manufacturer, const std::string& os) {
        rt::Capabilities::info().manufacturer = manufacturer;
        rt::Capabilities::info().os = os;
    }
};

TEST_F(CapabilitiesTest, ThisBuildPresentsAnAndroidPhone) {
    EXPECT_EQ(CapabilitiesFW::getVendor(), "android");
    EXPECT_TRUE(CapabilitiesFW::isAndroid());
    EXPECT_FALSE(CapabilitiesFW::isStandalone());
    EXPECT_FALSE(CapabilitiesFW::isWEB());
    EXPECT_EQ(Settings::VENDOR(), "android");
}

TEST_F(CapabilitiesTest, VendorDetection) {
    // A custom vendor replaces the detected one, as with "amazon" on an Android device. Both
    // desktop systems report "windows", an unrecognised mobile device falls back to "web", and a
    // build that is not mobile is "web" even with Android texts.
    struct Case {
        const char* what;
        std::string manufacturer, os;
        std::optional<std::string> custom;
        bool mobile;
        const char* vendor;
    } cases[] = {
        {"android", "Android Linux", "Linux 6.1", std::nullopt, true, "android"},
        {"amazon on android", "Android Linux", "Linux 6.1", "amazon", true, "amazon"},
        {"ios", "Adobe iOS", "iPhone OS 9.0 iPhone8,1", std::nullopt, true, "ios"},
        {"windows desktop", "Adobe Windows", "Windows 10", std::nullopt, true, "windows"},
        {"mac desktop", "Adobe Macintosh", "Mac OS 10.15", std::nullopt, true, "windows"},
        {"unknown mobile", "Other", "Plan 9", std::nullopt, true, "web"},
        {"web build", "Android Linux", "Linux 6.1", std::nullopt, false, "web"},
    };
    for (const auto& c : cases) {
        // All four inputs are set in each round, so no row inherits a custom vendor or a mobile
        // flag from the row before.
        device(c.manufacturer, c.os);
        CapabilitiesFW::CUSTOM_VENDOR = c.custom;
        Settings::MOBILE = c.mobile;
        EXPECT_EQ(CapabilitiesFW::getVendor(), c.vendor) << c.what;
    }
    device("Android Linux", "Linux");
    CapabilitiesFW::CUSTOM_VENDOR = "amazon";
    EXPECT_FALSE(CapabilitiesFW::isAndroid());
}

TEST_F(CapabilitiesTest, AndroidScreenTypeByDiagonal) {
    struct Case {
        // The diagonal in inches is the pixel diagonal divided by the DPI: for 1280 by 720 that is
        // about 1468.6 / 320 = 4.59.
        double w, h, dpi;
        const char* type;
    } cases[] = {
        {1280, 720, 320, "screen_type_small"},  // about 4.59 inches
        {2560, 1600, 320, ""},                  // about 9.43 inches
        {1280, 720, 0, ""},                     // no DPI: infinite, not small
    };
    for (const auto& c : cases) {
        // The diagonal is kept after its first computation. Without this reset the later rows
        // would be judged by the first row's screen.
        CapabilitiesFW::reset();
        rt::Capabilities::info().screenResolutionX = c.w;
        rt::Capabilities::info().screenResolutionY = c.h;
        rt::Capabilities::info().screenDPI = c.dpi;
        EXPECT_EQ(CapabilitiesFW::getScreenType(), c.type) << c.w << "x" << c.h << "@" << c.dpi;
    }
    CapabilitiesFW::reset();
    // The last row left a DPI of 0 behind, so the platform values go back to their defaults of
    // 1280 by 720 at 320 as well.
    rt::Capabilities::reset();
    EXPECT_NEAR(CapabilitiesFW::physicalStageDiagonal(), std::sqrt(1280.0 * 1280 + 720 * 720) / 320, 1e-9);
    rt::Capabilities::info().screenDPI = 100;  // kept for the run once computed
    // A fresh computation at 100 DPI would give about 14.69; the unchanged 4.589 shows the kept
    // value.
    EXPECT_NEAR(CapabilitiesFW::physicalStageDiagonal(), 4.589, 1e-3);
}

TEST_F(CapabilitiesTest, StandaloneScreenTypeByWindow) {
    // A standalone build is judged by its window and not by DPI. Until a stage size is known it
    // counts as small.
    Settings::STANDALONE = true;
    device("Adobe Windows", "Windows 10");
    EXPECT_EQ(CapabilitiesFW::getScreenType(), "screen_type_small");  // no stage yet
    // Width alone does not decide: 1138 by 640 is small, while both the narrower 1024 by 768 and
    // the wider last row are not.
    struct Case {
        double w, h;
        const char* type;
    } cases[] = {{1024, 768, ""}, {1138, 640, "screen_type_small"}, {1433.3333333333333, 1000, ""}};
    for (const auto& c : cases) {
        CapabilitiesFW::stageSize = [&] { return std::optional<std::pair<double, double>>({c.w, c.h}); };
        EXPECT_EQ(CapabilitiesFW::getScreenType(), c.type) << c.w << "x" << c.h;
    }
}

TEST_F(CapabilitiesTest, IosModels) {
    // The model is the last word of the system text and is usually cut to its family, so
    // "iPhone8,1" becomes "iPhone". "iPhone7,1" keeps its full name and is not small, and
    // "iPhone2,1" becomes "iPhone2". The last row lacks the "OS" part and gives "unknown".
    struct Case {
        const char* os;
        const char* device;
        const char* screen;
    } cases[] = {
        {"iPhone OS 9.0 iPhone8,1", "iPhone", "screen_type_small"},
        {"iPhone OS 9.0 iPad5,1", "iPad", ""},
        {"iPhone OS 9.0 iPhone7,1", "iPhone7,1", ""},
        {"iPhone OS 4.0 iPhone2,1", "iPhone2", "screen_type_small"},
        {"iPhone OS 9.0 iPod5,1", "iPod", "screen_type_small"},
        {"iPhone 9.0 iPhone8,1", "unknown", ""},
    };
    for (const auto& c : cases) {
        device("Adobe iOS", c.os);
        EXPECT_EQ(CapabilitiesFW::getDevice(), c.device) << c.os;
        EXPECT_EQ(CapabilitiesFW::getScreenType(), c.screen) << c.os;
    }
    device("Adobe iOS", "iPhone OS 9.0 iPad1,1");
    EXPECT_TRUE(CapabilitiesFW::isSlowDevice());
}

TEST_F(CapabilitiesTest, ScreenRatioSkins) {
    EXPECT_EQ(CapabilitiesFW::getScreenRatio(), "Touch169");  // no stage
    // With the width fixed at 1000, the heights give ratios of about 1.33, 1.6, 1.67 and 1.78, one
    // for each skin.
    struct Case {
        double h;
        const char* skin;
    } cases[] = {{750, "Touch32"}, {625, "Touch1610"}, {600, "Touch169Clipped"}, {562.5, "Touch169"}};
    for (const auto& c : cases) {
        CapabilitiesFW::stageSize = [&] { return std::optional<std::pair<double, double>>({1000, c.h}); };
        EXPECT_EQ(CapabilitiesFW::getScreenRatio(), c.skin) << c.h;
    }
}

TEST_F(CapabilitiesTest, DeviceInfoFromBuildProperties) {
    TempDir dir;
    // The lines cover the parser's edge cases: a comment, an empty value, a carriage return before
    // the line end, and a value containing a hash sign.
    rt::Storage::writeFileAtomic(dir.file("build.prop"), std::string("# comment\n"
                                                                     "ro.product.model=\n"
                                                                     "ro.product.brand=samsung\r\n"
                                                                     "ro.build.version.release=13\n"
                                                                     "ro.product.name=a#b\n"
                                                                     "net.bt.name=Android\n"));
    rt::BuildProperties::setPath(dir.file("build.prop"));
    int loaded = 0;
    CapabilitiesFW::onDeviceInfoLoaded = [&] { ++loaded; };
    CapabilitiesFW::prepareDeviceInfo();
    EXPECT_EQ(loaded, 1);
    // An empty value shows as "nd" and an absent key as "null". The brand has lost its carriage
    // return, and the name with the hash sign is treated as absent.
    EXPECT_EQ(CapabilitiesFW::deviceInfoString(),
              "os:Android|osv:13|osb:null|sdkv:null|sdkd:null|model:nd|brand:samsung|name:null|v:null|board:null|"
              "cpu:null|manu:null|openglv:null|lcd:null|dalvik:null|");
    EXPECT_EQ(CapabilitiesFW::deviceInfoObject().get("brand").asString(), "samsung");
    // The object leaves out an absent key, where the text form prints "null".
    EXPECT_FALSE(CapabilitiesFW::deviceInfoObject().has("name"));

    // A missing file clears the earlier values: os reads "null" again and not "Android".
    rt::BuildProperties::setPath(dir.file("absent.prop"));
    CapabilitiesFW::prepareDeviceInfo();
    EXPECT_EQ(loaded, 2);  // still announced
    EXPECT_EQ(CapabilitiesFW::deviceInfoString().substr(0, 18), "os:null|osv:null|o");

    // On iOS the text is the system text in lower case, with no key and value pairs.
    device("Adobe iOS", "iPhone OS 9.0 iPhone8,1");
    CapabilitiesFW::prepareDeviceInfo();
    EXPECT_EQ(CapabilitiesFW::deviceInfoString(), "iphone os 9.0 iphone8,1");
}

TEST_F(CapabilitiesTest, CapabilitiesStringHasEveryPairInOrder) {
    std::string text = CapabilitiesFW::capabilitiesString();
    // Counting starts at one because n pairs are joined by n - 1 bars.
    size_t pairs = 1;
    for (char c : text) pairs += c == '|';
    EXPECT_EQ(pairs, 34u);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("avHardwareDisable:false|", 0), 0u);
    // The bars on both sides make sure that a whole pair is matched and not the tail of a longer
    // key.
    EXPECT_NE(text.find("|os:" + rt::Capabilities::info().os + "|"), std::string::npos);
    EXPECT_NE(text.find("|screenDPI:320|screenResolutionX:1280|screenResolutionY:720|"), std::string::npos);
}

TEST_F(CapabilitiesTest, DescriptorModeFromTheApplicationName) {
    // The mode comes from a tag in the name. "[DEV]" wins over "[LOCAL]" when both occur, the tag
    // is case-sensitive, and a name without a known tag means production.
    struct Case {
        const char* name;
        const char* mode;
    } cases[] = {{"Slots [DEV]", "DEVELOP"},
                 {"Slots [LOCAL]", "LOCAL"},
                 {"Slots [LOCAL][DEV]", "DEVELOP"},
                 {"Slots", "PRODUCTION"},
                 {"Slots [dev]", "PRODUCTION"}};
    for (const auto& c : cases) {
        MobileUtils::setDescriptor({"air.x", c.name, "landscape"});
        EXPECT_EQ(MobileUtils::getInstance().MODE(), c.mode) << c.name;
        EXPECT_EQ(SettingsMobile::MODE(), c.mode) << c.name;
    }
}

}  // namespace
