/*
 * Checks DialogArt's lookup of named parts in a display tree and its helpers that change those
 * parts. The lookups run on one small tree with repeated names, so search order, path steps and
 * type checks give different results. The other tests pass null or wrongly typed nodes to the
 * helpers, which must leave them alone, and check that a button can be used up by one press.
 */
#include <gtest/gtest.h>

#include "engine/display/DialogArt.h"
#include "rt/vector/Shape.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"

namespace {
using rt::vector::DisplayObjectPtr;

// Makes an object of type T, names it and, when a parent is given, appends it there. The order of
// calls is therefore the order of the children.
template <class T = rt::vector::Sprite>
std::shared_ptr<T> named(const std::string& name, const std::shared_ptr<rt::vector::Sprite>& parent = nullptr) {
    auto o = rt::vector::make<T>();
    o->setName(name);
    if (parent) parent->addChild(o);
    return o;
}

// root: a (b: deep, x), x, c: deep — a direct child wins over a deeper one,
// and the depth-first search takes the first branch first.
struct Tree {
    // Members are initialised in declaration order, so a parent must stand above its children, and
    // a must stay above c for "deep" to be found in b first.
    std::shared_ptr<rt::vector::Sprite> root = named("root");
    std::shared_ptr<rt::vector::Sprite> a = named("a", root);
    std::shared_ptr<rt::vector::Sprite> b = named("b", a);
    std::shared_ptr<rt::vector::Shape> deepInB = named<rt::vector::Shape>("deep", b);
    std::shared_ptr<rt::vector::Sprite> xInA = named("x", a);
    std::shared_ptr<rt::vector::Sprite> x = named("x", root);
    std::shared_ptr<rt::vector::Sprite> c = named("c", root);
    std::shared_ptr<rt::vector::TextField> deepInC = named<rt::vector::TextField>("deep", c);
};
}  // namespace

// The case table compares pointers, which matters because two nodes are named "x" and two are
// named "deep"; a name alone would not tell which one was found.
TEST(DialogArt, FindsChildrenDirectlyDepthFirstAndByPath) {
    Tree t;
    struct Case {
        const char* what;
        DisplayObjectPtr got;
        DisplayObjectPtr want;
    } cases[] = {
        {"child is direct only", DialogArt::child(t.root, "deep"), nullptr},
        {"child by name", DialogArt::child(t.root, "x"), t.x},
        {"find prefers a direct child", DialogArt::find(t.root, "x"), t.x},
        {"find goes depth first in order", DialogArt::find(t.root, "deep"), t.deepInB},
        {"path with dots", DialogArt::path(t.root, "a.b.deep"), t.deepInB},
        {"path with another separator", DialogArt::path(t.root, "c/deep", '/'), t.deepInC},
        {"path through a leaf", DialogArt::path(t.root, "a.b.deep.more"), nullptr},
        {"path with a missing step", DialogArt::path(t.root, "a.none.deep"), nullptr},
        {"a missing root", DialogArt::find(nullptr, "x"), nullptr},
        {"a root that is no container", DialogArt::child(t.deepInB, "x"), nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    // The type is checked after the search: the first "deep" is the Shape under b, so the result
    // is null and the TextField under c is not tried.
    EXPECT_EQ(DialogArt::find<rt::vector::TextField>(t.root, "deep"), nullptr) << "the first found is no text field";
    // Starting at c, the direct child "deep" is the TextField, so the typed lookup succeeds.
    EXPECT_EQ(DialogArt::child<rt::vector::TextField>(t.c, "deep"), t.deepInC);
}

TEST(DialogArt, MissingOrWrongTypedPartsAreLeftAlone) {
    Tree t;
    DialogArt::setText(t.deepInC, "12");
    EXPECT_EQ(t.deepInC->text(), "12");
    // A Sprite holds no text, so the call has nothing to set and must simply return.
    DialogArt::setText(t.a, "ignored");
    DialogArt::setText(DisplayObjectPtr(), "ignored");
    DialogArt::show(DisplayObjectPtr(), false);
    DialogArt::show(t.a, false);
    EXPECT_FALSE(t.a->visible());
    DialogArt::setMouse(t.a, false);
    EXPECT_FALSE(t.a->mouseEnabled());
    EXPECT_FALSE(t.a->mouseChildren());
    // Disabling takes away mouse input and adds a filter; enabling must undo both.
    DialogArt::setEnabled(t.x, false);
    EXPECT_FALSE(t.x->mouseEnabled());
    EXPECT_FALSE(t.x->filters().empty());
    DialogArt::setEnabled(t.x, true);
    EXPECT_TRUE(t.x->mouseEnabled());
    EXPECT_TRUE(t.x->filters().empty());
    DialogArt::tap(DisplayObjectPtr(), [] { FAIL() << "no node, no handler"; });
}

// takePress answers whether the press may act. The first call on a sprite returns true and turns
// its mouse input off, and that switched-off state makes the second call return false. A null node
// also gives true, so a missing part blocks nothing.
TEST(DialogArt, AButtonThatActsOnceTakesOnePress) {
    Tree t;
    EXPECT_TRUE(DialogArt::takePress(t.a));
    EXPECT_FALSE(t.a->mouseEnabled());
    EXPECT_FALSE(DialogArt::takePress(t.a)) << "the second press";
    EXPECT_TRUE(DialogArt::takePress(t.deepInB)) << "a shape takes no input, so it holds back nothing";
    EXPECT_TRUE(DialogArt::takePress(DisplayObjectPtr()));
}
