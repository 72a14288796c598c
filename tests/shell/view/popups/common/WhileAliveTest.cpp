/*
 * Checks that handlers bound to a weakly held dialog run its member while it exists and do nothing
 * once it is gone. The one test binds a member in both forms that whileAlive offers, calls them,
 * drops the owners and calls them again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/UIContainer.h"
#include "rt/core/StaticState.h"
#include "view/popups/WhileAlive.h"

namespace {

// Writes each call down as text, so one vector shows both the order and the arguments:
// note("row3", 2) adds "row3 x2".
class Tally : public UIContainer {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::WhileAliveTally";
    explicit Tally(bool flag) : UIContainer(flag, QUALIFIED_NAME) {}
    void bump() { heard.push_back("bump"); }
    void note(const std::string& what, int times) { heard.push_back(what + " x" + std::to_string(times)); }
    std::vector<std::string> heard;
};

class WhileAliveTest : public ::testing::Test {
protected:
    void SetUp() override { rt::StaticState::resetAll(); }
    void TearDown() override { rt::StaticState::resetAll(); }
};

TEST_F(WhileAliveTest, HandlersRunTheirMemberWithTheBoundArgumentsOnlyWhileTheDialogLives) {
    auto tally = UIContainer::getInstance<Tally>();
    ASSERT_TRUE(tally);
    std::weak_ptr<UIContainer> weak = tally;
    std::string what = "row3";
    auto bump = whileAlive<Tally>(weak)(&Tally::bump);
    auto note = whileAlive<Tally>(weak, &Tally::note, what, 2);
    what = "changed later";
    bump();
    note();
    EXPECT_EQ(tally->heard, (std::vector<std::string>{"bump", "row3 x2"})) << "arguments are copied when bound";

    // The local pointer is an owner too, so both resets are needed before weak can expire.
    UIContainer::reset();
    tally.reset();
    ASSERT_TRUE(weak.expired());
    bump();
    note();  // nothing to run on, and no crash
}

}  // namespace
