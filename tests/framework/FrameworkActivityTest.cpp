/*
 * Drives the framework's reactions to activation, presses, idle time and uncaught errors, and
 * compares runtime versions. Stage calls stand in for the platform, run.advance moves the clock so
 * that no test waits for real hours, and the effects are read back from the record kept by the
 * links. Uncaught errors are followed into the report queue instead. The version test uses no
 * fixture and cleans up after itself.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/debug/Exception.h"
#include "engine/events/FwEventType.h"
#include "rt/core/UncaughtErrors.h"
#include "rt/platform/Capabilities.h"

namespace {

class FrameworkActivityTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Offline with no gate verdict: reports wait in their queue, the version check answers at once.
        Settings::OFFLINE_BEHAVIOR = true;
        // Comes after the offline flag, so that the start already runs with it.
        start(1280, 720);
        frames(2);
        // Hours pass in these tests: nothing needs drawing.
        FrameworkGpu::fGpu()->stop();
    }
    FrameworkLinks::Record& rec() { return FrameworkLinks::record(); }
};

TEST_F(FrameworkActivityTest, TheBackgroundMutesAndTheReturnRestoresTheVolume) {
    // Neither silent nor full, so restoring the remembered volume can be told apart from setting a
    // fixed one.
    rec().volume = 0.7;
    stage->deactivate();
    EXPECT_FALSE(Framework::appIsActive());
    EXPECT_FALSE(TransportLinks::isAppActive());
    EXPECT_DOUBLE_EQ(rec().volume, 0);
    stage->activate();
    EXPECT_TRUE(Framework::appIsActive());
    EXPECT_TRUE(TransportLinks::isAppActive());
    EXPECT_DOUBLE_EQ(rec().volume, 0.7);
}

TEST_F(FrameworkActivityTest, EveryReturnChecksTheVersionOnceTheAppIsReady) {
    int checks = 0;
    Framework::addEventListener(FwEventType::VERSION_SUITABLE, [&](const FwEvent&) { ++checks; });
    stage->deactivate();
    stage->activate();
    // A full round trip before the ready flag is set raises no event; the two after it raise one
    // each.
    EXPECT_EQ(checks, 0);
    Framework::applicationIsReady = true;
    for (int i = 0; i < 2; ++i) {
        stage->deactivate();
        stage->activate();
    }
    EXPECT_EQ(checks, 2);
}

TEST_F(FrameworkActivityTest, TheFirstPressOfTheRunIsReportedOnce) {
    stage->mouseDown(10, 10, false);
    stage->mouseDown(20, 20, false);
    // The whole lists are compared, so a second entry from the second press would fail here.
    EXPECT_EQ(rec().loadingSteps, std::vector<int>{90});
    EXPECT_EQ(rec().attribution, std::vector<std::string>{"af_first_click"});
}

TEST_F(FrameworkActivityTest, APressOnTheVectorLayerSetsTheFlagFor10Ms) {
    stage->mouseDown(10, 10, true);
    EXPECT_TRUE(Framework::displayListClicked);
    run.advance(9);
    EXPECT_TRUE(Framework::displayListClicked);
    // 9 ms plus 1 ms reaches the 10 ms limit exactly, and the flag is already down at that moment.
    run.advance(1);
    EXPECT_FALSE(Framework::displayListClicked);
    stage->mouseDown(10, 10, false);
    EXPECT_FALSE(Framework::displayListClicked);
}

TEST_F(FrameworkActivityTest, IdleTimersEndTheSessionAndMarkTheFunnelThenAPressStartsItAgain) {
    stage->mouseDown(1, 1, false);
    run.advance(599999);
    EXPECT_TRUE(rec().events.empty());
    // 599999 + 1 = 600000 ms, so the session ends at ten minutes after the press and not a
    // millisecond earlier.
    run.advance(1);
    EXPECT_EQ(rec().events, std::vector<std::string>{"user.endSession"});
    EXPECT_EQ(rec().pingsStopped, 1);
    EXPECT_TRUE(rec().sendingEndSession);
    // Brings the quiet time to 1800001 ms, just past thirty minutes, where the funnel step is
    // recorded.
    run.advance(1200001);
    EXPECT_EQ(rec().funnelSteps, std::vector<int>{250});
    run.advance(3600000);
    EXPECT_EQ(rec().events.size(), 1u);  // once per quiet period
    EXPECT_EQ(rec().funnelSteps.size(), 1u);

    // The session has ended, so this press opens a new one and clears both flags, letting the
    // initial data count as not yet sent.
    stage->mouseDown(1, 1, false);
    EXPECT_EQ(rec().events, (std::vector<std::string>{"user.endSession", "user.session"}));
    EXPECT_FALSE(rec().sendingEndSession);
    EXPECT_FALSE(rec().initialDataSended);
    // A press within the ten minutes only restarts the timers.
    run.advance(500000);
    stage->mouseDown(1, 1, false);
    // 1000000 ms have now passed since the press that reopened the session, but only 500000 since
    // the latest one, so no end is sent. The next 100001 ms make it 600001 and the third event
    // follows.
    run.advance(500000);
    EXPECT_EQ(rec().events.size(), 2u);
    run.advance(100001);
    EXPECT_EQ(rec().events.size(), 3u);
}

TEST_F(FrameworkActivityTest, UncaughtErrorsBecomeReportsUntilAStoppingId) {
    auto queued = [] { return Exception::QUEUE().size(); };
    rt::UncaughtError ignored{rt::UncaughtError::Kind::Error, 1502, "Error #1502", "stack"};
    // An error with this id is dropped without a report.
    rt::UncaughtErrors::report(ignored);
    EXPECT_EQ(queued(), 0u);

    rt::UncaughtError plain{rt::UncaughtError::Kind::Other, 0, "a thrown text", ""};
    rt::UncaughtErrors::report(plain);
    ASSERT_EQ(queued(), 1u);
    EXPECT_EQ(Exception::QUEUE().back().get("type").toString(), "uncaught");
    EXPECT_EQ(Exception::QUEUE().back().get("definition").toString(), "a thrown text");

    // This one has to come last: it is still queued itself, but afterwards the listener is gone
    // and report() returns false even for an error that was accepted before.
    rt::UncaughtError stopping{rt::UncaughtError::Kind::Error, 2006, "Error #2006: index", "Error #2006\n\tat f"};
    rt::UncaughtErrors::report(stopping);
    ASSERT_EQ(queued(), 2u);
    EXPECT_EQ(Exception::QUEUE().back().get("e").toString(), "Error #2006\n\tat f");  // the stack
    EXPECT_FALSE(rt::UncaughtErrors::report(plain));  // nobody listens any more
    EXPECT_EQ(queued(), 2u);
}

TEST(FrameworkRuntimeVersion, ComparesFromTheLeftOverTheShorterList) {
    struct Case {
        const char* version;
        bool atLeast113;
    };
    const Case cases[] = {
        {"AND 32,0,0,100", true},
        {"AND 11,3,300,257", true},
        {"AND 11,2,202,235", false},
        {"AND 10,3,183,90", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        rt::Capabilities::info().version = c.version;
        // The first differing part decides: 32 is above 11, 10 is below it whatever follows, and
        // 11,2 fails on its second part. 11,3,300,257 equals the wanted list over its two parts,
        // which is enough, and the rest is not looked at.
        EXPECT_EQ(Framework::checkRunningVersion({11, 3}), c.atLeast113);
    }
    rt::Capabilities::info().version = "AND 32,0,0,100";
    // The platform prefix and the space after it are cut off before the numbers are returned or
    // split.
    EXPECT_EQ(Framework::getRunningRuntimeVersion(), "32,0,0,100");
    EXPECT_EQ(Framework::getRunningRuntimeVersionParts(), (std::vector<std::string>{"32", "0", "0", "100"}));
    // The capabilities are shared by the whole process, so the replaced version must not stay for
    // later tests.
    rt::Capabilities::reset();
}

}  // namespace
