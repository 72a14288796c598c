/*
 * Checks a tab controller on five simple tabs built by hand, each with an off, an on and a
 * disabled look, a content clip and a handler that counts its runs. `build` makes a fresh strip
 * and controller, and steps then act through taps or direct calls. After each step the looks,
 * visible clips, handler counts and current value are compared as short strings or lists. Adding
 * the first tab already selects it, so its counter starts at 1 rather than 0.
 */
#include <gtest/gtest.h>

#include "view/popups/common/leaderboard/TabController.h"
#include "view/popups/leaderboard/LeaderboardFixture.h"

namespace {

using rt::vector::DisplayObjectPtr;

// Five tabs side by side on the stage, each with its three looks and one content clip.
class TabControllerTest : public LeaderboardFixture {
public:
    void SetUp() override {
        LeaderboardFixture::SetUp();
        build();
    }
    // Runs from `SetUp` and again for each table case, so it has to undo what an earlier call left
    // behind.
    void build() {
        // There is no strip on the first call. Later the old one must leave the stage, or its tabs
        // would lie under the new ones.
        if (strip) list->removeChild(strip.get());
        tabs.clear();
        clips.clear();
        // Cleared before the tabs are added, because adding the first one runs its handler at
        // once.
        for (int& r : runs) r = 0;
        strip = std::make_shared<rt::vector::Sprite>();
        list->addChild(strip);
        for (int i = 0; i < 5; ++i) {
            auto tab = std::make_shared<rt::vector::Sprite>();
            tab->setName("tab" + std::to_string(i));
            // Tabs are 100 wide with a gap of 10, so tab 3 covers 350 to 450 across.
            tab->setPosition(20 + i * 110, 20);
            // Each look has the same filled area, so a tab can be hit whichever of them is shown.
            for (const char* look : {"stateOff", "stateOn", "stateDisabled"}) {
                auto face = std::make_shared<rt::vector::Sprite>();
                face->setName(look);
                face->graphics().beginFill(0x808080);
                face->graphics().drawRect(0, 0, 100, 40);
                face->graphics().endFill();
                tab->addChild(face);
            }
            strip->addChild(tab);
            tabs.push_back(tab);
            auto content = std::make_shared<rt::vector::Sprite>();
            content->setName("content" + std::to_string(i));
            strip->addChild(content);
            clips.push_back(content);
        }
        controller = TabController::create();
        for (int i = 0; i < 5; ++i)
            controller->addTab(tabs[i], "v" + std::to_string(i), [this, i] { ++runs[i]; }, {clips[i]});
    }
    // Expects the tab to be a container that has the look as a child; neither is checked.
    static bool shows(const DisplayObjectPtr& tab, const char* look) {
        return dynamic_cast<rt::vector::Container*>(tab.get())->getChildByName(look)->visible();
    }
    // "on", "off" or "disabled": the one look shown; "?" for any other mix.
    std::string lookOf(int i) const {
        const bool on = shows(tabs[i], "stateOn"), off = shows(tabs[i], "stateOff"),
                   disabled = shows(tabs[i], "stateDisabled");
        if (on && !off && !disabled) return "on";
        if (!on && off && !disabled) return "off";
        if (!on && !off && disabled) return "disabled";
        return "?";
    }
    std::string looks() const {
        std::string out;
        for (int i = 0; i < 5; ++i) out += (i ? " " : "") + lookOf(i);
        return out;
    }
    // One digit per tab, so "00010" means that only the clip of tab 3 is visible.
    std::string contents() const {
        std::string out;
        for (int i = 0; i < 5; ++i) out += clips[i]->visible() ? "1" : "0";
        return out;
    }
    // A tap in the middle of a tab, through the input router.
    void tapTab(int i) {
        // The middle of the face: tab 3 is tapped at 400, 40.
        const double x = 20 + i * 110 + 50, y = 40;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
        settle();
    }
    // The end pointer is tied to the array's length, so both have to change together if tabs are
    // added.
    std::vector<int> ran() const { return {runs, runs + 5}; }

