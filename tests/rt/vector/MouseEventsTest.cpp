// Mouse events through nested vector objects, and the shield rule between
// the vector layer and the GPU tree.

#include <gtest/gtest.h>

#include "rt/core/Runtime.h"
#include "rt/engine/Engine.h"
#include "rt/input/TouchEvent.h"
#include "rt/scene/Quad.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Shape.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextField.h"
#include "support/VirtualRuntime.h"

using namespace rt::vector;
using rt::Event;
using rt::PointerEvent;
using rt::Rect;

namespace {

// The position is set on the node and the drawing starts at its own origin, so children and scroll
// rectangles count from the box's top left corner.
SpritePtr box(const std::string& name, double x, double y, double w, double h) {
    auto s = make<Sprite>();
    s->setName(name);
    s->setPosition(x, y);
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

// Records "<node>:<event>" for the events of interest heard on each node (targets only for bubbling ones).
struct Recorder {
    std::vector<std::string> log;
    // The listeners keep the addresses of the recorder and the node, so both must stay in place
    // while events are sent. The name is copied, so it has to be set before this call.
    void watch(DisplayObject& n) {
        for (const char* t : {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER,
                              MouseEvent::ROLL_OUT, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
                              MouseEvent::RELEASE_OUTSIDE, MouseEvent::MOUSE_WHEEL}) {
            std::string name = n.name();
            n.addEventListener(t, [this, name, &n](Event& e) {
                // A click on inner also bubbles to outer, where it is dropped, so the log holds it
                // once, as "inner:click".
                if (e.target() != &n && e.bubbles()) return;
                log.push_back(name + ":" + e.type());
            });
        }
    }
    // Empties the log as it returns it, so each check sees only the events since the previous one.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

class MouseEventsTest : public ::testing::Test {
protected:
    StagePtr stage = make<Stage>(200, 200);
    SpritePtr outer = box("outer", 10, 10, 100, 100);
    SpritePtr inner = box("inner", 20, 20, 30, 30);  // stage 30..60
    Recorder rec;
    void SetUp() override {
        stage->addChild(outer);
        outer->addChild(inner);
        rec.watch(*outer);
        rec.watch(*inner);
    }
    void move(double x, double y) { stage->pointer({PointerEvent::Type::Move, x, y, 0}); }
    void down(double x, double y) { stage->pointer({PointerEvent::Type::Down, x, y, 0}); }
    void up(double x, double y) { stage->pointer({PointerEvent::Type::Up, x, y, 0}); }
};

}  // namespace

TEST_F(MouseEventsTest, OverOutAndRollFollowTheNesting) {
    move(15, 15);
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"outer:rollOver", "outer:mouseOver"}));
    move(40, 40);
    // Going from outer into its child sends mouseOut but no rollOut to outer, because the pointer
    // is still within its subtree.
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"outer:mouseOut", "inner:rollOver", "inner:mouseOver"}));
    move(150, 150);
    // Leaving both at once, mouseOut goes only to the object that was under the pointer, while
    // rollOut goes to each level left, the innermost first.
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"inner:mouseOut", "inner:rollOut", "outer:rollOut"}));
    EXPECT_FALSE(stage->objectUnderPoint(150, 150));
    EXPECT_TRUE(stage->objectUnderPoint(40, 40));
}

TEST_F(MouseEventsTest, ClickReleaseOutsideAndWheel) {
    // The pointer is brought over inner first and the hover events thrown away, so the press below
    // logs nothing but its own events.
    move(40, 40);
    rec.take();
    int bubbled = 0;
    // The recorder skips bubbled events, so this separate listener checks that outer hears the
    // click with inner still as its target.
    outer->addEventListener(MouseEvent::CLICK, [&](Event& e) { bubbled += e.target() == inner.get(); });
    down(40, 40);
    // Press and release need not meet at the same pixel: both are over inner, and that makes a
    // click.
    up(41, 41);
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"inner:mouseDown", "inner:mouseUp", "inner:click"}));
    EXPECT_EQ(bubbled, 1);

    down(40, 40);
    up(150, 150);
    // Released elsewhere, the pressed object gets releaseOutside in place of mouseUp and click,
    // and only then the events of the pointer leaving.
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"inner:mouseDown", "inner:releaseOutside", "inner:mouseOut",
                                                    "inner:rollOut", "outer:rollOut"}));
    stage->wheel(15, 15, 3);
    auto log = rec.take();
    ASSERT_FALSE(log.empty());
    // Only the last entry is checked, so hover events that may come before the wheel event do not
    // matter.
    EXPECT_EQ(log.back(), "outer:mouseWheel");
}

