/*
 * Packs generated bytes with the zlib and LZMA wrappers, unpacks them again and compares, then
 * damages packed data to see that decoding reports an error. The LZMA part also checks the header
 * byte by byte and drives liblzma directly to get a stream whose size is not declared. Output
 * limits are tested for both formats.
 */
#include <gtest/gtest.h>
#include <lzma.h>

#include <random>

#include "rt/codec/Lzma.h"
#include "rt/codec/Zlib.h"

namespace {

// The fixed seed makes each run use the same bytes. The literal has 11 characters, so % 11 never
// reaches its closing NUL.
rt::Bytes sample(size_t n, unsigned seed = 1) {
    std::mt19937 rng(seed);
    rt::Bytes b(n);
    // Text-like bytes so that the data compresses.
    for (auto& c : b) c = static_cast<uint8_t>("abcdefgh  \n"[rng() % 11]);
    return b;
}

rt::Bytes text(std::string_view s) { return rt::Bytes(s.begin(), s.end()); }

}  // namespace

TEST(Zlib, RoundTripsEmptySmallAndLarge) {
    for (size_t n : {size_t{0}, size_t{1}, size_t{1000}, size_t{3} << 20}) {
        rt::Bytes in = sample(n);
        auto out = rt::zlib::inflate(rt::zlib::compress(in));
        ASSERT_TRUE(out.ok) << n << ": " << out.error;
        EXPECT_EQ(out.bytes, in) << n;
    }
}

TEST(Zlib, WritesAZlibStreamHeader) {
    rt::Bytes z = rt::zlib::compress(text("hello"));
    ASSERT_GE(z.size(), 2u);
    EXPECT_EQ(z[0], 0x78);  // deflate, 32K window
    // A zlib header is valid only if its two bytes, read as a big-endian number, divide by 31:
    // 0x78 0x9C is 30876 = 31 * 996.
    EXPECT_EQ((z[0] * 256 + z[1]) % 31, 0);
}

TEST(Zlib, MalformedDataIsAnError) {
    rt::Bytes good = rt::zlib::compress(sample(5000));
    rt::Bytes badSum = good;
    // The stream ends with its checksum, so the body still decodes and only the final comparison
    // can fail.
    badSum.back() ^= 0xFF;
    rt::Bytes badBody = good;
    badBody[good.size() / 2] ^= 0x55;
    struct Case {
        const char* name;
        rt::Bytes data;
    } cases[] = {
        {"empty", {}},
        {"plain text", text("{\"a\":1}")},
        {"cut short", rt::Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"header only", rt::Bytes(good.begin(), good.begin() + 2)},
        {"bad checksum", badSum},
        {"corrupt body", badBody},
    };
    for (const auto& c : cases) {
        auto r = rt::zlib::inflate(c.data);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_FALSE(r.error.empty()) << c.name;
        // Data cut in half decodes in part before the error, and that part must not be returned.
        EXPECT_TRUE(r.bytes.empty()) << c.name;
    }
}

TEST(Zlib, BombBeyondTheLimitIsRefused) {
    rt::Bytes zeros(8u << 20, 0);
    rt::Bytes z = rt::zlib::compress(zeros, 9);
    // Makes sure the input really is a bomb: 8388608 bytes from under 20000, more than 400 to 1.
    ASSERT_LT(z.size(), 20000u);
    auto r = rt::zlib::inflate(z, 1u << 20);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("larger than"), std::string::npos) << r.error;
    EXPECT_TRUE(rt::zlib::inflate(z, 8u << 20).ok);  // exactly at the limit is fine
}

