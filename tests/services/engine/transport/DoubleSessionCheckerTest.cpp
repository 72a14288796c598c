/*
 * Runs checkers against each other over local channels, where the channel name decides who
 * competes with whom. A checker that finds its channel taken calls the holder to block itself,
 * then tries again after RETRY_MS until it gets the channel or runs out of attempts. Calls between
 * instances arrive when the test pumps the runtime and retries run when it advances the virtual
 * clock, so each step can be checked separately. Settings, listeners and the block switch are
 * shared static state, which is why the fixture resets the core around each test.
 */
#include <gtest/gtest.h>

#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/transport/DoubleSessionChecker.h"
#include "engine/transport/Http.h"
#include "rt/ipc/LocalChannel.h"
#include "support/CoreState.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"

namespace {

class DoubleSessionCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCoreState();
        Debug::setEcho(false);
        dir.useAsStorageRoot();
        Settings::setSetting("PNAME", "tandrimo");
        Settings::setSetting("UDID", "device-1");
        // The lambda holds this, so the listener must not be called once the fixture is gone.
        EventDispatcherFW::addEventListener(FwEventType::FRAMEWORK_DOUBLE_WINDOW,
                                            [this](const FwEvent&) { ++blocked; });
    }
    void TearDown() override { resetCoreState(); }
    // Attach before check(): with a free channel COMPLETE fires inside that call, and a later
    // listener would miss it. The counter is held by reference and must outlive the checker's
    // events.
    static void onComplete(DoubleSessionChecker& c, int& count) {
        c.addEventListener(rt::Event::COMPLETE, [&count](rt::Event&) { ++count; });
    }
    TempDir dir;
    rt::Runtime run{testsupport::virtualClock()};
    int blocked = 0;
};

TEST_F(DoubleSessionCheckerTest, TheLaterInstanceBlocksTheEarlierOneAndTakesTheChannel) {
    DoubleSessionChecker earlier;
    int earlierDone = 0;
    onComplete(earlier, earlierDone);
    earlier.check();
    EXPECT_EQ(earlierDone, 1);  // before check returns
    EXPECT_TRUE(earlier.holdsChannel());
    EXPECT_EQ(earlier.receiverName(), "tandrimodevice-1");

    DoubleSessionChecker later;
    int laterDone = 0;
    onComplete(later, laterDone);
    later.check();
    EXPECT_EQ(laterDone, 0);
    run.pump();  // the block call arrives at the earlier instance
    EXPECT_EQ(blocked, 1);
    EXPECT_TRUE(Http::BLOCK);
    EXPECT_FALSE(earlier.holdsChannel());
    // The earlier instance has already let go, but the later one takes the channel only on its
    // retry. That makes two attempts: one in check() and one here.
    run.advance(DoubleSessionChecker::RETRY_MS);
    EXPECT_EQ(laterDone, 1);
    EXPECT_EQ(later.attempts(), 2);
    EXPECT_TRUE(later.holdsChannel());
    // A second call finds no channel: the switch stays, the event comes again.
    earlier.blockApp();
    EXPECT_EQ(blocked, 2);
}

// The plain channel opened under the checker's own name ignores the block call, so every attempt
// fails. COMPLETE still fires at the end, which means it tells only that checking is over;
// holdsChannel() tells whether the channel was won.
TEST_F(DoubleSessionCheckerTest, GivesUpAfterThirtyAttemptsWhenTheHolderNeverLetsGo) {
    rt::LocalChannel stubborn(run, "tandrimodevice-1");
    ASSERT_EQ(stubborn.open(), rt::LocalChannel::OpenResult::Opened);
    DoubleSessionChecker checker;
    int done = 0;
    onComplete(checker, done);
    checker.check();
    // check() makes attempt 1 and these 29 retries bring the count to 30 with no COMPLETE yet. The
    // next retry is attempt 31, and there the checker gives up.
    for (int i = 0; i < 29; ++i) run.advance(DoubleSessionChecker::RETRY_MS);
    EXPECT_EQ(done, 0);
    run.advance(DoubleSessionChecker::RETRY_MS);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(checker.attempts(), 31);
    EXPECT_FALSE(checker.holdsChannel());
    EXPECT_NE(Debug::getAllLog().find("Can't connect... 30 attempts..."), std::string::npos);
    run.advance(1000);
    EXPECT_EQ(done, 1);
}

TEST_F(DoubleSessionCheckerTest, EachCheckerKeepsItsOwnRetry) {
    rt::LocalChannel stubborn(run, "tandrimodevice-1");
    ASSERT_EQ(stubborn.open(), rt::LocalChannel::OpenResult::Opened);
    DoubleSessionChecker first;
    // Both checkers find the channel taken, so both have a retry waiting. If the second one's
    // destructor cancelled a shared timer, the first would stay at one attempt instead of reaching
    // two.
    first.check();
    {
        DoubleSessionChecker second;
        second.check();
    }  // gone with its retry pending: the first one's retry stays
    run.advance(DoubleSessionChecker::RETRY_MS);
    EXPECT_EQ(first.attempts(), 2);
}

TEST_F(DoubleSessionCheckerTest, OtherDevicesAndProductsNeverBlockEachOther) {
    DoubleSessionChecker one;
    // The name is fixed when a checker is constructed. All three check() calls run after the last
    // setting has changed, so a name read that late would be the same for all and they would
    // collide.
    Settings::setSetting("UDID", "device-2");
    DoubleSessionChecker otherDevice;
    Settings::setSetting("PNAME", "otherproduct");
    DoubleSessionChecker otherProduct;
    int done = 0;
    for (auto* c : {&one, &otherDevice, &otherProduct}) {
        onComplete(*c, done);
        c->check();
    }
    // Delivers any block call still on its way, so that the zero below means none was sent.
    run.pump();
    EXPECT_EQ(done, 3);
    EXPECT_EQ(blocked, 0);
}

}  // namespace
