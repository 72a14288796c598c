/*
 * Tests the decoding of image bytes into a PixelBuffer, done on a worker thread or, when none can
 * be started, on the calling one. Either way one of two callbacks reports from the loop, so tests
 * pump the Runtime until it has. Outcome counts both callbacks, which exposes a missing, doubled
 * or mixed report. Bad input must end in an error text without a huge allocation, and a stopped or
 * destroyed decoder must stay silent.
 */
#include <gtest/gtest.h>

#include "rt/core/StaticState.h"
#include "rt/render/ImageDecoder.h"
#include "support/NetWait.h"
#include "support/PeakMemory.h"
#include "support/PngChunks.h"
#include "support/VirtualRuntime.h"

using namespace rt;

namespace {
struct ImageDecoderTest : ::testing::Test {
    Runtime run{testsupport::virtualClock()};
    void SetUp() override { StaticState::resetAll(); }

    struct Outcome {
        int done = 0, failed = 0;
        PixelBuffer pixels;
        std::string error;
    };
    // Decodes to the end.
    Outcome decoded(std::vector<uint8_t> bytes) {
        ImageDecoder d;
        Outcome out;
        start(d, std::move(bytes), out);
        EXPECT_TRUE(pumpUntil(run, [&] { return out.done + out.failed > 0; }));
        return out;
    }
    // The callbacks keep `out` by reference, so it must live until one has run or the decoder is
    // stopped. The function returns void because gtest's ASSERT macros require it.
    void start(ImageDecoder& d, std::vector<uint8_t> bytes, Outcome& out) {
        ASSERT_TRUE(d.decode(
            std::move(bytes),
            [&](PixelBuffer& px) {
                ++out.done;
                // The callback gets a buffer it may change, so the pixels are moved out, not
                // copied.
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
    // The refusal must also leave the running decode alone, which still finishes exactly once
    // below.
    EXPECT_FALSE(d.decode({}, nullptr, nullptr));  // one at a time
    ASSERT_TRUE(pumpUntil(run, [&] { return out.done + out.failed > 0; }));
    EXPECT_EQ(out.done, 1);
    EXPECT_FALSE(d.loading());
    EXPECT_EQ(out.pixels.width(), 3);
    EXPECT_EQ(out.pixels.pixel(2, 1), 0xff123456u);
}

namespace {
// Three by two, no two pixels alike.
PixelBuffer sample() {
    PixelBuffer px(3, 2);
    // For example, i = 4 is x 1, y 1 with red 160 and blue 130, so 0xffa00082. A mix-up of rows,
    // columns or channels would show.
    for (int i = 0; i < 6; ++i)
        px.setPixel(i % 3, i / 3, 0xff000000u | uint32_t(i * 40) << 16 | uint32_t(250 - i * 30));
    return px;
}
}  // namespace

// Only the size in the header is checked before decoding; a PNG's chunks then
// declare how much data follows, and the decoder takes that much room on trust.
TEST_F(ImageDecoderTest, BadAndOversizedImagesFailWithAText) {
    std::vector<uint8_t> whole = sample().encodePng();
    // The closing IEND chunk takes 12 bytes, so cutting 20 also removes the 4 CRC bytes of IDAT
    // and the last 4 bytes of its data.
    std::vector<uint8_t> cutInData(whole.begin(), whole.end() - 20);
    std::vector<uint8_t> cutInAHeader = testsupport::PNG_SIGNATURE;
    testsupport::addPngChunk(cutInAHeader, testsupport::pngChunks(whole).front());
    // These follow at byte 33: 8 for the signature plus 25 for IHDR (length 4, type 4, data 13,
    // CRC 4). They are 5 of the 8 bytes a chunk header needs: a length of 9 and one letter of the
    // type.
    cutInAHeader.insert(cutInAHeader.end(), {0, 0, 0, 9, 'I'});
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* text;
    } cases[] = {
        {"not an image", {'n', 'o', 'p', 'e'}, ""},
        {"too wide", PixelBuffer(ImageDecoder::MAX_SIDE + 1, 1).encodePng(), "larger than 8192"},
        {"1x1 declaring 2 GiB of data", testsupport::pngDeclaringHugeData(),
         "PNG chunk IDAT at byte 33 declares 2147483392 bytes, past the end of the file (45 bytes)"},
        {"cut in its data", cutInData, "past the end of the file"},
        {"cut in a chunk's header", cutInAHeader, "PNG chunk at byte 33 is cut short"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        long long peakBefore = testsupport::peakVirtualKiB();
        Outcome out = decoded(c.bytes);
        EXPECT_EQ(out.failed, 1);
        EXPECT_FALSE(out.error.empty());
        EXPECT_NE(out.error.find(c.text), std::string::npos) << out.error;
        if (peakBefore > 0) {
            // The limit is 512 MiB, far below the 2 GiB one case declares, so room taken on the
            // header's word would fail here.
            EXPECT_LT(testsupport::peakVirtualKiB() - peakBefore, 512 * 1024) << "KiB more at the peak";
        }
    }
}

// What stb takes from other encoders: data in many chunks, chunks it skips,
// bytes after the end, and no CRC after the end chunk.
TEST_F(ImageDecoderTest, PngsOfOtherShapesStillDecode) {
    PixelBuffer want = sample();
    std::vector<uint8_t> plain = want.encodePng();
    auto chunks = testsupport::pngChunks(plain);
    ASSERT_EQ(chunks.size(), 3u);  // IHDR, IDAT, IEND
    std::vector<testsupport::PngChunk> split = {chunks[0], {"tEXt", {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'x'}}};
    for (size_t at = 0; at < chunks[1].data.size(); at += 5) {
        // The last piece may be shorter: 12 bytes would be split into 5, 5 and 2.
        size_t end = std::min(at + 5, chunks[1].data.size());
        split.push_back({"IDAT", std::vector<uint8_t>(chunks[1].data.begin() + at, chunks[1].data.begin() + end)});
    }
    // An IDAT without data is allowed and adds nothing to the joined stream.
    split.push_back({"IDAT", {}});
    split.push_back(chunks[2]);
    std::vector<uint8_t> trailing = plain;
    trailing.insert(trailing.end(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    std::vector<uint8_t> noLastCrc(plain.begin(), plain.end() - 4);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"as written here", plain},
        {"data in five-byte chunks after a text chunk", testsupport::pngOf(split)},
        {"bytes after the end chunk", trailing},
        {"no CRC after the end chunk", noLastCrc},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome out = decoded(c.bytes);
        // Fatal, since the pixel reads below need a decoded picture.
        ASSERT_EQ(out.done, 1) << out.error;
        ASSERT_EQ(out.pixels.width(), 3);
        ASSERT_EQ(out.pixels.height(), 2);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(out.pixels.pixel(i % 3, i / 3), want.pixel(i % 3, i / 3)) << i;
    }
}

TEST_F(ImageDecoderTest, AStoppedDecodeReportsNothingAndTheDecoderCanGoAtOnce) {
    // Outlives both decoders below, so a late callback would be counted and not write into a dead
    // object.
    Outcome out;
    {
        ImageDecoder d;
        start(d, PixelBuffer(64, 64, 0xffffffff).encodePng(), out);
        d.stop();
        d.stop();  // idle: nothing
        // Pumps while the stopped decoder still exists; the next block covers one that is already
        // destroyed.
        for (int i = 0; i < 50; ++i) run.pump();
    }
    {
        ImageDecoder gone;
        start(gone, PixelBuffer(64, 64, 0xffffffff).encodePng(), out);
    }  // destroyed while the worker may still run
    for (int i = 0; i < 50; ++i) run.pump();
    EXPECT_EQ(out.done + out.failed, 0);
}

// With no thread to be had (std::async throws then), the picture is decoded on
// the calling thread, and its result still comes on the loop, not from decode.
TEST_F(ImageDecoderTest, WithNoThreadToStartTheDecodeRunsHereAndStillReportsOnTheLoop) {
    int launches = 0;
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // to return void.
    ImageDecoder d([&](std::function<ImageDecoder::Result()>) -> std::future<ImageDecoder::Result> {
        ++launches;
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    PixelBuffer want = sample();
    for (auto& bytes : {want.encodePng(), std::vector<uint8_t>{'n', 'o', 'p', 'e'}}) {
        Outcome out;
        start(d, bytes, out);
        // Holds for the good and the bad picture alike: even a failure known at once must wait for
        // the loop.
        EXPECT_EQ(out.done + out.failed, 0);
        ASSERT_TRUE(pumpUntil(run, [&] { return out.done + out.failed > 0; }));
        // "nope" has four bytes and a PNG has more, so the size tells which result to expect.
        if (bytes.size() > 4) {
            ASSERT_EQ(out.done, 1) << out.error;
            for (int i = 0; i < 6; ++i) EXPECT_EQ(out.pixels.pixel(i % 3, i / 3), want.pixel(i % 3, i / 3)) << i;
        } else {
            EXPECT_EQ(out.failed, 1);
            EXPECT_FALSE(out.error.empty());
        }
    }
    // One launch per decode: a failed launch is not retried, and the next decode still tries for a
    // thread.
    EXPECT_EQ(launches, 2);
}
