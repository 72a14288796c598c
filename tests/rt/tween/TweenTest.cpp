// The classic tweening library: eases against a table, to/from/fromTo,
// delays, autoAlpha, and the kill and overwrite rules.

#include <gtest/gtest.h>

#include <cmath>

#include "rt/core/Runtime.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/Sprite.h"

using namespace rt;
using namespace rt::tween;
using rt::vector::make;
using rt::vector::Sprite;

TEST(EaseTest, TableOfValues) {
    struct Case {
        const char* name;
        double t, v;
    };
    const Case cases[] = {
        {"Linear.easeNone", 0.3, 0.3},       {"Quad.easeIn", 0.5, 0.25},         {"Quad.easeOut", 0.5, 0.75},
        {"Quad.easeInOut", 0.25, 0.125},     {"Quad.easeInOut", 0.75, 0.875},    {"Quint.easeOut", 0.5, 0.96875},
        {"Quint.easeInOut", 0.25, 0.015625}, {"Quint.easeInOut", 0.75, 0.984375}, {"Circ.easeInOut", 0.25, 0.0669873},
        {"Circ.easeInOut", 0.5, 0.5},        {"Back.easeIn", 0.5, -0.0876975},   {"Back.easeOut", 0.5, 1.0876975},
        {"Elastic.easeInOut", 0.5, 0.5},     {"Elastic.easeOut", 0.075, 1.0}, {"Elastic.easeInOut", 0.25, 0.0119694},
        {"Bounce.easeOut", 0.5, 0.765625},   {"Sine.easeOut", 0.5, 0.7071068},
    };
    for (const auto& c : cases) {
        auto fn = Ease::byName(c.name);
        ASSERT_TRUE(fn) << c.name;
        EXPECT_NEAR(fn(c.t), c.v, 1e-6) << c.name << " at " << c.t;
    }
    for (const auto& n : Ease::names()) {
        if (n.rfind("Expo", 0) == 0) continue;  // the published expo curves stop short by 0.001
        EXPECT_NEAR(Ease::byName(n)(0), 0, 1e-9) << n;
        EXPECT_NEAR(Ease::byName(n)(1), 1, 1e-9) << n;
    }
    EXPECT_FALSE(Ease::byName("Nope.easeOut"));
    Ease::registerEase("half", [](double t) { return t / 2; });
    EXPECT_EQ(Ease::byName("half")(1), 0.5);
}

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
    engine.to(s, 1, TweenVars().x(100).withEase(Ease::linear).then([&] { ++done; }));
    frames(5);
    EXPECT_NEAR(s->x(), 50, 1e-9);
    frames(5);
    EXPECT_EQ(s->x(), 100);
    EXPECT_EQ(done, 1);
    frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(engine.isTweening(s.get()));

    s->setAlpha(1);
    engine.from(s, 1, TweenVars().alpha(0).withEase(Ease::linear));
    EXPECT_EQ(s->alpha(), 0) << "from jumps at once";
    frames(10);
    EXPECT_EQ(s->alpha(), 1);

    engine.fromTo(s, 1, TweenVars().scale(0.01), TweenVars().scale(1).withEase(Ease::linear));
    EXPECT_EQ(s->scaleX(), 0.01);
    frames(10);
    EXPECT_EQ(s->scaleY(), 1);
}

TEST_F(TweenTest, DelayTakesStartValuesWhenItEnds) {
    engine.to(s, 1, TweenVars().x(100).withDelay(0.5).withEase(Ease::linear));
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
    engine.killTweensOf(s.get(), true);
    EXPECT_EQ(s->y(), 100);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, OverwriteRules) {
    // Auto: the newer tween takes over only the properties it shares.
    engine.to(s, 1, TweenVars().x(100).y(100).withEase(Ease::linear));
    frames(2);
    engine.to(s, 1, TweenVars().x(-100).withEase(Ease::linear));
    frames(10);
    EXPECT_EQ(s->x(), -100);
    EXPECT_EQ(s->y(), 100);

    // All: every other tween of the target goes at once, delayed ones too.
    int first = 0;
    engine.to(s, 1, TweenVars().alpha(0).withDelay(1).then([&] { ++first; }));
    engine.to(s, 0.2, TweenVars().scale(2).withOverwrite(Overwrite::All));
    frames(30);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(s->alpha(), 1);
    EXPECT_EQ(s->scaleX(), 2);

    // None: both run; the later one writes last.
    int ends = 0;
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
    other.reset();
    frames(20);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(engine.count(), 0u);

    int called = 0;
    auto call = engine.delayedCall(0.3, [&] { ++called; });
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
    Runtime::Options o;
    o.virtualClock = true;
    Runtime run(o);
    Tweens::reset();
    auto s = make<Sprite>();
    int done = 0;
    Tweens::to(s, 0.5, TweenVars().alpha(0).then([&] { ++done; }));
    run.advance(1000);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(s->alpha(), 0);
    Tweens::reset();
}
