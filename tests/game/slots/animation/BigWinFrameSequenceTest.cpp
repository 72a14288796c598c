#include <filesystem>
#include <set>

#include "SkeletalFixture.h"
#include "content/BigWinBundle.h"
#include "slots/animation/AnimationParser.h"
#include "support/ReferenceImage.h"

using namespace skeletal_test;

namespace {
// The splash as the game shows it: centred on the stage, played once, removed on "complete".
struct BigWin : Fixture {
    void SetUp() override {
        Fixture::SetUp();
        engine.stage().setColor(content::BigWinBundle::PURPLE);
        ASSERT_TRUE(load(content::BigWinBundle::NAME, content::BigWinBundle::zip()));
    }
};
}  // namespace

TEST_F(BigWin, AHeadlessFrameSequenceMatchesTheReferenceAndEndsOnce) {
    auto layer = rt::make<rt::Sprite>();
    engine.stage().addChild(layer);
    auto splash = AnimationParser::getSkeletal(content::BigWinBundle::NAME, "", layer, 0.5, true);
    // The plaque (the design's middle at half size) at (160, 100).
    splash->setX(160 - content::BigWinBundle::CENTRE_X * 0.5);
    splash->setY(100 - content::BigWinBundle::CENTRE_Y * 0.5);
    int completes = 0;
    splash->addEventListener(BaseAnimation::COMPLETE, [&](rt::Event&) {
        ++completes;
        splash->removeFromParent(true);
    });
    splash->playAnimationByName(content::BigWinBundle::ANIMATION);
    splash->setLoop(false);

    // Every sixth frame at 60 frames a second, the whole pass and a little after.
    const int total = static_cast<int>(content::BigWinBundle::DURATION * 60) + 12;
    std::vector<rt::PixelBuffer> sheet;
    std::set<std::vector<uint8_t>> distinct;
    for (int f = 1; f <= total; ++f) {
        frames(1);
        if (f % 6) continue;
        rt::PixelBuffer px = engine.drawStage();
        distinct.insert(std::vector<uint8_t>(px.data(), px.data() + px.byteSize()));
        if (f == 72) {
            EXPECT_TRUE(matchesReference(px, "big_win_frame72"));
        }
        sheet.push_back(std::move(px));
    }
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(splash->isDisposed());
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_GT(distinct.size(), sheet.size() - 3);  // it moves all the way through

    // The sequence as one sheet beside the other test output, for a look by eye.
    const int cols = 6, w = sheet[0].width(), h = sheet[0].height();
    int rows = static_cast<int>((sheet.size() + cols - 1) / cols);
    rt::PixelBuffer all(cols * w / 2, rows * h / 2, 0xff000000);
    for (size_t i = 0; i < sheet.size(); ++i) {
        rt::PixelBuffer small = sheet[i].scaled(w / 2, h / 2);
        for (int y = 0; y < h / 2; ++y)
            for (int x = 0; x < w / 2; ++x)
                all.setPixel(static_cast<int>(i % cols) * w / 2 + x, static_cast<int>(i / cols) * h / 2 + y,
                             small.pixel(x, y));
    }
    std::filesystem::create_directories(referenceOutputDir());
    EXPECT_TRUE(all.writePng(referenceOutputDir() + "/big_win_sequence.png"));
}
