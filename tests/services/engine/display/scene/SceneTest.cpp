/*
 * Checks how named elements are stacked, scaled, moved and hidden on the vector stage and on the
 * GPU tree, and how a cast takes whole layers off the stage while a popup is up. A test first
 * calls stageOf to build both trees, then creates and shows elements, and reads the result back as
 * names from the bottom up. Scene, SceneGpu, SoundManager and the event dispatcher are shared
 * static state, so the fixture's resets keep tests apart. Some effects of a cast wait for the next
 * frame, which frames() brings on by advancing the virtual clock.
 */
#include "Framework.h"
#include "SceneFixture.h"
#include "engine/events/FwEventType.h"
#include "engine/sound/SoundManager.h"
#include "rt/engine/RuntimeStage.h"
#include "support/ServicesLinks.h"

namespace {

using Names = std::vector<std::string>;

// An element's place comes from its composite index, the base of its layer plus its own index.
// PRIMARY starts at 3000, so "over" with index 1000 gets 4000, which is also where PRIMARY_OVER
// begins.
TEST_F(SceneFixture, ElementsStandByLayerThenIndex) {
    stageOf(1138, 640);
    box("popup", "POPUPS", 5);
    box("lobby", "PRIMARY", 0);
    box("back", "BACKGROUND", 10);
    box("toast", "OVERALL", 3);
    box("over", "PRIMARY", 1000);  // an index of 1000 reaches into the next layer's range
    box("under", "PRIMARY_OVER", 0);
    // "over" and "under" share the composite index 4000: "under", placed later, lies lower.
    EXPECT_EQ(order(), (Names{"back", "lobby", "under", "over", "popup", "toast"}));
    // Of two elements with one composite index the one placed last lies lowest.
    box("lobby2", "PRIMARY", 0);
    EXPECT_EQ(order(), (Names{"back", "lobby2", "lobby", "under", "over", "popup", "toast"}));
    // Showing again moves an element to its place; objects that are not elements are passed over.
    auto stray = rt::vector::make<rt::vector::Sprite>();
    stray->setName("stray");
    list->addChildAt(stray, 0);
    Scene::showChild("lobby");
    // Showing "lobby" again counts as placing it last, so it now drops below "lobby2", the reverse
    // of the order before. The stray sprite keeps its place at the bottom.
    EXPECT_EQ(order(), (Names{"stray", "back", "lobby", "lobby2", "under", "over", "popup", "toast"}));
    // A layer without a base goes on top.
    box("nowhere", "NOT_A_LAYER", 0);
    EXPECT_EQ(order().back(), "nowhere");
    box("later", "UNDERLAYING", 0);
    // "later" goes directly below "back", the lowest registered element, and not to the very
    // bottom, so the stray sprite stays under it.
    EXPECT_EQ(order()[1], "later");
}

TEST_F(SceneFixture, RegistrationRefusesInstanceNamesAndTwins) {
    stageOf(854, 640);
    SceneElement::create("myinstance1", "POPUPS", 0);
    EXPECT_FALSE(Scene::getChild("myinstance1"));
    auto first = SceneElement::create("dialog", "POPUPS", 0);
    auto twin = SceneElement::create("dialog", "PRIMARY", 0);
    EXPECT_EQ(Scene::getChild("dialog"), first);
    // 5000 is the base of POPUPS with index 0: the refused twin did not overwrite the layer of the
    // first "dialog".
    EXPECT_EQ(Scene::compositeIndex("dialog"), 5000);
    Scene::showChild("myinstance1");  // not registered: logged, nothing shown
    EXPECT_TRUE(order().empty());
    // Unknown names must be tolerated by both calls; the test only needs them to return.
    Scene::unregisterChild("unknown");
    Scene::hideChild("unknown");
    EXPECT_NE(Debug::getAllLog().find("Scene::registerChild - Wrong scene child name: myinstance1"), std::string::npos);
    EXPECT_NE(Debug::getAllLog().find("Scene::registerChild - scene already has child with name: dialog"),
              std::string::npos);
    EXPECT_NE(Debug::getAllLog().find("Scene::showChild - child myinstance1 not registered"), std::string::npos);
}

TEST_F(SceneFixture, ElementsFollowTheScalingState) {
    stageOf(1280, 720);
    auto e = box("panel", "PRIMARY", 0);
    e->setX(10);
    e->setScaleX(2);
    // The scale is 720 / 640 = 1.125 and the margin (1280 - 960.75) / 2 = 159.625, so x() is
    // 169.625. The offset is added to the logical position, but the position itself is not
    // multiplied by the scale: at scale 2 and offset 0 below, x() is 10 and not 20.
    EXPECT_DOUBLE_EQ(e->x(), 10 + (1280 - 854 * 1.125) / 2);
    EXPECT_DOUBLE_EQ(e->scaleX(), 2 * 1.125);
    EXPECT_DOUBLE_EQ(e->logicalX(), 10);
    Scene::setScaleFactor(2);
    Scene::setOffsetX(0);
    Scene::alignChildren();
    EXPECT_DOUBLE_EQ(e->x(), 10);
    EXPECT_DOUBLE_EQ(e->scaleX(), 4);
    // Width and height are in design units, the stage size divided by the scale: 1280 / 2 and 720
    // / 2.
    EXPECT_DOUBLE_EQ(Scene::width(), 640);
    EXPECT_DOUBLE_EQ(Scene::height(), 360);
}

TEST_F(SceneFixture, MovingAnElementKeepsWhetherItWasShown) {
    stageOf(854, 640);
    box("a", "PRIMARY", 0);
    box("b", "POPUPS", 0);
    auto hidden = SceneElement::create("c", "BACKGROUND", 0);
    Scene::moveElementToLayer(Scene::getChild("a"), "OVERALL", 2);
    EXPECT_EQ(order(), (Names{"b", "a"}));
    // The move replaces both layer and index: the base of OVERALL, 7000, plus 2.
    EXPECT_EQ(Scene::compositeIndex("a"), 7002);
    EXPECT_EQ(Scene::getChild("a")->sceneName(), "PRIMARY");  // its own layer stays that of its making
    Scene::moveElementToLayer(hidden, "POPUPS", 9);
    EXPECT_EQ(order(), (Names{"b", "a"}));
    EXPECT_FALSE(Scene::checkChildVisibility(hidden.get()));
}

// Adds to the scene fixture a known volume and a record of the CAST_DONE events, so that tests can
// see what a cast reported and how it changed the sound.
class CastTest : public SceneFixture {
protected:
    // The listener is added after the base SetUp, which resets the dispatcher and would drop it.
    // The record is cleared because one test calls SetUp again on the same object.
    void SetUp() override {
        SceneFixture::SetUp();
        done.clear();
        SoundManager::setVolumeLevel(0.8);
        EventDispatcherFW::addEventListener(FwEventType::CAST_DONE,
                                            [this](const FwEvent& e) { done.push_back(e.data.toBool()); });
    }
    const std::vector<std::string> behind{"BACKGROUND", "BACKGROUND_OVER", "PRIMARY", "PRIMARY_OVER"};
    // The flags of the CAST_DONE events in order of arrival: true when a picture was made, false
    // when not.
    std::vector<bool> done;
};

TEST_F(CastTest, ACastStandsInForTheLayersBehindAPopupUntilItIsUndone) {
    stageOf(854, 640);
    box("under", "UNDERLAYING", 0);
    box("back", "BACKGROUND", 0);
    box("lobby", "PRIMARY", 0);
    box("popup", "POPUPS", 0);
    Scene::castDo(behind, {}, true, true);
    ASSERT_EQ(done, (std::vector<bool>{true}));
    ASSERT_TRUE(Scene::inCast());
    ASSERT_TRUE(Scene::castBitmap());
    // The cast layers are off the stage; the picture stands between the layers below and the popups.
    EXPECT_EQ(order(), (Names{"under", "castBitmap", "popup"}));
    // Visibility here means that the element is meant to be shown, so it stays true while the cast
    // keeps "lobby" off the stage.
    EXPECT_TRUE(Scene::checkChildVisibility(Scene::getChild("lobby").get()));
    // The volume is halved on the next frame, and comes back at the undo.
    EXPECT_DOUBLE_EQ(SoundManager::volumeLevel(), 0.8);
    frames(1);
    EXPECT_DOUBLE_EQ(SoundManager::volumeLevel(), 0.4);
    Scene::castUndo();
    EXPECT_FALSE(Scene::inCast());
    EXPECT_DOUBLE_EQ(SoundManager::volumeLevel(), 0.8);
    EXPECT_EQ(order(), (Names{"under", "back", "lobby", "popup"}));
    // The picture's pixels go on the next frame.
    ASSERT_TRUE(Scene::castBitmap());
    frames(1);
    EXPECT_FALSE(Scene::castBitmap());
    // An undo without a cast changes nothing, not even the volume.
    Scene::castUndo();
    EXPECT_DOUBLE_EQ(SoundManager::volumeLevel(), 0.8);
}

TEST_F(CastTest, AnElementShownIntoACastLayerWaitsForTheUndo) {
    stageOf(854, 640);
    box("lobby", "PRIMARY", 0);
    box("popup", "POPUPS", 0);
    Scene::castDo(behind);
    auto late = box("late", "PRIMARY_OVER", 1);
    EXPECT_TRUE(Scene::checkChildVisibility(late.get()));
    // The show is only noted: the element counts as visible but has no parent until the undo puts
    // it on the stage. Hiding it before then withdraws the note, so "cancelled" does not appear
    // afterwards.
    EXPECT_FALSE(late->parent());
    auto cancelled = box("cancelled", "BACKGROUND", 0);
    Scene::hideChild("cancelled");
    EXPECT_FALSE(Scene::checkChildVisibility(cancelled.get()));
    Scene::castUndo();
    EXPECT_EQ(order(), (Names{"lobby", "late", "popup"}));
}

TEST_F(CastTest, AnUndoBeforeTheNextFrameLeavesTheVolumeAlone) {
    stageOf(854, 640);
    box("lobby", "PRIMARY", 0);
    Scene::castDo(behind);
    Scene::castUndo();
    // The halving is put off to the next frame, so the undo has to call it off too. Otherwise the
    // volume would drop to 0.4 with no cast left to restore it.
    frames(2);
    EXPECT_DOUBLE_EQ(SoundManager::volumeLevel(), 0.8);
}

TEST_F(CastTest, ACastThatCannotBeTakenTellsTheWaitingPopupAtOnce) {
    struct Case {
        const char* name;
        int w, h;
        bool element;
    };
    const Case cases[] = {
        {"a stage without width", 0, 640, true},
        {"no element of the cast layers on the stage", 854, 640, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp and TearDown are called by hand so that the second case does not inherit the
        // stage, elements or events of the first.
        SetUp();
        stageOf(854, 640);
        // The application's stage before its window shows.
        auto app = std::make_shared<rt::RuntimeStage>(c.w, c.h);
        testsupport::frameworkLinks();  // the framework's hooks, as the program wires them
        Framework::setStage(app);
        if (c.element) box("lobby", "PRIMARY", 0);
        box("popup", "POPUPS", 0);
        Scene::castDo(behind);
        EXPECT_EQ(done, (std::vector<bool>{false}));
        EXPECT_FALSE(Scene::inCast());
        EXPECT_FALSE(Scene::castBitmap());
        // The list of cast layers must be empty again after a refusal, or the show into BACKGROUND
        // below would be held back with no undo to release it.
        EXPECT_TRUE(Scene::castLayers().empty());
        frames(1);
        EXPECT_DOUBLE_EQ(SoundManager::volumeLevel(), 0.8);
        // Later shows into those layers are not held back.
        box("back", "BACKGROUND", 0);
        EXPECT_TRUE(Scene::getChild("back")->parent());
        TearDown();
    }
}

TEST_F(CastTest, HidingTheLastCastElementTakesThePictureAway) {
    stageOf(854, 640);
    box("lobby", "PRIMARY", 0);
    box("popup", "POPUPS", 0);
    Scene::castDo(behind);
    // The frame lets the halving take effect, so the return to 0.8 below shows that hiding the
    // last cast element restores the volume as an undo does.
    frames(1);
    ASSERT_DOUBLE_EQ(SoundManager::volumeLevel(), 0.4);
    Scene::hideChild("lobby");
    EXPECT_EQ(order(), (Names{"popup"}));
    EXPECT_FALSE(Scene::inCast());
    EXPECT_DOUBLE_EQ(SoundManager::volumeLevel(), 0.8);
}

TEST_F(CastTest, TheCastCoversTheCentralWideDesignWidthOnly) {
    Scene::WIDTH_169 = 1138;
    stageOf(1600, 640);  // 1600 design units wide at scale 1
    // With a margin of (1600 - 854) / 2 = 373, the box runs from -27 to 1573 on the stage. It is
    // wider than the picture, which spans 231 to 1369, so the picture's size comes from WIDTH_169
    // and not from the content.
    box("lobby", "PRIMARY", 0, 0xff0000, -400, 0, 1600, 640);
    Scene::castDo(behind);
    ASSERT_TRUE(Scene::castBitmap());
    const auto& bitmap = *Scene::castBitmap();
    EXPECT_EQ(bitmap.bitmapData()->width(), 1138);
    EXPECT_EQ(bitmap.bitmapData()->height(), 640);
    EXPECT_DOUBLE_EQ(bitmap.x(), (1600 - 1138) / 2.0);
    auto shot = Scene::makeScreenShot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->bitmapData()->width(), 1138);
}

TEST_F(CastTest, AResizeFitsThePictureToTheStageHeight) {
    stageOf(854, 640);
    box("lobby", "PRIMARY", 0);
    Scene::castDo(behind);
    // The scale factor is left at 1, so the fit comes from the stage height alone: 960 / 640 =
    // 1.5. The picture becomes 1281 wide and is centred at x = -0.5, slightly over both edges.
    list->setSize(1280, 960);
    Scene::alignChildren();
    const auto& bitmap = *Scene::castBitmap();
    EXPECT_DOUBLE_EQ(bitmap.height(), 960);
    EXPECT_DOUBLE_EQ(bitmap.width(), 854 * 1.5);
    EXPECT_DOUBLE_EQ(bitmap.x(), (1280 - 854 * 1.5) / 2);
}

TEST_F(CastTest, TheGpuCastHoldsItsLayersAsideUntilTheUndo) {
    stageOf(854, 640);
    for (auto [name, layer] : {std::pair{"lobby", "PRIMARY"}, {"kept", "BACKGROUND"}, {"popup", "POPUPS"}}) {
        SceneElementGpu::create(name, layer, 0);
        SceneGpu::showChild(name);
    }
    // The second list exempts layers from the cast: BACKGROUND is in both, so "kept" stays on the
    // stage while "lobby" is taken off.
    SceneGpu::castDo({"PRIMARY", "BACKGROUND"}, {"BACKGROUND"});
    EXPECT_EQ(done, (std::vector<bool>{false}));  // the GPU cast makes no picture
    EXPECT_TRUE(SceneGpu::inCast());
    EXPECT_EQ(orderGpu(), (Names{"kept", "popup", "castSprite"}));
    frames(1);
    EXPECT_DOUBLE_EQ(SoundManager::volumeLevel(), 0.4);
    SceneGpu::castUndo();
    EXPECT_EQ(orderGpu(), (Names{"kept", "lobby", "popup"}));
    EXPECT_DOUBLE_EQ(SoundManager::volumeLevel(), 0.8);
}

TEST_F(SceneFixture, TheGpuTreeHasTheSameLayers) {
    stageOf(854, 640);
    for (auto [name, layer, index] : {std::tuple{"b", "POPUPS", 0}, {"a", "PRIMARY", 0}, {"c", "PRIMARY", 0}}) {
        SceneElementGpu::create(name, layer, index);
        SceneGpu::showChild(name);
    }
    EXPECT_EQ(orderGpu(), (Names{"c", "a", "b"}));
    SceneElementGpu::create("b", "OVERALL", 0);  // refused twin
    // Still the base of POPUPS: the twin asked for OVERALL, which would have given 7000.
    EXPECT_EQ(SceneGpu::compositeIndex("b"), 5000);
    SceneGpu::hideChild("a");
    EXPECT_FALSE(SceneGpu::checkChildVisibility(SceneGpu::getChild("a").get()));
    EXPECT_NE(Debug::getAllLog().find("SceneGpu::registerChild - scene already has child with name: b"),
              std::string::npos);
}

TEST_F(SceneFixture, TheStoredScreenshotCoversTheSceneAtDoubleSize) {
    stageOf(200, 100);
    Settings::setSetting("APP_WIDTH", 200);
    Settings::setSetting("APP_HEIGHT", 100);
    // stageOf set the scale to 100 / 640 and a margin to match. Both are overridden so that one
    // design unit is one pixel and the quad fills the 200 x 100 scene.
    SceneGpu::setScaleFactor(1);
    SceneGpu::setOffsetX(0);
    auto low = SceneElementGpu::create("low", "PRIMARY", 0);
    low->addChild(rt::make<rt::Quad>(200, 100, 0x00ff00));
    SceneGpu::showChild("low");
    SceneGpu::storeScreenShot();
    auto first = SceneGpu::storedScreenShot();
    SceneGpu::storeScreenShot();
    ASSERT_TRUE(SceneGpu::storedScreenShot());
    EXPECT_NE(SceneGpu::storedScreenShot(), first);  // only the second is kept
    // The stored picture is half the scene's width, 100 for 200, which is why the image below is
    // shown at scale 2.
    EXPECT_EQ(SceneGpu::storedScreenShot()->width(), 100);
    SceneGpu::showScreenShot();
    SceneGpu::showScreenShot();
    // These are "low" and one screenshot image: the second show did not add another.
    EXPECT_EQ(SceneGpu::scene()->numChildren(), 2);
    EXPECT_DOUBLE_EQ(SceneGpu::screenShotImage()->scaleX(), 2);
    // Below a registered element of equal or higher index that was there; above when none is.
    SceneElementGpu::create("same", "PRIMARY", 0);
    SceneGpu::showChild("same");
    EXPECT_EQ(orderGpu().front(), "same");
    SceneElementGpu::create("top", "POPUPS", 0);
    SceneGpu::showChild("top");
    EXPECT_EQ(orderGpu().back(), "top");
    SceneGpu::hideScreenShot();
    EXPECT_FALSE(SceneGpu::storedScreenShot());
    EXPECT_EQ(orderGpu(), (Names{"same", "low", "top"}));
}

TEST_F(SceneFixture, TheModalQuadCoversTheWholeStage) {
    stageOf(1280, 720);
    auto e = SceneElementGpu::create("dialog_x", "POPUPS", 0);
    e->addModalFon();
    ASSERT_TRUE(e->modalFon);
    EXPECT_EQ(e->getChildAt(0), e->modalFon);
    double f = 1.125, ox = (1280 - 854 * f) / 2;
    // The quad lives in the element's own scaled units, so the margin of 159.625 pixels is divided
    // by 1.125. It starts at about -141.89 and is about 1137.78 wide, which is the full 1280
    // pixels on the stage.
    EXPECT_DOUBLE_EQ(e->modalFon->x(), -ox / f);
    EXPECT_DOUBLE_EQ(e->modalFon->quadWidth(), 854 + 2 * ox / f);
    EXPECT_DOUBLE_EQ(e->modalFon->alpha(), 0.5);
    // A hidden quad stays hidden when it is made again; a second add does nothing.
    e->modalFon->setVisible(false);
    auto old = e->modalFon;
    e->addModalFon();
    EXPECT_EQ(e->modalFon, old);
    old->removeFromParent(true);
    e->redraw();  // a released quad is replaced
    ASSERT_NE(e->modalFon, old);
    // The new quad takes over the hidden state of the released one, and goes back to child 0 so
    // that it lies beneath the dialog's content.
    EXPECT_FALSE(e->modalFon->visible());
    EXPECT_EQ(e->getChildAt(0), e->modalFon);
}

}  // namespace
