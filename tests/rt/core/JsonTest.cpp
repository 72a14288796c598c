#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rt/core/Json.h"

using rt::Value;
namespace json = rt::json;

TEST(Json, RoundTripKeepsOrderAndTypes) {
    const std::string text = R"({"b":1,"a":[true,null,2.5,"x\n\"q\""],"n":-3,"big":4294967296})";
    auto r = json::parse(text);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.value["b"].isInt());
    EXPECT_TRUE(r.value["big"].isDouble());
    EXPECT_EQ(json::stringify(r.value), text);
}

TEST(Json, WriterFollowsTheRuntimeRules) {
    Value o = Value::object();
    o.set("skip", Value());
    o.set("nan", std::nan(""));
    o.set("arr", Value::array({Value(), 1}));
    o.set("date", Value::date(1000));
    EXPECT_EQ(json::stringify(o), R"({"nan":null,"arr":[null,1],"date":1000})");
    EXPECT_EQ(json::stringify(Value::array({1, 2}), 2), "[\n  1,\n  2\n]");
    EXPECT_EQ(json::stringify(Value::object()), "{}");
}

TEST(Json, BadInputGivesAnErrorNotACrash) {
    const std::string deep(100000, '[');
    const char* bad[] = {"", "{", "[1,]", "{\"a\":}", "nul", "\"\xff\xfe\"", "[1] 2"};
    for (const char* t : bad) {
        auto r = json::parse(t);
        EXPECT_FALSE(r.ok) << t;
        EXPECT_FALSE(r.error.empty()) << t;
    }
    auto r = json::parse(deep);
    EXPECT_FALSE(r.ok);
    json::ParseOptions small;
    small.maxBytes = 4;
    EXPECT_FALSE(json::parse("[1,2,3]", small).ok);
}

TEST(Json, InvalidUtf8IsReplacedOnWrite) {
    EXPECT_EQ(json::stringify(Value(std::string("a\xff"
                                                "b"))),
              "\"a\xEF\xBF\xBD"
              "b\"");
    EXPECT_EQ(json::stringify(Value(std::string("\xc3\xa9"))), "\"\xc3\xa9\"");
}

// Whatever the writer gives must parse again: stored files are read back with
// the same strict parser, and one that fails is set aside as corrupt.
TEST(Json, WrittenTextAlwaysParsesBack) {
    const char* bad[] = {
        "\xed\xa0\x80",      // a UTF-16 surrogate
        "\xe0\x80\xaf",      // overlong three-byte form
        "\xf0\x80\x80\xaf",  // overlong four-byte form
        "\xf4\x90\x80\x80",  // above U+10FFFF
        "\xf8\x88\x80",      // no such lead byte
        "\xe2\x82",          // cut short
    };
    for (const char* b : bad) {
        std::string text = std::string("a") + b + "z";
        std::string written = json::stringify(Value(text));
        auto r = json::parse(written);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.value.asString().front(), 'a');
        EXPECT_EQ(r.value.asString().back(), 'z');
    }
    EXPECT_EQ(json::parse(json::stringify(Value(std::string("\xf0\x9f\x98\x80")))).value.asString(),
              "\xf0\x9f\x98\x80");
    // an invalid date (AMF 3 can carry one) is written like a non-finite number
    EXPECT_EQ(json::stringify(Value::array({Value::date(std::nan(""))})), "[null]");
}
