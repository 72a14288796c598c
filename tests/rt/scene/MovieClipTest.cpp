// Clips of atlas frames on the frame clock: frame rate, passes, the end of a
// clip that does not loop, and tweens of the frame.

#include <gtest/gtest.h>

#include "rt/scene/MovieClip.h"
#include "rt/scene/Sprite.h"
#include "rt/time/FrameClock.h"

using namespace rt;

namespace {
// Frame i is 4 + i pixels wide, so the width tells the frames apart as well as the colour: the
// third one, index 2, is 6 wide.
std::vector<TexturePtr> frames(int n) {
    std::vector<TexturePtr> out;
    for (int i = 0; i < n; ++i) out.push_back(Texture::fromColor(4 + i, 4, 0xff000000u | (i * 40)));
    return out;
}
void run(FrameClock& clock, double seconds) {
    // The added 0.5 rounds to the nearest number of steps; without it a product just under a whole
    // number, as 0.29 * 100 is in floating point, would lose a step to the cast.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) clock.advanceTime(0.01);
}
}  // namespace

TEST(MovieClip, FramesFollowTheRateAndEveryPassCompletes) {
    FrameClock clock;
    auto f = frames(4);
    auto clip = make<MovieClip>(f, 10);
    int completes = 0;
    clip->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
    clock.add(clip);
    EXPECT_EQ(clip->texture(), f[0]);
    run(clock, 0.25);
    // 0.25 s at 10 frames a second is 2.5 frames, which shows index 2.
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->texture(), f[2]);
    EXPECT_EQ(clip->width(), 6);
    run(clock, 0.2);  // 0.45 s: the second pass has begun
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(completes, 1);
    run(clock, 0.8);
    // The clock stands at 1.25 s and a pass takes 0.4 s, so passes have ended at 0.4, 0.8 and 1.2.
    EXPECT_EQ(completes, 3);
    EXPECT_TRUE(clock.contains(clip.get()));
    clip->pause();
    int at = clip->currentFrame();
    run(clock, 0.3);
    EXPECT_EQ(clip->currentFrame(), at);
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
}

TEST(MovieClip, OnceThroughStopsOnTheLastFrameAndLeavesTheClock) {
    FrameClock clock;
    auto clip = make<MovieClip>(frames(3), 30);
    clip->setLoop(false);
    int completes = 0;
    clip->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
    clock.add(clip);
    run(clock, 0.5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(clock.contains(clip.get()));
    clip->play();  // from the start, once on a clock again
    EXPECT_EQ(clip->currentFrame(), 0);
    clock.add(clip);
    run(clock, 0.5);
    EXPECT_EQ(completes, 2);
}

TEST(MovieClip, ACompleteListenerMayDisposeTheClip) {
    FrameClock clock;
    auto holder = make<Sprite>();
    auto clip = make<MovieClip>(frames(2), 20);
    clip->setLoop(false);
    holder->addChild(clip);
    // The listener holds a plain pointer because a shared one would make the clip keep itself
    // alive through its own listener, and weak would not expire.
    MovieClip* raw = clip.get();
    clip->addEventListener(Event::COMPLETE, [raw](Event&) { raw->removeFromParent(true); });
    clock.add(clip);
    std::weak_ptr<MovieClip> weak = clip;
    clip.reset();
    run(clock, 0.5);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_EQ(clock.size(), 0u);
}

TEST(MovieClip, TheFrameCanBeTweenedAndEmptyClipsAreInert) {
    FrameClock clock;
    auto clip = make<MovieClip>(frames(8), 12);
    clip->pause();
    clock.tween(clip, 1.0, {{"currentFrame", 7}});
    run(clock, 0.5);
    // An even run from 0 to 7 stands at 3.5 here, and the clip shows the whole frame below it.
    EXPECT_EQ(clip->currentFrame(), 3);
    run(clock, 0.6);
    EXPECT_EQ(clip->currentFrame(), 7);

    auto empty = make<MovieClip>(std::vector<TexturePtr>{}, 10);
    int completes = 0;
    empty->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
    clock.add(empty);
    run(clock, 1);
    // With no frames no index is in range, so the call must leave the clip as it is.
    empty->setCurrentFrame(3);
    EXPECT_EQ(empty->numFrames(), 0);
    EXPECT_EQ(empty->texture(), nullptr);
    EXPECT_EQ(completes, 0);
}
