/*
 * Builds scene trees from layout JSON written in the tests and checks the objects that come out.
 * The helpers json, file and image assemble a layout file around a root sprite,
 * LayoutBuilder::load turns it into a tree, and Host answers the builder's requests for textures
 * by name. A load gives either a root or an error with the place in the file where it arose. The
 * texture sizes set in the fixture are the base of the numbers expected for slices.
 */
#include <gtest/gtest.h>

#include <map>

#include "rt/core/Json.h"
#include "rt/layout/LayoutBuilder.h"
#include "rt/scene/Button.h"
#include "rt/scene/Image.h"
#include "rt/scene/SliceImage.h"
#include "rt/text/TextField.h"

using rt::Value;
using rt::layout::LayoutBuilder;

namespace {

// Stands in for the game's assets with a plain list. The same TexturePtr is returned on each
// request, so tests can compare a built object's texture with the host's by pointer.
class Host : public rt::layout::AssetMediator {
public:
    std::vector<std::pair<std::string, rt::TexturePtr>> textures;
    // The name is appended without a check; if it were added twice, getTexture would keep finding
    // the first.
    void add(const std::string& name, int w, int h, uint32_t argb = 0xffffffff) {
        textures.emplace_back(name, rt::Texture::fromColor(w, h, argb));
    }
    rt::TexturePtr getTexture(const std::string& name) override {
        for (auto& [n, t] : textures)
            if (n == name) return t;
        // Null is how the host says a name is unknown; the builder turns it into "Texture ... not
        // found".
        return nullptr;
    }
    // rfind with position 0 matches only at the start of the name, so it is a prefix test. Matches
    // are appended in the order they were added, and what into already holds stays.
    void getTextures(const std::string& prefix, std::vector<rt::TexturePtr>& into) override {
        for (auto& [n, t] : textures)
            if (n.rfind(prefix, 0) == 0) into.push_back(t);
    }
};

// A parse error marks the test as failed but does not stop it, as a function that returns a value
// cannot use ASSERT.
Value json(const std::string& text) {
    auto r = rt::json::parse(text);
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
}

// A layout file around a root container's children.
Value file(const std::string& children, const std::string& version = "2.0") {
    // The children text is pasted in as it is, so several nodes must come already joined by
    // commas. Error places such as layout/children[1] follow from this shape.
    return json(R"({"version": ")" + version + R"(", "setting": {"canvasSize": {"x": 1138, "y": 640}},
        "layout": {"cls": "rt.scene::Sprite", "params": {"name": "root"}, "children": [)" +
                children + "]}}");
}

// The extra text lands inside params right after y, so it has to begin with a comma. to_string
// writes plain decimals: 5 becomes 5.000000 and 1e12 is written out in full.
std::string image(const std::string& name, const std::string& texture, double x, double y,
                  const std::string& extra = "") {
    return R"({"cls": "rt.scene::Image", "constructorParams": [{"cls": "rt.res::Texture", "textureName": ")" + texture +
           R"("}], "params": {"name": ")" + name + R"(", "x": )" + std::to_string(x) + R"(, "y": )" +
           std::to_string(y) + extra + "}}";
}

class LayoutBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.add("menuBtnIdle", 40, 20);
        host.add("menuBtnBegan", 40, 20, 0xff00ff00);
        host.add("panel", 100, 200);
        host.add("bar", 200, 10);
        host.add("coin_1", 8, 8);
        host.add("coin_2", 8, 8);
    }
    // The reference points into the tree that r owns, so r must outlive it. A root of another kind
    // than Sprite throws std::bad_cast.
    rt::Sprite& root(const LayoutBuilder::Result& r) {
        EXPECT_TRUE(r.root) << r.message();
        return dynamic_cast<rt::Sprite&>(*r.root);
    }
    Host host;
    // Declared after host because it is built from it and members are built in the order they are
    // declared.
    LayoutBuilder builder{host};
};

