/*
 * Drives the vertical and horizontal scrolling lists with simulated presses, moves, releases and
 * wheel turns. A press followed by frames drags the content, a release may click and then starts a
 * fling, and when the fling stops the content settles on a row and the completion handler runs.
 * Positions are zero or negative: the content's offset goes from 0 at the start to the view size
 * minus the content size at the end. Time moves only when a test advances the virtual clock, so
 * speeds and frame steps can be computed exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/scene/Scene.h"
#include "engine/effects/ListWithScrolling.h"
#include "engine/effects/ListWithScrollingHorisontal.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/platform/Capabilities.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/Stage.h"
#include "support/VirtualRuntime.h"

namespace {

// A list of 200 x 200 at (0, 0) of a parent on the stage; the pointer goes
// through the engine's input router, time through the virtual clock.
class ListTest : public ::testing::Test {
protected:
    // Static state is cleared first, since the platform flag and scale factor set next are static
    // and a previous test may have changed them.
    void SetUp() override {
        rt::StaticState::resetAll();
        Settings::MOBILE = false;
        Scene::setScaleFactor(1);
        engine.setVectorLayer(stage.get());
        stage->addChild(parent);
    }
    // The lists are released while the runtime, engine and stage still exist, and before the
    // static state is cleared.
    void TearDown() override {
        list.reset();
        hlist.reset();
        rt::StaticState::resetAll();
    }
    static rt::Engine::Options headless() {
        rt::Engine::Options o;
        o.width = 400;
        o.height = 400;
        return o;
    }

    // A vertical list over content of the given height (rows of rowHeight).
    void makeList(double contentHeight, double rowHeight = 10) {
        // Row size and handlers are set before initialize(), and the content height comes last.
        // With a content height of 1000 in a view of 200 the lowest position is 200 - 1000 = -800.
        list = ListWithScrolling::create(parent, 0, 0, 200, 200);
        list->rowHeight = rowHeight;
        list->onClickHandler = [this] { ++clicks; };
        list->onDragHandler = [this] { ++drags; };
        list->onMovingUpdateHandler = [this] { ++updates; };
        list->onMovingCompleteHandler = [this] { ++completions; };
        list->initialize();
        list->updateContainerHeight(contentHeight);
    }
    double y() const { return list->itemsContainer->y(); }

    // Advances a millisecond at a time until the frame counter reaches its target, so the clock
    // stops right after the wanted frame whatever part of a frame had already passed.
    void frames(int n = 1) {
        const auto target = run.frameCount() + n;
        while (run.frameCount() < target) run.advance(1);
    }
    void ms(double n) { run.advance(n); }
    void settleTime() { ms(800); }

    // Declaration order matters: the engine is constructed from the runtime, so the runtime has to
    // come before it.
    rt::Runtime run{testsupport::virtualClock()};
    rt::Engine engine{run, headless()};
    rt::vector::StagePtr stage = std::make_shared<rt::vector::Stage>(400, 400);
    rt::vector::SpritePtr parent = rt::vector::make<rt::vector::Sprite>();
    std::shared_ptr<ListWithScrolling> list;
    std::shared_ptr<ListWithScrollingHorisontal> hlist;
    int clicks = 0, drags = 0, updates = 0, completions = 0;
};

TEST_F(ListTest, AClickRunsOnceBeforeTheFlingThenTheContentSettlesOnARow) {
    struct Case {
        double from, settled;
    };
    // Rows are 10 high and the nearest is floor(y / 10 + 0.5) * 10. For -25 that is floor(-2) * 10
    // = -20, so a half goes towards the top; for -26 it is floor(-2.1) * 10 = -30.
    for (const Case c : {Case{-25, -20}, Case{-26, -30}, Case{0, 0}}) {
        SCOPED_TRACE(c.from);
        makeList(1000);
        clicks = completions = 0;
        list->setContainerPosition(c.from);
        engine.input().mouseDown(50, 50);
        frames(1);
        EXPECT_TRUE(list->isCanClick);
        engine.input().mouseUp(50, 50);
        // The click handler runs inside mouseUp, before any frame. A fling has begun too, but with
        // no speed, so the next frame ends it and the settling starts.
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(list->flinging());
        EXPECT_EQ(completions, 0);
        frames(1);
        EXPECT_FALSE(list->flinging());
        settleTime();
        EXPECT_DOUBLE_EQ(y(), c.settled);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(completions, 1);
        // Taken off the parent so that the list of the next case is the only one under the
        // pointer.
        list->removeFromParent();
    }
}

TEST_F(ListTest, AtTheBottomEndExactlyAClickCompletesAtOnce) {
    makeList(1000);
    // The end of the range, 200 - 1000. The content already rests where it should, so completion
    // arrives within one frame and no settling time is needed.
    list->setContainerPosition(-800);
    engine.input().mouseDown(50, 50);
    frames(1);
    engine.input().mouseUp(50, 50);
    frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(y(), -800);
}

TEST_F(ListTest, APressBackWithinTheThresholdStillClicksAndTheContentStaysWhereDragged) {
    makeList(1000);
    list->setContainerPosition(-100);
    engine.input().mouseDown(50, 100);
    frames(1);
    engine.input().mouseMove(50, 70);
    frames(1);
    EXPECT_FALSE(list->isCanClick);
    EXPECT_DOUBLE_EQ(y(), -130);
    EXPECT_EQ(drags, 1);
    // Half a unit from the press point is within the threshold again, so the click is allowed once
    // more, yet this step does not pull the content back from -130.
    engine.input().mouseMove(50, 100.5);
    frames(1);
    EXPECT_TRUE(list->isCanClick);
    EXPECT_DOUBLE_EQ(y(), -130);
    engine.input().mouseUp(50, 100.5);
    EXPECT_EQ(clicks, 1);
    EXPECT_DOUBLE_EQ(y(), -130);
}

// A touchpad's tap presses and releases within one frame: the release alone
// decides, by the same threshold a drag step uses.
TEST_F(ListTest, AReleaseBeforeTheFirstFrameClicksOnlyWithinTheThreshold) {
    struct Case {
        double releaseY;
        int clicks;
    };
    for (const Case c : {Case{50, 1}, Case{51, 1}, Case{52, 0}, Case{90, 0}}) {
        SCOPED_TRACE(c.releaseY);
        makeList(1000);
        // The counter belongs to the fixture and would otherwise carry over from the previous
        // case.
        clicks = 0;
        engine.input().mouseDown(50, 50);
        ms(5);
        engine.input().mouseUp(50, c.releaseY);
        EXPECT_EQ(clicks, c.clicks);
        frames(1);
        settleTime();
        list->removeFromParent();
    }
}

TEST_F(ListTest, TheClickThresholdOnDesktopAndOnAPhone) {
    Settings::MOBILE = true;
    rt::Capabilities::info().screenDPI = 320;
    Scene::setScaleFactor(1);
    // The numbers in this test fit density / 50 / scale: 320 gives 6.4, 250 gives 5, and 500 at
    // scale 2 gives 5 again. A move of exactly 5 still clicks, so the limit itself is included.
    EXPECT_DOUBLE_EQ(Scene::dragPrecision(), 6.4);
    struct Case {
        bool mobile;
        double dpi, scale, moved;
        bool click;
    };
    const Case cases[] = {
        {false, 320, 1, 1, true}, {false, 320, 1, 2, false}, {true, 250, 1, 5, true},
        {true, 250, 1, 6, false}, {true, 500, 2, 5, true},   {true, 500, 2, 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mobile << " " << c.dpi << " " << c.moved);
        // Platform, density and scale are all in place before the list is created and pressed.
        Settings::MOBILE = c.mobile;
        rt::Capabilities::info().screenDPI = c.dpi;
        Scene::setScaleFactor(c.scale);
        makeList(1000);
        clicks = 0;
        list->setContainerPosition(-100);
        engine.input().mouseDown(50, 100);
        // The move is sideways on a vertical list: travel across the scrolling axis counts towards
        // the threshold as well.
        engine.input().mouseMove(50 + c.moved, 100);
        frames(1);
        engine.input().mouseUp(50 + c.moved, 100);
        EXPECT_EQ(clicks, c.click ? 1 : 0);
        settleTime();
        list->removeFromParent();
    }
}

TEST_F(ListTest, TheRubberBandHalvesTheTravelAtBothEndsAndSpringsBack) {
    makeList(1000);
    engine.input().mouseDown(50, 50);
    frames(1);
    engine.input().mouseMove(50, 150);
    frames(1);
    EXPECT_DOUBLE_EQ(y(), 100);  // from the top end itself the content follows
    frames(1);
    EXPECT_DOUBLE_EQ(y(), 50);  // beyond it: half way to the finger's target of 100
    engine.input().mouseUp(50, 150);
    frames(1);
    EXPECT_GT(y(), 50);  // one more gliding step
    // Beyond the end the fling stops after a single frame, although the release still had speed,
    // and the spring back takes over.
    EXPECT_FALSE(list->flinging());
    settleTime();
    EXPECT_DOUBLE_EQ(y(), 0);
    EXPECT_EQ(completions, 1);

    list->setContainerPosition(-800);
    completions = 0;
    engine.input().mouseDown(50, 150);
    frames(1);
    engine.input().mouseMove(50, 50);
    frames(1);
    // The mirror of the top end: the finger's target is -800 - 100 = -900, reached in the first
    // step because it starts from the end itself. The second step goes only half of the way
    // beyond, to -850.
    EXPECT_DOUBLE_EQ(y(), -900);
    frames(1);
    EXPECT_DOUBLE_EQ(y(), -850);
    engine.input().mouseUp(50, 50);
    frames(1);
    settleTime();
    EXPECT_DOUBLE_EQ(y(), -800);
    EXPECT_EQ(completions, 1);
}

TEST_F(ListTest, AFlingStepsByFrictionAndStopsBelowTheStopSpeed) {
    makeList(10000);
    list->setContainerPosition(-5000);
    engine.input().mouseDown(50, 20);
    frames(1);
    engine.input().mouseMove(50, 120);
    frames(1);
    const double released = y();
    ms(40);
    engine.input().mouseUp(50, 120);
    // Read straight after the release, before a frame has applied friction to it.
    const double speed = list->velocity();
    ASSERT_GT(speed, 0);
    frames(1);
    // A fling frame first multiplies the speed by 0.92 and then moves the content by that speed
    // times 30 ms, so the first step is already slowed.
    EXPECT_NEAR(y() - released, speed * 0.92 * 30, 1e-9);
    double before = y();
    frames(1);
    EXPECT_NEAR(y() - before, speed * 0.92 * 0.92 * 30, 1e-9);
    // The stop frame: the first whose speed is below 0.05 unit per millisecond.
    int n = 2;
    double v = speed * 0.92 * 0.92;
    // For a positive speed the rounded tenth becomes 0 once v is under 0.05. The list must still
    // be flinging before each further frame, so stopping too early fails here and stopping too
    // late fails after the loop.
    while (std::floor(v * 10 + 0.5) != 0) {
        v *= 0.92;
        ++n;
        ASSERT_TRUE(list->flinging()) << n;
        frames(1);
    }
    EXPECT_FALSE(list->flinging());
    const double stoppedAt = y();
    settleTime();
    EXPECT_DOUBLE_EQ(y(), std::floor(stoppedAt / 10 + 0.5) * 10);
}

TEST_F(ListTest, AFlingOfTwoUnitsPerMillisecondMovesFiftyFiveUnitsFirst) {
    makeList(10000);
    list->setContainerPosition(-5000);
    const double pressAt = run.now();
    engine.input().mouseDown(50, 20);
    frames(1);
    engine.input().mouseMove(50, 120);
    frames(1);
    // Tops up the clock so that the press lasts exactly 50 ms: 100 units in 50 ms give a speed of
    // 2, and the first fling step is 2 * 0.92 * 30 = 55.2.
    ms(pressAt + 50 - run.now());
    const double released = y();
    engine.input().mouseUp(50, 120);
    EXPECT_NEAR(list->velocity(), 2, 1e-12);
    frames(1);
    EXPECT_NEAR(y() - released, 55.2, 1e-9);
}

TEST_F(ListTest, AReleaseInTheMillisecondOfItsPressSettlesOnTheNearestRowAlongEitherAxis) {
    makeList(1000);
    list->setContainerPosition(-44);
    // The clock does not move between press and release, so the elapsed time is zero. The speed
    // must come out as 0 and not as the result of a division by zero, which would spoil the
    // position.
    engine.input().mouseDown(50, 50);
    engine.input().mouseMove(50, 10);
    engine.input().mouseUp(50, 10);
    EXPECT_EQ(list->velocity(), 0);
    EXPECT_EQ(clicks, 0);
    frames(1);
    settleTime();
    // The 40 units of travel rule out a click, but no frame ran to drag the content, so it settles
    // from -44: floor(-4.4 + 0.5) * 10 = -40.
    EXPECT_DOUBLE_EQ(y(), -40);
    EXPECT_EQ(completions, 1);

    hlist = ListWithScrollingHorisontal::create(parent, 0, 250, 200, 100);
    hlist->rowWidth = 10;
    hlist->initialize();
    hlist->addScroller();
    hlist->updateContainerWidth(1000);
    hlist->itemsContainer->setX(-36);
    // The horizontal list lies from y = 250 to 350, so a pointer at y = 300 hits it and misses the
    // vertical one above.
    engine.input().mouseDown(50, 300);
    engine.input().mouseMove(10, 300);
    engine.input().mouseUp(10, 300);
    EXPECT_EQ(hlist->velocity(), 0);
    frames(1);
    settleTime();
    EXPECT_DOUBLE_EQ(hlist->itemsContainer->x(), -40);
}

TEST_F(ListTest, TheWheelStartsAFlingTowardsTheTop) {
    makeList(10000, 57);
    list->setContainerPosition(-5000);
    stage->wheel(50, 50, 3);
    // Three wheel steps of a 57-unit row make 171, and a thousandth of that is the speed. It is
    // positive, so the content moves towards its top.
    EXPECT_NEAR(list->velocity(), 0.171, 1e-12);
    EXPECT_EQ(drags, 1);
    EXPECT_TRUE(list->flinging());
    frames(1);
    EXPECT_GT(y(), -5000);
}

TEST_F(ListTest, MoveToAnimatesAndIgnoresPresses) {
    makeList(2000, 125);
    list->moveTo(3);
    EXPECT_FALSE(list->isMovable);
    // Five frames in, the animation is still under way, so the press below falls in the time when
    // the list ignores input. Row 3 then lies at -3 * 125 = -375.
    frames(5);
    engine.input().mouseDown(50, 50);
    frames(1);
    engine.input().mouseUp(50, 50);
    EXPECT_EQ(clicks, 0);
    settleTime();
    EXPECT_DOUBLE_EQ(y(), -375);
    EXPECT_TRUE(list->isMovable);
    EXPECT_EQ(completions, 1);
}

TEST_F(ListTest, TheBackingAndTheBarHaveFloors) {
    list = ListWithScrolling::create(parent, 0, 0, 200, 300);
    list->initialize();
    list->updateContainerHeight(0);
    // Even with no content the backing is more than the view's 300 high. It is cleared before each
    // new height so that the measurement shows the new backing and not a taller earlier one.
    EXPECT_GE(list->itemsContainer->height(), 301);
    list->clearContainerGraphics();
    list->updateContainerHeight(300);
    EXPECT_DOUBLE_EQ(list->itemsContainer->height(), 300);
    list->clearContainerGraphics();
    list->updateContainerHeight(100000);
    // In proportion the bar would be 300 * 300 / 100000 = 0.9 long, so the floor of 14 applies.
    // With a content of 600 it is 300 * 300 / 600 = 150.
    EXPECT_DOUBLE_EQ(list->indicatorLength(), 14);
    EXPECT_DOUBLE_EQ(list->indicatorMaxDistance(), 300 - 14);
    list->clearContainerGraphics();
    list->updateContainerHeight(600);
    EXPECT_DOUBLE_EQ(list->indicatorLength(), 150);
}

TEST_F(ListTest, RemoveFromParentDetachesOnlyTheList) {
    makeList(1000);
    auto other = rt::vector::make<rt::vector::Sprite>();
    parent->addChild(other);
    list->removeFromParent();
    EXPECT_EQ(parent->numChildren(), 1);
    // A second removal finds the list already detached and must not take the sibling instead.
    list->removeFromParent();
    EXPECT_EQ(parent->numChildren(), 1);
}

TEST_F(ListTest, TheHorizontalListAttachesByAddScrollerAndTellsItsDirection) {
    hlist = ListWithScrollingHorisontal::create(parent, 0, 0, 200, 100);
    EXPECT_FALSE(hlist->useScrollBar);
    hlist->rowWidth = 277;
    int left = 0, right = 0, hupdates = 0, hcompletions = 0;
    hlist->moveLeft = [&] { ++left; };
    hlist->moveRight = [&] { ++right; };
    hlist->onMovingUpdateHandler = [&] { ++hupdates; };
    hlist->onMovingCompleteHandler = [&] { ++hcompletions; };
    hlist->initialize();
    // Unlike the vertical list, this one is not on its parent after initialize(); addScroller
    // attaches it, and calling that twice still leaves one child.
    EXPECT_EQ(parent->numChildren(), 0);
    hlist->addScroller();
    hlist->addScroller();
    EXPECT_EQ(parent->numChildren(), 1);
    hlist->updateContainerWidth(0);
    EXPECT_GE(hlist->itemsContainer->width(), 201);
    hlist->updateContainerWidth(277 * 6);
    hlist->moveTo(2, false);
    // Two columns of 277 make -554. Without animation the position and both handlers are done by
    // the time moveTo returns.
    EXPECT_DOUBLE_EQ(hlist->itemsContainer->x(), -554);
    EXPECT_EQ(hupdates, 1);
    EXPECT_EQ(hcompletions, 1);

    engine.input().mouseDown(100, 50);
    frames(1);
    engine.input().mouseMove(105, 50);
    frames(1);
    EXPECT_DOUBLE_EQ(hlist->itemsContainer->x(), -549);
    // The finger went right by 5, which brings earlier columns into view, and that is reported
    // through moveLeft.
    EXPECT_EQ(left, 1);
    engine.input().mouseMove(105, 60);  // beyond the threshold across the axis only
    frames(1);
    // Since the last step the finger has not moved along the axis, and a step with zero travel is
    // reported through moveRight.
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 1);
    engine.input().mouseUp(105, 60);
    settleTime();
    hlist->removeScroller();
    EXPECT_EQ(parent->numChildren(), 0);
}

}  // namespace
