/*
 * Checks the wrappers for the device id, the advertising id and usage analytics against the
 * desktop versions of the native services. A test first sets how the desktop service shall behave,
 * then calls the wrapper's getInstance(), which does the start-up work, and reads the outcome from
 * the service's counters, the native journal and the debug log. The wrappers and
 * rt::NativeServices are shared singletons, so a test that wants a second start resets both before
 * it asks for the wrapper again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/mobile/AdvertsExtended.h"
#include "engine/mobile/ApplicationExtended.h"
#include "engine/mobile/FlurryExtended.h"
#include "engine/mobile/Statistic.h"
#include "rt/codec/Md5.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/platform/DesktopAdvertising.h"
#include "rt/platform/DesktopDeviceId.h"
#include "rt/platform/DesktopUsageAnalytics.h"
#include "support/MobileFixture.h"
#include "support/ServicesLinks.h"

namespace {

using DeviceIdentityTest = MobileFixture;

// The udid is the MD5 hex text of the native id, so it holds across starts as long as the device
// reports the same id.
TEST_F(DeviceIdentityTest, UdidIsTheDigestOfTheDevicesIdAndStays) {
    auto udid = ApplicationExtended::getInstance().udid();
    ASSERT_TRUE(udid.has_value());
    const auto& native = ApplicationExtended::getInstance().nativeId();
    ASSERT_TRUE(native.has_value());
    EXPECT_EQ(*udid, rt::md5::hex(*native));
    EXPECT_EQ(rt::NativeServices::desktopDevice()->displayMode(), "fullscreen");

    // the same device on the next start gives the same udid
    ApplicationExtended::reset();
    // This also empties the native journal, so the four entries expected below belong to the
    // second start alone.
    rt::NativeServices::reset();
    EXPECT_EQ(ApplicationExtended::getInstance().udid(), udid);
    // Support is asked twice, once before the display mode is set and once before the id is read.
    EXPECT_EQ(journalOf("device"), (std::vector<std::string>{"device.isSupported", "device.setDisplayMode fullscreen",
                                                             "device.isSupported", "device.deviceUniqueId"}));
    ApplicationExtended::getInstance().udid();
    EXPECT_EQ(journalOf("device").size(), 4u);  // computed once
}

// With the device service unsupported, Settings::STANDALONE decides: true gives the fixed text
// "simulator", false gives no udid at all.
TEST_F(DeviceIdentityTest, WithoutTheServiceADesktopDeveloperBuildIsTheSimulator) {
    struct Case {
        bool standalone;
        std::optional<std::string> udid;
    };
    for (const Case& c : {Case{true, "simulator"}, Case{false, std::nullopt}}) {
        SCOPED_TRACE(c.standalone);
        ApplicationExtended::reset();
        rt::NativeServices::reset();
        // Set after the reset and before the wrapper is made, because support is the first thing
        // the wrapper asks for.
        rt::NativeServices::desktopDevice()->setSupported(false);
        Settings::STANDALONE = c.standalone;
        EXPECT_EQ(ApplicationExtended::getInstance().udid(), c.udid);
        // The display mode is left alone too when the service is unsupported.
        EXPECT_EQ(rt::NativeServices::desktopDevice()->displayMode(), "");
    }
}

// A missing id is not remembered as a result. Two reads log two errors, and the third succeeds
// once the device answers.
TEST_F(DeviceIdentityTest, ASilentDeviceIsAnErrorAndAskedAgainOnEveryRead) {
    rt::NativeServices::desktopDevice()->setAnswering(false);
    EXPECT_FALSE(ApplicationExtended::getInstance().udid().has_value());
    EXPECT_FALSE(ApplicationExtended::getInstance().udid().has_value());
    EXPECT_EQ(logged("ApplicationExtended::udid - the device gave no id"), 2u);
    rt::NativeServices::desktopDevice()->setAnswering(true);
    auto udid = ApplicationExtended::getInstance().udid();
    ASSERT_TRUE(udid.has_value());
    // An MD5 digest is 128 bits, which makes 32 hex digits.
    EXPECT_EQ(udid->size(), 32u);
}

using AdvertisingIdTest = MobileFixture;

// The first read happens at start and then one follows each second until an id is there. The id is
// set at 2500 ms, so the read at 3000 ms finds it, and that fourth read is the last.
TEST_F(AdvertisingIdTest, PollFindsTheIdOnTheFirstReadAfterItIsKnown) {
    auto* ads = rt::NativeServices::desktopAdvertising();
    // Creating the wrapper initialises the ad platform and makes the read at 0 ms, so the checks
    // below need no advance of the clock.
    AdvertsExtended& adverts = AdvertsExtended::getInstance();
    EXPECT_EQ(ads->initialisedPlatform(), "admob");
    EXPECT_EQ(ads->publisherId(), SettingsMobile::ADMOB_PUBLISHER_ID());
    EXPECT_EQ(ads->reads(), 1);
    EXPECT_TRUE(adverts.polling());

    run->advance(2500);
    EXPECT_EQ(ads->reads(), 3);  // at 0, 1000 and 2000 ms
    ads->setIdentifier(std::string("ad-id-1"));
    run->advance(500);
    EXPECT_EQ(ads->reads(), 4);
    EXPECT_FALSE(adverts.polling());
    EXPECT_EQ(logged("Advertising ID: ad-id-1"), 1u);
    // Ten more seconds without a read show that the timer has really stopped.
    run->advance(10000);
    EXPECT_EQ(ads->reads(), 4);
    EXPECT_EQ(adverts.idfa(), std::string("ad-id-1"));
    EXPECT_EQ(ads->reads(), 4);  // held
}

// On a desktop the id never becomes known: the poll asks every second for the
// whole run, and what it leaves in the native journal stays what the first
// poll left.
TEST_F(AdvertisingIdTest, APollThatNeverEndsDoesNotGrowTheJournal) {
    auto* ads = rt::NativeServices::desktopAdvertising();
    AdvertsExtended& adverts = AdvertsExtended::getInstance();
    // Reads have happened at 0 and 1000 ms by now, yet the journal holds a single uniqueId line.
    run->advance(1500);
    // A copy, so that the comparison at the end sees any line added in between.
    const std::vector<std::string> journal = rt::NativeServices::journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "advertising.uniqueId advertising"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "advertising.isSupported"), 1);
    const int reads = ads->reads();
    run->advance(60000);
    EXPECT_TRUE(adverts.polling());
    // From 1500 to 61500 ms the ticks fall at 2000, 3000 and so on up to 61000, which makes 60
    // reads.
    EXPECT_EQ(ads->reads(), reads + 60);
    EXPECT_EQ(rt::NativeServices::journal(), journal);
}

// Here the service works but the ad platform does not, so the start makes no read. Each idfa()
// call then asks the service, because an empty answer is not held.
TEST_F(AdvertisingIdTest, WithoutAdmobNoPollButEveryReadAsksAgain) {
    auto* ads = rt::NativeServices::desktopAdvertising();
    ads->setPlatformSupported(false);
    AdvertsExtended& adverts = AdvertsExtended::getInstance();
    EXPECT_EQ(logged("Adverts PLATFORM_ADMOB is unsupported"), 1u);
    EXPECT_FALSE(adverts.polling());
    EXPECT_EQ(ads->reads(), 0);
    EXPECT_EQ(adverts.idfa(), std::string(""));
    EXPECT_EQ(adverts.idfa(), std::string(""));
    EXPECT_EQ(ads->reads(), 2);
    run->advance(5000);
    EXPECT_EQ(ads->reads(), 2);
}

// An empty text means the id is not known yet and keeps the poll going, while nullopt is a final
// answer. The read at start gets it, and idfa() returns it without a second read.
TEST_F(AdvertisingIdTest, ANullAnswerEndsThePollAndIsKept) {
    auto* ads = rt::NativeServices::desktopAdvertising();
    ads->setIdentifier(std::nullopt);
    AdvertsExtended& adverts = AdvertsExtended::getInstance();
    EXPECT_FALSE(adverts.polling());
    EXPECT_FALSE(adverts.idfa().has_value());
    EXPECT_EQ(ads->reads(), 1);
}

// With the whole service unsupported idfa() answers by itself, unlike the case of the missing
// platform, where it still reads.
TEST_F(AdvertisingIdTest, UnsupportedGivesEmptyAndNeverAsks) {
    rt::NativeServices::desktopAdvertising()->setSupported(false);
    EXPECT_EQ(AdvertsExtended::getInstance().idfa(), std::string(""));
    EXPECT_EQ(rt::NativeServices::desktopAdvertising()->reads(), 0);
}

// Adds a stage to the fixture, since sessions are opened and closed by its activation and
// deactivation.
class UsageAnalyticsTest : public MobileFixture {
protected:
    void SetUp() override {
        MobileFixture::SetUp();
        stage = std::make_shared<rt::RuntimeStage>(800, 600);
        testsupport::frameworkLinks();  // the framework's hooks, as the program wires them
        // Comes after the stage is made and the hooks are linked, and before a test creates the
        // wrapper.
        Framework::setStage(stage);
    }
    // The base is torn down while the stage still exists, and only then is this reference to it
    // dropped.
    void TearDown() override {
        MobileFixture::TearDown();
        stage.reset();
    }
    // Looks the service up on each call, so a test that resets NativeServices in a loop reads the
    // current one.
    static rt::DesktopUsageAnalytics& usage() { return *rt::NativeServices::desktopUsageAnalytics(); }
    std::shared_ptr<rt::RuntimeStage> stage;
};

TEST_F(UsageAnalyticsTest, StartsWithKeysUserIdAndASession) {
    // The call is made for its effect: start-up runs inside getInstance().
    FlurryExtended::getInstance();
    EXPECT_EQ(usage().iosKey(), "fl-ios");
    EXPECT_EQ(usage().androidKey(), "fl-android");
    EXPECT_EQ(usage().userId(), *ApplicationExtended::getInstance().udid());
    EXPECT_TRUE(usage().crashReporting());
    EXPECT_FALSE(usage().logEnabled());  // "Test Slots" is a production build
    EXPECT_TRUE(FlurryExtended::sessionStarted());
    EXPECT_EQ(usage().sessionsStarted(), 1);
    // An assertion that stops the test, because the next line indexes into the list.
    ASSERT_EQ(usage().events().size(), 1u);
    EXPECT_EQ(usage().events()[0].first, "FlurryStarted");
}

TEST_F(UsageAnalyticsTest, ItsOwnLogIsOnOutsideProduction) {
    // The title carries the build kind and has to be installed before the wrapper starts, which is
    // when the log switch is set.
    install("Test Slots [DEV]", kKeys);
    FlurryExtended::getInstance();
    EXPECT_TRUE(usage().logEnabled());
}

// A session ends once however often the stage is deactivated, and coming back opens a new one: two
// starts against one end.
TEST_F(UsageAnalyticsTest, SessionsFollowTheForeground) {
    FlurryExtended::getInstance();
    stage->deactivate();
    stage->deactivate();
    EXPECT_EQ(usage().sessionsEnded(), 1);
    EXPECT_FALSE(FlurryExtended::sessionStarted());
    stage->activate();
    EXPECT_EQ(usage().sessionsStarted(), 2);
    EXPECT_TRUE(usage().sessionOpen());
}

// Events reach the service through the dispatcher. The "type" of the data becomes the name, and
// the parameters are null when the sender gave none. Errors go into a list of their own.
TEST_F(UsageAnalyticsTest, BusEventsAndErrorsAreLoggedWithNullWhenMissing) {
    FlurryExtended::getInstance();
    Statistic::flurryEvent("languageChanged", rt::Value::object({{"from", "en"}, {"to", "de"}}));
    EventDispatcherFW::dispatchEventWith(Statistic::FLURRY_LOG_EVENT, rt::Value::object({{"type", "bare"}}));
    EventDispatcherFW::dispatchEventWith(Statistic::FLURRY_LOG_ERROR, rt::Value::object({{"type", "oops"}}));
    // FlurryStarted from the start-up is event 0, so the two sent here are 1 and 2.
    ASSERT_EQ(usage().events().size(), 3u);
    EXPECT_EQ(usage().events()[1].first, "languageChanged");
    EXPECT_EQ(usage().events()[1].second.get("to").toString(), "de");
    EXPECT_EQ(usage().events()[2].first, "bare");
    EXPECT_TRUE(usage().events()[2].second.isNull());
    ASSERT_EQ(usage().errors().size(), 1u);
    EXPECT_EQ(usage().errors()[0].first, "oops");
    EXPECT_TRUE(usage().errors()[0].second.isNull());
}

// Whatever keeps the wrapper from starting, it warns once and afterwards ignores events and stage
// changes alike.
TEST_F(UsageAnalyticsTest, OffWhereItCannotRunEveryEventIsDropped) {
    struct Case {
        const char* name;
        bool standalone, supported;
        const char* deployment;
        const char* warning;
    };
    // The first case shows that the standalone flag wins over a supported service. The last has a
    // working platform but an empty deployment, hence the different warning.
    const Case cases[] = {
        {"desktop developer build", true, true, kKeys, "FlurryExtended is not supported for current platform"},
        {"unsupported", false, false, kKeys, "FlurryExtended is not supported for current platform"},
        {"no keys", false, true, "{}", "no usage-analytics keys in the deployment settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three resets are needed for each case: the wrapper starts anew, the service counters
        // begin at zero and the log holds this case's warning only.
        FlurryExtended::reset();
        rt::NativeServices::reset();
        Debug::reset();
        install("Test Slots", c.deployment);
        Settings::STANDALONE = c.standalone;
        rt::NativeServices::desktopUsageAnalytics()->setSupported(c.supported);
        FlurryExtended::getInstance();
        Statistic::flurryEvent("x", rt::Value::null());
        // A trip to the background and back would open a session if the wrapper listened to the
        // stage.
        stage->deactivate();
        stage->activate();
        EXPECT_EQ(logged(c.warning), 1u);
        EXPECT_TRUE(usage().events().empty());
        EXPECT_EQ(usage().sessionsStarted(), 0);
        EXPECT_FALSE(FlurryExtended::sessionStarted());
    }
}

}  // namespace