TEST_F(LayoutBuilderTest, EachKindIsBuiltWithItsArgumentsAndParams) {
    // Puts one node of each common kind in a single file, with a style object on the image and a
    // parameter the sprite does not know; neither stops the load. This file also says version 1.0,
    // while the helper's default is 2.0.
    auto r = builder.load(
        file(image("icon", "panel", 5, 6, R"(, "pivotX": 2, "style": {"cls": "rt.scene::MeshStyle", "params": {}})") +
                 R"(,
        {"cls": "rt.scene::Button", "constructorParams": [{"cls": "rt.res::Texture", "textureName": "menuBtnIdle"}],
         "params": {"name": "btnMenu", "x": 10, "downState": {"cls": "rt.res::Texture", "textureName": "menuBtnBegan"},
                    "textFormat": {"cls": "rt.text::TextFormat", "params": {"font": "Arial"}}}},
        {"cls": "rt.text::TextField", "constructorParams": [{"value": 120, "name": "width"}, {"value": 30}, {"value": "Hi"},
                                                           {"value": "Verdana"}, {"value": 18}, {"value": 255}],
         "params": {"name": "label", "autoScale": true, "hAlign": "left",
                    "format": {"cls": "rt.text::TextFormat", "params": {"font": "Days", "size": 22, "color": 16777215, "bold": true}}}},
        {"cls": "rt.scene::Sprite", "params": {"name": "group", "unknownParam": 3},
         "children": [)" +
                 image("inner", "coin_1", 0, 0) + R"(]}
    )",
             "1.0"),
        false, "kinds.json");
    rt::Sprite& top = root(r);
    ASSERT_EQ(top.numChildren(), 4);
    auto icon = std::dynamic_pointer_cast<rt::Image>(top.getChildByName("icon"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->texture(), host.getTexture("panel"));
    EXPECT_DOUBLE_EQ(icon->x(), 5);
    EXPECT_DOUBLE_EQ(icon->pivotX(), 2);
    auto button = std::dynamic_pointer_cast<rt::Button>(top.getChildByName("btnMenu"));
    ASSERT_TRUE(button);
    EXPECT_DOUBLE_EQ(button->x(), 10);
    // The button starts with the texture from its constructor arguments; the one given as
    // downState is not shown yet.
    EXPECT_EQ(button->body()->texture(), host.getTexture("menuBtnIdle"));
    auto label = std::dynamic_pointer_cast<rt::TextField>(top.getChildByName("label"));
    ASSERT_TRUE(label);
    // Constructor arguments count by position: the third entry is the text, though of all the
    // entries only the width carries a name.
    EXPECT_EQ(label->text(), "Hi");
    EXPECT_DOUBLE_EQ(label->boxWidth(), 120);
    EXPECT_TRUE(label->autoScale());
    // "format" (f) comes before "hAlign" (h) by name.
    EXPECT_EQ(label->format().font, "Days");
    // The file lists hAlign before format. Applied in that order, the alignment would be set on a
    // format that is then replaced; sorted by name, it lands on the new one.
    EXPECT_EQ(label->format().horizontalAlign, "left");
    EXPECT_TRUE(label->format().bold);
    EXPECT_EQ(label->format().color, 0xffffffu);
    auto group = std::dynamic_pointer_cast<rt::Sprite>(top.getChildByName("group"));
    ASSERT_TRUE(group && group->getChildByName("inner"));
}

TEST_F(LayoutBuilderTest, SliceGridsFollowTheirRatios) {
    struct Case {
        const char* name;
        std::string node;
        double x0, x1, y0, y1;
    };
    // Ratios become pixels of the texture. Nine-slice gives x, y, width, height: on the 100 by 200
    // panel x runs from 0.47*100 = 47 to 47 + 0.01*100 = 48, and y from 0.55*200 = 110 to 110 +
    // 0.04*200 = 118. Three-slice gives start and length along one axis and spans the other: on
    // the 200 wide bar 0.49*200 = 98 to 98 + 0.02*200 = 102, and down the 200 high panel 50 to 50
    // + 100 = 150.
    const Case cases[] = {
        {"nine-slice", R"({"cls": "rt.ui::Scale9Image", "constructorParams": [{"cls": "rt.ui::Scale9Textures",
            "textureName": "panel", "scaleRatio": [0.47, 0.55, 0.01, 0.04]}], "params": {"name": "s", "width": 300}})",
         47, 48, 110, 118},
        {"three-slice across", R"({"cls": "rt.ui::Scale3Image", "constructorParams": [{"cls": "rt.ui::Scale3Textures",
            "textureName": "bar", "scaleRatio": [0.49, 0.02, "horizontal"]}], "params": {"name": "s"}})",
         98, 102, 0, 10},
        {"three-slice down", R"({"cls": "rt.ui::Scale3Image", "constructorParams": [{"cls": "rt.ui::Scale3Textures",
            "textureName": "panel", "scaleRatio": [0.25, 0.5, "vertical"]}], "params": {"name": "s"}})",
         0, 100, 50, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = builder.load(file(c.node), false);
        auto slice = std::dynamic_pointer_cast<rt::SliceImage>(root(r).getChildByName("s"));
        ASSERT_TRUE(slice);
        // Compared with a tolerance, since ratios such as 0.47 have no exact double.
        EXPECT_NEAR(slice->grid().x0, c.x0, 1e-9);
        EXPECT_NEAR(slice->grid().x1, c.x1, 1e-9);
        EXPECT_NEAR(slice->grid().y0, c.y0, 1e-9);
        EXPECT_NEAR(slice->grid().y1, c.y1, 1e-9);
    }
    auto r = builder.load(file(cases[0].node), false);
    auto slice = std::dynamic_pointer_cast<rt::SliceImage>(root(r).getChildByName("s"));
    EXPECT_DOUBLE_EQ(slice->width(), 300);  // width sets the box
    // The texture is 100 wide, so a width reached by scaling would show here as 3. A slice image
    // keeps its scale and stretches its middle instead.
    EXPECT_DOUBLE_EQ(slice->scaleX(), 1);
}

