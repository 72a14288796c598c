// Timelines, repeats, scaling around the centre, curves, brightness, glow and
// killing the tweens inside a container.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/tween/Timeline.h"
#include "rt/tween/TweenEngine.h"
#include "rt/vector/GlowFilter.h"
#include "rt/vector/Shape.h"
#include "rt/vector/Sprite.h"

using namespace rt;
using namespace rt::tween;
using rt::vector::make;
using rt::vector::Sprite;

// Exercises the tween engine's timelines, repeats and special properties on display objects, with
// time moved only by frames(), 0.1 s a step. Each test gets a fresh engine and sprite from the
// fixture, except that the repeat table builds its own pair for each case. Tweens mostly use
// linear easing, so an expected value is simply the elapsed share of the change. Callbacks add to
// logs or counters, which show both the order of events and that nothing fires twice or after a
// kill.
class TweenExtrasTest : public ::testing::Test {
protected:
    TweenEngine engine;
    std::shared_ptr<Sprite> s = make<Sprite>();
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.advance(0.1);
    }
    static TweenVars linear() { return TweenVars().withEase(Easing::linear); }
};

TEST_F(TweenExtrasTest, TimelineRunsStepsInTurnWithWaitsAndCalls) {
    std::vector<std::string> log;
    auto tl = engine.timeline(0, 0, [&] { log.push_back("done"); });
    // The steps follow one another: x runs from 0 to 0.5 s, the call comes at 0.5, the wait lasts
    // until 1.0, y is set there, and x returns by 1.5. The call and the set take no time, hence
    // the duration of 1.5.
    tl->to(s, 0.5, linear().x(100))
        .call([&] { log.push_back("a@" + std::to_string(static_cast<int>(s->x()))); })
        .pause(0.5)
        .set(s, TweenVars().y(7))
        .to(s, 0.5, linear().x(0).then([&] { log.push_back("back"); }));
    EXPECT_DOUBLE_EQ(tl->duration(), 1.5);
    frames(3);
    EXPECT_NEAR(s->x(), 60, 1e-9);
    frames(3);
    // The log entry holds 100, so the finished step has written its end value before the call
    // after it runs.
    EXPECT_EQ(log, std::vector<std::string>{"a@100"});
    EXPECT_EQ(s->y(), 0) << "the wait holds the set step back";
    frames(4);
    EXPECT_EQ(s->y(), 7);
    frames(5);
    EXPECT_EQ(s->x(), 0);
    // The last step's own callback comes before the timeline's.
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "back", "done"}));
    frames(5);
    EXPECT_EQ(log.size(), 3U);
    EXPECT_EQ(engine.count(), 0U);
}

TEST_F(TweenExtrasTest, TimelineOffsetsOverlapAndFromSteps) {
    auto other = make<Sprite>();
    auto tl = engine.timeline();
    // The offset of -1 starts the second step one second before the current end, so both cover 0
    // to 1 s. The from step then takes 1 to 1.5 s.
    tl->to(s, 1, linear().x(100)).to(other, 1, linear().y(100), -1);  // both at once
    tl->from(s, 0.5, linear().alpha(0));
    EXPECT_DOUBLE_EQ(tl->duration(), 1.5);
    frames(5);
    EXPECT_NEAR(s->x(), 50, 1e-9);
    EXPECT_NEAR(other->y(), 50, 1e-9);
    frames(5);
    EXPECT_EQ(s->alpha(), 0) << "a from step jumps to its start values when it starts";
    frames(5);
    EXPECT_EQ(s->alpha(), 1);
}

TEST_F(TweenExtrasTest, CompleteJumpsToTheEndInOrderAndKillStops) {
    std::vector<std::string> log;
    auto tl = engine.timeline(0, 0, [&] { log.push_back("done"); });
    tl->to(s, 1, linear().x(100).then([&] { log.push_back("x"); }))
        .call([&] { log.push_back("call"); })
        .pause(2)
        .to(s, 1, linear().scale(3));
    frames(3);
    // Called at 0.3 s, this runs through all that is left: the first tween's callback, the call,
    // then the scale, with the 2 s wait skipped. The timeline's own callback comes last.
    tl->complete();
    EXPECT_EQ(s->x(), 100);
    EXPECT_EQ(s->scaleX(), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "call", "done"}));
    // Completing a finished timeline again, or running more frames, must add nothing to the log.
    tl->complete();
    frames(40);
    EXPECT_EQ(log.size(), 3U);

    int runs = 0;
    auto killed = engine.timeline(0, 0, [&] { ++runs; });
    // Both the call step and the timeline's end would raise `runs`, so zero shows that kill()
    // triggers neither. The sprite stays where it was.
    killed->to(s, 1, linear().y(50)).call([&] { ++runs; });
    frames(3);
    killed->kill();
    double y = s->y();
    frames(20);
    EXPECT_EQ(s->y(), y);
    EXPECT_EQ(runs, 0);
}

