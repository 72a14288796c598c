// The frame clock: tweens, delayed calls and the rules for changes made
// while it runs.

#include <gtest/gtest.h>

#include <vector>

#include "rt/scene/Quad.h"
#include "rt/scene/Sprite.h"
#include "rt/time/DelayedCall.h"
#include "rt/time/FrameClock.h"

using namespace rt;

namespace {
// Checks a FrameClock by feeding it time by hand, so no test waits on a real timer. Each test
// builds its own clock, gives it tweens or delayed calls, advances it by chosen amounts, then
// reads the target, counters or log that the callbacks changed. Where a test reads clock.size(),
// it tells whether finished or removed work has left the clock. The reentrancy tests change the
// clock from inside its own callbacks, where the order of entries and the moment of removal decide
// the result.
constexpr double kFrame = 1.0 / 60;
void run(FrameClock& clock, double seconds) {
    // The 1e-9 absorbs rounding in the running sum. Without it, a t that ends just below `seconds`
    // would run one frame too many.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) clock.advanceTime(kFrame);
}
}  // namespace

TEST(Tween, MovesFromTheValueAtItsStartAfterTheDelay) {
    FrameClock clock;
    auto q = make<Quad>();
    TweenOptions o;
    o.delay = 0.5;
    bool done = false;
    o.onComplete = [&] { done = true; };
    clock.tween(q, 1.0, {{"x", 100}}, o);
    clock.advanceTime(0.25);
    // The delay ends exactly after the second 0.25 s step, so the next 0.5 s is half the tween: 50
    // + (100 - 50) / 2 = 75. A start value taken when the tween was created would give 50.
    q->setX(50);  // changed during the delay: the tween starts from here
    clock.advanceTime(0.25);
    clock.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(q->x(), 75);
    clock.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(q->x(), 100);
    EXPECT_TRUE(done);
    EXPECT_EQ(clock.size(), 0u);
}

TEST(Tween, EasesAndAnimatesSeveralProperties) {
    FrameClock clock;
    auto q = make<Quad>();
    TweenOptions o;
    o.transition = "easeIn";
    clock.tween(q, 2.0, {{"alpha", 0}, {"scale", 3}, {"rotation", 1}}, o);
    clock.advanceTime(1.0);
    // Halfway through, easeIn gives 0.5 cubed = 0.125 of the change. Alpha falls from 1 towards 0,
    // and the single "scale" property drives both axes from 1 towards 3, giving 1.25.
    EXPECT_NEAR(q->alpha(), 1 - 0.125, 1e-9);
    EXPECT_NEAR(q->scaleX(), 1 + 2 * 0.125, 1e-9);
    EXPECT_NEAR(q->scaleY(), 1 + 2 * 0.125, 1e-9);
    EXPECT_NEAR(q->rotation(), 0.125, 1e-9);
}

TEST(Tween, RepeatsAndRunsBackAndForth) {
    FrameClock clock;
    auto q = make<Quad>();
    TweenOptions o;
    // The count is of legs in total, not of extra ones: forward, back, forward. onRepeat therefore
    // fires twice, between legs, and onComplete once, with x left at 10.
    o.repeatCount = 3;
    o.reverse = true;
    int repeats = 0, completes = 0;
    o.onRepeat = [&] { ++repeats; };
    o.onComplete = [&] { ++completes; };
    clock.tween(q, 1.0, {{"x", 10}}, o);
    clock.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(q->x(), 10);
    clock.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(q->x(), 5);  // on its way back
    clock.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(q->x(), 0);
    clock.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(q->x(), 10);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(clock.size(), 0u);
}

TEST(Tween, EndlessShakeWithCarryOverAcrossCycles) {
    FrameClock clock;
    auto q = make<Quad>();
    TweenOptions o;
    // Zero means no end, so the tween is still on the clock after another 60 s.
    o.repeatCount = 0;
    o.reverse = true;
    clock.tween(q, 0.4, {{"x", 2}}, o);
    clock.advanceTime(1.0);  // 2.5 legs: forward, back, half forward
    EXPECT_NEAR(q->x(), 1, 1e-9);
    run(clock, 60);
    EXPECT_EQ(clock.size(), 1u);
}

