/*
 * Checks how the framework comes up on a virtual stage and how it then treats resizes and full
 * screen. Start-up is spread over frames: init sets up the data and pools, the first frame creates
 * the scenes and scales them, the second announces that the framework is ready. Listeners are
 * therefore added before start() where an early event matters, and frames() is called before
 * anything reads the scenes or the viewport. The framework is static and accepts one init per
 * reset, so tests that loop over cases reset it and repeat the fixture's set-up each time.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/display/scene/Scene.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/events/FwEventType.h"
#include "engine/social/SocialNetworkPool.h"
#include "model/common/GameData.h"
#include "rt/io/Storage.h"
#include "rt/ipc/LocalChannel.h"
#include "rt/platform/Capabilities.h"
#include "support/ServicesLinks.h"

namespace {

const std::string INITIALIZED(FwEventType::FRAMEWORK_INITIALIZED);

TEST_F(FrameworkTest, DesignSizeScalingFitsTheStageByMode) {
    struct Case {
        const char* name;
        int mode, w, h;
        double scale, offsetX, offsetY;
    };
    // Mode 2 fits the height, mode 1 the width, and mode 0 takes the height only when the stage is
    // wider than tall. On 1280 x 720 by height the scale is 720 / 640 = 1.125, the design becomes
    // 960.75 wide, and half the rest, (1280 - 960.75) / 2 = 159.625, is the left offset. An offset
    // turns negative when the design overflows: (800 - 854) / 2 = -27.
    const Case cases[] = {
        {"by height on a wide stage", 2, 1280, 720, 1.125, 159.625, 0},
        {"by width crops top and bottom", 1, 1280, 720, 1280.0 / 854, 0, (720 - 640 * (1280.0 / 854)) / 2},
        {"automatic, taller than wide: by width", 0, 800, 1200, 800.0 / 854, 0, (1200 - 640 * (800.0 / 854)) / 2},
        {"automatic, wider than tall: by height", 0, 1200, 800, 1.25, (1200 - 854 * 1.25) / 2, 0},
        {"automatic, square: by width", 0, 1000, 1000, 1000.0 / 854, 0, (1000 - 640 * (1000.0 / 854)) / 2},
        {"narrower than the design: negative offset", 2, 800, 640, 1, -27, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A second init is ignored, so without a reset each later case would run on the first
        // case's framework. The reset also drops the settings, which is why the fixture's set-up
        // follows again.
        resetFramework();
        dir.useAsStorageRoot();
        MobileUtils::Descriptor d;
        d.aspectRatio = "any";
        MobileUtils::setDescriptor(d);
        Settings::setSetting("APP_WIDTH", 854);
        Settings::setSetting("APP_HEIGHT", 640);
        Framework::sceneScalingMode = c.mode;
        // Elements made before the scaling are redrawn by it.
        auto element = SceneElement::create("layer", "PRIMARY", 0);
        // Both elements must exist before start(), so that they show that scaling reaches elements
        // already made, not just new ones.
        auto elementGpu = SceneElementGpu::create("layerGpu", "PRIMARY", 0);
        start(c.w, c.h);
        // Scaling is bound to the creation of the scenes, which waits for the first frame; no
        // scale can be read before that.
        EXPECT_FALSE(Framework::isScenesCreated());
        frames(1);
        ASSERT_TRUE(Framework::isScenesCreated());
        EXPECT_DOUBLE_EQ(Scene::scaleFactor(), c.scale);
        EXPECT_DOUBLE_EQ(Scene::offsetX(), c.offsetX);
        EXPECT_DOUBLE_EQ(Scene::offsetY(), c.offsetY);
        // The GPU layers follow the vector layers, and both are re-aligned.
        EXPECT_DOUBLE_EQ(SceneGpu::scaleFactor(), c.scale);
        EXPECT_DOUBLE_EQ(SceneGpu::offsetX(), c.offsetX);
        EXPECT_DOUBLE_EQ(SceneGpu::offsetY(), c.offsetY);
        EXPECT_DOUBLE_EQ(element->x(), c.offsetX);
        EXPECT_DOUBLE_EQ(element->scaleY(), c.scale);
        EXPECT_DOUBLE_EQ(elementGpu->y(), c.offsetY);
        EXPECT_DOUBLE_EQ(elementGpu->scaleX(), c.scale);
    }
}

TEST_F(FrameworkTest, TheAssetManagerKeepsTheNaturalScaleOfTextures) {
    Framework::sceneScalingMode = 2;
    start(1280, 720);
    frames(1);
    EXPECT_DOUBLE_EQ(SceneGpu::scaleFactor(), 1.125);
    ASSERT_TRUE(FrameworkGpu::assetManager);
    // Scaling belongs to the layers. If textures took the factor as well, they would be scaled
    // twice.
    EXPECT_DOUBLE_EQ(FrameworkGpu::assetManager->scaleFactor(), 1);
    EXPECT_TRUE(FrameworkGpu::fGpu()->input().shieldActive());
}

TEST_F(FrameworkTest, TheViewportCoversTheStageOrTheFullScreen) {
    struct Case {
        const char* name;
        bool ios, fullScreen;
        int w, h, fullW, fullH;
        rt::Rect viewport;
    };
    // In full screen the stage is enlarged to fit and centred. For 1024 x 600 on 1280 x 800 the
    // smaller factor is 1280 / 1024 = 1.25, giving 1280 x 750 with (800 - 750) / 2 = 25 above. On
    // iOS the factor drops to a whole 1, so the size stays and the margins are 128 and 100. An
    // upright stage is taken as it is.
    const Case cases[] = {
        {"normal display state", false, false, 1280, 720, 1280, 720, {0, 0, 1280, 720}},
        {"full screen, wider than high", false, true, 1024, 600, 1280, 800, {0, 25, 1280, 750}},
        {"full screen on iOS: whole factors", true, true, 1024, 600, 1280, 800, {128, 100, 1024, 600}},
        {"full screen, upright stage: the stage", false, true, 600, 1024, 800, 1280, {0, 0, 600, 1024}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetFramework();
        dir.useAsStorageRoot();
        MobileUtils::Descriptor d;
        d.aspectRatio = "any";
        MobileUtils::setDescriptor(d);
        Settings::setSetting("APP_WIDTH", 854);
        Settings::setSetting("APP_HEIGHT", 640);
        if (c.ios) {
            rt::Capabilities::info().manufacturer = "iOS";
            rt::Capabilities::info().os = "iPhone OS 16.0 iPhone14,2";
        }
        // The steps of start() are written out because the display state has to be set after the
        // stage is made and before the framework looks at it.
        stage = std::make_shared<rt::RuntimeStage>(c.w, c.h, c.fullW, c.fullH);
        if (c.fullScreen) stage->setDisplayState(rt::RuntimeStage::FULL_SCREEN_STATE);
        testsupport::frameworkLinks();  // the framework's hooks, as the program wires them
        Framework::setStage(stage);
        Framework::preinitStage(stage);
        app = std::make_unique<TestApplication>(stage);
        Framework::init(app.get());
        frames(1);
        rt::Engine* engine = FrameworkGpu::fGpu();
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(engine->viewport(), c.viewport);
        // Only the viewport is enlarged; the engine's stage keeps the logical size, so coordinates
        // do not change in full screen.
        EXPECT_EQ(engine->stage().stageWidth(), c.w);
        EXPECT_EQ(engine->stage().stageHeight(), c.h);
    }
}

TEST_F(FrameworkTest, AStageUnder32PointsKeepsTheViewport) {
    Settings::setSetting("FORCE_RESIZE_LISTENING", true);
    start(1280, 720);
    frames(1);
    rt::Engine* engine = FrameworkGpu::fGpu();
    ASSERT_EQ(engine->viewport(), rt::Rect(0, 0, 1280, 720));
    // A width of 20 is enough to refuse the whole resize, even though the height of 600 is fine.
    // Following resizes is switched on, so the size alone is the reason.
    stage->setSize(20, 600);
    EXPECT_EQ(engine->viewport(), rt::Rect(0, 0, 1280, 720));
    EXPECT_EQ(engine->stage().stageWidth(), 1280);
    EXPECT_EQ(engine->stage().stageHeight(), 720);
}

TEST_F(FrameworkTest, StartUpRunsInOrderAndAnnouncesItselfOneFrameAfterTheCheck) {
    // The listener holds its own share of the log, so the vector stays valid for as long as the
    // listener is registered, even after the test body has ended.
    auto log = std::make_shared<std::vector<std::string>>();
    auto at = [this, log](const std::string& what) { log->push_back(what + "@" + std::to_string(run.frameCount())); };
    Framework::addEventListener(INITIALIZED, [at](const FwEvent&) { at("initialized"); });
    // The pool is static; resetting it here makes started() below prove that this start began it.
    SocialNetworkPool::reset();
    start(1280, 720);
    EXPECT_EQ(Framework::getInstance() != nullptr, true);
    EXPECT_TRUE(GameData::initialized());
    EXPECT_TRUE(SocialNetworkPool::started());  // the profile pool starts with the framework
    EXPECT_DOUBLE_EQ(Scene::scaleFactor(), 1);  // the scaling waits for the GPU root
    frames(1);
    EXPECT_TRUE(Framework::isScenesCreated());
    EXPECT_DOUBLE_EQ(Scene::scaleFactor(), 1.125);
    frames(1);
    // The entry records the frame count: scenes at frame 1, announcement at frame 2, and none in
    // the three frames that follow.
    EXPECT_EQ(*log, (std::vector<std::string>{"initialized@2"}));
    frames(3);
    EXPECT_EQ(log->size(), 1u);  // raised once
}

TEST_F(FrameworkTest, WithADeviceIdTheSecondInstanceCheckRunsBeforeTheAnnouncement) {
    Settings::setSetting("UDID", "device-1");
    Settings::setSetting("PNAME", "tandrimo");
    int initialized = 0;
    uint64_t frame = 0;
    Framework::addEventListener(INITIALIZED, [&](const FwEvent&) {
        ++initialized;
        frame = run.frameCount();
    });
    start(1138, 640);
    // The lock's name is PNAME followed directly by UDID. After this frame the channel is held but
    // nothing is announced yet.
    frames(1);
    // The only instance: its first attempt takes the channel.
    EXPECT_TRUE(rt::Storage::exists(rt::LocalChannel::pathFor("tandrimodevice-1")));
    EXPECT_EQ(initialized, 0);
    frames(1);
    EXPECT_EQ(initialized, 1);
    // The check adds no delay: the announcement still comes on frame 2, as it does without a
    // device id.
    EXPECT_EQ(frame, 2u);
}

TEST_F(FrameworkTest, ASecondInitChangesNothing) {
    start(1138, 640);
    TestApplication other(stage);
    Framework::init(&other);
    // The first application must stay in place; the other one is destroyed when this test body
    // ends.
    EXPECT_EQ(Framework::application(), app.get());
}

TEST_F(FrameworkTest, ResizesAreFollowedOnlyWhenAskedAndOnlyOnceScenesExist) {
    Settings::setSetting("FORCE_RESIZE_LISTENING", true);
    int resizes = 0;
    Framework::addEventListener("resize", [&](const FwEvent&) { ++resizes; });
    start(1280, 720);
    // No event is raised and the scale stays at its initial 1, where following the resize would
    // give 800 / 640 = 1.25.
    stage->setSize(1000, 800);  // before the scenes exist: logged only
    EXPECT_EQ(resizes, 0);
    EXPECT_DOUBLE_EQ(Scene::scaleFactor(), 1);
    frames(1);
    stage->setSize(1280, 720);
    EXPECT_EQ(resizes, 1);
    EXPECT_DOUBLE_EQ(Scene::scaleFactor(), 1.125);
    EXPECT_EQ(FrameworkGpu::fGpu()->viewport(), rt::Rect(0, 0, 1280, 720));
}

TEST_F(FrameworkTest, PhonesDoNotFollowResizesWithoutTheSetting) {
    int resizes = 0;
    Framework::addEventListener("resize", [&](const FwEvent&) { ++resizes; });
    start(1280, 720);
    frames(1);
    stage->setSize(1000, 800);
    EXPECT_EQ(resizes, 0);
    // The scale is still that of 720 / 640. Had the resize been followed, it would be 800 / 640 =
    // 1.25.
    EXPECT_DOUBLE_EQ(Scene::scaleFactor(), 1.125);
}

TEST_F(FrameworkTest, ABurstOfResizesRedrawsThePopupBackdropOnce) {
    Settings::setSetting("FORCE_RESIZE_LISTENING", true);
    start(1280, 720);
    frames(1);
    auto back = SceneElement::create("back", "BACKGROUND", 0);
    back->graphics().beginFill(0x336699);
    back->graphics().drawRect(0, 0, 100, 100);
    Scene::showChild("back");
    int renders = 0;
    Framework::addEventListener(FwEventType::CAST_DONE, [&](const FwEvent&) { ++renders; });
    // The backdrop is redrawn only while a cast is up, so one is shown first. It raises CAST_DONE
    // once by itself, which is why the count starts from 1.
    Scene::castDo({"BACKGROUND"});
    ASSERT_EQ(renders, 1);
    ASSERT_TRUE(Scene::inCast());
    for (int i = 0; i < 3; ++i) {
        stage->setSize(1000 + i, 700);
        run.advance(50);
    }
    // The last resize was 50 ms ago, so this reaches 199 ms after it and the next step 201 ms.
    // Each resize restarts the 200 ms wait: counted from the first one, 299 ms have already passed
    // without a redraw.
    run.advance(149);
    EXPECT_EQ(renders, 1);
    run.advance(2);
    EXPECT_EQ(renders, 2);
    run.advance(1000);
    EXPECT_EQ(renders, 2);
}

TEST_F(FrameworkTest, FullScreenIsLeftAloneOnPhonesAndToggledOnTheWeb) {
    start(1280, 720);
    frames(1);
    Framework::fullscreenModeOn();
    EXPECT_EQ(stage->displayState(), "normal");
    // The state is set on the stage directly to show that switching off is ignored on phones too,
    // not only switching on.
    stage->setDisplayState(rt::RuntimeStage::FULL_SCREEN_STATE);
    Framework::fullscreenModeOff();
    EXPECT_EQ(stage->displayState(), "fullScreen");

    Settings::MOBILE = false;
    // The phone part left the stage in full screen; the toggle has to start from the normal state.
    stage->setDisplayState(rt::RuntimeStage::NORMAL);
    Framework::fullscreenModeChange();
    EXPECT_EQ(stage->displayState(), "fullScreenInteractive");  // runtime 11.3 or later
    EXPECT_TRUE(Framework::isFullscreenInteractive());
    Framework::fullscreenModeChange();
    EXPECT_EQ(stage->displayState(), "normal");
    // A window that refuses leaves the state as it was.
    stage->setDisplayStateApplier([](const std::string&) { return false; });
    Framework::fullscreenModeOn();
    EXPECT_FALSE(Framework::isFullscreen());
}

TEST_F(FrameworkTest, TheStageEventsReachTheBus) {
    std::vector<std::string> seen;
    Framework::addEventListener(
        "fullScreen", [&](const FwEvent& e) { seen.push_back("fullScreen:" + e.data.get("fullScreen").toString()); });
    Framework::addEventListener(FwEventType::FULL_SCREEN_INTERACTIVE_ACCEPTED,
                                [&](const FwEvent& e) { seen.push_back("accepted:" + e.data.toString()); });
    start(1280, 720);
    stage->setDisplayState(rt::RuntimeStage::FULL_SCREEN_INTERACTIVE);
    // Both listeners write to one list, so the order is checked as well. The first event carries
    // an object with a fullScreen field, the second the bare boolean.
    EXPECT_EQ(seen, (std::vector<std::string>{"fullScreen:true", "accepted:true"}));
}

}  // namespace
