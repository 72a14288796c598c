/*
 * Checks the way from skeleton JSON to drawn quads. A reader turns the text and an atlas into
 * shared data, an animation state plays named animations of that data on numbered tracks, and a
 * display node poses the bones and slots and draws them through the painter. One small skeleton
 * serves most of the tests, so its numbers come back in the expected values. Time moves when a
 * test advances the state, the node or the clock, and static state is reset before each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "rt/core/StaticState.h"
#include "rt/core/UncaughtErrors.h"
#include "rt/render/RecordingRenderer.h"
#include "rt/scene/Painter.h"
#include "rt/scene/Sprite.h"
#include "rt/skeletal/SkeletonAnimation.h"
#include "rt/skeletal/SkeletonJson.h"
#include "rt/time/FrameClock.h"

using namespace rt;
using namespace rt::skeletal;

namespace {
// The region sizes matter more than the pixels: an attachment without a size of its own takes that
// of its region, so the body is drawn 20 x 10 and the hand 4 x 4.
TextureAtlasPtr atlas() {
    auto a = std::make_shared<TextureAtlas>(Texture::fromColor(64, 64, 0xffffffff));
    a->addRegion("box", Rect(0, 0, 20, 10));
    a->addRegion("dot", Rect(32, 32, 4, 4));
    return a;
}

// Two bones, one slot each; "walk" moves the arm, "fade" colours the body, both 1 s.
const char* kSkeleton = R"({
  "skeleton": {"name": "test", "width": 100, "height": 50, "fps": 30, "version": "1"},
  "bones": [{"name": "root", "x": 50, "y": 20},
            {"name": "arm", "parent": "root", "x": 10, "rotation": 90}],
  "slots": [{"name": "body", "bone": "root", "attachment": "box", "color": "ff0000ff"},
            {"name": "hand", "bone": "arm", "attachment": "dot"}],
  "attachments": {"body": {"box": {}}, "hand": {"dot": {"region": "dot", "x": 5}}},
  "animations": {
    "walk": {"bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 10, "y": 0}],
                                "rotate": [{"time": 0, "angle": 0, "curve": "stepped"}, {"time": 0.5, "angle": 90}]}}},
    "fade": {"slots": {"body": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ffffff00"}]}}}
  }
})";

// The reader is gone when this returns, while the data lives on through its shared pointer. A
// failed read marks the test as failed with the reader's reason but still returns null, so a
// caller that dereferences the result checks it first.
SkeletonDataPtr read(const std::string& json = kSkeleton) {
    SkeletonJson reader(atlas());
    auto d = reader.readSkeletonData(json);
    EXPECT_TRUE(d) << reader.error();
    return d;
}

// The aliases below name this one type, which gives the three groups of tests their own suite
// names with the same reset. The reset comes before the test body, so nothing static from an
// earlier test reaches it.
struct Fixture : ::testing::Test {
    void SetUp() override { StaticState::resetAll(); }
};
using SkeletonJsonTest = Fixture;
using AnimationStateTest = Fixture;
using SkeletonAnimationTest = Fixture;
}  // namespace

TEST_F(SkeletonJsonTest, ReadsBonesSlotsAttachmentsAndAnimationsInOrder) {
    auto d = read();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->name, "test");
    EXPECT_EQ(d->fps, 30);
    ASSERT_EQ(d->bones.size(), 2u);
    // A parent is held as an index into the bones, and the root is at 0. This works because a bone
    // has to be listed after its parent.
    EXPECT_EQ(d->bones[1].parent, 0);
    EXPECT_EQ(d->bones[1].rotation, 90);
    ASSERT_EQ(d->slots.size(), 2u);
    EXPECT_EQ(d->slots[0].color, 0xff0000ffu);
    const RegionAttachment* box = d->attachment(0, "box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->width, 20);  // the region's size unless given
    EXPECT_EQ(box->height, 10);
    ASSERT_EQ(d->animations.size(), 2u);
    EXPECT_EQ(d->animations[0]->name(), "walk");
    EXPECT_DOUBLE_EQ(d->animations[0]->duration(), 1);
}

TEST_F(SkeletonJsonTest, RefusesBrokenSkeletonsWithAReason) {
    // A case pairs a broken skeleton with a fragment of the expected message, so the wording
    // around the fragment may change without breaking the test.
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {"{nope", "not JSON"},
        {"[]", "not a JSON object"},
        {R"({"bones": []})", "no bones"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "comes before its parent"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "listed twice"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "no known bone"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "gone"}]})",
         "unknown attachment"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "attachments": {"s": {"x": {"region": "missing"}}}})",
         "missing region"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})", "bad colour"},
        {R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"rotate":
             [{"time": 1, "angle": 0}, {"time": 0.5, "angle": 1}]}}}}})",
         "out of time order"},
        {R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"rotate":
             [{"time": 0, "angle": 0, "curve": "wobbly"}]}}}}})",
         "unknown curve"},
        {R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"z": {}}}}})", "unknown bone"},
        {R"({"bones": [{"name": "a"}], "animations": {"m": {"slots": {"z": {}}}}})", "unknown slot"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "animations": {"m": {"slots": {"s": {"color": [{"time": 0, "color": "red"}]}}}}})",
         "m/s/color has a bad colour"},
    };
    for (const auto& c : cases) {
        // A new reader for each case keeps the error of one case from satisfying the next.
        SkeletonJson reader(atlas());
        EXPECT_FALSE(reader.readSkeletonData(c.json)) << c.json;
        EXPECT_NE(reader.error().find(c.reason), std::string::npos) << c.json << " -> " << reader.error();
    }
}

TEST_F(SkeletonJsonTest, KeysAreHeldOutsideAndFollowTheirCurveBetween) {
    // A key holds its time, four values, the stepped flag and an easing, and its curve governs the
    // span after it. The key at 1 is stepped, so 10 holds until the key at 2 takes over. From 2 to
    // 3 the values follow easeIn, which is 0.125 at the half, so 2.5 gives 20 + 10 * 0.125 =
    // 21.25.
    Animation::Timeline tl;
    tl.keys = {{0, {0, 0, 0, 0}, false, nullptr},
               {1, {10, 20, 0, 0}, true, nullptr},
               {2, {20, 0, 0, 0}, false, Easing::byName("easeIn")},
               {3, {30, 0, 0, 0}, false, nullptr}};
    struct Case {
        double time, x;
    } cases[] = {{-1, 0}, {0, 0}, {0.5, 5}, {1, 10}, {1.5, 10}, {2, 20}, {2.5, 20 + 10 * Easing::easeIn(0.5)},
                 {3, 30}, {9, 30}};
    for (auto c : cases) EXPECT_NEAR(Animation::sample(tl, c.time)[0], c.x, 1e-9) << c.time;
}

TEST_F(AnimationStateTest, CompleteOncePerPassOfALoopAndOnceWithoutLoop) {
    auto d = read();
    for (bool loop : {true, false}) {
        AnimationState state(d);
        int completes = 0;
        state.addEventListener(AnimationState::COMPLETE, [&](Event&) { ++completes; });
        state.setAnimation(0, "walk", loop);
        // Three seconds are 180 steps of 1/60. The extra step covers a floating point sum that may
        // end just short of 3, which would leave the third pass open.
        for (int frame = 0; frame < 60 * 3 + 1; ++frame) state.update(1.0 / 60);
        EXPECT_EQ(completes, loop ? 3 : 1) << loop;
    }
}

TEST_F(AnimationStateTest, ALoopSwitchedOffRunsItsPassToTheEndAndCompletesOnceMore) {
    AnimationState state(read());
    int completes = 0;
    state.addEventListener(AnimationState::COMPLETE, [&](Event&) { ++completes; });
    state.setAnimation(0, "walk", true);
    // One update may cross several ends: 2.25 s passes those at 1 and 2, and both are reported.
    state.update(2.25);
    EXPECT_EQ(completes, 2);
    // The end that now counts is that of the running pass, at 3 s, not the animation's length of 1
    // s, which has long gone by. The next updates reach 2.75 and 3.25, on either side of it.
    state.current(0)->loop = false;
    state.update(0.5);
    EXPECT_EQ(completes, 2);  // still in the third pass
    state.update(0.5);
    EXPECT_EQ(completes, 3);
    state.update(5);
    EXPECT_EQ(completes, 3);
}

TEST_F(AnimationStateTest, AnUnknownAnimationThrowsAndLeavesTheTrack) {
    AnimationState state(read());
    state.setAnimation(0, "walk", true);
    // A try block is used because the message is checked as well as the type.
    try {
        state.setAnimation(0, "run", true);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Animation not found: run");
    }
    // The name has to be looked up before the track is touched; otherwise the failed call would
    // already have dropped the animation that was playing.
    ASSERT_TRUE(state.current(0));
    EXPECT_EQ(state.current(0)->animation->name(), "walk");
}

TEST_F(AnimationStateTest, AListenerMayClearTheTracksOrTheListenersWhileCompleting) {
    AnimationState state(read());
    int completes = 0;
    state.addEventListener(AnimationState::COMPLETE, [&](Event&) {
        ++completes;
        // The listener removes itself and its track while both are in use. The dispatch has to
        // outlast the removal of its listener, and the update has to notice that the track is gone
        // before it reports the next pass.
        state.removeEventListeners();
        state.clearTracks();
    });
    state.setAnimation(0, "walk", true);
    state.update(10);  // ten passes due, the first listener call ends them
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(state.current(0));
}

TEST_F(SkeletonAnimationTest, PosesBonesThroughTheirParentsAndTimelines) {
    auto node = make<SkeletonAnimation>(read());
    auto& bones = node->skeleton().bones();
    // Setup: arm at root + (10, 0), turned 90 degrees clockwise.
    EXPECT_NEAR(bones[1].world.tx, 60, 1e-9);
    EXPECT_NEAR(bones[1].world.ty, 20, 1e-9);
    EXPECT_NEAR(bones[1].world.transform(5, 0).y, 25, 1e-9);  // the hand 5 along the arm points down

    node->state().setAnimation(0, "walk", true);
    node->advanceTime(0.25);  // stepped rotation: still the setup angle; half way to x + 10 / 4
    // Timeline values are added to the setup pose. The angle is 90 + 0 until the key at 0.5, and
    // the arm stands at 50 + 10 + 2.5 = 62.5.
    EXPECT_NEAR(bones[1].rotation, 90, 1e-9);
    EXPECT_NEAR(bones[1].world.tx, 62.5, 1e-9);
    node->advanceTime(0.5);  // 0.75: the rotation key at 0.5 adds 90
    // The last rotation key is at 0.5, so its 90 holds at 0.75 and the sum is 90 + 90.
    EXPECT_NEAR(bones[1].rotation, 180, 1e-9);
    EXPECT_NEAR(node->skeleton().time(), 0.75, 1e-12);
}

TEST_F(SkeletonAnimationTest, DrawsSlotsInOrderWithTheirColourAndAlpha) {
    auto node = make<SkeletonAnimation>(read());
    node->state().setAnimation(0, "fade", false);
    node->advanceTime(0.5);
    auto root = make<Sprite>();
    root->addChild(node);
    RecordingRenderer rec(200, 100);
    Painter(rec).renderFrame(*root, 0xff000000);
    ASSERT_EQ(rec.commands.size(), 2u);
    EXPECT_EQ(rec.commands[0].label, "body");
    // The slot is red in its setup, but the timeline's colour replaces it instead of multiplying
    // it, so the quad is white. Its alpha is half way from ff to 00.
    EXPECT_EQ(rec.commands[0].quad.color, 0xffffffu);
    EXPECT_NEAR(rec.commands[0].quad.alpha, 0.5, 1e-9);
    EXPECT_EQ(rec.commands[1].label, "hand");
    // The body's box (20 x 10) is centred on the root bone at (50, 20).
    EXPECT_NEAR(rec.commands[0].quad.pos[0].x, 40, 1e-9);
    EXPECT_NEAR(rec.commands[0].quad.pos[0].y, 15, 1e-9);
    Rect b = node->getBounds(node.get());
    EXPECT_NEAR(b.x, 40, 1e-9);
    EXPECT_NEAR(b.width, 22, 1e-9);  // to the hand at (60, 25) +- 2
}

TEST_F(SkeletonAnimationTest, DataClearedUnderAnInstanceDrawsNothing) {
    auto d = read();
    auto node = make<SkeletonAnimation>(d);
    node->state().setAnimation(0, "walk", true);
    // The node keeps its share of the data and a track that was playing, so the advance and the
    // draw both have to cope with contents that went away beneath them.
    d->clear();
    node->advanceTime(0.5);
    auto root = make<Sprite>();
    root->addChild(node);
    RecordingRenderer rec(100, 100);
    Painter(rec).renderFrame(*root, 0);
    EXPECT_TRUE(rec.commands.empty());
}

TEST_F(SkeletonAnimationTest, AnErrorInsideTheClockIsReportedAndTheOthersRunOn) {
    struct Thrower : Animatable {
        void advanceTime(double) override { throw std::runtime_error("Animation not found: X"); }
    };
    std::vector<std::string> reported;
    auto sub = UncaughtErrors::listen([&](const UncaughtError& e) { reported.push_back(e.text); });
    FrameClock clock;
    auto node = make<SkeletonAnimation>(read());
    node->state().setAnimation(0, "walk", true);
    // The thrower goes on the clock before the node, so the node's time shows that the clock went
    // on past the error. Two ticks give two reports, so throwing does not take an object off the
    // clock.
    clock.add(std::make_shared<Thrower>());
    clock.add(node);
    clock.advanceTime(0.5);
    clock.advanceTime(0.25);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NE(reported[0].find("Animation not found: X"), std::string::npos);
    EXPECT_NEAR(node->skeleton().time(), 0.75, 1e-12);
    // The listener writes to a local vector by reference, so it has to be gone before the vector
    // is.
    sub.cancel();
}