TEST(Tween, ZeroDurationCompletesAtOnceAfterItsDelay) {
    FrameClock clock;
    auto q = make<Quad>();
    TweenOptions o;
    o.delay = 0.1;
    int completes = 0;
    o.onComplete = [&] { ++completes; };
    // With no duration there is nothing to interpolate: alpha keeps its old value until the delay
    // is used up, then gets the end value and the completion in the same step.
    clock.tween(q, 0, {{"alpha", 0}}, o);
    clock.advanceTime(0.05);
    EXPECT_EQ(q->alpha(), 1);
    clock.advanceTime(0.05);
    EXPECT_EQ(q->alpha(), 0);
    EXPECT_EQ(completes, 1);
    clock.advanceTime(1);
    EXPECT_EQ(completes, 1);
}

TEST(Tween, CustomPropertyAndRounding) {
    FrameClock clock;
    double shown = 0;
    TweenOptions o;
    o.roundToInt = true;
    auto t = std::make_shared<Tween>(1.1, o);
    // Animates a plain variable through a getter and a setter, with no target object. Half of 1.1
    // s gives half of 1500.
    t->animate([&] { return shown; }, [&](double v) { shown = v; }, 1500);
    clock.add(t);
    clock.advanceTime(0.55);
    EXPECT_DOUBLE_EQ(shown, 750);
}

TEST(Tween, RemoveTweensOfATargetStopsThemWithoutCallbacks) {
    FrameClock clock;
    auto a = make<Quad>(), b = make<Quad>();
    bool aDone = false;
    TweenOptions o;
    o.onComplete = [&] { aDone = true; };
    clock.tween(a, 1, {{"x", 10}}, o);
    clock.tween(a, 1, {{"y", 10}});
    clock.tween(b, 1, {{"x", 10}});
    EXPECT_TRUE(clock.containsTweens(a));
    clock.advanceTime(0.5);
    // Removing through another pointer type of the same object works too.
    DisplayObjectPtr asBase = a;
    // Tweens are matched by the object, not by the pointer's type. Both tweens of `a` go, so x
    // stays at the 5 it had reached, while the tween of `b` runs on to 10.
    clock.removeTweens(asBase);
    EXPECT_FALSE(clock.containsTweens(a));
    clock.advanceTime(1);
    EXPECT_DOUBLE_EQ(a->x(), 5);
    EXPECT_FALSE(aDone);
    EXPECT_DOUBLE_EQ(b->x(), 10);
}

TEST(Tween, EndsSilentlyWhenItsTargetIsGone) {
    FrameClock clock;
    bool called = false;
    {
        // The only strong reference dies with this block. The clock doesn't keep the target alive,
        // so the next advance drops the tween without calling onUpdate.
        auto q = make<Quad>();
        TweenOptions o;
        o.onUpdate = [&] { called = true; };
        clock.tween(q, 1, {{"x", 10}}, o);
    }
    clock.advanceTime(0.5);
    EXPECT_FALSE(called);
    EXPECT_EQ(clock.size(), 0u);
}

TEST(FrameClockReentrancy, ATweenThatRemovesItselfOrItsTargetMidFrame) {
    FrameClock clock;
    auto parent = make<Sprite>();
    auto q = make<Quad>();
    parent->addChild(q);
    // Observes the quad without owning it, so expired() can show after the frame that nothing on
    // the clock still holds it.
    std::weak_ptr<Quad> watch = q;
    int updates = 0;
    bool completed = false;
    TweenOptions o;
    o.onUpdate = [&] {
        ++updates;
        // Dispose the target and drop every reference to it, then remove the tween.
        q->removeFromParent(true);
        q.reset();
        clock.removeTweens(watch.lock());
    };
    o.onComplete = [&] { completed = true; };
    auto id = clock.tween(q, 0.1, {{"x", 10}}, o);
    // Only half of the 0.1 s is used, so a tween left on the clock would update again and complete
    // in the next advance.
    clock.advanceTime(0.05);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(watch.expired());
    clock.advanceTime(1);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(clock.containsID(id));
}

