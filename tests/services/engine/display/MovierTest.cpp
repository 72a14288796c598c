/*
 * Checks Movier's control of MovieClip timelines: tweens between frames, stop scripts taken from
 * labels, functions tied to frames and a listener for labelled frames. The tests share one layout
 * of labels on a 40-frame clip. Time moves by frames() for the tweens and by advanceTime() on the
 * stage's list for ordinary playback.
 */
#include <gtest/gtest.h>

#include "engine/debug/Debug.h"
#include "engine/display/Movier.h"
#include "rt/tween/Tweens.h"
#include "support/PopupFixture.h"

namespace {

class MovierTest : public PopupFixture {
protected:
    // A stopped clip of 40 frames with labels "start" at 1, "stopA" at 10, "loop" and "stopB" at 20, "end" at 31.
    static Movier::Clip clip() {
        auto c = std::make_shared<rt::vector::MovieClip>();
        c->setTotalFrames(40);
        for (auto [name, frame] : std::vector<std::pair<const char*, int>>{
                 {"start", 1}, {"stopA", 10}, {"loop", 20}, {"stopB", 20}, {"end", 31}})
            c->addLabel(name, frame);
        // The clip must stand still at first, so that frame changes come from the tween or call
        // under test.
        c->stop();
        return c;
    }
};

TEST_F(MovierTest, PlayingFromOneFrameToAnotherTakesTheFramesTimeAtSixtyFps) {
    auto c = clip();
    int done = 0;
    auto tween = Movier::playFromTo(c, 1, 31, [&] { ++done; });
    ASSERT_TRUE(tween);
    // Duration is distance over 60 frames a second: (31 - 1) / 60 = 0.5.
    EXPECT_DOUBLE_EQ(tween->duration(), 0.5);
    frames(15);  // a quarter second: half way
    EXPECT_NEAR(c->currentFrame(), 16, 1);
    EXPECT_EQ(done, 0);
    // One frame more than the 15 still needed, so the tween is sure to reach its end and call
    // done.
    frames(16);
    EXPECT_EQ(c->currentFrame(), 31);
    EXPECT_EQ(done, 1);

    // By labels; an explicit duration whatever the distance; 0 starts where the clip is.
    auto back = Movier::playFromTo(c, "end", "stopA", nullptr, 2);
    EXPECT_DOUBLE_EQ(back->duration(), 2);
    frames(121);
    EXPECT_EQ(c->currentFrame(), 10);
    c->gotoAndStop(5);
    auto on = Movier::playFromTo(c, 0, 11);
    // Start 0 means the current frame, 5, so the duration is (11 - 5) / 60 = 0.1.
    EXPECT_DOUBLE_EQ(on->duration(), 0.1);
    EXPECT_EQ(c->currentFrame(), 5);
    // A newer tween of the clip replaces the running one.
    Movier::playFromTo(c, "", "end");
    frames(60);
    EXPECT_EQ(c->currentFrame(), 31);
}

TEST_F(MovierTest, StopsScriptsAndLabels) {
    auto c = clip();
    Movier::applyStopsFromFrameLabels(c);
    EXPECT_TRUE(c->hasFrameScript(10));
    EXPECT_FALSE(c->hasFrameScript(20));  // only the first "stop" label
    list->addChild(c);                    // timelines play on the stage's frames
    c->gotoAndPlay(1);
    // Thirty steps are far more than the nine needed to get from frame 1 to 10, so only the stop
    // script can hold the clip there.
    for (int i = 0; i < 30; ++i) list->advanceTime(1.0 / 60);
    EXPECT_EQ(c->currentFrame(), 10);
    EXPECT_FALSE(c->isPlaying());

    int twelve = 0, loops = 0;
    // A numeric string is taken as a frame number, other text as a label: "loop" leads to frame
    // 20.
    Movier::addFunctionToFrame(c, "12", [&] { ++twelve; });
    Movier::addFunctionToFrame(c, "loop", [&] { ++loops; });
    EXPECT_TRUE(c->hasFrameScript(12));
    EXPECT_TRUE(c->hasFrameScript(20));
    c->gotoAndStop(12);
    c->gotoAndStop(20);
    EXPECT_EQ(twelve, 1);
    EXPECT_EQ(loops, 1);

    EXPECT_EQ(Movier::getLabelsForFrame(c, 20), (std::vector<std::string>{"loop", "stopB"}));
    c->gotoAndStop(31);
    EXPECT_EQ(Movier::getLabelsForFrame(c), std::vector<std::string>{"end"});
    EXPECT_TRUE(Movier::getLabelsForFrame(c, 2).empty());
}

TEST_F(MovierTest, AFramesListenerHearsEveryLabelledFrameAndIsAddedOnce) {
    auto c = clip();
    int heard = 0, second = 0;
    Movier::addFramesListener(c, [&] { ++heard; });
    Movier::addFramesListener(c, [&] { ++second; });
    EXPECT_NE(Debug::getAllLog().find("Movier::addFramesListener - listener to Movier.EVENT_FRAME_WITH_LABEL can be "
                                      "added oly once!"),
              std::string::npos);
    // Frame 32 has no label, and frame 20 has two but is heard once, which makes four calls from
    // five jumps.
    for (int f : {1, 10, 20, 31, 32}) c->gotoAndStop(f);
    EXPECT_EQ(heard, 4);
    EXPECT_EQ(second, 0);
}

}  // namespace
