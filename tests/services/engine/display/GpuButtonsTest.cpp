/*
 * Sends pointer input through a real InputRouter and TouchProcessor to two kinds of button:
 * SimpleButtonGpu, which swaps four atlas textures, and SBButton, a behaviour attached to an
 * existing object. The fixture connects the asset store, a fake vector layer and the mouse shield
 * to the router, and records the button's events in one list. Tests then compare the order of
 * events, the state flags and the visible sprites. Static hooks point into the fixture, so they
 * are reset around each test.
 */
#include <gtest/gtest.h>

#include "engine/debug/Debug.h"
#include "engine/display/GpuInputLinks.h"
#include "engine/display/GpuMouseShield.h"
#include "engine/display/SimpleButtonGpu.h"
#include "engine/display/sb/SBButton.h"
#include "rt/core/StaticState.h"
#include "rt/filter/ColorMatrixFilter.h"
#include "rt/input/InputRouter.h"
#include "rt/input/PointerLayer.h"
#include "rt/input/TouchProcessor.h"
#include "rt/res/AssetManager.h"
#include "rt/res/Texture.h"
#include "rt/scene/Quad.h"
#include "rt/scene/Stage.h"
#include "support/CoreState.h"

namespace {

// A vector layer with one rectangle (a popup).
struct FakeVector : rt::PointerLayer {
    // The rectangle the layer claims. A test moves it to place a popup over the button or away
    // from it.
    rt::Rect area;
    bool objectUnderPoint(double x, double y) const override { return area.contains(x, y); }
    void pointer(const rt::PointerEvent&) override {}
};

// An atlas "buttons" with the four textures of "spin", 40 x 20 each, in one texture.
rt::TextureAtlasPtr buttonAtlas() {
    // The width of 160 holds four regions of 40 side by side, at x = 0, 40, 80 and 120.
    auto texture = rt::Texture::fromColor(160, 20, 0xff336699);
    std::string xml = R"(<TextureAtlas imagePath="b.png">)"
                      R"(<SubTexture name="spin_up" x="0" y="0" width="40" height="20"/>)"
                      R"(<SubTexture name="spin_over" x="40" y="0" width="40" height="20"/>)"
                      R"(<SubTexture name="spin_down" x="80" y="0" width="40" height="20"/>)"
                      R"(<SubTexture name="spin_dragged" x="120" y="0" width="40" height="20"/>)"
                      R"(</TextureAtlas>)";
    return std::make_shared<rt::TextureAtlas>(texture, xml, "buttons");
}

class GpuButtonsTest : public ::testing::Test {
protected:
    // The resets come first, because a later reset would wipe the hooks and the shield set here.
    // The atlas has to be in the store before a button is created, since the button looks up its
    // textures in its constructor.
    void SetUp() override {
        resetCoreState();
        rt::StaticState::resetAll();
        store->addTextureAtlas("buttons", buttonAtlas());
        GpuInputLinks::textureStore = [this] { return store; };
        // Lets the GPU side ask the router whether a vector object lies under the pointer; the
        // popup test depends on this link.
        GpuInputLinks::vectorObjectUnderPointer = [this] { return router.vectorObjectUnderPointer(); };
        router.setVectorLayer(&vector);
        GpuMouseShield::activate(router);
    }
    void TearDown() override { rt::StaticState::resetAll(); }

    // Puts a "spin" button on the stage and records its events by short name. The recorders are
    // added before a test can add its own listeners.
    std::shared_ptr<SimpleButtonGpu> button() {
        auto b = SimpleButtonGpu::create("spin", "buttons");
        b->setPosition(50, 50);  // covers 50..90 x 50..70
        stage->addChild(b);
        for (const char* type : {SimpleButtonGpu::MOUSE_OVER, SimpleButtonGpu::MOUSE_OUT, SimpleButtonGpu::MOUSE_DOWN,
                                 SimpleButtonGpu::MOUSE_UP, SimpleButtonGpu::CLICK, SimpleButtonGpu::DRAG_STARTED,
                                 SimpleButtonGpu::DRAG_FINISHED}) {
            // Cuts off the class prefix by its length, so the recorded name is "CLICK" and not
            // "SimpleButtonGpu::CLICK".
            std::string name = std::string(type).substr(std::string("SimpleButtonGpu::").size());
            b->addEventListener(type, [this, name](rt::Event&) { events.push_back(name); });
        }
        return b;
    }
    // Reads the state flags in a fixed order and names the first one that is set; "none" means
    // that no flag is set.
    static std::string state(const SimpleButtonGpu& b) {
        if (b.stateUp) return "up";
        if (b.stateOver) return "over";
        if (b.stateDown) return "down";
        if (b.stateDragged) return "dragged";
        return "none";
    }
    // Joins the names of the visible sprites with "+", so two pictures shown at once would appear
    // as "stateUp+stateOver" and fail a comparison with a single name.
    static std::string picture(const SimpleButtonGpu& b) {
        std::string shown;
        for (auto* p : {&b.spriteUp, &b.spriteOver, &b.spriteDown, &b.spriteDragged})
            if ((*p)->visible()) shown += (shown.empty() ? "" : "+") + (*p)->name();
        return shown.empty() ? "none" : shown;
    }
    void down(double x, double y) { router.mouseDown(x, y); }
    void move(double x, double y) { router.mouseMove(x, y); }
    void up(double x, double y) { router.mouseUp(x, y); }

