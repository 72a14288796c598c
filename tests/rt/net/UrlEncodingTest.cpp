/*
 * Checks percent-encoding of single strings and both directions between query strings and
 * rt::Value objects, comparing decoded values through their JSON dump.
 */
#include <gtest/gtest.h>

#include "rt/net/UrlEncoding.h"

TEST(UrlEncoding, EncodesAllButUnreserved) {
    EXPECT_EQ(rt::urlEncode("aZ09-_.~"), "aZ09-_.~");
    // A space becomes %20, not "+", and é is encoded byte by byte: its UTF-8 form C3 A9 gives
    // %C3%A9.
    EXPECT_EQ(rt::urlEncode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
}

TEST(UrlEncoding, DecodesQueriesOrRefusesThem) {
    struct Case {
        const char* query;
        bool ok;
        const char* dump;
    };
    const Case cases[] = {
        {"", true, "{}"},
        {"a=1&b=x%20y", true, R"({"a":"1","b":"x y"})"},
        {"a=&b=c+d", true, R"({"a":"","b":"c d"})"},
        {"getData", false, ""},   // a method name, not pairs
        {"a=1&flag", false, ""},  // one piece without "="
        {"a=%zz", false, ""},     // broken escape
        {"a=%4", false, ""},
        {"a=1&a=2", true, R"({"a":"2"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        auto v = rt::decodeQuery(c.query);
        // Fatal on purpose: v->dump() below must not run on an empty optional.
        ASSERT_EQ(v.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(v->dump(), c.dump);
        }
    }
}

TEST(UrlEncoding, EncodesMembersInOrderAndArraysAsRepeats) {
    auto v = rt::Value::object({{"b", "x y"}, {"a", 1}, {"l", rt::Value::array({1, 2})}, {"t", true}});
    EXPECT_EQ(rt::encodeQuery(v), "b=x%20y&a=1&l=1&l=2&t=true");
    EXPECT_EQ(rt::encodeQuery(rt::Value("text")), "");
}
