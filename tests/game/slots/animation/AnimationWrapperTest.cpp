/*
 * Plays the bundle "small" through the wrappers that AnimationParser hands out and checks what
 * reaches the sprite, its skeleton and the container. A wrapper forwards play, loop, scale and
 * position to a pooled SkeletalSprite, whose skeleton the engine clock moves, so a test starts an
 * animation, steps frames and reads bone values. Complete events come back through listeners on
 * the wrapper. Wrappers of one skeleton share its setup pose and its sprite pool, while playback
 * belongs to each. The bundle must be loaded before the first wrapper is made, which SetUp sees
 * to.
 */
#include <cmath>

#include "SkeletalFixture.h"
#include "rt/core/UncaughtErrors.h"
#include "slots/animation/AnimationParser.h"

using namespace skeletal_test;

namespace {
struct Wrappers : Fixture {
    rt::SpritePtr container = rt::make<rt::Sprite>();
    void SetUp() override {
        Fixture::SetUp();
        ASSERT_TRUE(load("small", smallBundle()));
        engine.stage().addChild(container);
        // A plain child already in the container makes "on top" (index -1) and "at the bottom"
        // (index 0) different places; in an empty container both checks would hold for either.
        container->addChild(rt::make<rt::Sprite>());
    }
};
}  // namespace

TEST_F(Wrappers, TheFactoryPlacesOnTopAtDisplayScaleOneForZeroOrNaN) {
    // NaN compares false with everything, itself included, so a test for zero alone would let it
    // through to the display scale.
    for (double scale : {0.0, std::nan("")}) {
        auto a = AnimationParser::getSkeletal("small", "", container, scale);
        EXPECT_EQ(a->getMC()->scaleX(), 1);
        EXPECT_EQ(container->getChildAt(-1), a->getMC());
        EXPECT_FALSE(a->getMC()->touchable());
        EXPECT_TRUE(a->sprite()->touchGroup());
    }
    auto big = AnimationParser::getSkeletal("small", "", container, 2, true);
    EXPECT_EQ(big->getMC()->scaleX(), 2);
    EXPECT_EQ(big->scale(), 1);  // the root bone's, not the display scale
    EXPECT_TRUE(big->getMC()->touchable());

    AnimationData& d = AnimationData::get();
    d.type = AnimationData::SKELETAL;
    d.name = "small";
    // Index 0 slides the new sprite under the children already there, unlike the factory calls
    // above, which put theirs on top.
    auto below = AnimationParser::get(d, container, 0);
    ASSERT_TRUE(below);
    EXPECT_EQ(container->getChildAt(0), below->getMC());
    d.type = "clip";
    EXPECT_FALSE(AnimationParser::get(d, container));
}

TEST_F(Wrappers, TheSharedRecordIsResetByEveryGet) {
    AnimationData& a = AnimationData::get();
    a.loop = false;
    a.scale = 4;
    a.name = "x";
    // Both calls return the same object, so a reference kept from an earlier get loses its values
    // here. Fill the record and use it before the next get.
    AnimationData& b = AnimationData::get();
    EXPECT_EQ(&a, &b);
    EXPECT_TRUE(b.loop);
    EXPECT_EQ(b.scale, 1);
    EXPECT_TRUE(b.name.empty());
}

TEST_F(Wrappers, TwoWrappersOfOneSkeletonPlayDifferentAnimations) {
    auto a = AnimationParser::getSkeletal("small", "", container);
    auto b = AnimationParser::getSkeletal("small", "", container);
    a->playAnimationByName("spin");
    b->playAnimationByName("pulse");
    // 15 frames are 0.25 s: a quarter of "spin" turns the head 90 of 360 degrees, and half of
    // "pulse" brings the root from 1 to 1.5. The crossed checks show that neither animation leaks
    // into the other skeleton.
    frames(15);
    auto& sa = a->sprite()->skeleton()->skeleton();
    auto& sb = b->sprite()->skeleton()->skeleton();
    EXPECT_NEAR(sa.bones()[1].rotation, 90, 1e-6);
    EXPECT_NEAR(sa.bones()[0].scaleX, 1, 1e-9);
    EXPECT_NEAR(sb.bones()[0].scaleX, 1.5, 1e-6);
    EXPECT_NEAR(sb.bones()[1].rotation, 0, 1e-9);
}

TEST_F(Wrappers, LoopWrittenFalseAfterPlayGivesExactlyOneMoreComplete) {
    auto a = AnimationParser::getSkeletal("small", "", container);
    int completes = 0;
    a->addEventListener(BaseAnimation::COMPLETE, [&](rt::Event&) { ++completes; });
    a->playAnimationByName("spin");
    frames(90);  // 1.5 passes
    EXPECT_EQ(completes, 1);
    // The pass under way still runs to its end at 2 s and reports once. The 300 frames after it
    // are 5 s, in which a looping "spin" would have completed five times.
    a->setLoop(false);
    frames(300);
    EXPECT_EQ(completes, 2);
}

