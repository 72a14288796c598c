#include "FontAssets.h"
#include "SceneFixture.h"
#include "engine/display/layoutbuilder/UISpriteSB.h"
#include "rt/scene/Quad.h"
#include "support/LayoutArt.h"
#include "support/ReferenceImage.h"

namespace {

// The lobby on the GPU tree with a layout panel on it, a bar of the vector
// list above it and a popup: first as placed, then with the cast behind the popup.
TEST_F(SceneFixture, APlacedSceneAndItsCastBehindAPopup) {
    FontAssets::init();
    addLayoutArt();
    stageOf(640, 320);  // scale 0.5, 21 pixels of margin each side

    auto lobby = SceneElementGpu::create("lobby", "PRIMARY", 0);
    lobby->addChild(rt::make<rt::Quad>(854, 640, 0x1f6f8b));
    auto stripe = rt::make<rt::Quad>(854, 90, 0x99d5c9);
    stripe->setY(550);
    lobby->addChild(stripe);
    UISpriteSB panel(layoutExample(), true, "layout-example.json");
    ASSERT_TRUE(panel.MC) << panel.layoutError();
    panel.MC->setPosition(40, 150);
    lobby->addChild(panel.MC);
    SceneGpu::showChild("lobby");

    auto bar = SceneElement::create("bar", "PRIMARY_OVER", 0);
    bar->graphics().beginFill(0xe94f37);
    bar->graphics().drawRect(0, 0, 854, 60);
    Scene::showChild("bar");
    auto popup = SceneElement::create("popup", "POPUPS", 0);
    popup->graphics().beginFill(0xf6f7eb);
    popup->graphics().drawRoundRect(480, 120, 320, 380, 40, 40);
    popup->graphics().beginFill(0x393e41);
    popup->graphics().drawCircle(640, 310, 60);
    Scene::showChild("popup");

    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "scene_placed"));
    Scene::castDo({"BACKGROUND", "BACKGROUND_OVER", "PRIMARY", "PRIMARY_OVER"}, {}, false, true);
    ASSERT_TRUE(Scene::inCast());
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "scene_cast_behind_popup"));
}

}  // namespace
