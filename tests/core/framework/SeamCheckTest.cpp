/*
 * Checks the helper that lists which function members of a struct, or which static functions, have
 * not been given a real implementation yet.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/SeamCheck.h"

namespace {

struct Seam {
    std::function<void()> first = [] {};
    std::function<int()> second = [] { return 1; };
    std::function<void()> unset;
};

std::vector<std::string> unfilled(const Seam& now) {
    const Seam standIn;
    return SeamCheck<Seam>(now, standIn)("first", &Seam::first)("second", &Seam::second)("unset", &Seam::unset).names();
}

TEST(SeamCheck, AMemberIsFilledOnceItHoldsAnotherFunctionThanItsStandIn) {
    struct Case {
        const char* what;
        std::function<void(Seam&)> fill;
        std::vector<std::string> unfilled;
    };
    const Case cases[] = {
        {"fresh", [](Seam&) {}, {"first", "second", "unset"}},
        {"one filled", [](Seam& s) { s.second = [] { return 2; }; }, {"first", "unset"}},
        {"a stand-in put back", [](Seam& s) { s.first = Seam().first; }, {"first", "second", "unset"}},
        {"emptied", [](Seam& s) { s.first = nullptr; }, {"first", "second", "unset"}},
        {"all filled",
         [](Seam& s) {
             s.first = [] {};
             s.second = [] { return 3; };
             s.unset = [] {};
         },
         {}},
    };
    for (const auto& c : cases) {
        Seam s;
        c.fill(s);
        EXPECT_EQ(unfilled(s), c.unfilled) << c.what;
    }
}

TEST(SeamCheck, StaticMembersAreUnfilledWhileEmptyAndTheSameListEmptiesThem) {
    std::function<void()> a, b = [] {};
    std::function<int()> c = [] { return 1; };
    // The list is rebuilt at each call but refers to the variables themselves, which is why
    // clear() empties b and c.
    auto members = [&] { return StaticSeamCheck()("a", a)("b", b)("c", c); };
    EXPECT_EQ(members().names(), std::vector<std::string>{"a"});
    members().clear();
    EXPECT_FALSE(b || c);
    EXPECT_EQ(members().names(), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