TEST_F(LayoutBuilderTest, ASliceWithoutAMiddleIsShownUnscaled) {
    // On the 200 wide bar the middle starts at 0.5*200 = 100 and has length 0, so there is nothing
    // to stretch. The requested width of 400 is then not taken and the texture's own 200 remains.
    auto r = builder.load(file(R"({"cls": "rt.ui::Scale3Image", "constructorParams": [{"cls": "rt.ui::Scale3Textures",
            "textureName": "bar", "scaleRatio": [0.5, 0]}], "params": {"name": "s", "width": 400}})"),
                          false);
    auto slice = std::dynamic_pointer_cast<rt::SliceImage>(root(r).getChildByName("s"));
    ASSERT_TRUE(slice);
    EXPECT_FALSE(slice->grid().valid());
    EXPECT_DOUBLE_EQ(slice->width(), 200);
}

TEST_F(LayoutBuilderTest, GeometryIsSetInItsOrderAndTheScaleWins) {
    // Written scale first and width last: the width is set first, the scale after it.
    auto r = builder.load(file(image("i", "panel", 0, 0, R"(, "scaleX": 2, "width": 50, "rotation": 0.5)")), false);
    auto i = root(r).getChildByName("i");
    // A width of 50 on the 100 wide panel amounts to a scale of 0.5; were it applied last, 0.5
    // would be left here instead of 2.
    EXPECT_DOUBLE_EQ(i->scaleX(), 2);
    EXPECT_DOUBLE_EQ(i->rotation(), 0.5);
}

TEST_F(LayoutBuilderTest, TrimmingMovesTheContentToTheOrigin) {
    // The top left corner of the content is (40, 30), taken from a. Trimming subtracts it from
    // each child, so b moves from x 100 to 60 and the distance between the two stays.
    std::string kids = image("a", "coin_1", 40, 30) + "," + image("b", "coin_2", 100, 60);
    for (bool trim : {true, false}) {
        SCOPED_TRACE(trim);
        auto r = builder.load(file(kids), trim);
        auto a = root(r).getChildByName("a");
        EXPECT_DOUBLE_EQ(a->x(), trim ? 0 : 40);
        EXPECT_DOUBLE_EQ(a->y(), trim ? 0 : 30);
        EXPECT_DOUBLE_EQ(root(r).getChildByName("b")->x(), trim ? 60 : 100);
    }
}