    std::shared_ptr<rt::vector::Sprite> strip;
    std::vector<DisplayObjectPtr> tabs, clips;
    std::shared_ptr<TabController> controller;
    int runs[5] = {0, 0, 0, 0, 0};
};

TEST_F(TabControllerTest, TheFirstTabAddedIsSelectedAndOnlyItsContentShows) {
    EXPECT_EQ(ran(), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(looks(), "on off off off off");
    EXPECT_EQ(contents(), "10000");
    EXPECT_EQ(controller->currentValue(), "v0");
    EXPECT_EQ(controller->currentTab(), tabs[0]);
}

// Each case starts from tab 0 selected with one run counted, so an expected list that begins with
// 1 means that its handler did not run again.
TEST_F(TabControllerTest, EachOperationLeavesTheLooksAndRunsTheHandlersItShould) {
    using Step = std::function<void(TabControllerTest&)>;
    struct Case {
        const char* what;
        Step step;
        const char* looks;
        const char* contents;
        std::vector<int> runs;  // handler runs since the set-up (which ran tab 0 once)
        const char* current;
    };
    const Case cases[] = {
        {"a tap on another tab selects it",
         [](auto& t) { t.tapTab(3); },
         "off off off on off",
         "00010",
         {1, 0, 0, 1, 0},
         "v3"},
        {"a tap on the selected tab does nothing",
         [](auto& t) { t.tapTab(0); },
         "on off off off off",
         "10000",
         {1, 0, 0, 0, 0},
         "v0"},
        {"select of the current tab runs its handler again",
         [](auto& t) { t.controller->select(t.tabs[0]); },
         "on off off off off",
         "10000",
         {2, 0, 0, 0, 0},
         "v0"},
        {"disabling three tabs with the selected one selects the first enabled one, once",
         [](auto& t) {
             // Tabs 0, 1 and 4 go, so tab 2 is the first one left. Its handler must run once, not
             // once for each tab disabled.
             t.controller->disableTabs({t.tabs[0], t.tabs[1], t.tabs[4]});
         },
         "disabled disabled on off disabled",
         "00100",
         {1, 0, 1, 0, 0},
         "v2"},
        {"disabling tabs without the selected one runs nothing",
         [](auto& t) {
             // Tab 0 remains current, so no handler runs and only the two looks change.
             t.controller->disableTabs({t.tabs[1], t.tabs[4]});
         },
         "on disabled off off disabled",
         "10000",
         {1, 0, 0, 0, 0},
         "v0"},
        {"a tap on a disabled tab does nothing",
         [](auto& t) {
             t.controller->disableTabs({t.tabs[2]});
             t.tapTab(2);
         },
         "on off disabled off off",
         "10000",
         {1, 0, 0, 0, 0},
         "v0"},
        {"enabled again, a tab takes taps",
         [](auto& t) {
             t.controller->disableTabs({t.tabs[2]});
             // Enabling gives back the off look and the reaction to taps but does not select; the
             // tap that follows does that.
             t.controller->enableTabs({t.tabs[2]});
             t.tapTab(2);
         },
         "off off on off off",
         "00100",
         {1, 0, 1, 0, 0},
         "v2"},
        {"enabling the selected tab keeps it selected and deaf to taps",
         [](auto& t) {
             // The current tab was not disabled before; enabling it must neither switch it to the
             // off look nor make it react to a tap.
             t.controller->enableTabs({t.tabs[0]});
             t.tapTab(0);
         },
         "on off off off off",
         "10000",
         {1, 0, 0, 0, 0},
         "v0"},
        {"every tab disabled: the current one keeps the disabled look, nothing runs",
         [](auto& t) { t.controller->disableTabs(t.tabs); },
         "disabled disabled disabled disabled disabled",
         "10000",
         {1, 0, 0, 0, 0},
         "v0"},
        {"update leaves the selection",
         [](auto& t) {
             // The tap after the update checks that the selected tab is still deaf, as its counter
             // stays at 1.
             t.controller->update();
             t.tapTab(0);
         },
         "on off off off off",
         "10000",
         {1, 0, 0, 0, 0},
         "v0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        build();  // a fresh strip per case
        c.step(*this);
        EXPECT_EQ(looks(), c.looks);
        EXPECT_EQ(contents(), c.contents);
        EXPECT_EQ(ran(), c.runs);
        EXPECT_EQ(controller->currentValue(), c.current);
    }
}

TEST_F(TabControllerTest, AClipTwoTabsShareShowsWhileEitherIsSelected) {
    build();
    auto shared = std::make_shared<rt::vector::Sprite>();
    strip->addChild(shared);
    auto two = TabController::create();
    // Tabs "a" and "c" list the same clip and "b" lists none. Hiding the clips of the tab that is
    // left must therefore not undo showing those of the new one.
    two->addTab(tabs[0], "a", {}, {shared}).addTab(tabs[1], "b").addTab(tabs[2], "c", {}, {shared});
    EXPECT_TRUE(shared->visible());
    two->select(tabs[2]);
    EXPECT_TRUE(shared->visible());
    two->disableTabs({tabs[0]});
    EXPECT_TRUE(shared->visible()) << "the disabled tab's look does not hide the current tab's clip";
    // Tab "b" does not own the clip, so selecting it is the step that finally hides it.
    tapTab(1);
    EXPECT_FALSE(shared->visible());
}

}  // namespace
