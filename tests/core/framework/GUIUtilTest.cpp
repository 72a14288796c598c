/*
 * Checks the lookup of a display object by a dotted path and the building of filters from
 * descriptor objects. The path checks are templates run on two separate scene trees, so both must
 * behave alike. The filter checks cast the results to their concrete classes to read the scaled
 * options back.
 */
#include <gtest/gtest.h>

#include "framework/GUIUtil.h"
#include "rt/scene/Quad.h"
#include "rt/vector/BlurFilter.h"
#include "rt/vector/GlowFilter.h"
#include "rt/vector/Shape.h"
#include "rt/vector/Sprite.h"

namespace {

// SpriteT must accept children and LeafT must not be a container, since the path checks rely on a
// leaf ending the search.
template <class SpriteT, class LeafT>
std::shared_ptr<SpriteT> cardTree() {
    // card > faces > {shirt, red}
    auto card = std::make_shared<SpriteT>();
    auto faces = std::make_shared<SpriteT>();
    faces->setName("faces");
    for (const char* n : {"shirt", "red"}) {
        auto leaf = std::make_shared<LeafT>();
        leaf->setName(n);
        faces->addChild(leaf);
    }
    card->addChild(faces);
    return card;
}

template <class SpriteT, class LeafT>
void checkPaths() {
    auto card = cardTree<SpriteT, LeafT>();
    // A path starts at the root's children and never names the root itself; each dot goes one
    // level down.
    EXPECT_EQ(GUIUtil::getChildByPath("faces", card)->name(), "faces");
    EXPECT_EQ(GUIUtil::getChildByPath("faces.red", card)->name(), "red");
    EXPECT_EQ(GUIUtil::getChildByPath("backs.red", card), nullptr);
    EXPECT_EQ(GUIUtil::getChildByPath("faces.red.deeper", card), nullptr);  // a leaf has no children
    EXPECT_EQ(GUIUtil::getChildByPath("", card), nullptr);
    // A null root gives null as well, so callers can pass on the result of an earlier lookup that
    // failed.
    EXPECT_EQ(GUIUtil::getChildByPath("faces", std::shared_ptr<SpriteT>()), nullptr);
}

TEST(GUIUtil, ChildByPathOnBothTrees) {
    checkPaths<rt::Sprite, rt::Quad>();
    checkPaths<rt::vector::Sprite, rt::vector::Shape>();
}

TEST(GUIUtil, FiltersScaledFromDescriptorsThatStayAsTheyWere) {
    // The class name may be written with a dot, with "::" or without a package. The scale of 0.5
    // applies to blur and strength, so 10 becomes 5 and 2 becomes 1, while the colour is left
    // alone.
    rt::Value glow = rt::Value::object(
        {{"cn", "filters.GlowFilter"}, {"blurX", 10}, {"blurY", 10}, {"strength", 2}, {"color", 0x336699}});
    rt::Value shadow = rt::Value::object({{"cn", "filters::DropShadowFilter"}, {"distance", 6}, {"blurX", 4}});
    rt::Value blur = rt::Value::object({{"cn", "BlurFilter"}, {"blurX", 8}, {"quality", 2}});
    auto filters = GUIUtil::constructFilters(rt::Value::array({glow, shadow, blur}), 0.5);
    ASSERT_EQ(filters.size(), 3u);

    auto* g = dynamic_cast<rt::vector::GlowFilter*>(filters[0].get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->options().blurX, 5);
    EXPECT_EQ(g->options().blurY, 5);
    EXPECT_EQ(g->options().strength, 1);
    EXPECT_EQ(g->options().color, 0x336699u);
    // The descriptor must keep its numbers and its class name: scaling it in place would shrink
    // the filter again at each reuse.
    EXPECT_EQ(glow["blurX"].toNumber(), 10);
    EXPECT_EQ(glow["cn"].toString(), "filters.GlowFilter");

    // A drop shadow is built as a GlowFilter that has a distance.
    auto* s = dynamic_cast<rt::vector::GlowFilter*>(filters[1].get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->options().distance, 6);  // not a scaled property
    EXPECT_EQ(s->options().blurX, 2);
    EXPECT_EQ(s->options().blurY, 4);  // the drop shadow's default, untouched

    auto* b = dynamic_cast<rt::vector::BlurFilter*>(filters[2].get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->blurX(), 4);
    // Quality is not scaled, unlike the blur, which went from 8 to 4.
    EXPECT_EQ(b->quality(), 2);
}

TEST(GUIUtil, UnknownFilterClassOrPropertyFails) {
    EXPECT_THROW(GUIUtil::constructFilters(rt::Value::array({rt::Value::object({{"cn", "BevelFilter"}})}), 1),
                 std::invalid_argument);
    // A misspelt property is an error as well, not silently skipped.
    EXPECT_THROW(
        GUIUtil::constructFilters(rt::Value::array({rt::Value::object({{"cn", "GlowFilter"}, {"sparkle", 1}})}), 1),
        std::invalid_argument);
}

}  // namespace