TEST_F(MouseEventsTest, MouseEnabledAndMouseChildren) {
    // Off: transparent, what lies beneath gets it.
    inner->setMouseEnabled(false);
    EXPECT_EQ(stage->targetAt(40, 40), outer.get());
    inner->setMouseEnabled(true);
    outer->setMouseChildren(false);
    // With its children switched off, outer itself takes the hits that fall on them.
    EXPECT_EQ(stage->targetAt(40, 40), outer.get());
    outer->setMouseChildren(true);
    // A shape makes its container the target.
    auto s = make<Shape>();
    s->graphics().beginFill(0);
    s->graphics().drawRect(0, 0, 5, 5);
    inner->addChild(s);
    EXPECT_EQ(stage->targetAt(31, 31), inner.get());
    // Hidden, masked out or scrolled away: no target.
    inner->setVisible(false);
    EXPECT_EQ(stage->targetAt(40, 40), outer.get());
    inner->setVisible(true);
    // The cut leaves inner only stage pixels 30 to 39 each way. So (45, 45) falls through to
    // outer, while (35, 35) still hits inner.
    inner->setScrollRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(stage->targetAt(45, 45), outer.get());
    EXPECT_EQ(stage->targetAt(35, 35), inner.get());
    // A layer with mouse input off lets everything through to the stage.
    outer->setMouseEnabled(false);
    // Both switches go off, so neither outer nor inner can take the hit. The answer is then null,
    // not the stage itself.
    outer->setMouseChildren(false);
    EXPECT_EQ(stage->targetAt(40, 40), nullptr);
    EXPECT_FALSE(stage->objectUnderPoint(40, 40));
}

TEST_F(MouseEventsTest, ClickGivesFocusToInputFields) {
    auto field = make<TextField>(50, 20);
    field->setType(TextField::INPUT);
    field->setPosition(120, 0);
    stage->addChild(field);
    std::vector<std::string> focus;
    field->addEventListener(FocusEvent::FOCUS_IN, [&](Event&) { focus.push_back("in"); });
    field->addEventListener(FocusEvent::FOCUS_OUT, [&](Event&) { focus.push_back("out"); });
    down(130, 10);
    up(130, 10);
    EXPECT_EQ(stage->focus(), field.get());
    EXPECT_TRUE(stage->textInput("ab"));
    EXPECT_EQ(field->text(), "ab");
    // The press alone takes the focus away, since what it hits is not an input field; no release
    // is needed.
    down(40, 40);
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_FALSE(stage->textInput("c"));
    EXPECT_EQ(focus, (std::vector<std::string>{"in", "out"}));
    // Removing a focused field clears the focus.
    stage->setFocus(field.get());
    stage->removeChild(field.get());
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_EQ(focus.back(), "out");
}

TEST(VectorShieldTest, VectorObjectsShieldTheGpuTree) {
    rt::Runtime run(testsupport::virtualClock());
    rt::Engine engine(run, rt::Engine::Options{200, 200, true});
    auto quad = rt::make<rt::Quad>(200, 200, 0xffffff);
    engine.stage().addChild(quad);
    int touches = 0;
    quad->addEventListener(rt::TouchEvent::TOUCH, [&](Event& e) {
        auto& te = static_cast<rt::TouchEvent&>(e);
        // Only the Began phase counts, so one press and release adds one touch and not two.
        if (te.getTouch(quad.get(), rt::TouchPhase::Began)) ++touches;
    });
    auto vstage = make<Stage>(200, 200);
    auto dialog = box("dialog", 0, 0, 100, 100);
    int clicks = 0;
    dialog->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { ++clicks; });
    vstage->addChild(dialog);
    engine.setVectorLayer(vstage.get());
    // The vector layer and the quad both lie under the pointer, and with the shield on a press
    // that hits a vector object stops there.
    engine.input().setShieldActive(true);

    engine.input().mouseDown(50, 50);
    engine.input().mouseUp(50, 50);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(touches, 0) << "the dialog covers the GPU tree";

    // The dialog ends at 100, so this press finds no vector object and goes on to the quad.
    engine.input().mouseDown(150, 150);
    engine.input().mouseUp(150, 150);
    EXPECT_EQ(touches, 1);

    // A dialog with mouse input off shields nothing.
    dialog->setMouseEnabled(false);
    engine.input().mouseDown(50, 50);
    engine.input().mouseUp(50, 50);
    EXPECT_EQ(touches, 2);
    EXPECT_EQ(clicks, 1);
    // The engine was given a bare pointer, and vstage is destroyed before the engine at the end of
    // this scope. Detaching it here keeps the engine from holding a dead stage.
    engine.setVectorLayer(nullptr);
}
