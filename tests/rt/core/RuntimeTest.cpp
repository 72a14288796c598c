/*
 * Checks a loop's timers, frame calls, posted calls and the tracking of the current loop on a
 * virtual clock, so time moves only when a test advances it and counts come out exact. Callbacks
 * capture the test's locals by reference and record what ran, and the expectations read those
 * records afterwards. Constructing a Runtime also makes it the current one, which the static
 * helpers depend on, so the order in which loops are made matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "support/VirtualRuntime.h"

namespace {}  // namespace

TEST(Runtime, TimersFireInDueOrderOnVirtualTime) {
    rt::Runtime run(testsupport::virtualClock());
    std::vector<std::string> log;
    // The time is read inside the callback, so the log shows the clock standing at the timer's own
    // due time: "a@100" even though that step runs on to 250.
    run.setTimeout(300, [&] { log.push_back("b@" + std::to_string(int(run.now()))); });
    run.setTimeout(100, [&] { log.push_back("a@" + std::to_string(int(run.now()))); });
    run.setTimeout(100, [&] { log.push_back("a2"); });
    run.advance(250);
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "a2"}));
    // 250 + 50 lands exactly on 300: a timer due at the very end of a step still fires in it.
    run.advance(50);
    EXPECT_EQ(log.back(), "b@300");
}

TEST(Runtime, IntervalsRepeatAndCanCancelThemselves) {
    rt::Runtime run(testsupport::virtualClock());
    int count = 0;
    // Declared before the interval is set, because the callback captures it by reference and reads
    // it only once the assignment is done.
    rt::TimerId id = 0;
    id = run.setInterval(1000, [&] {
        if (++count == 3) run.clearTimer(id);
    });
    // Ten periods fit in this step, yet the count stays at 3: clearing from inside the third call
    // also drops the repeats due later in the same step.
    run.advance(10000);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(run.timerActive(id));
}

TEST(Runtime, ClearedTimerNeverFires) {
    rt::Runtime run(testsupport::virtualClock());
    bool fired = false;
    rt::TimerId later = run.setTimeout(200, [&] { fired = true; });
    run.setTimeout(100, [&] { run.clearTimer(later); });
    run.advance(1000);
    EXPECT_FALSE(fired);
}

TEST(Runtime, NextFrameCallsRunInOrderOnTheFollowingFrame) {
    rt::Runtime run(testsupport::virtualClock());
    std::vector<int> order;
    run.nextFrame([&] {
        order.push_back(1);
        run.nextFrame([&] { order.push_back(3); });  // waits one more frame
    });
    run.nextFrame([&] { order.push_back(2); });
    // The call queued while this frame runs is held back; if it joined the running frame, 3 would
    // already be in the list.
    run.advance(run.frameIntervalMs());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    run.advance(run.frameIntervalMs());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Runtime, FrameEventAtSixtyPerSecondAndSafeRemoval) {
    rt::Runtime run(testsupport::virtualClock());
    int frames = 0;
    double lastDt = 0;
    auto sub = run.onFrame([&](double dt) {
        ++frames;
        lastDt = dt;
    });
    // The handler cancels its own subscription during dispatch, so the handle must exist before
    // the lambda that captures it.
    rt::Subscription self;
    int selfCount = 0;
    self = run.onFrame([&](double) {
        ++selfCount;
        self.cancel();
    });
    run.advance(1000);
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(selfCount, 1);
    EXPECT_NEAR(lastDt, 1.0 / 60, 1e-9);
    sub.cancel();
    run.advance(1000);
    EXPECT_EQ(frames, 60);
}

TEST(Runtime, PostedCallsRunBeforeTimeMoves) {
    rt::Runtime run(testsupport::virtualClock());
    int n = 0;
    run.post([&] {
        ++n;
        run.post([&] { ++n; });
    });
    // One pump also runs the call posted by a posted call, with the clock still at 0.
    run.pump();
    EXPECT_EQ(n, 2);
    EXPECT_EQ(run.now(), 0);
}

TEST(Runtime, NestedRuntimesRestoreTheCurrentOne) {
    rt::Runtime outer(testsupport::virtualClock());
    {
        rt::Runtime inner(testsupport::virtualClock());
        EXPECT_EQ(&rt::Runtime::current(), &inner);
    }
    EXPECT_EQ(&rt::Runtime::current(), &outer);
}

TEST(Runtime, ClearTimerOnClearsOnlyOnTheCurrentLoop) {
    rt::Runtime earlier(testsupport::virtualClock());
    const rt::TimerId earlierTimer = earlier.setTimeout(100, [] {});
    rt::Runtime run(testsupport::virtualClock());  // the current one from here
    int fired = 0;
    const rt::TimerId mine = run.setTimeout(100, [&] { ++fired; });
    // Ids count from 1 on every loop: another loop's id names one of ours.
    ASSERT_EQ(mine, earlierTimer);
    struct Case {
        const char* what;
        rt::Runtime* on;
        rt::TimerId id;
    };
    for (Case c : {Case{"another loop's timer", &earlier, earlierTimer}, Case{"no runtime", nullptr, mine},
                   Case{"no timer", &run, 0}}) {
        // The id is zeroed even when nothing is cleared. Each case works on its own copy, so the
        // timers can still be looked up by their real ids below.
        rt::Runtime::clearTimerOn(c.on, c.id);
        EXPECT_EQ(c.id, 0u) << c.what;
        EXPECT_TRUE(run.timerActive(mine)) << c.what;
        EXPECT_TRUE(earlier.timerActive(earlierTimer)) << c.what;
    }
    rt::TimerId id = mine;
    rt::Runtime::clearTimerOn(&run, id);
    EXPECT_EQ(id, 0u);
    run.advance(1000);
    EXPECT_EQ(fired, 0);
}

TEST(Runtime, TimerOnCurrentRecordsTheLoopOrSetsNothing) {
    ASSERT_FALSE(rt::Runtime::hasCurrent());
    rt::Runtime* recorded = nullptr;
    EXPECT_EQ(rt::Runtime::setTimeoutOnCurrent(recorded, 10, [] {}), 0u);
    EXPECT_EQ(rt::Runtime::setIntervalOnCurrent(recorded, 10, [] {}), 0u);
    EXPECT_EQ(recorded, nullptr);

    rt::Runtime run(testsupport::virtualClock());
    int once = 0;
    int every = 0;
    const rt::TimerId timeout = rt::Runtime::setTimeoutOnCurrent(recorded, 10, [&] { ++once; });
    EXPECT_EQ(recorded, &run);
    // Reset so that the next check proves the interval call records the loop itself.
    recorded = nullptr;
    const rt::TimerId interval = rt::Runtime::setIntervalOnCurrent(recorded, 10, [&] { ++every; });
    EXPECT_EQ(recorded, &run);
    EXPECT_NE(timeout, 0u);
    EXPECT_NE(interval, 0u);
    // By 35 ms the timeout has fired at 10 and the interval at 10, 20 and 30.
    run.advance(35);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(every, 3);
}