    std::shared_ptr<rt::AssetManager> store = std::make_shared<rt::AssetManager>(1);
    rt::StagePtr stage = rt::make<rt::Stage>(300, 200);
    // The processor refers to the stage and the router to the processor, so these three members
    // must stay declared in this order.
    rt::TouchProcessor touches{*stage};
    rt::InputRouter router{touches};
    FakeVector vector;
    std::vector<std::string> events;
};

// DRAG_STARTED is sent for both moves while pressed, not just the first. A release inside gives
// MOUSE_UP, DRAG_FINISHED and then CLICK, and leaves the button in "over" because the pointer is
// still on it.
TEST_F(GpuButtonsTest, PressMoveAndReleaseInside) {
    auto b = button();
    EXPECT_EQ(picture(*b), "stateUp");
    down(60, 60);
    EXPECT_EQ(picture(*b), "stateDown");
    move(62, 61);
    EXPECT_EQ(picture(*b), "stateDragged");
    move(64, 62);
    up(64, 62);
    EXPECT_EQ(events, (std::vector<std::string>{"MOUSE_DOWN", "DRAG_STARTED", "DRAG_STARTED", "MOUSE_UP",
                                                "DRAG_FINISHED", "CLICK"}));
    EXPECT_EQ(state(*b), "over");
    EXPECT_EQ(picture(*b), "stateOver");
}

// Released outside, the button sends neither MOUSE_UP nor CLICK. It closes the drag, reports
// MOUSE_OUT and returns to "up".
TEST_F(GpuButtonsTest, PressMoveAndReleaseOutside) {
    auto b = button();
    down(60, 60);
    move(150, 150);
    up(150, 150);
    EXPECT_EQ(events, (std::vector<std::string>{"MOUSE_DOWN", "DRAG_STARTED", "DRAG_FINISHED", "MOUSE_OUT"}));
    EXPECT_EQ(state(*b), "up");
}

TEST_F(GpuButtonsTest, HoverInAndOut) {
    auto b = button();
    move(60, 60);
    EXPECT_EQ(state(*b), "over");
    move(200, 150);
    EXPECT_EQ(events, (std::vector<std::string>{"MOUSE_OVER", "MOUSE_OUT"}));
    EXPECT_EQ(state(*b), "up");
}

// Hiding the button from inside its own CLICK handler must not break the release in progress:
// MOUSE_OUT still follows and the state ends as "none". There is no move here, so no drag events
// appear.
TEST_F(GpuButtonsTest, AClickHandlerThatHidesTheButton) {
    auto b = button();
    b->addEventListener(SimpleButtonGpu::CLICK, [&](rt::Event&) { b->setVisible(false); });
    down(60, 60);
    up(60, 60);
    EXPECT_EQ(events, (std::vector<std::string>{"MOUSE_DOWN", "MOUSE_UP", "CLICK", "MOUSE_OUT"}));
    EXPECT_EQ(state(*b), "none");
    EXPECT_EQ(picture(*b), "none");
    // Showing it again brings back the up picture without any pointer input.
    b->setVisible(true);
    EXPECT_EQ(picture(*b), "stateUp");
}

TEST_F(GpuButtonsTest, ATapOnAVectorPopupPressesOnlyThePopup) {
    auto b = button();
    // The area spans 40..140 x 40..100 and so contains the tap at 60, 60; the button below must
    // get no event and keep its state.
    vector.area = rt::Rect(40, 40, 100, 60);  // a popup over the button
    down(60, 60);
    up(60, 60);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(state(*b), "up");
    vector.area = rt::Rect(200, 150, 50, 40);  // elsewhere now
    down(60, 60);
    up(60, 60);
    EXPECT_EQ(events.back(), "CLICK");
}

// A missing atlas gives a button with no children, while missing textures in a known atlas still
// give the four state sprites. Both cases are logged and neither throws.
TEST_F(GpuButtonsTest, AMissingAtlasLeavesAnInertButton) {
    auto b = SimpleButtonGpu::create("spin", "nowhere");
    EXPECT_NE(Debug::getAllLog().find("SimpleButtonGpu::_constructor - not found atlas nowhere"), std::string::npos);
    EXPECT_EQ(b->numChildren(), 0);
    auto partial = SimpleButtonGpu::create("other", "buttons");
    EXPECT_NE(Debug::getAllLog().find("not found texture other_up in atlas buttons"), std::string::npos);
    EXPECT_EQ(partial->numChildren(), 4);
}

TEST_F(GpuButtonsTest, TouchButtonShrinksWhilePressedAndGreysWhenDisabled) {
    auto quad = std::make_shared<rt::Quad>(40, 40);
    quad->setPosition(100, 100);
    // At half scale the 40 x 40 quad covers 100..120 on both axes, so the presses at 105, 105 hit
    // it.
    quad->setScaleX(0.5);
    quad->setScaleY(0.5);
    stage->addChild(quad);
    auto first = SBButton::attach(quad);
    // Only one behaviour may serve an object. The listener on the first one stays registered, but
    // its count must remain 0.
    auto behaviour = SBButton::attach(quad);  // replaces the first
    int firstClicks = 0, clicks = 0, presses = 0;
    first->addEventListener(SBButton::CLICK, [&](rt::Event&) { ++firstClicks; });
    behaviour->addEventListener(SBButton::CLICK, [&](rt::Event&) { ++clicks; });
    behaviour->addEventListener(SBButton::MOUSE_DOWN, [&](rt::Event&) { ++presses; });
    down(105, 105);
    // The press shrinks from the object's own scale of 0.5, and the release restores 0.5, not 1.
    EXPECT_DOUBLE_EQ(quad->scaleX(), 0.4);
    EXPECT_DOUBLE_EQ(quad->scaleY(), 0.4);
    up(105, 105);
    EXPECT_DOUBLE_EQ(quad->scaleX(), 0.5);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(firstClicks, 0);

    behaviour->setEnable(false);
    // The grey look is a colour matrix filter on the quad, removed again when the button is
    // enabled.
    EXPECT_NE(std::dynamic_pointer_cast<rt::ColorMatrixFilter>(quad->filter()), nullptr);
    down(105, 105);
    up(105, 105);
    EXPECT_EQ(clicks, 1);
    behaviour->setEnable(true);
    EXPECT_EQ(quad->filter(), nullptr);

    // Removed from its parent, the behaviour ends for good.
    quad->removeFromParent();
    // Leaving the parent clears the container, and adding the quad to the stage again does not
    // revive the behaviour, so the click count stays at 1.
    EXPECT_EQ(behaviour->container(), nullptr);
    stage->addChild(quad);
    down(105, 105);
    up(105, 105);
    EXPECT_EQ(clicks, 1);
}

// The quad starts with scaleX 1 and scaleY 0.93. After press and release both are 1, so the
// vertical scale is not returned to its own earlier value.
TEST_F(GpuButtonsTest, BothScalesComeBackToTheNormalOneAfterARelease) {
    auto quad = std::make_shared<rt::Quad>(40, 40);
    quad->setScaleY(0.93);
    stage->addChild(quad);
    auto behaviour = SBButton::attach(quad);
    down(5, 5);
    up(5, 5);
    EXPECT_DOUBLE_EQ(quad->scaleX(), 1);
    EXPECT_DOUBLE_EQ(quad->scaleY(), 1);
}

// The object keeps its behaviour whether or not the caller keeps the handle,
// until the object leaves its parent; then the behaviour goes with its listeners.
TEST_F(GpuButtonsTest, TheObjectHoldsItsBehaviourUntilItLeavesItsParent) {
    auto quad = std::make_shared<rt::Quad>(40, 40);
    stage->addChild(quad);
    int clicks = 0;
    std::weak_ptr<SBButton> weak;
    {
        auto behaviour = SBButton::attach(quad, false);
        behaviour->addEventListener(SBButton::CLICK, [&](rt::Event&) { ++clicks; });
        weak = behaviour;
    }
    ASSERT_FALSE(weak.expired());
    down(5, 5);
    EXPECT_DOUBLE_EQ(quad->scaleX(), 1);  // no shrinking asked for
    up(5, 5);
    EXPECT_EQ(clicks, 1);
    quad->removeFromParent();
    // Nothing else may own it once the quad has left its parent, or the weak pointer would not be
    // expired.
    EXPECT_TRUE(weak.expired());
    stage->addChild(quad);
    down(5, 5);
    up(5, 5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GpuButtonsTest, ShieldActivatesOnce) {
    EXPECT_TRUE(GpuMouseShield::active());
    EXPECT_TRUE(router.shieldActive());
    // A second router is offered while the shield is already active. The call is ignored, so the
    // shield stays with the first router until deactivate() releases it.
    rt::InputRouter other{touches};
    GpuMouseShield::activate(other);
    EXPECT_FALSE(other.shieldActive());
    GpuMouseShield::deactivate();
    EXPECT_FALSE(router.shieldActive());
}

}  // namespace
