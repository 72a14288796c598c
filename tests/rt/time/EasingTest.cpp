#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "rt/time/Easing.h"

namespace {
LogCapture& testLog() {
    static LogCapture capture;
    return capture;
}
}  // namespace

using namespace rt;

// Values of the standard curves at 0.25, 0.5 and 0.75 (Penner's equations,
// overshoot 1.70158, elastic period 0.3).
TEST(Easing, MatchesTheTableOfStandardCurves) {
    struct Row {
        const char* name;
        double at25, at50, at75;
    } rows[] = {
        {"linear", 0.25, 0.5, 0.75},
        {"easeIn", 0.015625, 0.125, 0.421875},
        {"easeOut", 0.578125, 0.875, 0.984375},
        {"easeInOut", 0.0625, 0.5, 0.9375},
        {"easeInBack", -0.064137, -0.087698, 0.18259},
        {"easeOutBack", 0.81741, 1.087697, 1.064137},
        {"easeInElastic", -0.005524, -0.015625, 0.088388},
        {"easeOutElastic", 0.911612, 1.015625, 1.005524},
        {"easeOutBounce", 0.472656, 0.765625, 0.972656},
        {"easeInBounce", 0.027344, 0.234375, 0.527344},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(Easing::has(r.name));
        auto f = Easing::byName(r.name);
        EXPECT_NEAR(f(0.25), r.at25, 1e-5);
        EXPECT_NEAR(f(0.5), r.at50, 1e-5);
        EXPECT_NEAR(f(0.75), r.at75, 1e-5);
    }
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const auto& name : Easing::names()) {
        SCOPED_TRACE(name);
        auto f = Easing::byName(name);
        EXPECT_NEAR(f(0), 0, 1e-9);
        EXPECT_NEAR(f(1), 1, 1e-9);
    }
}

TEST(Easing, UnknownNameWarnsAndIsLinear) {
    testLog().clear();
    auto f = Easing::byName("wobble");
    EXPECT_DOUBLE_EQ(f(0.3), 0.3);
    EXPECT_NE(testLog().text().find("unknown easing wobble"), std::string::npos);
}

TEST(Easing, BackInWithAnotherOvershoot) {
    // Overshoot 3: t^2 (4t - 3).
    EXPECT_NEAR(Easing::backIn(3)(0.5), 0.25 * (2 - 3), 1e-12);
}
