/*
 * Checks the conversions that turn outside numbers and texts into integers, times and clock
 * values. The plain form answers with an empty optional when a value does not fit, and the form
 * with a fallback also logs the refusal. Tests that count log messages put their own sink into the
 * shared logger and take it out before looking at the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Log.h"
#include "rt/core/Numeric.h"

namespace {

TEST(Numeric, WholeNumbersFromOutsideAreCheckedForRangeAndFiniteness) {
    const double inf = std::numeric_limits<double>::infinity();
    // One input is tried against three types, since the same number may fit one and not another:
    // -7.9 truncates to -7, which suits both signed types but not uint32_t. The fraction is
    // dropped before the range check, which is why -0.5 is accepted as 0 even when unsigned.
    // Infinities and NaN have no integer value and are refused for all three.
    struct Case {
        double in;
        std::optional<int32_t> i32;
        std::optional<uint32_t> u32;
        std::optional<int64_t> i64;
    } cases[] = {
        {0, 0, 0u, 0},
        {-0.0, 0, 0u, 0},
        {7.9, 7, 7u, 7},
        {-7.9, -7, std::nullopt, -7},
        {-0.5, 0, 0u, 0},  // truncates to zero, which fits
        {2147483647.0, 2147483647, 2147483647u, 2147483647},
        {2147483648.0, std::nullopt, 2147483648u, 2147483648LL},
        {-2147483648.0, INT32_MIN, std::nullopt, -2147483648LL},
        {-2147483649.0, std::nullopt, std::nullopt, -2147483649LL},
        {4294967295.0, std::nullopt, 4294967295u, 4294967295LL},
        {4294967296.0, std::nullopt, std::nullopt, 4294967296LL},
        {9223372036854775807.0, std::nullopt, std::nullopt, std::nullopt},  // 2^63 once a double
        {-9223372036854775808.0, std::nullopt, std::nullopt, INT64_MIN},
        {1e300, std::nullopt, std::nullopt, std::nullopt},
        {-1e300, std::nullopt, std::nullopt, std::nullopt},
        {inf, std::nullopt, std::nullopt, std::nullopt},
        {-inf, std::nullopt, std::nullopt, std::nullopt},
        {std::nan(""), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Adds the input to a failure message, as the comparisons show only the results.
        SCOPED_TRACE(c.in);
        EXPECT_EQ(rt::integerOf<int32_t>(c.in), c.i32);
        EXPECT_EQ(rt::integerOf<uint32_t>(c.in), c.u32);
        EXPECT_EQ(rt::integerOf<int64_t>(c.in), c.i64);
    }
}

TEST(Numeric, ARefusedNumberIsLoggedAndGivesTheFallback) {
    std::vector<std::string> errors;
    // The sink keeps a reference to the local vector, so it must be removed before the test
    // returns, or a later message would write to a dead object.
    rt::Log::setSink([&](rt::Log::Level, const std::string& m) { errors.push_back(m); });
    EXPECT_EQ(rt::integerOr<uint32_t>(-1, 0xffffffu, "fill colour"), 0xffffffu);
    // Dropping the fraction is no refusal: 12.5 gives 12, not the fallback, and logs nothing, so
    // one message is expected in all.
    EXPECT_EQ(rt::integerOr<int>(12.5, -1, "level"), 12);
    rt::Log::setSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("fill colour"), std::string::npos);
    EXPECT_NE(errors[0].find("-1"), std::string::npos);
}

// A record's field, as number or text: a whole integer text is read exactly,
// one past the type's range or with trailing letters is refused.
TEST(Numeric, AFieldAsNumberOrTextIsReadWholeOrRefused) {
    // INT64_MAX as text must not pass through a double, which would round it up to 2^63 and have
    // it refused. Text in exponent form still works, so "1e3" is 1000. A boolean, an empty text
    // and an absent value are refused, not read as 1 or 0.
    struct Case {
        rt::Value in;
        std::optional<int32_t> i32;
        std::optional<int64_t> i64;
    } cases[] = {
        {rt::Value(12), 12, 12},
        {rt::Value("12"), 12, 12},
        {rt::Value("-3"), -3, -3},
        {rt::Value("1e3"), 1000, 1000},
        {rt::Value("2147483647"), INT32_MAX, INT32_MAX},
        {rt::Value("2147483648"), std::nullopt, 2147483648LL},
        {rt::Value("9223372036854775807"), std::nullopt, INT64_MAX},
        {rt::Value("9223372036854775808"), std::nullopt, std::nullopt},
        {rt::Value("1e300"), std::nullopt, std::nullopt},
        {rt::Value(1e300), std::nullopt, std::nullopt},
        {rt::Value("NaN"), std::nullopt, std::nullopt},
        {rt::Value("12abc"), std::nullopt, std::nullopt},
        {rt::Value(""), std::nullopt, std::nullopt},
        {rt::Value(true), std::nullopt, std::nullopt},
        {rt::Value(), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.dump());
        EXPECT_EQ(rt::integerOf<int32_t>(c.in), c.i32);
        EXPECT_EQ(rt::integerOf<int64_t>(c.in), c.i64);
    }
}

TEST(Numeric, SumsHoldAtTheBoundsAndTimesAndClocksStayInSaneYears) {
    // The true sum, 18000000000000000000, is about twice INT64_MAX, and signed overflow is
    // undefined in C++, so the result has to stop at the bound.
    EXPECT_EQ(rt::saturatingAdd<int64_t>(9000000000000000000LL, 9000000000000000000LL), INT64_MAX);
    EXPECT_EQ(rt::saturatingAdd<int64_t>(INT64_MIN, -1), INT64_MIN);
    EXPECT_EQ(rt::saturatingAdd<int32_t>(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(rt::saturatingAdd<int32_t>(40, 2), 42);

    std::vector<std::string> errors;
    rt::Log::setSink([&](rt::Log::Level, const std::string& m) { errors.push_back(m); });
    EXPECT_EQ(rt::checkedUnixTime(rt::Value(1798414200), "t"), 1798414200.0);
    EXPECT_EQ(rt::checkedUnixTime(rt::Value("1798414200"), "t"), 1798414200.0);
    // An absent time and an unusable one both give an empty optional; only the log tells them
    // apart.
    EXPECT_EQ(rt::checkedUnixTime(rt::Value(), "t"), std::nullopt);  // absent: no error
    EXPECT_TRUE(errors.empty());
    for (const rt::Value& bad : {rt::Value(1e300), rt::Value(-1e300), rt::Value("1e300"), rt::Value("NaN"),
                                 rt::Value(std::numeric_limits<double>::infinity())})
        EXPECT_EQ(rt::checkedUnixTime(bad, "last show"), std::nullopt) << bad.dump();
    rt::Log::setSink(nullptr);
    // One message for each of the five refused values and none for the three calls before them.
    EXPECT_EQ(errors.size(), 5u);

    EXPECT_TRUE(rt::saneServerClock(1798414200));
    EXPECT_TRUE(rt::saneServerClock(0));
    // 1e10 seconds lies in the year 2286, so the upper bound is below that; the lower one admits 0
    // but not -1.
    for (double bad : {1e300, -1.0, 1e10, std::nan("")}) EXPECT_FALSE(rt::saneServerClock(bad)) << bad;
}

}  // namespace
