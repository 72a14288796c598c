#include <gtest/gtest.h>

#include "rt/core/StaticState.h"
#include "rt/render/ImageDecoder.h"
#include "support/NetWait.h"

using namespace rt;

namespace {
struct ImageDecoderTest : ::testing::Test {
    Runtime run{[] {
        Runtime::Options o;
        o.virtualClock = true;
        return o;
    }()};
    void SetUp() override { StaticState::resetAll(); }

    struct Outcome {
        int done = 0, failed = 0;
        PixelBuffer pixels;
        std::string error;
    };
    void start(ImageDecoder& d, std::vector<uint8_t> bytes, Outcome& out) {
        ASSERT_TRUE(d.decode(
            std::move(bytes),
            [&](PixelBuffer& px) {
                ++out.done;
                out.pixels = std::move(px);
            },
            [&](const std::string& e) {
                ++out.failed;
                out.error = e;
            }));
    }
};
}  // namespace

TEST_F(ImageDecoderTest, TheResultComesOnTheLoopNeverFromInsideDecode) {
    ImageDecoder d;
    Outcome out;
    start(d, PixelBuffer(3, 2, 0xff123456).encodePng(), out);
    EXPECT_EQ(out.done, 0);
    EXPECT_TRUE(d.loading());
    EXPECT_FALSE(d.decode({}, nullptr, nullptr));  // one at a time
    ASSERT_TRUE(pumpUntil(run, [&] { return out.done + out.failed > 0; }));
    EXPECT_EQ(out.done, 1);
    EXPECT_FALSE(d.loading());
    EXPECT_EQ(out.pixels.width(), 3);
    EXPECT_EQ(out.pixels.pixel(2, 1), 0xff123456u);
}

TEST_F(ImageDecoderTest, BadAndOversizedImagesFailWithAText) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* text;
    } cases[] = {
        {{'n', 'o', 'p', 'e'}, ""},
        {PixelBuffer(ImageDecoder::MAX_SIDE + 1, 1).encodePng(), "larger than 8192"},
    };
    for (auto& c : cases) {
        ImageDecoder d;
        Outcome out;
        start(d, c.bytes, out);
        ASSERT_TRUE(pumpUntil(run, [&] { return out.done + out.failed > 0; }));
        EXPECT_EQ(out.failed, 1);
        EXPECT_FALSE(out.error.empty());
        EXPECT_NE(out.error.find(c.text), std::string::npos) << out.error;
    }
}

TEST_F(ImageDecoderTest, AStoppedDecodeReportsNothingAndTheDecoderCanGoAtOnce) {
    Outcome out;
    {
        ImageDecoder d;
        start(d, PixelBuffer(64, 64, 0xffffffff).encodePng(), out);
        d.stop();
        d.stop();  // idle: nothing
        for (int i = 0; i < 50; ++i) run.pump();
    }
    {
        ImageDecoder gone;
        start(gone, PixelBuffer(64, 64, 0xffffffff).encodePng(), out);
    }  // destroyed while the worker may still run
    for (int i = 0; i < 50; ++i) run.pump();
    EXPECT_EQ(out.done + out.failed, 0);
}
