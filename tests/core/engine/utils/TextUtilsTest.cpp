/*
 * Checks the text, time and number helpers: Base64 in both directions, trimming and splitting,
 * prices and ordinals, durations, dates, ages and letter case. Most tests run a table of inputs
 * and expected texts. Results that depend on the present moment are made repeatable by a Runtime
 * built on a virtual clock, which has to exist before the helper is called. Random helpers are
 * judged by range, alphabet or frequency, since their exact output cannot be pinned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/utils/MathUtils.h"
#include "engine/utils/StringUtils.h"
#include "engine/utils/TimeFormatter.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Zlib.h"
#include "rt/core/Runtime.h"
#include "support/VirtualRuntime.h"

namespace {

// Builds packed input the way B64Decode expects it: compressed first, then encoded.
std::string zlibBase64(std::string_view text) {
    rt::Bytes b(text.begin(), text.end());
    return rt::base64::encode(rt::zlib::compress(b));
}

}  // namespace

TEST(StringUtils, B64EncodeForms) {
    // The second argument compresses before encoding and the third drops the padding. Five bytes
    // need eight characters, one of them "="; the three bytes of the next but one check fill four
    // characters exactly.
    EXPECT_EQ(StringUtils::B64Encode("hello"), "aGVsbG8=");
    EXPECT_EQ(StringUtils::B64Encode("hello", false, true), "aGVsbG8");
    EXPECT_EQ(StringUtils::B64Encode("h\xC3\xA9"), "aMOp");
    std::string packed = StringUtils::B64Encode("{\"spin\":[1,2,3]}", true);
    // The packed text is unpacked with the runtime's own codecs and compared as plain text, so the
    // test does not depend on the exact compressed bytes.
    auto raw = rt::base64::decode(packed);
    ASSERT_TRUE(raw);
    auto inflated = rt::zlib::inflate(*raw);
    ASSERT_TRUE(inflated.ok);
    EXPECT_EQ(std::string(inflated.bytes.begin(), inflated.bytes.end()), "{\"spin\":[1,2,3]}");

    rt::Bytes bytes{'a', 'b', 'c'};
    // The argument itself is changed; a caller that still needs the plain bytes must copy them
    // first.
    StringUtils::B64EncodeBA(bytes, true);
    EXPECT_EQ(bytes, rt::zlib::compress(rt::Bytes{'a', 'b', 'c'}));  // compressed in place
}

TEST(StringUtils, B64DecodeIsLenient) {
    // Decoding never fails outright: JSON and other text that is not Base64 comes back as it was,
    // line breaks and missing padding are tolerated, and compressed content is inflated. In the
    // last row "ab-_" is first prepared as "ab/+", which decodes to the bytes 69 BF FE; those are
    // not UTF-8, so the prepared text is returned and not the original.
    struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"", ""},
        {"e30=", "{}"},
        {"{\"a\":1}", "{\"a\":1}"},
        {"[1,2]", "[1,2]"},
        {"aGVsbG8=", "hello"},
        {"aGVs\r\nbG8=", "hello"},
        {"aGVsbG8", "hello"},
        {zlibBase64("caf\xC3\xA9 ok"), "caf\xC3\xA9 ok"},
        {"not base64!", "not base64!"},
        {"ab-_", "ab/+"},  // decodes to ill-formed UTF-8: the prepared text comes back
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::B64Decode(c.in), c.out) << c.in;

    // "-" reads as "/" and "_" as "+": "Pz8/" is "???", "Pz8-" must be too.
    EXPECT_EQ(StringUtils::B64Decode("Pz8-"), "???");
    // The usual URL-safe alphabet pairs these signs the other way round, "-" with "+" and "_" with
    // "/", so a stock URL-safe decoder would give different bytes here.
    EXPECT_EQ(StringUtils::B64Decode("Pj4_"), StringUtils::B64Decode("Pj4+"));
    EXPECT_EQ(StringUtils::B64Decode("Pj4+"), ">>>");
}

TEST(StringUtils, IsBase64) {
    // The characters are checked but not the length: nine letters and digits pass although Base64
    // comes in groups of four.
    for (const char* yes : {"", "abcXYZ019", "ab-_\r\nc=", "ab==", "+/"})
        EXPECT_TRUE(StringUtils::isBase64(yes)) << yes;
    // At most two "=" are accepted, and only at the end.
    for (const char* no : {"ab c", "{a}", "a:b", "a.b", "abc===", "ab=c"})
        EXPECT_FALSE(StringUtils::isBase64(no)) << no;
}

TEST(StringUtils, TextHelpers) {
    EXPECT_EQ(StringUtils::trim(" \t\r\n inner text \n"), "inner text");
    EXPECT_EQ(StringUtils::ltrim("  a "), "a ");
    EXPECT_EQ(StringUtils::rtrim("  a "), "  a");
    EXPECT_EQ(StringUtils::trim(""), "");
    EXPECT_EQ(StringUtils::ucfirst("hello world"), "Hello world");
    EXPECT_EQ(StringUtils::lcfirst("Hello"), "hello");
    EXPECT_EQ(StringUtils::ucwords("big win  now"), "Big Win  Now");
    EXPECT_EQ(StringUtils::replaceAll("a.b.c", ".", "::"), "a::b::c");
    // Inserted text is not searched again; otherwise replacing "a" by "aa" would never finish.
    EXPECT_EQ(StringUtils::replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_TRUE(StringUtils::startsWith("abc", "ab"));
    EXPECT_FALSE(StringUtils::startsWith("abc", "bc"));
    // A suffix longer than the text must give false; subtracting the lengths unchecked would wrap
    // around.
    EXPECT_FALSE(StringUtils::endsWith("ab", "abc"));
    EXPECT_TRUE(StringUtils::endsWith("", ""));
    EXPECT_TRUE(StringUtils::endsWith("abc", "bc"));
    // The input holds a backslash and the letter n, two characters, which become one line break.
    EXPECT_EQ(StringUtils::unescapeEndLine("one\\ntwo"), "one\ntwo");
    EXPECT_EQ(StringUtils::substitute("{0} of {1}, {0}", {3, "five"}), "3 of five, 3");
    // A single array argument is spread over the placeholders, as if its elements had been passed
    // one by one.
    EXPECT_EQ(StringUtils::substitute("{0} of {1}", {rt::Value::array({3, "five"})}), "3 of five");
    std::string r = StringUtils::getRandomString(50);
    EXPECT_EQ(r.size(), 50u);
    EXPECT_EQ(r.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
    std::string n = StringUtils::getRandomNumberedString(50);
    // Zero is not in the digit set, so such a string never starts with one.
    EXPECT_EQ(n.find_first_not_of("123456789"), std::string::npos);
}

TEST(StringUtils, NumberTexts) {
    // Groups of three are counted from the right and the sign stays outside them, so -1000 has no
    // space after the minus. The half in 2.5 rounds up, and NaN reads as zero.
    struct {
        double n;
        const char* text;
    } ints[] = {{1000000, "1 000 000"}, {2.4, "2"},   {2.5, "3"}, {-1000, "-1 000"},
                {100000, "100 000"},    {999, "999"}, {NAN, "0"}, {0, "0"}};
    for (const auto& c : ints) EXPECT_EQ(StringUtils::formatInt(c.n), c.text) << c.n;

    EXPECT_EQ(StringUtils::addLeadingZeros(7, 3), "007");
    EXPECT_EQ(StringUtils::addLeadingZeros(5, 3), "005");
    // The second argument is an exact length, not a minimum: longer numbers lose their leading
    // digits, so 1000 at length 3 becomes "000".
    EXPECT_EQ(StringUtils::addLeadingZeros(12345, 3), "345");
    EXPECT_EQ(StringUtils::addLeadingZeros(1000, 3), "000");

    // The last two digits decide before the last one does: 111 ends in 11 and takes "th", while
    // 101 takes "st".
    std::map<long long, std::string> ordinals = {{1, "1st"},   {2, "2nd"},     {3, "3rd"},     {4, "4th"},
                                                 {11, "11th"}, {12, "12th"},   {13, "13th"},   {21, "21st"},
                                                 {22, "22nd"}, {101, "101st"}, {111, "111th"}, {112, "112th"}};
    for (const auto& [n, text] : ordinals) EXPECT_EQ(StringUtils::numeralToStringWithSuffixEng(n), text);
    EXPECT_EQ(StringUtils::numeralToStringWithSuffixEng(2, true), "nd");

    EXPECT_EQ(StringUtils::separate("1234567"), "1 234 567");
    // A group size of 0 puts the separator between all digits; the default is a space every three.
    EXPECT_EQ(StringUtils::separate("123456", ",", 0), "1,2,3,4,5,6");
    EXPECT_EQ(StringUtils::formatPrice(12), "12");
    EXPECT_EQ(StringUtils::formatPrice(12.5), "12.50");
    EXPECT_EQ(StringUtils::formatPrice(12, true), "12.00");
    // The number comes first in the pair whichever side the currency was on. Grouping spaces are
    // removed, but a decimal comma is kept as written.
    EXPECT_EQ(StringUtils::parsePrice("$ 4.99"), (std::pair<std::string, std::string>{"4.99", "$"}));
    EXPECT_EQ(StringUtils::parsePrice("1 299,00 RUB"), (std::pair<std::string, std::string>{"1299,00", "RUB"}));
    EXPECT_EQ(StringUtils::parsePrice("free"), (std::pair<std::string, std::string>{"free", ""}));
}

TEST(StringUtils, DurationsAndDates) {
    EXPECT_EQ(StringUtils::getTimeString(3661), "01:01:01");
    // Fractions of a second are cut, not rounded: 3661.9 still shows one second after 01:01.
    EXPECT_EQ(StringUtils::getTimeString(3661.9), "01:01:01");
    EXPECT_EQ(StringUtils::getTimeString(86400), "00:00:00");  // whole days are dropped
    EXPECT_EQ(StringUtils::getTimeString(0), std::nullopt);
    EXPECT_EQ(StringUtils::getTimeString(-5), std::nullopt);
    // A unit missing from the pattern is dropped, not carried over: the hour in 3661 does not turn
    // into 60 minutes.
    EXPECT_EQ(StringUtils::getTimeString(3661, "*mm*:*ss*"), "01:01");

    // A plain number is taken as seconds, while a date value holds milliseconds, hence the factor
    // of 1000 between these two inputs.
    EXPECT_EQ(StringUtils::getDateTimeString(1700000000, "yyyy-MM-dd HH:mm:ss", true), "2023-11-14 22:13:20");
    EXPECT_EQ(StringUtils::getDateTimeString(rt::Value::date(1700000000000.0), "yyyy.MM.dd", true), "2023.11.14");

    // From here on the current time is fixed. Zero and unreadable text both fall back to it.
    rt::Runtime run(testsupport::virtualClock(1700000000000.0));
    EXPECT_EQ(StringUtils::getDateTimeString(0, "yyyy-MM-dd HH:mm:ss", true), "2023-11-14 22:13:20");
    EXPECT_EQ(StringUtils::getDateTimeString("not a date", "HH:mm", true), "22:13");
}

TEST(TimeFormatter, Patterns) {
    // A doubled letter pads to two digits and a single one does not; days may grow wider, as in
    // 123. For example, 90061 is 86400 + 3600 + 60 + 1, so it shows 1 day and 01:01, with the last
    // second left out.
    struct {
        const char* pattern;
        double seconds;
        const char* text;
    } cases[] = {
        {"*DD*:*HH*:*mm*:*ss*", 86400, "01:00:00:00"},
        {"*DD*:*HH*:*mm*:*ss*", 123 * 86400.0 + 5, "123:00:00:05"},
        {"*H*h *m*m", 3600, "1h 0m"},
        {"*D*d *HH*:*mm*", 90061, "1d 01:01"},
        {"*ss*s", 75, "15s"},  // minutes not shown: dropped
    };
    for (const auto& c : cases) EXPECT_EQ(TimeFormatter(c.pattern).format(c.seconds), c.text) << c.pattern;
    EXPECT_EQ(TimeFormatter().format(0), std::nullopt);
    EXPECT_EQ(TimeFormatter().format(NAN), std::nullopt);
    EXPECT_EQ(TimeFormatter().format(INFINITY), std::nullopt);
    // That is about 1e295 days, far beyond any built-in integer type; converting such a double to
    // one is undefined in C++.
    EXPECT_TRUE(TimeFormatter("*D*").format(1e300).has_value());  // no overflow of the day count
}

TEST(MathUtils, RoundingAndRandom) {
    EXPECT_DOUBLE_EQ(MathUtils::integerCeil(2.001), 2);
    // A small remainder is ignored and a larger one rounds up, so 2.001 stays 2 while 2.25 becomes
    // 3. An ordinary ceiling would give 3 for both.
    EXPECT_DOUBLE_EQ(MathUtils::integerCeil(2.25), 3);
    EXPECT_DOUBLE_EQ(MathUtils::integerCeil(7), 7);
    // The tolerance is tight enough to pin pi at four decimals; the full constant differs by about
    // 0.00009 and would fail.
    EXPECT_NEAR(MathUtils::toRadian(180), 3.1415, 1e-9);
    EXPECT_DOUBLE_EQ(MathUtils::distanceBetweenCells(0, 0, 3, 4), 5);
    std::map<int, int> seen;
    // The spread matches rounding a real number between 1 and 3: the ends each catch a stretch of
    // 0.5 and the middle a stretch of 1. Of 4000 draws about 1000, 2000 and 1000 are expected, a
    // gap wide enough that chance hardly ever breaks the test.
    for (int i = 0; i < 4000; ++i) {
        int v = MathUtils::rand(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        ++seen[v];
    }
    // The middle value comes up about twice as often as each end.
    EXPECT_GT(seen[2], seen[1]);
    EXPECT_GT(seen[2], seen[3]);
}

TEST(MathUtils, AgesFromBirthdays) {
    std::tm noon{};
    // In std::tm years count from 1900 and months from 0, so 5 is June. The daylight flag of -1
    // lets mktime work out whether summer time applies.
    noon.tm_year = 2024 - 1900;
    noon.tm_mon = 5;  // 15 June 2024, local time
    noon.tm_mday = 15;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    rt::Runtime run(testsupport::virtualClock(static_cast<double>(std::mktime(&noon)) * 1000));
    // The birthday itself already counts: 2024 - 1990 = 34 on 15 June, but someone born on the
    // 16th is still 33.
    EXPECT_EQ(MathUtils::getFullYearsOld("1990-06-15"), "34");
    EXPECT_EQ(MathUtils::getFullYearsOld("1990-06-16 08:00:00"), "33");
    EXPECT_EQ(MathUtils::getFullYearsOld("1990-06-01"), "34");
    EXPECT_EQ(MathUtils::getFullYearsOld("1990-07-01"), "33");
    EXPECT_EQ(MathUtils::getFullYearsOld(""), "");
    // The assumed birthday is the current moment moved back by whole years, so reading the age
    // from it returns the number put in. An age of 70 leads to 1954, before the 1970 epoch, and
    // must work too.
    EXPECT_EQ(MathUtils::getAssumedBirthday(30), "1994-06-15 12:00:00");
    EXPECT_EQ(MathUtils::getFullYearsOld(MathUtils::getAssumedBirthday(30)), "30");
    EXPECT_EQ(MathUtils::getFullYearsOld(MathUtils::getAssumedBirthday(70)), "70");
    EXPECT_EQ(MathUtils::getAssumedBirthday(0), "");
}

TEST(StringUtilsSplit, KeepsEmptyPieces) {
    using V = std::vector<std::string>;
    // The number of pieces is one more than the number of separators, so a trailing separator
    // leaves an empty last piece.
    EXPECT_EQ(StringUtils::split("a,,b", ','), (V{"a", "", "b"}));
    EXPECT_EQ(StringUtils::split("", ','), (V{""}));
    EXPECT_EQ(StringUtils::split("1|2|", '|'), (V{"1", "2", ""}));
}

TEST(StringUtilsSplit, ATextSeparatorIsMatchedWhole) {
    using V = std::vector<std::string>;
    struct Case {
        const char* text;
        const char* separator;
        V pieces;
    };
    // Matching runs from the left and consumes the whole separator: "|||" gives an empty piece and
    // then the remaining "|". A lone bar or a single space stays inside its piece.
    const Case cases[] = {
        {"a||b||", "||", {"a", "b", ""}},
        {"a|b||c", "||", {"a|b", "c"}},
        {"|||", "||", {"", "|"}},
        {"John  van Dam", "  ", {"John", "van Dam"}},
        {"line\\nnext", "\\n", {"line", "next"}},
        {"no separator", "||", {"no separator"}},
        {"kept whole", "", {"kept whole"}},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::split(c.text, c.separator), c.pieces) << c.text;
}

TEST(StringUtilsSplit, JoinPutsTheSeparatorBetweenPiecesOnly) {
    using V = std::vector<std::string>;
    EXPECT_EQ(StringUtils::join(V{}, ","), "");
    EXPECT_EQ(StringUtils::join(V{"a"}, ","), "a");
    EXPECT_EQ(StringUtils::join(V{"", "a", ""}, ","), ",a,");
    EXPECT_EQ(StringUtils::join(V{"1", "2", "3"}, "||"), "1||2||3");
    // Because split keeps empty pieces, join with the same separator restores the text exactly.
    for (const char* text : {"", "a", "a,,b", ",lead,trail,"})
        EXPECT_EQ(StringUtils::join(StringUtils::split(text, ','), ","), text);
}

TEST(StringUtils, CaseChangesTheLettersOfEveryScriptOfTheProduct) {
    struct Case {
        const char* upper;
        const char* lower;
    };
    // Not all pairs lie at a fixed distance: Ÿ is U+0178 but ÿ is U+00FF. Kana and Han characters
    // have no case and must stay as they are.
    const Case cases[] = {
        {"ANNA-MARIA 42", "anna-maria 42"},
        {"ÉLODIE ÇA ÀÖØÞ", "élodie ça àöøþ"},
        {"ŁUKASZ ŒUVRE ŽOFIE Ÿ", "łukasz œuvre žofie ÿ"},
        {"ПЁТР ИВАНОВ ЯЩЕР", "пётр иванов ящер"},
        {"ЀЏ", "ѐџ"},
        {"ＡＢＣ", "ａｂｃ"},
        {"さくら 桜", "さくら 桜"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lower);
        EXPECT_EQ(StringUtils::toLowerCase(c.upper), c.lower);
        EXPECT_EQ(StringUtils::toUpperCase(c.lower), c.upper);
    }
    // No case pair: the sign of multiplication and the sharp s stay; broken bytes pass through.
    EXPECT_EQ(StringUtils::toUpperCase("×ß÷"), "×ß÷");
    // D0 and C3 each announce a second byte that does not follow. They are copied unchanged and
    // must not swallow the Z, which is still lowered.
    EXPECT_EQ(StringUtils::toLowerCase(std::string("A\xD0\xC3Z", 4)), std::string("a\xD0\xC3z", 4));
}
