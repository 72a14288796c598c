// Touches in stage coordinates: hit tests from the top down, phases, the
// target kept while pressed, the hover left, and the shield between the
// vector layer and the GPU tree.

#include <gtest/gtest.h>

#include <vector>

#include "rt/input/InputRouter.h"
#include "rt/input/TouchEvent.h"
#include "rt/input/TouchProcessor.h"
#include "rt/scene/Button.h"
#include "rt/scene/Quad.h"
#include "rt/scene/Stage.h"

using namespace rt;

namespace {

const char* phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Hover: return "hover";
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Stationary: return "stationary";
        case TouchPhase::Ended: return "ended";
    }
    return "?";
}

// Records what a node hears: "name:phase", or "name:none" when the event
// holds no touch on it.
void record(const DisplayObjectPtr& node, std::vector<std::string>& log) {
    DisplayObject* raw = node.get();
    node->addEventListener(TouchEvent::TOUCH, [raw, &log](Event& e) {
        if (e.currentTarget() != raw) return;
        Touch* t = static_cast<TouchEvent&>(e).getTouch(raw);
        log.push_back(raw->name() + ":" + (t ? phaseName(t->phase()) : "none"));
    });
}

struct World {
    StagePtr stage = make<Stage>(200, 200);
    TouchProcessor touches{*stage};
    InputRouter router{touches};
    std::vector<std::string> log;

    QuadPtr quad(const std::string& name, double x, double y, double w, double h) {
        auto q = make<Quad>(w, h);
        q->setName(name);
        q->setPosition(x, y);
        record(q, log);
        return q;
    }
};

// A vector layer with one rectangle.
struct FakeVector : PointerLayer {
    Rect area;
    int events = 0;
    bool objectUnderPoint(double x, double y) const override { return area.contains(x, y); }
    void pointer(const PointerEvent&) override { ++events; }
};

}  // namespace

TEST(HitTest, TopmostTouchableNodeWins) {
    World w;
    auto below = w.quad("below", 0, 0, 100, 100);
    auto above = w.quad("above", 50, 50, 100, 100);
    auto group = make<Sprite>();
    group->setPosition(100, 0);
    group->setScale(2);
    auto inGroup = w.quad("inGroup", 0, 0, 10, 10);
    group->addChild(inGroup);
    w.stage->addChild(below);
    w.stage->addChild(above);
    w.stage->addChild(group);
    auto hit = [&](double x, double y) { return w.stage->hitTest(Point(x, y)); };
    EXPECT_EQ(hit(60, 60), above.get());
    EXPECT_EQ(hit(10, 10), below.get());
    EXPECT_EQ(hit(115, 15), inGroup.get());   // scaled by its parent
    EXPECT_EQ(hit(199, 199), w.stage.get());  // the bare stage
    above->setTouchable(false);
    EXPECT_EQ(hit(60, 60), below.get());
    above->setTouchable(true);
    above->setVisible(false);
    EXPECT_EQ(hit(60, 60), below.get());
    group->setTouchGroup(true);
    EXPECT_EQ(hit(115, 15), group.get());
    group->setTouchable(false);
    EXPECT_EQ(hit(115, 15), w.stage.get());
    // A mask limits the hit area too.
    below->setMask(make<Quad>(20, 20));
    EXPECT_EQ(hit(30, 30), w.stage.get());
    EXPECT_EQ(hit(10, 10), below.get());
}

TEST(Touches, PhasesTargetAndLocalPoints) {
    World w;
    auto a = w.quad("a", 0, 0, 50, 50);
    auto b = w.quad("b", 100, 100, 50, 50);
    w.stage->addChild(a);
    w.stage->addChild(b);
    Point local;
    a->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        if (Touch* t = static_cast<TouchEvent&>(e).getTouch(a.get())) local = t->getLocation(b.get());
    });
    w.router.mouseMove(10, 10);
    w.router.mouseDown(10, 10);
    w.router.mouseMove(120, 130);  // leaves a, but the press stays a's
    w.router.mouseUp(120, 130);
    w.router.mouseMove(121, 131);
    // The node the hover left hears first, so the one entered has the last word (the cursor).
    EXPECT_EQ(w.log, std::vector<std::string>({"a:hover", "a:began", "a:moved", "a:ended", "a:none", "b:hover"}));
    EXPECT_EQ(local, Point(20, 30));  // the release point in b's coordinates
}