TEST(FrameClockReentrancy, CallsAddedOrRemovedDuringAFrame) {
    FrameClock clock;
    std::vector<std::string> log;
    // Captured by reference because the id exists only once the second call has been added, after
    // the first callback was written.
    uint32_t second = 0;
    clock.delayCall(0.1, [&] {
        log.push_back("first");
        // Both calls fall due in the same advance, and the one added first runs first, so it can
        // still cancel the other.
        clock.removeByID(second);                             // later in the same walk: never runs
        clock.delayCall(0, [&] { log.push_back("added"); });  // waits for the next frame
    });
    second = clock.delayCall(0.1, [&] { log.push_back("second"); });
    clock.advanceTime(0.1);
    EXPECT_EQ(log, std::vector<std::string>({"first"}));
    clock.advanceTime(kFrame);
    EXPECT_EQ(log, std::vector<std::string>({"first", "added"}));
    EXPECT_FALSE(clock.removeByID(second));  // a stale id does nothing
}

TEST(FrameClockReentrancy, ADelayedCallThatRemovesItselfAndPurges) {
    FrameClock clock;
    int calls = 0;
    uint32_t id = 0;
    id = clock.repeatCall(0.1, [&] {
        ++calls;
        clock.removeByID(id);
        clock.purge();
    });
    // 0.35 s spans three intervals of 0.1 s, yet removal inside the first call must also cancel
    // the repeats still owed in this same advance.
    clock.advanceTime(0.35);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clock.size(), 0u);
}

TEST(DelayedCalls, ByIdAndAllOfOneKey) {
    FrameClock clock;
    int a = 0, b = 0;
    // Only the addresses serve as keys; the values are never read.
    int keyA = 0, keyB = 0;
    clock.delayCall(
        1, [&] { ++a; }, &keyA);
    clock.delayCall(
        2, [&] { ++a; }, &keyA);
    auto idB = clock.delayCall(
        1, [&] { ++b; }, &keyB);
    clock.removeDelayedCalls(&keyA);
    clock.advanceTime(3);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(clock.containsID(idB));
}

TEST(DelayedCalls, RepeatCountAndCarryOver) {
    FrameClock clock;
    int calls = 0;
    clock.repeatCall(
        0.25, [&] { ++calls; }, 3);
    // 0.6 s covers the calls due at 0.25 and 0.5, and the 0.1 s left over counts towards the
    // third. The next 10 s would hold many more, but the count stops it at three.
    clock.advanceTime(0.6);  // a long frame is not clamped: two calls
    EXPECT_EQ(calls, 2);
    clock.advanceTime(10);
    EXPECT_EQ(calls, 3);
}

TEST(FrameClock, PauseNestsAndSpeedScales) {
    FrameClock clock;
    auto q = make<Quad>();
    clock.tween(q, 1, {{"x", 100}});
    clock.pause();
    clock.pause();
    clock.advanceTime(0.5);
    // One resume undoes one of the two pauses, so the clock still stands and x stays 0.
    clock.resume();
    clock.advanceTime(0.5);
    EXPECT_EQ(q->x(), 0);
    clock.resume();
    clock.setTimeScale(0.5);
    // At half speed 0.5 s counts as 0.25 s, which moves x to 25. elapsedTime() reports this scaled
    // time and leaves out the paused steps.
    clock.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(q->x(), 25);
    EXPECT_DOUBLE_EQ(clock.elapsedTime(), 0.25);
}

TEST(FrameClock, NestedClockAndMovingBetweenClocks) {
    FrameClock outer;
    auto inner = std::make_shared<FrameClock>();
    outer.add(inner);
    int calls = 0;
    auto call = std::make_shared<DelayedCall>(1, [&] { ++calls; });
    inner->add(call);
    outer.add(call);  // moves it
    EXPECT_FALSE(inner->contains(call.get()));
    // The inner clock now stands still, so the call can only fire because the outer clock runs it.
    inner->setTimeScale(0);
    outer.advanceTime(1);
    EXPECT_EQ(calls, 1);
}
