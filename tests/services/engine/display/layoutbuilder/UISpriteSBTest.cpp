/*
 * Checks that a JSON layout becomes a display tree whose elements can be reached by path.
 * UISpriteSB builds during construction and leaves the root in MC, or leaves MC empty and logs the
 * reason through Debug. getDialogElement then walks names joined by a bar, from that root or from
 * an element passed in. The fixture resets the shared static state before and after a test.
 */
#include <gtest/gtest.h>

#include "FontAssets.h"
#include "FrameworkGpu.h"
#include "engine/debug/Debug.h"
#include "engine/display/layoutbuilder/SBuilder.h"
#include "engine/display/layoutbuilder/UISpriteSB.h"
#include "rt/core/StaticState.h"
#include "rt/scene/Button.h"
#include "rt/scene/SliceImage.h"
#include "rt/text/TextField.h"
#include "support/CoreState.h"
#include "support/LayoutArt.h"

namespace {

class UISpriteSBTest : public ::testing::Test {
protected:
    // The resets come first, so that the fonts and the layout art are set up on fresh state.
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        Debug::setEcho(false);
        FontAssets::init();
        addLayoutArt();
    }
    void TearDown() override {
        rt::StaticState::resetAll();
        resetCoreState();
    }
};

TEST_F(UISpriteSBTest, TheExampleLayoutBuildsATreeFoundByPaths) {
    UISpriteSB panel(layoutExample(), true, "layout-example.json");
    ASSERT_TRUE(panel.MC) << panel.layoutError();
    EXPECT_FALSE(panel.MC->parent());  // the owner adds it
    // Trimmed: the frame starts at the origin.
    auto frame = std::dynamic_pointer_cast<rt::SliceImage>(panel.getDialogElement("frame"));
    ASSERT_TRUE(frame);
    EXPECT_DOUBLE_EQ(frame->x(), 0);
    EXPECT_DOUBLE_EQ(frame->width(), 320);
    EXPECT_FALSE(panel.getDialogElement("guide"));  // editor-only
    auto button = std::dynamic_pointer_cast<rt::Button>(panel.getDialogElement("claimMenu|btnOk"));
    ASSERT_TRUE(button);
    auto menu = panel.getDialogElement("claimMenu");
    // The second argument moves the start of the search: btnTf looked up from menu is the same
    // object that the full path finds from the root.
    EXPECT_EQ(panel.getDialogElement("btnTf", menu), panel.getDialogElement("claimMenu|btnTf"));
    EXPECT_FALSE(panel.getDialogElement("btnTf"));  // only below the root given
    EXPECT_FALSE(panel.getDialogElement("claimMenu|missing|btnTf"));
    EXPECT_FALSE(panel.getDialogElement("frame|inside"));  // a path through an element without children
}

TEST_F(UISpriteSBTest, StyledFieldsLoseTheStyleFromTheirName) {
    UISpriteSB panel(layoutExample(), true, "layout-example.json");
    ASSERT_TRUE(panel.MC);
    auto title = std::dynamic_pointer_cast<rt::TextField>(panel.getDialogElement("title"));
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->filter());
    EXPECT_EQ(title->format().color, 0xFFECFEu);
    auto plain = std::dynamic_pointer_cast<rt::TextField>(panel.getDialogElement("claimMenu|btnTf"));
    EXPECT_FALSE(plain->filter());
    EXPECT_EQ(plain->format().color, 0xffffffu);
}

TEST_F(UISpriteSBTest, AnUnknownStyleStillRenamesAndColours) {
    // Both fields end up named win, because the part after the bar is cut off whether or not the
    // style is known. The lookup returns the first of them, so the second is fetched by its child
    // index, 1.
    std::string layout = R"({"layout": {"cls": "rt.scene::Sprite", "children": [
        {"cls": "rt.text::TextField", "params": {"name": "win|no_such_style"}},
        {"cls": "rt.text::TextField", "params": {"name": "win|vezeve_glow_shadow"}}]}})";
    UISpriteSB panel(layout, false, "two.json");
    ASSERT_TRUE(panel.MC);
    auto first = std::dynamic_pointer_cast<rt::TextField>(panel.getDialogElement("win"));
    EXPECT_FALSE(first->filter());
    EXPECT_EQ(first->format().color, 0xFFECFEu);
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::TextField>(panel.MC->getChildAt(1))->filter());
}

TEST_F(UISpriteSBTest, ABadLayoutGivesNoTreeAndALogLineWithTheFileAndPath) {
    struct Case {
        const char* name;
        std::string layout;
        std::string logged;
    };
    // A logged path gives a child's index and then its name: children[0](pic) is the first child,
    // named pic.
    const Case cases[] = {
        {"not JSON", "{\"layout\": ", "panel.json: Layout is not JSON"},
        {"empty", "", "panel.json: Layout is empty"},
        {"a missing texture",
         R"({"layout": {"cls": "rt.scene::Sprite", "children": [{"cls": "rt.scene::Image",
            "constructorParams": [{"cls": "rt.res::Texture", "textureName": "nope"}], "params": {"name": "pic"}}]}})",
         "panel.json: layout/children[0](pic): Texture nope not found"},
        {"a root that is no container", R"({"layout": {"cls": "rt.text::TextField"}})",
         "panel.json: the layout's root is not a container"},
    };
    // The loop does not clear the log, so the expected texts must differ from one another, or an
    // earlier case could satisfy a later one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UISpriteSB panel(c.layout, true, "panel.json");
        EXPECT_FALSE(panel.MC);
        // A lookup without a tree must return nothing rather than fail.
        EXPECT_FALSE(panel.getDialogElement("pic"));
        EXPECT_NE(Debug::getAllLog().find(c.logged), std::string::npos) << Debug::getAllLog();
    }
}

}  // namespace