TEST(Touches, OtherFingersAreStationary) {
    World w;
    auto a = w.quad("a", 0, 0, 50, 50);
    auto b = w.quad("b", 100, 100, 50, 50);
    w.stage->addChild(a);
    w.stage->addChild(b);
    w.touches.begin(1, 10, 10);
    w.touches.begin(2, 110, 110);
    w.log.clear();
    w.touches.move(2, 115, 115);
    EXPECT_EQ(w.log, std::vector<std::string>({"a:stationary", "b:moved"}));
    w.touches.end(1, 10, 10);
    w.touches.end(2, 115, 115);
    EXPECT_EQ(w.touches.touchCount(), 0u);
}

TEST(Touches, EventBubblesOnceToEachAncestor) {
    World w;
    auto parent = make<Sprite>();
    parent->setName("parent");
    record(parent, w.log);
    auto child = w.quad("child", 0, 0, 10, 10);
    parent->addChild(child);
    w.stage->addChild(parent);
    w.touches.begin(1, 5, 5);
    EXPECT_EQ(w.log, std::vector<std::string>({"child:began", "parent:began"}));
}

TEST(Touches, AListenerThatRemovesItsNodeMidDispatch) {
    World w;
    auto parent = make<Sprite>();
    auto child = w.quad("child", 0, 0, 10, 10);
    parent->addChild(child);
    w.stage->addChild(parent);
    std::weak_ptr<Quad> watch = child;
    child->addEventListener(TouchEvent::TOUCH, [&](Event&) {
        child->removeFromParent(true);
        child.reset();
    });
    w.touches.begin(1, 5, 5);
    EXPECT_TRUE(watch.expired());
    w.touches.end(1, 5, 5);  // the target is gone: nothing to tell, no crash
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST(ShieldRule, VectorObjectsKeepPointerEventsFromTheGpuTree) {
    World w;
    auto gpu = w.quad("gpu", 0, 0, 200, 200);
    w.stage->addChild(gpu);
    FakeVector vec;
    vec.area = Rect(100, 0, 100, 200);  // a vector popup over the right half
    w.router.setVectorLayer(&vec);
    w.router.setShieldActive(true);

    struct Case {
        const char* name;
        std::vector<std::tuple<char, double, double>> steps;
        std::vector<std::string> expected;
    } cases[] = {
        {"tap on the vector popup reaches nothing", {{'d', 150, 10}, {'u', 150, 10}}, {}},
        {"tap on the bare stage", {{'d', 50, 10}, {'u', 50, 10}}, {"gpu:began", "gpu:ended"}},
        {"press on the stage dragged over the popup keeps reaching the tree",
         {{'d', 50, 10}, {'m', 150, 10}, {'m', 160, 10}, {'u', 160, 10}},
         {"gpu:began", "gpu:moved", "gpu:moved", "gpu:ended"}},
        {"press on the popup: later moves reach the tree only off the popup",
         {{'d', 150, 10}, {'m', 160, 10}, {'m', 50, 10}, {'u', 150, 10}},
         {"gpu:hover"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.log.clear();
        for (auto [kind, x, y] : c.steps) {
            if (kind == 'd') w.router.mouseDown(x, y);
            if (kind == 'm') w.router.mouseMove(x, y);
            if (kind == 'u') w.router.mouseUp(x, y);
        }
        // Hovers seen before the press are not part of the case.
        EXPECT_EQ(w.log, c.expected);
        w.router.mouseMove(50, 150);
        w.router.mouseMove(150, 150);
    }
    EXPECT_GT(vec.events, 0);  // the vector layer hears everything
    w.router.setShieldActive(false);
    w.log.clear();
    w.router.mouseDown(150, 10);
    EXPECT_EQ(w.log, std::vector<std::string>({"gpu:began"}));
    w.router.mouseUp(150, 10);
}

TEST(ShieldRule, EachFingerKeepsItsOwnPress) {
    World w;
    auto gpu = w.quad("gpu", 0, 0, 200, 200);
    w.stage->addChild(gpu);
    FakeVector vec;
    vec.area = Rect(100, 0, 100, 200);
    w.router.setVectorLayer(&vec);
    w.router.setShieldActive(true);
    auto finger = [&](PointerEvent::Type type, int id, double x, double y) { w.router.pointer({type, x, y, id}); };
    using T = PointerEvent::Type;
    finger(T::Down, 1, 50, 10);  // on the bare stage
    // A second finger on the popup does not inherit the first one's press...
    finger(T::Down, 2, 150, 10);
    finger(T::Move, 2, 160, 10);
    finger(T::Up, 2, 160, 10);
    // ...nor does its release end the first one's.
    finger(T::Move, 1, 150, 10);
    finger(T::Up, 1, 150, 10);
    EXPECT_EQ(w.log, (std::vector<std::string>{"gpu:began", "gpu:moved", "gpu:ended"}));
    EXPECT_FALSE(w.touches.isPressed(1));
    EXPECT_FALSE(w.touches.isPressed(2));
}

// The vector layer and the GPU tree each hear the point in their own coordinates.
TEST(ShieldRule, DecidesOnTheVectorLayersPointAndHandsTheTreeItsOwn) {
    World w;
    auto gpu = w.quad("gpu", 0, 0, 50, 50);
    w.stage->addChild(gpu);
    FakeVector vec;
    vec.area = Rect(0, 0, 50, 50);  // in vector coordinates
    w.router.setVectorLayer(&vec);
    w.router.setShieldActive(true);
    // On the popup in vector coordinates, over the GPU node in stage units: shielded.
    w.router.pointer({PointerEvent::Type::Down, 10, 10, 0}, Point(10, 10));
    w.router.pointer({PointerEvent::Type::Up, 10, 10, 0}, Point(10, 10));
    EXPECT_TRUE(w.log.empty());
    // Off the popup in vector coordinates: the tree hears the stage point.
    w.router.pointer({PointerEvent::Type::Down, 100, 100, 0}, Point(20, 20));
    w.router.pointer({PointerEvent::Type::Up, 100, 100, 0}, Point(20, 20));
    EXPECT_EQ(w.log, (std::vector<std::string>{"gpu:began", "gpu:ended"}));
}

TEST(ButtonTest, TriggersOnReleaseInsideAndShrinksWhilePressed) {
    World w;
    auto b = make<Button>(Texture::fromColor(40, 20, 0xffffffff));
    b->setPosition(10, 10);
    w.stage->addChild(b);
    int triggered = 0;
    b->addEventListener(Event::TRIGGERED, [&](Event&) { ++triggered; });
    w.router.mouseDown(20, 20);
    EXPECT_EQ(b->state(), Button::State::Down);
    EXPECT_NEAR(b->getBounds(nullptr).width, 36, 1e-9);
    w.router.mouseUp(20, 20);
    EXPECT_EQ(triggered, 1);
    EXPECT_NEAR(b->getBounds(nullptr).width, 40, 1e-9);
    // Released far away: no trigger.
    w.router.mouseDown(20, 20);
    w.router.mouseMove(190, 190);
    EXPECT_EQ(b->state(), Button::State::Up);
    w.router.mouseUp(190, 190);
    EXPECT_EQ(triggered, 1);
    b->setEnabled(false);
    w.router.mouseDown(20, 20);
    w.router.mouseUp(20, 20);
    EXPECT_EQ(triggered, 1);
}
