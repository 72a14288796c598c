// Scripted input and frame hashes: what the repeatable runs of slots are made of.

#include <SDL.h>
#include <gtest/gtest.h>

#include "HeadlessEngine.h"
#include "rt/engine/Engine.h"
#include "rt/engine/FrameHashes.h"
#include "rt/engine/FrameTimes.h"
#include "rt/engine/InputScript.h"
#include "rt/input/TouchEvent.h"
#include "rt/scene/Quad.h"
#include "rt/vector/Revision.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"

using namespace rt;

// The parser returns the steps sorted by frame, whatever their order in the text. One InputScript
// is parsed again and again here, so the test also shows that each parse replaces what the last
// one left.
TEST(InputScript, ReadsStepsInFrameOrderAndNamesTheBadLine) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(s.parse(
        "# the guest button\n30 tap 10 20\n\n5 key back   # first\n30 down 1 2\n31 move 3 4\n32 up 3 4\n6 key a\n",
        error))
        << error;
    using K = InputScript::Step::Kind;
    // Of the eight lines in the text, the comment line and the blank one give no step. Sorted, the
    // rest are 5 key, 6 key, 30 tap, 30 down, 31 move and 32 up.
    ASSERT_EQ(s.steps().size(), 6u);
    EXPECT_EQ(s.steps()[0].frame, 5u);
    EXPECT_EQ(s.steps()[0].kind, K::Key);
    // The word "back" stands for the Escape key, while a single letter is its own key code. The
    // remark after it on the line is dropped.
    EXPECT_EQ(s.steps()[0].key, SDLK_ESCAPE);
    EXPECT_EQ(s.steps()[1].key, 'a');
    // Steps of one frame keep their order.
    EXPECT_EQ(s.steps()[2].kind, K::Tap);
    EXPECT_EQ(s.steps()[2].x, 10);
    EXPECT_EQ(s.steps()[3].kind, K::Down);
    EXPECT_EQ(s.steps()[5].kind, K::Up);

    struct Bad {
        const char* text;
        const char* error;
    };
    // The first case has a good line before the bad one, so it shows that a failed parse keeps
    // nothing of the lines already read.
    for (const Bad& b :
         {Bad{"1 tap 1 1\n0 tap 1 1\n", "line 2: the frame must be a whole number from 1"},
          Bad{"x tap 1 1\n", "line 1: the frame must be a whole number from 1"},
          Bad{"3 swipe 1 1\n", "line 1: unknown step \"swipe\""},
          Bad{"3 tap 1\n", "line 1: a press needs x and y, not negative"},
          Bad{"3 tap -1 4\n", "line 1: a press needs x and y, not negative"}, Bad{"3 key f13\n", "line 1: unknown key"},
          Bad{"3 tap 1 2 3\n", "line 1: too much on the line"}, Bad{"3\n", "line 1: a step names what happens"}}) {
        EXPECT_FALSE(s.parse(b.text, error)) << b.text;
        EXPECT_EQ(error, b.error) << b.text;
        // On the first pass the steps of the good script above are still in s, so a parse that
        // failed without clearing them would be caught here.
        EXPECT_TRUE(s.steps().empty()) << b.text;
    }
}

// The quad covers x from 50 to 100. The tap at x 10 lands beside it and the one at x 70 on it, so
// just one press may be heard.
TEST(InputScript, ATapReachesTheNodeUnderItAfterItsFrame) {
    Headless h;
    auto quad = make<Quad>(50, 50, 0xff0000);
    quad->setX(50);
    h.engine.stage().addChild(quad);
    std::vector<TouchPhase> seen;
    quad->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        for (Touch* t : static_cast<TouchEvent&>(e).getTouches(quad.get()))
            if (t->phase() == TouchPhase::Began || t->phase() == TouchPhase::Ended) seen.push_back(t->phase());
    });
    h.engine.start();
    InputScript s;
    std::string error;
    ASSERT_TRUE(s.parse("3 tap 10 10\n3 tap 70 10\n", error));
    s.play(h.runtime, h.engine);
    // Stopping half an interval past frame 2 keeps the check clear of the exact moment a frame
    // runs. The next whole interval ends at 3.5 and so takes in frame 3.
    h.runtime.advance(h.runtime.frameIntervalMs() * 2.5);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(s.remaining(), 2u);
    h.runtime.advance(h.runtime.frameIntervalMs());
    // One tap gives both the press and the release within the same frame. Both steps count as
    // played, though the first never reached the quad.
    EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_EQ(s.remaining(), 0u);
}