TEST_F(TweenExtrasTest, KillTweensOfReachesIntoTimelines) {
    auto tl = engine.timeline();
    tl->to(s, 1, linear().x(100));
    frames(1);
    EXPECT_TRUE(engine.isTweening(s.get()));
    // With true the step is brought to its end value before it goes, so x is 100 after only one
    // frame.
    engine.killTweensOf(s.get(), true);
    EXPECT_EQ(s->x(), 100);
    EXPECT_FALSE(engine.isTweening(s.get()));
}

TEST_F(TweenExtrasTest, TimelineRepeats) {
    int done = 0, calls = 0;
    // Two repeats make three runs of 0.5 s, or 15 frames. The call step fires in each run, the
    // timeline's callback only after the last. fromTo states the start, so each run begins again
    // at 0.
    auto tl = engine.timeline(0, 2, [&] { ++done; });
    tl->fromTo(s, 0.5, TweenVars().x(0), linear().x(10)).call([&] { ++calls; });
    frames(5 * 3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(s->x(), 10);
}

TEST_F(TweenExtrasTest, RepeatAndYoyo) {
    struct Case {
        int repeat;
        bool yoyo;
        int tenths;  // after this many 0.1 s frames
        double x;
        bool ended;
    };
    // The count is of extra legs, and -1 never ends. With yoyo every second leg runs backwards: at
    // 4.7 s nine legs of 0.5 s are done and the tenth is 0.2 s in, so x = 100 - 40 = 60. Without
    // yoyo each leg starts again from 0, so 0.7 s gives 40.
    const Case cases[] = {
        {1, false, 3, 60, false}, {1, false, 7, 40, false}, {1, false, 10, 100, true}, {1, true, 7, 60, false},
        {1, true, 10, 0, true},   {2, true, 15, 100, true}, {-1, true, 47, 60, false},
    };
    for (const auto& c : cases) {
        TweenEngine e;
        auto t = make<Sprite>();
        bool ended = false;
        e.to(t, 0.5, linear().x(100).repeating(c.repeat, c.yoyo).then([&] { ended = true; }));
        for (int i = 0; i < c.tenths; ++i) e.advance(0.1);
        EXPECT_NEAR(t->x(), c.x, 1e-6) << c.repeat << " " << c.yoyo << " " << c.tenths;
        EXPECT_EQ(ended, c.ended) << c.repeat << " " << c.yoyo << " " << c.tenths;
    }
}

TEST_F(TweenExtrasTest, ScaleAroundCentreKeepsTheCentre) {
    auto parent = make<Sprite>();
    auto box = make<rt::vector::Shape>();
    parent->addChild(box);
    box->graphics().beginFill(0xff0000);
    box->graphics().drawRect(0, 0, 100, 40);
    // The 100 x 40 box at (10, 20) has its centre at (60, 40), which must hold although scale and
    // rotation both change. Doubled and turned a quarter, its width in the parent is the old
    // height times two, 80.
    box->setPosition(10, 20);
    engine.to(box, 0.5, linear().scale(2).rotation(90).transformAroundCenter());
    frames(6);
    auto b = box->getBounds(parent.get());
    EXPECT_NEAR(b.x + b.width / 2, 60, 1e-6);
    EXPECT_NEAR(b.y + b.height / 2, 40, 1e-6);
    EXPECT_NEAR(b.width, 80, 1e-6) << "turned a quarter at twice the size";
}

TEST_F(TweenExtrasTest, CurvePassesThroughItsPoints) {
    std::vector<std::pair<double, double>> seen;
    // The sprite's own position (0, 0) is the start of the curve, and the listed points follow.
    // Halfway through the time it is at the middle point.
    engine.to(s, 1, linear().curveThrough({{50, -30}, {100, 0}}).withEase(Easing::linear));
    frames(5);
    EXPECT_NEAR(s->x(), 50, 1e-6);
    EXPECT_NEAR(s->y(), -30, 1e-6);
    frames(2);
    EXPECT_LT(s->y(), -5) << "the way back down is curved, not straight";
    frames(3);
    EXPECT_NEAR(s->x(), 100, 1e-9);
    EXPECT_NEAR(s->y(), 0, 1e-9);
}

TEST_F(TweenExtrasTest, BrightnessAndGlow) {
    struct Case {
        double b, mult, offset;
    };
    // Up to 1 the brightness is the multiplier itself. Above 1 the multiplier falls as 2 - b and
    // an offset of (b - 1) * 255 is added, so 1.3 gives 0.7 and 76.5, and 2 gives pure white.
    for (const Case& c :
         {Case{1, 1, 0}, Case{0.5, 0.5, 0}, Case{1.3, 0.7, 0.3 * 255}, Case{2, 0, 255}, Case{0, 0, 0}}) {
        s->setBrightness(c.b);
        EXPECT_NEAR(s->colorTransform().redMultiplier, c.mult, 1e-9) << c.b;
        EXPECT_NEAR(s->colorTransform().blueOffset, c.offset, 1e-9) << c.b;
        EXPECT_NEAR(s->brightness(), c.b, 1e-9);
    }
    s->setBrightness(1);
    // One yoyo repeat goes up in 0.2 s and back in the next 0.2 s, ending at the starting
    // brightness.
    engine.to(s, 0.2, linear().brightness(1.3).repeating(1, true));
    frames(2);
    EXPECT_NEAR(s->brightness(), 1.3, 1e-9);
    frames(2);
    EXPECT_NEAR(s->brightness(), 1, 1e-9);

    engine.to(s, 0.4, linear().glow(0x336699, 0.8, 10, 6, 2));
    frames(2);
    ASSERT_EQ(s->filters().size(), 1U);
    auto g = std::dynamic_pointer_cast<rt::vector::GlowFilter>(s->filters()[0]);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->options().color, 0x336699U) << "no glow before: it takes its colour at once";
    // Alpha had no glow to start from, so it grows from 0: half of 0.8 after half the time.
    EXPECT_NEAR(g->options().alpha, 0.4, 1e-9);
    frames(2);
    g = std::dynamic_pointer_cast<rt::vector::GlowFilter>(s->filters()[0]);
    EXPECT_NEAR(g->options().blurX, 10, 1e-9);
    EXPECT_NEAR(g->options().strength, 2, 1e-9);
    engine.to(s, 0.2, linear().glow(0xff0000, 0, 0, 0, 0));
    frames(1);
    g = std::dynamic_pointer_cast<rt::vector::GlowFilter>(s->filters()[0]);
    EXPECT_EQ(s->filters().size(), 1U) << "the same glow is changed";
    // One of two frames has passed, so red is midway between 0x33 and 0xff: (51 + 255) / 2 = 153.
    EXPECT_EQ((g->options().color >> 16) & 0xff, (0x33U + 0xffU) / 2);
}

