/*
 * Covers SkeletalSprite on its own: pooling by skeleton name, playback on the engine clock and the
 * scale of the root bone. Disposing a sprite that has a skeleton resets it and puts it into the
 * pool of its name, where the next create finds it; without a skeleton it is destroyed. Playing
 * puts the skeleton on the clock, and stopping takes it off. Since sprites of one name share
 * skeleton data, a bone scale set through one shows in the others.
 */
#include "SkeletalFixture.h"
#include "slots/animation/skeletal/SkeletalSprite.h"

using namespace skeletal_test;

namespace {
struct Sprites : Fixture {
    void SetUp() override {
        Fixture::SetUp();
        ASSERT_TRUE(load("small", smallBundle()));
    }
};
}  // namespace

TEST_F(Sprites, ADisposedSpriteComesBackResetAndPoolsAreLastInFirstOut) {
    auto a = SkeletalSprite::create("small");
    auto b = SkeletalSprite::create("small");
    ASSERT_TRUE(a->skeleton());
    a->setPosition(5, 6);
    a->setScale(3);
    a->setRotation(1);
    a->setAlpha(0.2);
    a->setVisible(false);
    a->setTouchable(false);
    a->dispose();
    b->dispose();
    a->dispose();  // already pooled: still one entry
    EXPECT_EQ(SkeletalSprite::pooled("small"), 2u);
    // a was pooled first and b after it, so b comes out first. The second dispose of a must not
    // move it to the top either, or a would be returned here.
    EXPECT_EQ(SkeletalSprite::create("small"), b);
    auto again = SkeletalSprite::create("small");
    EXPECT_EQ(again, a);
    EXPECT_EQ(SkeletalSprite::pooled("small"), 0u);
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(a->y(), 0);
    EXPECT_EQ(a->scaleX(), 1);
    EXPECT_EQ(a->rotation(), 0);
    EXPECT_EQ(a->alpha(), 1);
    EXPECT_TRUE(a->visible());
    EXPECT_TRUE(a->touchable());
    EXPECT_FALSE(a->isDisposed());
}

TEST_F(Sprites, EmptyPurgesOnlyMachineSkeletonPools) {
    // The purge goes by "slot_" followed by a digit anywhere in the name: "xslot_9y" matches,
    // "slot_x" does not.
    const char* names[] = {"slot_1", "slot_12", "xslot_9y", "big_win", "BuyDoneAnim", "slot_x"};
    for (const char* n : names) ASSERT_TRUE(load(n, smallBundle()));
    std::map<std::string, SkeletalSpritePtr> made;
    for (const char* n : names) {
        made[n] = SkeletalSprite::create(n);
        made[n]->dispose();
    }
    SkeletalSprite::empty();
    for (const char* n : {"slot_1", "slot_12", "xslot_9y"}) {
        EXPECT_EQ(SkeletalSprite::pooled(n), 0u) << n;
        // Purged sprites are really destroyed and let go of their skeletons, even though `made`
        // still points to them.
        EXPECT_TRUE(made[n]->isDisposed()) << n;
        EXPECT_FALSE(made[n]->skeleton()) << n;
    }
    for (const char* n : {"big_win", "BuyDoneAnim", "slot_x"}) EXPECT_EQ(SkeletalSprite::pooled(n), 1u) << n;
}

TEST_F(Sprites, PlaysTheFirstAnimationWithoutANameAndCompletesOncePerPassUntilStopped) {
    auto s = SkeletalSprite::create("small");
    engine.stage().addChild(s);
    int completes = 0;
    s->playAnimation("", true, [&] { ++completes; });
    EXPECT_EQ(s->skeleton()->state().current(0)->animation->name(), "spin");
    // Three passes of 1 s and one frame more, so rounding in the sum of 1/60 steps cannot leave
    // the third pass just short of its end.
    frames(60 * 3 + 1);
    EXPECT_EQ(completes, 3);
    s->stop();
    frames(120);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(engine.clock().contains(s->skeleton().get()));
}

TEST_F(Sprites, AnUnknownAnimationThrowsAndLeavesTheSpriteOffTheClock) {
    auto s = SkeletalSprite::create("small");
    EXPECT_THROW(s->playAnimation("fly", true, [] {}), std::runtime_error);
    EXPECT_FALSE(engine.clock().contains(s->skeleton().get()));
    // The complete listener must not stay behind after the throw, or a later play on this sprite
    // would also call the failed one's callback.
    EXPECT_FALSE(s->skeleton()->state().hasEventListener("complete"));
}

TEST_F(Sprites, ScaleBoneChangesTheSetupPoseOfEverySpriteOfTheSkeleton) {
    auto a = SkeletalSprite::create("small");
    auto b = SkeletalSprite::create("small");
    // The scale goes into the shared setup pose. a's world transform follows at once, but b's
    // changes only after it returns to the setup pose and updates, as done below.
    a->scaleBone(2);
    EXPECT_EQ(a->getScaleBone(), 2);
    EXPECT_EQ(b->getScaleBone(""), 2);
    // An unknown bone reads 0, while an empty name means the root bone.
    EXPECT_EQ(a->getScaleBone("nope"), 0);
    EXPECT_NEAR(a->skeleton()->skeleton().bones()[0].world.a, 2, 1e-12);
    b->skeleton()->skeleton().setBonesToSetupPose();
    b->skeleton()->skeleton().updateWorldTransform();
    EXPECT_NEAR(b->skeleton()->skeleton().bones()[0].world.a, 2, 1e-12);
}

TEST_F(Sprites, WithoutASkeletonNothingPlaysAndDisposeDestroys) {
    auto s = SkeletalSprite::create("unknown");
    EXPECT_TRUE(logged("SkeletalParser::getSkeleton - No asset's bundle with name \"unknown\""));
    EXPECT_FALSE(s->skeleton());
    // These calls must pass quietly: a missing bundle costs the picture, not the caller.
    s->playAnimation("spin", true, [] {});
    s->setLoop(false);
    s->scaleBone(3);
    EXPECT_EQ(s->getScaleBone(), 0);
    s->dispose();
    EXPECT_TRUE(s->isDisposed());
    EXPECT_EQ(SkeletalSprite::pooled("unknown"), 0u);
}

TEST_F(Sprites, ASpriteDisposedWithItsContainerIsPooledAndMovesToTheNextOne) {
    auto sprite = SkeletalSprite::create("small");
    {
        auto layer = rt::make<rt::Sprite>();
        layer->addChild(sprite);
        sprite->playAnimation("spin", true, [] {});
        // The sprite outlives the layer through the test's own pointer and the pool, so it must
        // drop its parent here; otherwise it would point to a container destroyed at the end of
        // this block.
        layer->dispose();
    }
    EXPECT_TRUE(SkeletalSprite::isPooled(sprite.get()));
    EXPECT_FALSE(sprite->parent());  // the old container is gone
    auto next = rt::make<rt::Sprite>();
    auto again = SkeletalSprite::create("small");
    ASSERT_EQ(again, sprite);
    next->addChild(again);
    EXPECT_EQ(again->parent(), next.get());
    again->playAnimation("pulse", false, [] {});
    // 40 frames are about 0.67 s, past the 0.5 s of "pulse"; played without loop, it holds its
    // last key, a scale of 2.
    frames(40);
    EXPECT_NEAR(again->skeleton()->skeleton().bones()[0].scaleX, 2, 1e-9);
}
