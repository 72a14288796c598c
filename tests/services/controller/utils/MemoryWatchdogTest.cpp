/*
 * Runs the memory watchdog on a virtual clock with a made-up memory reading, and checks when it
 * cleans, clears the request log and calls back. A test sets the reading, builds a watchdog and
 * moves the clock, which makes the polls happen. Cleans are counted from the debug log, where
 * their line appears one frame later, hence the extra 20 ms in many steps. Static state is reset
 * around each test because the watchdog registers itself as a shared instance. The last test
 * covers a weak reference that carries a value beside its object.
 */
#include <gtest/gtest.h>

#include "controller/utils/CacheColtroller.h"
#include "controller/utils/WeakReference.h"
#include "engine/debug/Debug.h"
#include "engine/transport/Http.h"
#include "engine/transport/HttpLogger.h"
#include "rt/core/StaticState.h"
#include "rt/platform/Memory.h"
#include "support/CoreState.h"
#include "support/NetWait.h"
#include "support/VirtualRuntime.h"
#include "testserver/TestServer.h"

namespace {

constexpr double MiB = 1048576;

class MemoryWatchdogTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCoreState();
        rt::StaticState::resetAll();
        // The reader looks at the field at each call, so a test can change the reading while a
        // watchdog is running.
        rt::Memory::setReader([this] { return static_cast<uint64_t>(memory); });
    }
    void TearDown() override { rt::StaticState::resetAll(); }

    // The phone watchdog of the application.
    std::unique_ptr<CacheColtroller> phoneWatchdog(MemoryController::Function abort = nullptr) {
        // Polls once a second, warns above 150 MiB (157286400), is critical above 200 MiB
        // (209715200), and leaves 30 s between unforced cleans.
        return std::make_unique<CacheColtroller>(1000, 157286400, 209715200, 30000, 1, std::move(abort));
    }
    int cleans() const {
        std::string log = Debug::getAllLog("\n");
        int n = 0;
        // Searching on from p + 1 steps past the match just found; from p the loop would find it
        // again forever.
        for (size_t p = log.find("ForcedClean done. "); p != std::string::npos;
             p = log.find("ForcedClean done. ", p + 1))
            ++n;
        return n;
    }
    // A request that failed: kept in the log's open records for 30 s.
    void addFailedRequest() {
        std::string dead = "http://127.0.0.1:" + std::to_string(testserver::TestServer::deadPort()) + "/x";
        bool failed = false;
        Http::Request(dead, rt::Value::object(), {}, {}, [&](const rt::Value&) { failed = true; });
        // ASSERT leaves only this helper, not the test that called it, so callers check the record
        // themselves.
        ASSERT_TRUE(pumpUntil(run, [&] { return failed; }));
    }

    double memory = 0;
    rt::Runtime run{testsupport::virtualClock()};
};

TEST_F(MemoryWatchdogTest, AboveTheWarningLimitCleansOncePerInterval) {
    // Between the two limits: enough for cleaning, not for the abort callback.
    memory = 160 * MiB;
    auto watchdog = phoneWatchdog();
    run.advance(1000 + 20);  // the first poll, and the next frame for its log line
    EXPECT_EQ(cleans(), 1);
    run.advance(29000);  // polls at 2 s .. 30 s: the interval has not passed at the 30 s poll's start
    EXPECT_LE(cleans(), 2);
    // The clock now stands at 61.02 s, just past two full intervals after the clean at 1 s.
    run.advance(31000);
    // One clean at 1 s, then at the first poll after each 30 s interval.
    EXPECT_EQ(cleans(), 3);
}

TEST_F(MemoryWatchdogTest, TheRequestLogIsClearedAtEveryPollEvenWhileCleansAreBarred) {
    memory = 160 * MiB;
    // Cleans barred for ten minutes after the first.
    auto watchdog = std::make_unique<CacheColtroller>(1000, 157286400, 209715200, 600000, 1);
    run.advance(1000 + 20);
    ASSERT_EQ(cleans(), 1);
    addFailedRequest();
    ASSERT_EQ(HttpLogger::notCompleatedRequestsLog().size(), 1u);
    run.advance(29000);
    // The record was made after 1.02 s and the clock is at about 30 s, so it is still too young to
    // drop.
    EXPECT_EQ(HttpLogger::notCompleatedRequestsLog().size(), 1u);
    run.advance(2000);  // over 30 s old at these polls
    EXPECT_TRUE(HttpLogger::notCompleatedRequestsLog().empty());
    // The count has not moved, so the record went by the poll itself and not by a clean.
    EXPECT_EQ(cleans(), 1);
}

