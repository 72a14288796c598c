#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "support/VirtualRuntime.h"

namespace {}  // namespace

TEST(Runtime, TimersFireInDueOrderOnVirtualTime) {
    rt::Runtime run(testsupport::virtualClock());
    std::vector<std::string> log;
    run.setTimeout(300, [&] { log.push_back("b@" + std::to_string(int(run.now()))); });
    run.setTimeout(100, [&] { log.push_back("a@" + std::to_string(int(run.now()))); });
    run.setTimeout(100, [&] { log.push_back("a2"); });
    run.advance(250);
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "a2"}));
    run.advance(50);
    EXPECT_EQ(log.back(), "b@300");
}

TEST(Runtime, IntervalsRepeatAndCanCancelThemselves) {
    rt::Runtime run(testsupport::virtualClock());
    int count = 0;
    rt::TimerId id = 0;
    id = run.setInterval(1000, [&] {
        if (++count == 3) run.clearTimer(id);
    });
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