TEST(Lzma, RoundTripsInTheByteArrayLayout) {
    for (size_t n : {size_t{0}, size_t{1}, size_t{777}, size_t{300000}}) {
        rt::Bytes in = sample(n, 7);
        rt::Bytes packed = rt::lzma::compress(in);
        ASSERT_GE(packed.size(), rt::lzma::kHeaderSize);
        // 5 property bytes, then the size as 64-bit little-endian.
        uint64_t declared = 0;
        for (int i = 0; i < 8; ++i) declared |= uint64_t{packed[5 + i]} << (8 * i);
        EXPECT_EQ(declared, n);
        // The byte is (pb * 5 + lp) * 9 + lc = (2 * 5 + 0) * 9 + 3 = 93 = 0x5D.
        EXPECT_EQ(packed[0], 0x5D);  // lc=3 lp=0 pb=2
        auto out = rt::lzma::decompress(packed);
        ASSERT_TRUE(out.ok) << n << ": " << out.error;
        EXPECT_EQ(out.bytes, in);
    }
}

TEST(Lzma, AcceptsAnUnknownSizeWithEndMarker) {
    // The layout encoders write when they do not know the size up front.
    rt::Bytes in = sample(50000, 5);
    lzma_options_lzma opt{};
    lzma_lzma_preset(&opt, 1);
    lzma_stream s = LZMA_STREAM_INIT;
    ASSERT_EQ(lzma_alone_encoder(&s, &opt), LZMA_OK);
    // The single call with LZMA_FINISH must fit all its output, so the buffer has room to spare;
    // avail_out then tells how much to trim.
    rt::Bytes packed(in.size() + 1024);
    s.next_in = in.data();
    s.avail_in = in.size();
    s.next_out = packed.data();
    s.avail_out = packed.size();
    ASSERT_EQ(lzma_code(&s, LZMA_FINISH), LZMA_STREAM_END);
    packed.resize(packed.size() - s.avail_out);
    lzma_end(&s);
    // An unknown size is stored as eight 0xFF bytes; this confirms that the stream has that form.
    ASSERT_EQ(packed[5], 0xFF);

    auto r = rt::lzma::decompress(packed);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.bytes, in);
    // With no declared size to check, the limit can only take effect while output is produced.
    auto capped = rt::lzma::decompress(packed, 10000);
    EXPECT_FALSE(capped.ok);
    EXPECT_NE(capped.error.find("larger than"), std::string::npos) << capped.error;
}

TEST(Lzma, MalformedDataIsAnError) {
    rt::Bytes good = rt::lzma::compress(sample(20000, 3));
    rt::Bytes bigSize = good;
    bigSize[12] = 0x01;  // claims 2^56 bytes
    rt::Bytes shortSize = good;
    // 20000 is 0x4E20, so the low byte goes from 0x20 to 0x1F without a borrow and the header
    // claims 19999.
    shortSize[5] = static_cast<uint8_t>(shortSize[5] - 1);  // one byte less than the stream holds
    rt::Bytes badProps = good;
    // The largest valid value is (4 * 5 + 4) * 9 + 8 = 224, so 255 cannot be split into lc, lp and
    // pb.
    badProps[0] = 0xFF;
    rt::Bytes hugeDict = good;
    hugeDict[1] = hugeDict[2] = hugeDict[3] = hugeDict[4] = 0xFF;
    struct Case {
        const char* name;
        rt::Bytes data;
    } cases[] = {
        {"empty", {}},
        {"shorter than header", rt::Bytes(good.begin(), good.begin() + 10)},
        {"cut short", rt::Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"declared size beyond limit", bigSize},
        {"declared size too small", shortSize},
        {"bad properties", badProps},
        {"huge dictionary", hugeDict},
        {"zlib data", rt::zlib::compress(sample(100))},
    };
    for (const auto& c : cases) {
        auto r = rt::lzma::decompress(c.data);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_FALSE(r.error.empty()) << c.name;
    }
}

TEST(Lzma, DeclaredSizeOverTheLimitIsRefusedBeforeDecoding) {
    rt::Bytes packed = rt::lzma::compress(rt::Bytes(4u << 20, 0));
    auto r = rt::lzma::decompress(packed, 1u << 20);
    EXPECT_FALSE(r.ok);
    // This wording shows that the header was refused, unlike the "larger than" error that comes
    // from decoding.
    EXPECT_NE(r.error.find("declared size"), std::string::npos) << r.error;
}
