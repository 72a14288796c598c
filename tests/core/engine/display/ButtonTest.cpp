/*
 * Drives Button and ToggleButton with pointer input on a 600 x 200 stage and checks their looks,
 * the events they pass on and the selection within toggle groups. The fixture builds labelled
 * clips and puts them on the stage; a button wraps a clip, input goes in through the engine, and
 * the clip's current frame label tells the look. Events are collected in order by listeners that
 * write into lists owned by the fixture. Static state is reset around each test, because toggle
 * groups are kept in a static registry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/controls/Button.h"
#include "engine/display/controls/ToggleButton.h"
#include "engine/display/controls/ToggleButtonEvent.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/vector/Stage.h"
#include "support/VirtualRuntime.h"

namespace {

using rt::vector::MovieClip;
using rt::vector::MovieClipPtr;

// Buttons of 100 x 100 side by side on a stage, tapped through the input router.
class ButtonTest : public ::testing::Test {
protected:
    // The fixture's members already exist at this point, but no button does, so the reset comes
    // before anything a test registers.
    void SetUp() override {
        rt::StaticState::resetAll();
        engine.setVectorLayer(stage.get());
    }
    // Buttons local to a test body are destroyed before this runs, while the engine and stage are
    // still alive.
    void TearDown() override { rt::StaticState::resetAll(); }
    static rt::Engine::Options headless() {
        rt::Engine::Options o;
        o.width = 600;
        o.height = 200;
        return o;
    }
    // A clip with the four looks, and their selected twins when asked.
    MovieClipPtr clip(int slot, bool selectedLabels = true) {
        auto mc = rt::vector::make<MovieClip>();
        const std::vector<std::string> labels = {"up", "over", "down", "disabled"};
        mc->setTotalFrames(selectedLabels ? 8 : 4);
        for (size_t i = 0; i < labels.size(); ++i) {
            // Frames count from 1: "up" is 1 and "disabled" 4, then "upSelected" is 5 and
            // "disabledSelected" 8, which is why the full clip needs 8 frames.
            mc->addLabel(labels[i], static_cast<int>(i) + 1);
            if (selectedLabels) mc->addLabel(labels[i] + "Selected", static_cast<int>(i) + 5);
        }
        mc->initTimeline();
        mc->graphics().beginFill(0x336699);
        mc->graphics().drawRect(0, 0, 100, 100);
        // The 120 step leaves a gap of 20: slot 1 covers x 120 to 220 and slot 2 covers 240 to
        // 340, so taps at 170 and 290 hit their centres.
        mc->setX(slot * 120);
        stage->addChild(mc);
        return mc;
    }
    static std::string look(const Button& b) { return b.mc()->currentFrameLabel(); }
    // The types a button passes on, in order.
    std::vector<std::string>& record(Button& b) {
        // Each list has its own heap allocation, so the pointer held by the listeners and the
        // returned reference stay valid when a later call makes `heard` grow.
        auto& seen = heard.emplace_back(std::make_unique<std::vector<std::string>>());
        auto* out = seen.get();
        for (const char* t : {"mouseOver", "mouseOut", "mouseDown", "mouseUp", "releaseOutside", "rollOver", "rollOut",
                              "click", ToggleButtonEvent::SELECT, ToggleButtonEvent::UNSELECT})
            b.addEventListener(t, [out](rt::Event& e) { out->push_back(e.type()); });
        return *out;
    }
    void tap(double x, double y) {
        // The pointer stays where it tapped, so an enabled button shows an "over" look afterwards,
        // not "up".
        engine.input().mouseMove(x, y);
        engine.input().mouseDown(x, y);
        engine.input().mouseUp(x, y);
    }

    // Members are built in declaration order, and the engine takes `run`, so `run` has to come
    // first.
    rt::Runtime run{testsupport::virtualClock()};
    rt::Engine engine{run, headless()};
    rt::vector::StagePtr stage = std::make_shared<rt::vector::Stage>(600, 200);
    std::vector<std::unique_ptr<std::vector<std::string>>> heard;
};

TEST_F(ButtonTest, TheLookFollowsThePointer) {
    Button b(clip(0));
    auto& passed = record(b);
    EXPECT_EQ(look(b), "up");
    EXPECT_FALSE(b.mc()->mouseChildren());
    EXPECT_TRUE(b.mc()->buttonMode());
    engine.input().mouseMove(50, 50);
    EXPECT_EQ(look(b), "over");
    engine.input().mouseDown(50, 50);
    EXPECT_EQ(look(b), "down");
    engine.input().mouseUp(50, 50);
    EXPECT_EQ(look(b), "over");
    engine.input().mouseDown(50, 50);
    // Slot 0 ends at x 100, so 300 is empty stage: the pressed button drops its "down" look at
    // once, before the release.
    engine.input().mouseMove(300, 50);
    EXPECT_EQ(look(b), "up");
    engine.input().mouseUp(300, 50);
    EXPECT_EQ(look(b), "up");
    // Entering is heard as rollOver alone, while leaving gives both mouseOut and rollOut. The
    // second press ends in releaseOutside, with no mouseUp or click.
    EXPECT_EQ(passed, (std::vector<std::string>{"rollOver", "mouseDown", "mouseUp", "click", "mouseDown", "mouseOut",
                                                "rollOut", "releaseOutside"}));
}

TEST_F(ButtonTest, ADisabledButtonPassesNothingAndEnablingUsesWhereThePointerIs) {
    Button b(clip(0));
    auto& passed = record(b);
    b.setDisabled(true);
    EXPECT_EQ(look(b), "disabled");
    EXPECT_FALSE(b.mc()->buttonMode());
    tap(50, 50);
    EXPECT_EQ(look(b), "disabled");
    EXPECT_TRUE(passed.empty());
    // A disabled button still tracks the pointer, so enabling it shows "over" without waiting for
    // another move.
    EXPECT_TRUE(b.isOver());
    b.setDisabled(false);
    EXPECT_EQ(look(b), "over");
    tap(50, 50);
    EXPECT_EQ(passed.back(), "click");
}

TEST_F(ButtonTest, AGroupKeepsOneSelected) {
    ToggleButton first(clip(0), "tabs"), second(clip(1), "tabs");
    // The first button to join a group is selected without a tap; the second joins unselected.
    EXPECT_TRUE(first.selected());
    EXPECT_EQ(look(first), "upSelected");
    EXPECT_FALSE(second.selected());
    EXPECT_EQ(look(second), "up");
    auto& a = record(first);
    auto& b = record(second);

    tap(50, 50);  // the selected one: nothing
    EXPECT_TRUE(first.selected());
    EXPECT_EQ(std::count(a.begin(), a.end(), "click"), 0);
    EXPECT_EQ(std::count(a.begin(), a.end(), ToggleButtonEvent::SELECT), 0);

    tap(170, 50);
    EXPECT_TRUE(second.selected());
    EXPECT_FALSE(first.selected());
    EXPECT_EQ(look(first), "up");
    EXPECT_EQ(look(second), "overSelected");
    EXPECT_EQ(b.back(), ToggleButtonEvent::SELECT);
    EXPECT_EQ(std::count(b.begin(), b.end(), "click"), 1);
    // The button that loses the selection changes its look but sends no UNSELECT; only the newly
    // chosen one reports.
    EXPECT_EQ(std::count(a.begin(), a.end(), ToggleButtonEvent::UNSELECT), 0);
    EXPECT_EQ(ToggleButton::getSelectedToggleButton(std::string("tabs")), &second);
    // No group name means no group to look in, so the answer is null.
    EXPECT_EQ(ToggleButton::getSelectedToggleButton(std::nullopt), nullptr);

    first.setSelected(true);  // in code: no events
    EXPECT_FALSE(second.selected());
    // An UNSELECT sent by the second button would now be last in its list.
    EXPECT_EQ(b.back(), ToggleButtonEvent::SELECT);
}

TEST_F(ButtonTest, AFreeToggleFlipsOnEveryClick) {
    // Without a group name the toggle starts unselected and can be switched off again by a click,
    // so three taps end in selected.
    ToggleButton free(clip(0));
    EXPECT_FALSE(free.selected());
    auto& heardFree = record(free);
    tap(50, 50);
    tap(50, 50);
    tap(50, 50);
    std::vector<std::string> changes;
    // Keeps just the toggle's own events, whose types start with "button_", and drops the pointer
    // events and clicks.
    for (const auto& t : heardFree)
        if (t.rfind("button_", 0) == 0) changes.push_back(t);
    EXPECT_EQ(changes, (std::vector<std::string>{"button_select", "button_unselect", "button_select"}));
    EXPECT_TRUE(free.selected());
}

TEST_F(ButtonTest, AGroupBuiltAgainAfterItsButtonsWentStartsAfresh) {
    auto firstSet = std::vector<std::unique_ptr<ToggleButton>>();
    for (int i = 0; i < 3; ++i) firstSet.push_back(std::make_unique<ToggleButton>(clip(i), "tabProfile"));
    // Moving the selection off the first button makes a leftover visible: the rebuilt group must
    // start at index 0, not 2.
    firstSet[2]->setSelected(true);
    // The look is dropped with its buttons and built anew.
    firstSet.clear();
    // The stage holds the old clips too, and they would otherwise stay in the same places as the
    // new ones.
    stage->removeChildren();
    std::vector<std::unique_ptr<ToggleButton>> again;
    for (int i = 0; i < 3; ++i) again.push_back(std::make_unique<ToggleButton>(clip(i), "tabProfile"));
    // Entries left by the destroyed buttons would make this 6.
    EXPECT_EQ(ToggleButton::registry().size(), 3u);
    EXPECT_TRUE(again[0]->selected());
    tap(290, 50);
    EXPECT_TRUE(again[2]->selected());
    EXPECT_FALSE(again[0]->selected());
    EXPECT_EQ(ToggleButton::getSelectedToggleButton(std::string("tabProfile")), again[2].get());
}

TEST_F(ButtonTest, AToggleIgnoresLabelsItsClipLacks) {
    ToggleButton plain(clip(0, false), "alone");
    EXPECT_TRUE(plain.selected());
    // The button is selected, but its clip has no "upSelected" label, so it stays on the plain
    // look.
    EXPECT_EQ(look(plain), "up");
    ToggleButtonEvent e(ToggleButtonEvent::SELECT);
    EXPECT_EQ(e.toString(), "[ToggleButtonEvent type=\"button_select\" bubbles=false cancelable=false eventPhase=0]");
    EXPECT_EQ(e.clone().type(), ToggleButtonEvent::SELECT);
}

}  // namespace
