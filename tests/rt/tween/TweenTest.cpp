// The classic tweening library: to/from/fromTo, delays, autoAlpha, and the
// kill and overwrite rules.

#include <gtest/gtest.h>

#include <cmath>

#include "rt/core/Runtime.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/Sprite.h"
#include "support/VirtualRuntime.h"

using namespace rt;
using namespace rt::tween;
using rt::vector::make;
using rt::vector::Sprite;

// Checks the basic tween calls and the rules for killing and overwriting, on a private engine
// stepped by 0.1 s a frame. Tests start tweens, run a number of frames, then read the sprite and
// the completion counters. The last test leaves the fixture aside and uses the shared engine,
// which the runtime drives.
class TweenTest : public ::testing::Test {
protected:
    TweenEngine engine;
    std::shared_ptr<Sprite> s = make<Sprite>();
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.advance(0.1);
    }
};

TEST_F(TweenTest, ToFromAndFromTo) {
    int done = 0;
    engine.to(s, 1, TweenVars().x(100).withEase(Easing::linear).then([&] { ++done; }));
    frames(5);
    EXPECT_NEAR(s->x(), 50, 1e-9);
    frames(5);
    EXPECT_EQ(s->x(), 100);
    EXPECT_EQ(done, 1);
    frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(engine.isTweening(s.get()));

    s->setAlpha(1);
    // The end value is the alpha the sprite holds now, 1, which is why it is set just before. The
    // start value is written during the call, before any frame.
    engine.from(s, 1, TweenVars().alpha(0).withEase(Easing::linear));
    EXPECT_EQ(s->alpha(), 0) << "from jumps at once";
    frames(10);
    EXPECT_EQ(s->alpha(), 1);

    engine.fromTo(s, 1, TweenVars().scale(0.01), TweenVars().scale(1).withEase(Easing::linear));
    EXPECT_EQ(s->scaleX(), 0.01);
    frames(10);
    EXPECT_EQ(s->scaleY(), 1);
}

TEST_F(TweenTest, DelayTakesStartValuesWhenItEnds) {
    // Start values are read when the delay ends, so x runs from 50 to 100 and is at 75 halfway.
    // Read at creation, they would give 50.
    engine.to(s, 1, TweenVars().x(100).withDelay(0.5).withEase(Easing::linear));
    frames(2);
    s->setX(50);  // moved before the tween starts
    frames(3);    // starts at 0.5 s
    frames(5);
    EXPECT_NEAR(s->x(), 75, 1e-9);
}

TEST_F(TweenTest, AutoAlphaHidesAtZero) {
    engine.to(s, 0.5, TweenVars().autoAlpha(0));
    frames(5);
    EXPECT_EQ(s->alpha(), 0);
    EXPECT_FALSE(s->visible());
    engine.to(s, 0.5, TweenVars().autoAlpha(1));
    // A single frame is enough: the sprite must be visible as soon as it begins to fade in, not
    // only at full alpha.
    frames(1);
    EXPECT_TRUE(s->visible());
}

TEST_F(TweenTest, KillTweensOf) {
    int done = 0;
    engine.to(s, 1, TweenVars().x(100).then([&] { ++done; }));
    frames(2);
    double at = s->x();
    engine.killTweensOf(s.get());
    frames(10);
    EXPECT_EQ(s->x(), at);
    EXPECT_EQ(done, 0);

    engine.to(s, 1, TweenVars().y(100).then([&] { ++done; }));
    // Completion happens inside the kill: y is at its end and the callback has run without a
    // frame.
    engine.killTweensOf(s.get(), true);
    EXPECT_EQ(s->y(), 100);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, OverwriteRules) {
    // Auto: the newer tween takes over only the properties it shares.
    engine.to(s, 1, TweenVars().x(100).y(100).withEase(Easing::linear));
    frames(2);
    // Takes x over at 0.2 s, while the first tween carries on with y alone and still brings it to
    // 100.
    engine.to(s, 1, TweenVars().x(-100).withEase(Easing::linear));
    frames(10);
    EXPECT_EQ(s->x(), -100);
    EXPECT_EQ(s->y(), 100);

    // All: every other tween of the target goes at once, delayed ones too.
    int first = 0;
    engine.to(s, 1, TweenVars().alpha(0).withDelay(1).then([&] { ++first; }));
    // Shares no property with the waiting alpha tween and removes it all the same. The 3 s that
    // follow would have covered its delay and its run.
    engine.to(s, 0.2, TweenVars().scale(2).withOverwrite(Overwrite::All));
    frames(30);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(s->alpha(), 1);
    EXPECT_EQ(s->scaleX(), 2);

    // None: both run; the later one writes last.
    int ends = 0;
    // Both tweens end in the same frame and both report it; x is 20 because the second is written
    // after the first.
    engine.to(s, 1, TweenVars().x(10).withOverwrite(Overwrite::None).then([&] { ++ends; }));
    engine.to(s, 1, TweenVars().x(20).withOverwrite(Overwrite::None).then([&] { ++ends; }));
    frames(10);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(s->x(), 20);
}

TEST_F(TweenTest, DeadTargetsAndDelayedCalls) {
    auto other = make<Sprite>();
    int done = 0;
    engine.to(other, 1, TweenVars().x(5).then([&] { ++done; }));
    // The engine doesn't own the target, so this frees it, and the tween leaves the engine without
    // its callback.
    other.reset();
    frames(20);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(engine.count(), 0u);

    int called = 0;
    auto call = engine.delayedCall(0.3, [&] { ++called; });
    // Looks at 0.2 s and 0.4 s, either side of the 0.3 s delay, so rounding in the summed steps
    // can't decide the result.
    frames(2);
    EXPECT_EQ(called, 0);
    frames(2);
    EXPECT_EQ(called, 1);
    auto cancelled = engine.delayedCall(0.3, [&] { ++called; });
    cancelled->kill();
    frames(5);
    EXPECT_EQ(called, 1);
}

TEST(TweensTest, SharedEngineFollowsTheRuntime) {
    Runtime run(testsupport::virtualClock());
    // The shared engine outlives a single test, so it is reset before use and again at the end to
    // keep tweens from carrying over.
    Tweens::reset();
    auto s = make<Sprite>();
    int done = 0;
    Tweens::to(s, 0.5, TweenVars().alpha(0).then([&] { ++done; }));
    // Only the runtime is advanced; the shared engine has to follow it by itself.
    run.advance(1000);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(s->alpha(), 0);
    Tweens::reset();
}
