/*
 * Compares MD5, Base64 and UTF-8 helpers with fixed inputs and results. The Base64 tests cover the
 * standard alphabet, which tolerates absent padding but no other departure, and a server variant
 * that is translated to the standard one. The UTF-8 test pairs a validity check with the repaired
 * text.
 */
#include <gtest/gtest.h>

#include "rt/codec/Base64.h"
#include "rt/codec/Md5.h"
#include "rt/codec/Utf8.h"

TEST(Md5, KnownDigests) {
    EXPECT_EQ(rt::md5::hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(rt::md5::hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(rt::md5::hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(Base64, EncodesRfc4648Vectors) {
    struct {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(rt::base64::encode(c.plain), c.encoded);
        auto d = rt::base64::decode(c.encoded);
        ASSERT_TRUE(d) << c.encoded;
        EXPECT_EQ(std::string(d->begin(), d->end()), c.plain);
    }
}

TEST(Base64, UsesPlusAndSlashAndAllBytes) {
    rt::Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
    std::string e = rt::base64::encode(all);
    EXPECT_NE(e.find('+'), std::string::npos);
    EXPECT_NE(e.find('/'), std::string::npos);
    EXPECT_EQ(rt::base64::decode(e), all);
    // The bits 11111011 11111111 split into 62, 63 and, padded with two zero bits, 60, which are
    // "+", "/" and "8".
    EXPECT_EQ(rt::base64::encode(rt::Bytes{0xFB, 0xFF}), "+/8=");
}

TEST(Base64, AcceptsMissingPadding) {
    EXPECT_EQ(rt::base64::decode("Zg"), (rt::Bytes{'f'}));
    EXPECT_EQ(rt::base64::decode("Zm8"), (rt::Bytes{'f', 'o'}));
}

// Padding may be left out whole but not in part: "Zg" decodes while "Zg=" does not. A lone last
// character holds only 6 bits, too few for a byte, so "Z" and "Zm9vY" fail.
TEST(Base64, StrictDecoderRefusesMalformedInput) {
    for (const char* bad : {"Zg=", "Z", "Zm9vY", "Zg===", "Z===", "=", "==", "Zm=v", "Zm9v\n", " Zm9v", "Zm9v YmFy",
                            "Zm-_", "Zm9v!", "Zm9v\xC3\xA9"})
        EXPECT_FALSE(rt::base64::decode(bad)) << bad;
}

TEST(Base64, ServerVariantSwapsTheTwoSignsAndSkipsLineBreaks) {
    // "+/8=" written by the servers: "_" for "+", "-" for "/", broken over lines.
    EXPECT_EQ(rt::base64::fromServerAlphabet("_-\r\n8="), "+/8=");
    EXPECT_EQ(rt::base64::decode("_-\n8=", rt::base64::Variant::Server), (rt::Bytes{0xFB, 0xFF}));
    EXPECT_FALSE(rt::base64::decode("_-\n8=")) << "the standard decoder takes neither";
}

// Each rejected byte gets its own U+FFFD, so the three-byte surrogate gives three and the cut
// sequence two. Callers must expect growth, as one byte becomes three.
TEST(Utf8, ValidityAndReplacement) {
    struct {
        const char* text;
        bool valid;
        const char* sanitized;
    } cases[] = {
        {"plain", true, "plain"},
        {"caf\xC3\xA9", true, "caf\xC3\xA9"},
        {"\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},
        {"a\xFFz", false, "a\xEF\xBF\xBDz"},
        {"\xC0\xAF", false, "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong "/"
        {"\xED\xA0\x80", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"cut \xE2\x82", false, "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::utf8::isValid(c.text), c.valid) << c.text;
        EXPECT_EQ(rt::utf8::sanitize(c.text), c.sanitized) << c.text;
    }
}
