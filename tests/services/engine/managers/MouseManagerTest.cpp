/*
 * Checks how MouseManager wires its default handlers to buttons. The handlers sit in static slots,
 * and wiring copies the slot's current handler onto the button, so replacing a slot later affects
 * only buttons wired afterwards. Removal looks for the handler the slot holds at that moment, so
 * it works only while the slot still has the one that was attached. Classic and GPU buttons use
 * separate event names for the same slots.
 */
#include <gtest/gtest.h>

#include "engine/display/SimpleButtonGpu.h"
#include "engine/managers/MouseManager.h"
#include "rt/core/StaticState.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "support/CoreState.h"

namespace {

class MouseManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
    }
    void TearDown() override { rt::StaticState::resetAll(); }
    // Dispatch is synchronous, so whatever the listeners did can be checked right after the call.
    static void fire(rt::EventDispatcher& o, const std::string& type) {
        rt::Event e(type);
        o.dispatchEvent(e);
    }
};

TEST_F(MouseManagerTest, AButtonKeepsTheHandlerItsSlotHeldWhenItWasWired) {
    std::vector<std::string> heard;
    auto early = std::make_shared<rt::vector::Sprite>();
    MouseManager::addDefaultMouseListenersForButton(early, {"click"});
    // Kept so that the slot can be put back at the end, when the early button's handler has to be
    // found again.
    auto old = MouseManager::defaultFunctionClick;
    MouseManager::defaultFunctionClick = MouseManager::handler([&](rt::Event&) { heard.push_back("sound"); });
    auto late = std::make_shared<rt::vector::Sprite>();
    MouseManager::addDefaultMouseListenersForButton(late, {"click", "focusIn", "rollOver"});
    fire(*early, "click");
    fire(*late, "click");
    fire(*late, "focusIn");
    // One entry from three events: the early button still runs the old handler, and focusIn is not
    // a name the wiring knows.
    EXPECT_EQ(heard, std::vector<std::string>{"sound"});

    // A remove takes the slot's handler of now: the earlier button keeps its own.
    MouseManager::removeDefaultMouseListenersForButton(early, {"click"});
    EXPECT_TRUE(early->hasEventListener("click"));
    MouseManager::removeDefaultMouseListenersForButton(late, {"click"});
    fire(*late, "click");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(late->hasEventListener("rollOver"));
    EXPECT_FALSE(late->hasEventListener("focusIn"));
    // With the old handler back in its slot, the same removal that did nothing before now matches
    // the early button's listener.
    MouseManager::defaultFunctionClick = old;
    MouseManager::removeDefaultMouseListenersForButton(early, {"click"});
    EXPECT_FALSE(early->hasEventListener("click"));
    MouseManager::addDefaultMouseListenersForButton(nullptr, {"click"});  // ignored
}

TEST_F(MouseManagerTest, GpuButtonsAreWiredByTheirOwnEventNames) {
    struct Case {
        const char* gpuEvent;
        // Points at the static slot itself, so the loop can replace the handler before the button
        // is wired.
        MouseManager::Handler* slot;
    };
    const Case cases[] = {
        {SimpleButtonGpu::CLICK, &MouseManager::defaultFunctionClick},
        {SimpleButtonGpu::DRAG_STARTED, &MouseManager::defaultFunctionRollOver},
        {SimpleButtonGpu::DRAG_FINISHED, &MouseManager::defaultFunctionRollOut},
        {SimpleButtonGpu::MOUSE_OVER, &MouseManager::defaultFunctionMouseOver},
        {SimpleButtonGpu::MOUSE_OUT, &MouseManager::defaultFunctionMouseOut},
        {SimpleButtonGpu::MOUSE_UP, &MouseManager::defaultFunctionMouseUp},
        {SimpleButtonGpu::MOUSE_DOWN, &MouseManager::defaultFunctionMouseDown},
    };
    for (const auto& c : cases) {
        // The handler put into the slot refers to this local, so events through it have to be
        // fired within the same pass.
        int calls = 0;
        *c.slot = MouseManager::handler([&](rt::Event&) { ++calls; });
        auto button = std::make_shared<rt::vector::Sprite>();
        MouseManager::addDefaultMouseListenersForButtonGpu(button, {c.gpuEvent, "click"});
        fire(*button, c.gpuEvent);
        fire(*button, "click");  // a classic name means nothing to the GPU wiring
        EXPECT_EQ(calls, 1) << c.gpuEvent;
        // The slot still holds the handler that was attached, so the removal finds it and the
        // count stays at 1.
        MouseManager::removeDefaultMouseListenersForButtonGpu(button, {c.gpuEvent});
        fire(*button, c.gpuEvent);
        EXPECT_EQ(calls, 1) << c.gpuEvent;
    }
}

TEST_F(MouseManagerTest, TheStopHandlerEndsTheEventAtOnce) {
    auto button = std::make_shared<rt::vector::Sprite>();
    int later = 0;
    button->addEventListener("click", [](rt::Event& e) { (*MouseManager::defaultStopFunction)(e); });
    // Listeners of equal priority run in the order they were added, so this one must come second
    // to show that the stop handler cuts it off.
    button->addEventListener("click", [&](rt::Event&) { ++later; });
    fire(*button, "click");
    EXPECT_EQ(later, 0);
}

}  // namespace