TEST_F(TweenExtrasTest, KillTweensInsideAContainer) {
    auto child = make<Sprite>(), grandchild = make<Sprite>(), outside = make<Sprite>();
    s->addChild(child);
    child->addChild(grandchild);
    int done = 0;
    engine.to(s, 1, linear().x(10));
    engine.to(child, 1, linear().x(10));
    engine.to(grandchild, 1, linear().x(10).then([&] { ++done; }));
    engine.timeline()->to(grandchild, 1, linear().y(10));
    engine.to(outside, 1, linear().x(10));
    frames(2);
    // Reaches every depth below the container, including a step inside a timeline, but not the
    // container itself. Without the second argument no callback runs, so `done` stays 0.
    engine.killTweensInside(s.get());
    EXPECT_TRUE(engine.isTweening(s.get())) << "the container's own tweens go on";
    EXPECT_FALSE(engine.isTweening(child.get()));
    EXPECT_FALSE(engine.isTweening(grandchild.get()));
    EXPECT_TRUE(engine.isTweening(outside.get()));
    EXPECT_EQ(done, 0);
    engine.to(grandchild, 1, linear().x(30).then([&] { ++done; }));
    // With true the grandchild's new tween jumps to its end and reports completion, with no frame
    // in between.
    engine.killTweensInside(s.get(), true);
    EXPECT_EQ(grandchild->x(), 30);
    EXPECT_EQ(done, 1);
}