TEST_F(LayoutBuilderTest, EditorEntriesAreLeftOutAndTextureListsComeFromTheHost) {
    // The guide is marked forEditor and has no texture argument, so it must be passed over rather
    // than built. A custom class that is the text "null", or one that nobody knows, is no error:
    // the node is built as the kind its cls names.
    auto r = builder.load(file(image("shown", "coin_1", 0, 0) + R"(,
        {"cls": "rt.scene::Image", "customParams": {"forEditor": true}, "params": {"name": "guide"}},
        {"cls": "rt.scene::Sprite", "customParams": {"customComponentClass": "null"}, "params": {"name": "plain"}},
        {"cls": "rt.scene::Sprite", "customParams": {"customComponentClass": "no.such::Kind"}, "params": {"name": "fallback"}})"),
                          false);
    rt::Sprite& top = root(r);
    EXPECT_TRUE(top.getChildByName("shown"));
    EXPECT_FALSE(top.getChildByName("guide"));
    EXPECT_TRUE(top.getChildByName("plain"));
    EXPECT_TRUE(top.getChildByName("fallback"));
    std::vector<rt::TexturePtr> coins;
    host.getTextures("coin_", coins);
    EXPECT_EQ(coins.size(), 2u);
}

TEST_F(LayoutBuilderTest, ABadFileGivesNoTreeAndAnErrorThatSaysWhere) {
    struct Case {
        const char* name;
        Value layout;
        std::string error, where;
    };
    std::string deep = R"({"cls": "rt.scene::Sprite"})";
    // Wraps the innermost sprite 40 times, well past the limit of 32 levels.
    for (int i = 0; i < 40; ++i) deep = R"({"cls": "rt.scene::Sprite", "children": [)" + deep + "]}";
    // Children are counted from zero, so the second image is children[1], and a node's name
    // follows in brackets when it has one. In the first case a good child comes before the bad
    // one, which shows that one bad node costs the whole tree and not just itself.
    const Case cases[] = {
        {"a missing texture", file(image("ok", "coin_1", 0, 0) + "," + image("btnSpin", "spinIdle", 0, 0)),
         "Texture spinIdle not found", "bad.json: layout/children[1](btnSpin)"},
        {"a missing nine-slice texture",
         file(
             R"({"cls": "rt.ui::Scale9Image", "constructorParams": [{"cls": "rt.ui::Scale9Textures", "textureName": "gone", "scaleRatio": [0.1, 0.1, 0.1, 0.1]}]})"),
         "Texture gone not found", "bad.json: layout/children[0]"},
        {"an XML value", file(R"({"cls": "rt.scene::Sprite", "params": {"data": {"cls": "rt::XML", "name": "cfg"}}})"),
         "XML cfg not found", "bad.json: layout/children[0]"},
        {"an object value",
         file(R"({"cls": "rt.scene::Sprite", "params": {"data": {"cls": "rt::Object", "name": "o"}}})"),
         "Object o not found", "bad.json: layout/children[0]"},
        {"an unknown kind", file(R"({"cls": "flash.display::Loader"})"), "Class flash.display::Loader not found",
         "bad.json: layout/children[0]"},
        {"a number out of range", file(image("far", "coin_1", 1e12, 0)), "Number out of range",
         "bad.json: layout/children[0](far)"},
        {"a slice ratio out of range",
         file(
             R"({"cls": "rt.ui::Scale9Image", "constructorParams": [{"cls": "rt.ui::Scale9Textures", "textureName": "panel", "scaleRatio": [2, 0, 0, 0]}]})"),
         "Slice ratio out of range", "bad.json: layout/children[0]"},
        {"too deep", json(R"({"layout": )" + deep + "}"), "Layout nested deeper than 32", ""},
        {"no layout", json(R"({"version": "2.0"})"), "Layout file has no \"layout\" object", "bad.json: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = builder.load(c.layout, true, "bad.json");
        EXPECT_FALSE(r.root);
        EXPECT_EQ(r.error, c.error);
        // Only the start of the place is compared, since it may go on to a part within the node.
        // An empty expectation leaves it unchecked, as for the deep file with its long path.
        if (!c.where.empty()) {
            EXPECT_EQ(r.where.substr(0, c.where.size()), c.where);
        }
        // The name passed as the third argument of load has to appear in each message, also where
        // no node is to blame.
        EXPECT_NE(r.message().find("bad.json"), std::string::npos);
    }
    // The host does deliver this texture; the builder itself refuses it because its width of 9000
    // is over the limit. The builder has just failed on every case above and is still usable.
    host.add("huge", 9000, 2);
    auto r = builder.load(file(image("h", "huge", 0, 0)), false, "big.json");
    EXPECT_EQ(r.error, "Texture huge larger than 8192");
}

}  // namespace