TEST_F(Wrappers, ALoopValueGivenToPlayIsStoredForLaterPlays) {
    auto a = AnimationParser::getSkeletal("small", "", container);
    a->playAnimationByName("pulse", rt::Value(false));
    EXPECT_FALSE(a->loop());
    // Called without a loop value, play falls back on the false stored by the call before.
    a->play();
    EXPECT_FALSE(a->sprite()->skeleton()->state().current(0)->loop);
    a->playAnimationByName("pulse", rt::Value("yes"));  // not a boolean: false
    EXPECT_FALSE(a->loop());
    // The rate stays at 60 whatever is set.
    a->setFps(30);
    EXPECT_EQ(a->fps(), 60);
}

TEST_F(Wrappers, ARemovedWrapperReadsZeroAndIgnoresEverything) {
    auto a = AnimationParser::getSkeletal("small", "", container);
    auto sprite = a->sprite();
    a->setX(10);
    a->setAlpha(0.5);
    a->removeFromParent(true);
    EXPECT_FALSE(sprite->parent());
    EXPECT_TRUE(SkeletalSprite::isPooled(sprite.get()));
    EXPECT_EQ(a->alpha(), 0);
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(a->scale(), 0);
    EXPECT_FALSE(a->visible());
    EXPECT_FALSE(a->parent());
    a->setX(7);
    a->play();
    a->playAnimationByName("spin");
    a->stop();
    a->advanceTime(1);
    a->removeFromParent(true);
    a->dispose();
    EXPECT_EQ(a->x(), 0);
    // The sprite went back to the pool with its position reset, and the later setX(7) on the
    // removed wrapper must not reach it, since another wrapper may own it by then.
    EXPECT_EQ(sprite->x(), 0);
    EXPECT_EQ(SkeletalSprite::pooled("small"), 1u);
}

TEST_F(Wrappers, ADisposeInsideCompleteIsSafeAndTheSpriteIsPooled) {
    auto a = AnimationParser::getSkeletal("small", "", container);
    auto b = AnimationParser::getSkeletal("small", "", container);
    auto sprite = a->sprite();
    int completes = 0;
    a->addEventListener(BaseAnimation::COMPLETE, [&](rt::Event&) {
        ++completes;
        a->removeFromParent(true);
        b->removeFromParent(true);  // another live wrapper of the same skeleton too
    });
    a->playAnimationByName("pulse");
    b->playAnimationByName("pulse");
    // One step of 0.5 s is a whole "pulse", so both wrappers finish a pass in the first frame, and
    // the listener takes b away while that frame is still being worked through. Nine more frames
    // show that nothing plays on.
    frames(10, 0.5);  // passes end on frame boundaries
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(a->isDisposed());
    EXPECT_TRUE(SkeletalSprite::isPooled(sprite.get()));
    EXPECT_EQ(SkeletalSprite::pooled("small"), 2u);
    EXPECT_EQ(container->numChildren(), 1);
}

TEST_F(Wrappers, AnAnimationNotFoundInAClockCallbackIsReportedAndTheFrameGoesOn) {
    std::vector<std::string> reported;
    auto sub = rt::UncaughtErrors::listen([&](const rt::UncaughtError& e) { reported.push_back(e.text); });
    auto good = AnimationParser::getSkeletal("small", "", container);
    auto bad = AnimationParser::getSkeletal("small", "", container);
    good->playAnimationByName("spin");
    // The call falls due at 0.1 s, well inside the 30 frames (0.5 s) stepped below, so frames
    // before and after the failure are covered.
    engine.clock().delayCall(0.1, [&] { bad->playAnimationByName("missing", rt::Value(false)); });
    uint64_t drawn = engine.framesDrawn();
    frames(30);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("Animation not found: missing"), std::string::npos);
    EXPECT_FALSE(bad->loop());  // stored before the failure
    EXPECT_FALSE(engine.clock().contains(bad->sprite()->skeleton().get()));
    EXPECT_NEAR(good->sprite()->skeleton()->skeleton().time(), 0.5, 1e-9);
    EXPECT_EQ(engine.framesDrawn(), drawn + 30);
    sub.cancel();
}

TEST_F(Wrappers, StopFreezesThePoseAndScaleWritesTheRootBone) {
    auto a = AnimationParser::getSkeletal("small", "", container);
    a->playAnimationByName("spin");
    frames(15);
    a->stop();
    // Without the stop these frames would carry the head on to 180 degrees.
    frames(15);
    EXPECT_NEAR(a->sprite()->skeleton()->skeleton().bones()[1].rotation, 90, 1e-6);
    a->setScale(3);
    EXPECT_EQ(a->scale(), 3);
    auto other = AnimationParser::getSkeletal("small", "", container);
    EXPECT_EQ(other->scale(), 3);  // shared setup pose
    a->playOnDelta(0.25, "pulse", false);
    // The pose is taken 0.25 s into "pulse", where the animated scale is 1.5, and multiplies the
    // setup scale of 3 to give 4.5. The skeleton stays off the clock, so the pose holds.
    EXPECT_NEAR(a->sprite()->skeleton()->skeleton().bones()[0].scaleX, 3 * 1.5, 1e-9);
    EXPECT_FALSE(engine.clock().contains(a->sprite()->skeleton().get()));
}
