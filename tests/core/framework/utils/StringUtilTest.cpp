/*
 * Checks the text helpers that shorten, pad and fill in placeholders, and the JSON output that
 * takes the same kind of limit. Most tests run a table of inputs against exact expected strings.
 * Lengths and cut positions are in UTF-16 units although the strings hold UTF-8 bytes, so the
 * expectations for accented text differ from byte counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/utils/ObjectUtil.h"
#include "framework/utils/StringUtil.h"

using rt::Value;

namespace {

std::string digits(size_t n) {
    // The character at position i is i modulo 10, so a cut that is off by one gives different text
    // at the edge.
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>('0' + i % 10);
    return s;
}

TEST(StringUtil, LimitDebugStringKeepsTheHeadAndTheLastHundred) {
    const std::string text = digits(1000);
    // The marker carries the number of units left out: 1000 - 300 - 100 = 600 for the first row.
    // The last row is longer than its maximum of 100, but 100 in front and 100 behind exceed its
    // 150, so it comes back whole.
    struct Case {
        const char* name;
        std::string text;
        long long max;
        std::string expected;
    } cases[] = {
        {"500 of 1000: the first 300, the last 100", text, 500, text.substr(0, 300) + " ..(600).. " + text.substr(900)},
        {"a small maximum still keeps 100 in front", text, 10, text.substr(0, 100) + " ..(800).. " + text.substr(900)},
        {"not longer than the maximum", text, 1000, text},
        {"empty", "", 0, ""},
        {"head and tail would cover it all", digits(150), 100, digits(150)},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtil::limitDebugString(c.text, c.max), c.expected) << c.name;
}

TEST(StringUtil, LengthsCountUtf16UnitsAndNeverSplitACharacter) {
    // "é" is one unit in two bytes; the clef (U+1D11E) two units in four bytes.
    const std::string e = "\xC3\xA9";
    const std::string clef = "\xF0\x9D\x84\x9E";
    // The dots count towards the maximum: 4 units leave 4 - 3 = 1 for text, though that one
    // character takes two bytes.
    EXPECT_EQ(StringUtil::limitStringLength(e + e + e + e + e, 4), e + "...");
    EXPECT_EQ(StringUtil::limitStringLength(e + e + e, 3), e + e + e);
    // A cut in the middle of the pair leaves the whole character out.
    EXPECT_EQ(StringUtil::limitStringLength("a" + clef + "bcd", 5), "a...");
    // The clef's two units and the one of the accented letter make 3, so two blanks are added to
    // reach 5.
    EXPECT_EQ(StringUtil::fitToMinLength(clef + e, 5), clef + e + "  ");

    std::string head(99, 'h'), tail(99, 't');
    std::string text = head + clef + std::string(50, 'm') + clef + tail;  // 99 + 2 + 50 + 2 + 99 units
    // A head or tail of 100 units would take half of a clef. Both therefore shrink to 99, and the
    // marker counts 2 + 50 + 2 = 54.
    std::string cut = StringUtil::limitDebugString(text, 0);
    EXPECT_EQ(cut, head + " ..(54).. " + tail);
}

TEST(StringUtil, ShortAndPaddedTexts) {
    EXPECT_EQ(StringUtil::limitStringLength("abcdefgh", 6), "abc...");
    EXPECT_EQ(StringUtil::limitStringLength("abcdef", 6), "abcdef");
    // Below three units the dots still come out whole, so the result can be longer than the
    // maximum.
    EXPECT_EQ(StringUtil::limitStringLength("abcdef", 2), "...");
    // The default minimum is 30, hence 28 blanks after two letters. Empty text is the exception
    // and stays empty.
    EXPECT_EQ(StringUtil::fitToMinLength("ab"), "ab" + std::string(28, ' '));
    EXPECT_EQ(StringUtil::fitToMinLength("abc", 2), "abc");
    EXPECT_EQ(StringUtil::fitToMinLength(""), "");
}

TEST(StringUtil, Substitution) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Value> args;
        std::string expected;
    } cases[] = {
        {"by index", "{1} and {0}, {1}", {"a", 2}, "2 and a, 2"},
        {"one array stands for its elements", "{0}-{1}", {Value::array({"x", 7})}, "x-7"},
        {"no arguments", "{0}", {}, "{0}"},
        {"empty text", "", {"a"}, ""},
        {"a missing index stays", "{0}{3}", {"a"}, "a{3}"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtil::substitute(c.text, c.args), c.expected) << c.name;
}

TEST(StringUtil, SubstituteCustomByKey) {
    Value lookup = Value::object({{"name", "Ann"}, {"n", 3}, {"self", "{self}!"}});
    struct Case {
        const char* name;
        std::string text;
        Value lookup;
        std::string expected;
    } cases[] = {
        {"each key everywhere", "{name} has {n}; {name}", lookup, "Ann has 3; Ann"},
        {"a value with its own placeholder is replaced once", "{self} {self}", lookup, "{self}! {self}!"},
        {"unknown keys stay", "{other}", lookup, "{other}"},
        {"no brace", "plain", lookup, "plain"},
        {"no lookup", "{name}", Value(), "{name}"},
        {"empty text", "", lookup, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtil::substituteCustom(c.text, c.lookup), c.expected) << c.name;
}

TEST(ObjectUtil, StringifyWithAndWithoutALimit) {
    Value v = Value::object({{"a", 1}, {"b", Value::array({true, "x"})}});
    EXPECT_EQ(ObjectUtil::stringify(v), R"({"a":1,"b":[true,"x"]})");
    EXPECT_EQ(ObjectUtil::stringify(v, 1000), R"({"a":1,"b":[true,"x"]})");
    Value big = Value::object({{"text", std::string(1000, 'z')}});
    std::string whole = ObjectUtil::stringify(big);
    // The wrapping {"text":" and "} add 9 + 2 = 11 characters to the 1000. With a limit of 500 the
    // marker then reads 1011 - 300 - 100 = 611; a limit of -1 cuts nothing.
    ASSERT_EQ(whole.size(), 1011u);
    EXPECT_EQ(ObjectUtil::stringify(big, 500), whole.substr(0, 300) + " ..(611).. " + whole.substr(911));
    EXPECT_EQ(ObjectUtil::stringify(big, -1), whole);
}

}  // namespace
