/*
 * Checks the easing curves that are looked up by name, against known values, at their two ends,
 * and with curves a test registers itself. The two lookups treat a missing name differently: find
 * gives an empty function, while byName logs a warning and hands out the linear curve. Registered
 * curves go into a table shared by the whole program.
 */
#include <gtest/gtest.h>

#include "rt/time/Easing.h"
#include "support/LogCapture.h"

namespace {
// Made at the first call and kept until the program ends, so a test clears it before it looks for
// a message.
LogCapture& testLog() {
    static LogCapture capture;
    return capture;
}
}  // namespace

using namespace rt;

// Values of the standard curves at some points: Penner's equations,
// overshoot 1.70158, elastic period 0.3 (0.45 for the classic in-out), under
// both families of names.
TEST(Easing, MatchesTheTableOfStandardCurves) {
    // The tolerance follows the digits written in a row. An ease-out mirrors its ease-in, 1 - in(1
    // - t): easeIn is cubic and gives 0.421875 at 0.75, so easeOut gives 0.578125 at 0.25.
    struct Row {
        const char* name;
        double t, v, tolerance;
    } rows[] = {
        {"linear", 0.25, 0.25, 1e-5},
        {"linear", 0.5, 0.5, 1e-5},
        {"linear", 0.75, 0.75, 1e-5},
        {"easeIn", 0.25, 0.015625, 1e-5},
        {"easeIn", 0.5, 0.125, 1e-5},
        {"easeIn", 0.75, 0.421875, 1e-5},
        {"easeOut", 0.25, 0.578125, 1e-5},
        {"easeOut", 0.5, 0.875, 1e-5},
        {"easeOut", 0.75, 0.984375, 1e-5},
        {"easeInOut", 0.25, 0.0625, 1e-5},
        {"easeInOut", 0.5, 0.5, 1e-5},
        {"easeInOut", 0.75, 0.9375, 1e-5},
        {"easeInBack", 0.25, -0.064137, 1e-5},
        {"easeInBack", 0.5, -0.087698, 1e-5},
        {"easeInBack", 0.75, 0.18259, 1e-5},
        {"easeOutBack", 0.25, 0.81741, 1e-5},
        {"easeOutBack", 0.5, 1.087697, 1e-5},
        {"easeOutBack", 0.75, 1.064137, 1e-5},
        {"easeInElastic", 0.25, -0.005524, 1e-5},
        {"easeInElastic", 0.5, -0.015625, 1e-5},
        {"easeInElastic", 0.75, 0.088388, 1e-5},
        {"easeOutElastic", 0.25, 0.911612, 1e-5},
        {"easeOutElastic", 0.5, 1.015625, 1e-5},
        {"easeOutElastic", 0.75, 1.005524, 1e-5},
        {"easeOutBounce", 0.25, 0.472656, 1e-5},
        {"easeOutBounce", 0.5, 0.765625, 1e-5},
        {"easeOutBounce", 0.75, 0.972656, 1e-5},
        {"easeInBounce", 0.25, 0.027344, 1e-5},
        {"easeInBounce", 0.5, 0.234375, 1e-5},
        {"easeInBounce", 0.75, 0.527344, 1e-5},

        {"Linear.easeNone", 0.3, 0.3, 1e-6},
        {"Quad.easeIn", 0.5, 0.25, 1e-6},
        {"Quad.easeOut", 0.5, 0.75, 1e-6},
        {"Quad.easeInOut", 0.25, 0.125, 1e-6},
        {"Quad.easeInOut", 0.75, 0.875, 1e-6},
        {"Quint.easeOut", 0.5, 0.96875, 1e-6},
        {"Quint.easeInOut", 0.25, 0.015625, 1e-6},
        {"Quint.easeInOut", 0.75, 0.984375, 1e-6},
        {"Circ.easeInOut", 0.25, 0.0669873, 1e-6},
        {"Circ.easeInOut", 0.5, 0.5, 1e-6},
        {"Back.easeIn", 0.5, -0.0876975, 1e-6},
        {"Back.easeOut", 0.5, 1.0876975, 1e-6},
        {"Elastic.easeInOut", 0.5, 0.5, 1e-6},
        {"Elastic.easeOut", 0.075, 1.0, 1e-6},
        {"Elastic.easeInOut", 0.25, 0.0119694, 1e-6},
        {"Bounce.easeOut", 0.5, 0.765625, 1e-6},
        {"Sine.easeOut", 0.5, 0.7071068, 1e-6},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The name is checked first because byName would answer a missing one with the linear
        // curve, and the rows for linear would pass with it.
        ASSERT_TRUE(Easing::has(r.name));
        auto f = Easing::byName(r.name);
        EXPECT_NEAR(f(r.t), r.v, r.tolerance) << " at " << r.t;
    }
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const auto& name : Easing::names()) {
        // A search from the back limited to position 0 matches at the start of the name or not at
        // all.
        if (name.rfind("Expo", 0) == 0) continue;  // the published expo curves stop short by 0.001
        SCOPED_TRACE(name);
        auto f = Easing::byName(name);
        EXPECT_NEAR(f(0), 0, 1e-9);
        EXPECT_NEAR(f(1), 1, 1e-9);
    }
}

TEST(Easing, FindGivesNothingForAnUnknownNameAndRegisteredCurvesJoinTheTable) {
    EXPECT_FALSE(Easing::find("Nope.easeOut"));
    Easing::registerEasing("half", [](double t) { return t / 2; });
    EXPECT_EQ(Easing::find("half")(1), 0.5);
    // Stored as it is, an empty function would make has answer yes for a curve that cannot be
    // called.
    Easing::registerEasing("none", nullptr);
    EXPECT_FALSE(Easing::has("none"));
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