TEST_F(MemoryWatchdogTest, CriticalCallsAbortAtEveryPoll) {
    memory = 210 * MiB;
    int aborts = 0;
    auto watchdog = phoneWatchdog([&] { ++aborts; });
    run.advance(5000 + 20);
    // Polls at 1, 2, 3, 4 and 5 s call abort each time; the interval holds back the cleaning but
    // not this callback.
    EXPECT_EQ(aborts, 5);
    EXPECT_EQ(cleans(), 1);
}

TEST_F(MemoryWatchdogTest, BelowTheWarningNothingHappens) {
    memory = 140 * MiB;
    int aborts = 0, warnings = 0;
    auto watchdog = std::make_unique<CacheColtroller>(
        1000, 157286400, 209715200, 30000, 1, [&] { ++aborts; }, [&] { ++warnings; });
    run.advance(10000);
    EXPECT_EQ(cleans(), 0);
    EXPECT_EQ(aborts + warnings, 0);
}

TEST_F(MemoryWatchdogTest, AForcedCleanLeavesTheNextUnforcedOneWhereItWas) {
    memory = 160 * MiB;
    auto watchdog = phoneWatchdog();
    run.advance(1000 + 20);
    ASSERT_FALSE(watchdog->mIsAbleToForce);
    watchdog->doForcedClean(true);
    run.advance(20);
    // Forcing gets past the bar but does not lift it, and the flag stays false.
    EXPECT_EQ(cleans(), 2);
    EXPECT_FALSE(watchdog->mIsAbleToForce);
    // This ends at about 31.04 s, 30 s after the first clean. Had the forced clean restarted the
    // interval, the third would not be there yet.
    run.advance(30000);
    EXPECT_EQ(cleans(), 3);  // the unforced one came back on its own time
}

TEST_F(MemoryWatchdogTest, TheLogLineGivesMillisecondsAndFreedKilobytes) {
    memory = 10 * MiB;
    auto watchdog = phoneWatchdog();
    watchdog->doForcedClean(true);
    // The line compares the reading before the clean with the one a frame later: 1536 / 1024 = 1.5
    // kb.
    memory -= 1536;  // freed before the next frame
    run.advance(20);
    EXPECT_NE(Debug::getAllLog().find("ForcedClean done. 0ms. 1.5kb."), std::string::npos) << Debug::getAllLog();
}

TEST_F(MemoryWatchdogTest, TheFirstWatchdogIsTheInstance) {
    EXPECT_EQ(CacheColtroller::getInstance(), nullptr);
    auto first = phoneWatchdog();
    auto second = phoneWatchdog();
    EXPECT_EQ(CacheColtroller::getInstance(), first.get());
    first.reset();
    // The second watchdog is still alive, but it does not move up when the first one goes.
    EXPECT_EQ(CacheColtroller::getInstance(), nullptr);
}

TEST(WeakReference, HoldsWithoutKeepingAlive) {
    // Values that count as false are replaced by a true one, so value() can serve as a test of
    // whether the object is still there.
    for (const rt::Value& empty : {rt::Value(), rt::Value(false), rt::Value(0), rt::Value("")}) {
        auto object = std::make_shared<int>(5);
        WeakReference ref(object, empty);
        EXPECT_TRUE(ref.value().asBool());
    }
    auto object = std::make_shared<int>(5);
    WeakReference ref(object, rt::Value("label"));
    EXPECT_EQ(ref.value().toString(), "label");
    ref.setValue(rt::Value(3));
    EXPECT_EQ(ref.value().toNumber(), 3);
    object.reset();
    EXPECT_EQ(ref.object(), nullptr);
    // The value goes with the object, even one that was set later.
    EXPECT_TRUE(ref.value().isNull());
}

}  // namespace