TEST(FrameHashes, OneHashAFrameThatChangesWithOnePixel) {
    Headless h;
    auto quad = make<Quad>(1, 1, 0xff0000);
    h.engine.stage().addChild(quad);
    h.engine.start();
    FrameHashes hashes;
    hashes.record(h.runtime, h.engine);
    // Two frames of an unchanged picture each get an entry, and with equal hashes. The move that
    // follows takes the red pixel from (0, 0) to (1, 0), which the third hash must show.
    h.runtime.advance(h.runtime.frameIntervalMs() * 2);
    quad->setX(1);
    h.runtime.advance(h.runtime.frameIntervalMs());
    ASSERT_EQ(hashes.frames().size(), 3u);
    EXPECT_EQ(hashes.frames()[0].first, 1u);
    EXPECT_EQ(hashes.frames()[0].second, hashes.frames()[1].second);
    EXPECT_NE(hashes.frames()[1].second, hashes.frames()[2].second);
    // The text form must give back the same frame numbers and hashes when parsed.
    EXPECT_EQ(FrameHashes::parse(hashes.text()), hashes.frames());
    // The size counts too: an empty picture of another shape hashes otherwise.
    EXPECT_NE(FrameHashes::hash(PixelBuffer(2, 1)), FrameHashes::hash(PixelBuffer(1, 2)));
}

// A line for each frame, the walk's quads those of the frame drawn; the vector
// layer, unchanged, is one quad more and not drawn again.
TEST(FrameTimes, EachFrameItsWalkOfTheTreeDrawn) {
    Headless h;
    h.engine.stage().addChild(make<Quad>(1, 1, 0xff0000));
    auto second = make<Quad>(1, 1, 0x00ff00);
    h.engine.stage().addChild(second);
    auto layer = make<vector::Stage>(100, 50);
    auto box = make<vector::Sprite>();
    box->graphics().beginFill(0x0000ff);
    box->graphics().drawRect(0, 0, 10, 10);
    box->graphics().endFill();
    layer->addChild(box);
    h.engine.setVectorLayer(layer.get());
    h.engine.start();
    FrameTimes times;
    times.record(h.runtime, h.engine);
    h.runtime.advance(h.runtime.frameIntervalMs());
    // Read after the first frame, so that hiding the second quad is the one change between the two
    // readings.
    uint64_t revision = vector::revision();
    second->setVisible(false);
    h.runtime.advance(h.runtime.frameIntervalMs());
    EXPECT_EQ(vector::revision(), revision);
    ASSERT_EQ(times.frames().size(), 2u);
    EXPECT_EQ(times.frames()[0].frame, 1u);
    // Two quads and the vector layer make 3. With the second quad hidden, 2 are left.
    EXPECT_EQ(times.frames()[0].quads, 3);
    EXPECT_EQ(times.frames()[1].quads, 2);
    for (const auto& f : times.frames()) EXPECT_GE(f.renderMs, 0);
    // A line that is no frame is passed over without spoiling those before it.
    auto back = FrameTimes::parse(times.text() + "not a frame\n");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].frame, 2u);
    EXPECT_EQ(back[1].quads, 2);
    // The engine was given a bare pointer, and layer, declared after h, is destroyed before it.
    // The pointer has to be taken back first.
    h.engine.setVectorLayer(nullptr);
}
