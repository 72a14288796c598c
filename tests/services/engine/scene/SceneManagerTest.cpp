/*
 * Runs scene changes through the scene manager, then the show and hide animators on their own. A
 * change locks the manager, hides the old scene, prepares and shows the next, announces the end of
 * the animations and the new scene, and only then moves the index on and unlocks. The application
 * around the manager is replaced by callbacks in SceneLinks that append to one list of calls, so a
 * test can compare the order of effects. Time passes only through run.advance(), so steps that
 * need a later frame or a delay stay pending until a test moves the clock.
 */
#include <gtest/gtest.h>

#include "engine/debug/Debug.h"
#include "engine/display/UIContainer.h"
#include "engine/display/scene/SceneElement.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/scene/AnimationsHideDL.h"
#include "engine/scene/AnimationsShowDL.h"
#include "engine/scene/SceneLinks.h"
#include "engine/scene/SceneManagerSlots.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/Sounds.h"
#include "engine/user/FwUserVO.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/vector/Sprite.h"
#include "support/CoreState.h"
#include "support/VirtualRuntime.h"

namespace {

// A display-list panel: an element with a 100 x 50 clip at (10, 20); show and hide are counted.
class Panel : public UIContainer {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups::Tutorial";
    // Without a clip the panel has no picture to animate, which is the case the animators must
    // finish at once.
    explicit Panel(bool withClip = true, const std::string& name = "dialog_tutorial")
        : UIContainer(true, QUALIFIED_NAME) {
        dialogList = SceneElement::create(name, "POPUPS", 1);
        if (withClip) {
            auto clip = std::make_shared<rt::vector::Sprite>();
            clip->graphics().beginFill(0xff0000);
            clip->graphics().drawRect(0, 0, 100, 50);
            clip->graphics().endFill();
            clip->setPosition(10, 20);
            // The clip is both MC.list, whose visibility the tests read, and a child of
            // dialogList, the container in which the animators place their temporary "cast".
            MC.list = clip;
            dialogList->addChild(clip);
        }
    }
    // The base class is not called, so changes in the clip's visibility are the work of the
    // animators and not of the panel.
    void show(bool) override { ++shows; }
    void hide(bool) override { ++hides; }
    int shows = 0, hides = 0;
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        EventDispatcherFW::reset();
        Debug::setEcho(false);
        Settings::MOBILE = false;  // the tutorial fades
        manager = std::make_unique<SceneManagerSlots>();
        auto& s = SceneLinks::get();
        s.user = [this] { return &user; };
        // The completion callback is dropped, so the music never reports that it has loaded;
        // entering the lobby must not depend on it.
        s.requestSound = [this](const std::string& c, const std::string& code, std::function<void(bool)>) {
            calls.push_back("sound " + c + ":" + code);
        };
        s.changeBackground = [this](const std::string& name) { calls.push_back("background " + name); };
        s.lobbyShow = [this] { calls.push_back("lobby.show"); };
        s.lobbyUpdateHalls = [this] { calls.push_back("lobby.updateHalls"); };
        s.forcedClean = [this] { calls.push_back("clean"); };
        // The tutorial pointer is empty until a test fills it. Scene 4 then has no panel to
        // animate, and a change to it completes within the call.
        s.dialogInstance = [this](const std::string& name) -> UIContainer::Ptr {
            return name == "Tutorial" ? tutorial : nullptr;
        };
        // Both events go into the same list as the callbacks, which fixes their place in the
        // sequence. A change from no scene to the lobby reads "changed 0 from -1".
        for (auto type : {FwEventType::SCENE_CHANGED, FwEventType::SCENE_ANIMATIONS_COMPLETED})
            EventDispatcherFW::addEventListener(type, [this](const FwEvent& e) {
                calls.push_back(e.type == FwEventType::SCENE_CHANGED
                                    ? "changed " + e.data["currentSceneIndex"].toString() + " from " +
                                          e.data["previousSceneIndex"].toString()
                                    : "animations done");
            });
    }
    void TearDown() override {
        // The manager is destroyed first, while the static state it worked with is still in place.
        manager.reset();
        rt::StaticState::resetAll();
        resetCoreState();
        // Puts back the flag SetUp cleared, so that it does not carry over into tests that run
        // later in the same process.
        Settings::MOBILE = true;
    }
    std::string log() const { return Debug::getAllLog("\n"); }
    // Compares whole entries: "background " with nothing after the space matches only a request
    // with an empty name.
    size_t count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }

    // Declared first, so the runtime is built before the manager and the panels and destroyed
    // after them.
    rt::Runtime run{testsupport::virtualClock()};
    User user{std::make_shared<FwUserVO>(), true};  // an own player: the tutorial flags are its fields
    std::shared_ptr<Panel> tutorial;
    std::unique_ptr<SceneManagerSlots> manager;
    std::vector<std::string> calls;
};

TEST_F(SceneManagerTest, TheFirstChangeEntersTheLobbyWithinTheCall) {
    bool hidden = false, changed = false;
    manager->changeScene(
        0, [&] { changed = true; }, [&] { hidden = true; });
    EXPECT_EQ(calls, (std::vector<std::string>{"sound music_sound:lobby_music", "lobby.show", "lobby.updateHalls",
                                               "animations done", "changed 0 from -1"}));
    EXPECT_TRUE(PopupManager::isEnabled());  // held during the change, running again after it
    EXPECT_TRUE(hidden);                     // though no scene was hidden
    EXPECT_TRUE(changed);
    EXPECT_EQ(manager->currentSceneIndex(), 0);
    EXPECT_FALSE(manager->locked());
    run.advance(20);
    EXPECT_EQ(calls.back(), "clean");  // one frame later

    calls.clear();
    // 0 is the scene already shown and the other numbers lead to no scene. Such requests are
    // ignored without a log line, unlike the empty slot below.
    for (int index : {0, -1, 5, 9}) manager->changeScene(index);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log().find("SceneManager"), std::string::npos);  // silently
    manager->changeScene(1);                                   // the empty slot
    EXPECT_TRUE(calls.empty());
    EXPECT_NE(log().find("SceneManager, no scene at index 1"), std::string::npos);
}

TEST_F(SceneManagerTest, TheLobbyTakesThePlayersVolumesAndPlaysItsMusicOnceLoaded) {
    // The collections must exist before the change, because entering the lobby sets their volumes.
    SoundManager::init(
        {SoundManager::COLLECTION_MUSIC, SoundManager::COLLECTION_SOUNDS, SoundManager::COLLECTION_VOICE});
    user.set("musicLevel", rt::Value(40));
    user.set("soundLevel", rt::Value(100));
    user.set("voiceLevel", rt::Value(0));
    std::function<void(bool)> arrived;
    // Keeps the completion callback so that the test can report the result of the load after the
    // change is over.
    SceneLinks::get().requestSound = [&](const std::string&, const std::string&, std::function<void(bool)> done) {
        arrived = std::move(done);
    };
    manager->changeScene(0);
    EXPECT_EQ(manager->currentSceneIndex(), 0);  // the music is not waited for
    auto volume = [](const char* c) { return SoundManager::sounds()->getCollection(c)->volume; };
    // The player's levels run from 0 to 100 and the volumes from 0 to 1, so 40 becomes 0.4.
    EXPECT_DOUBLE_EQ(volume(SoundManager::COLLECTION_MUSIC), 0.4);
    EXPECT_DOUBLE_EQ(volume(SoundManager::COLLECTION_SOUNDS), 1);
    EXPECT_DOUBLE_EQ(volume(SoundManager::COLLECTION_VOICE), 0);
    ASSERT_TRUE(arrived);
    arrived(false);  // a failed load: silent, nothing else
    arrived(true);
}

TEST_F(SceneManagerTest, AChangeAskedForDuringAChangeIsRefused) {
    int nested = 0;
    EventDispatcherFW::addEventListener(FwEventType::SCENE_CHANGED, [&](const FwEvent&) {
        EXPECT_TRUE(manager->locked());
        EXPECT_EQ(manager->currentSceneIndex(), -1);  // not yet moved on
        // The callback would count if the refused change were kept and run later; nested staying 0
        // shows that it is dropped together with its callback.
        manager->changeScene(4, [&] { ++nested; });
    });
    manager->changeScene(0);
    EXPECT_EQ(manager->currentSceneIndex(), 0);
    EXPECT_EQ(nested, 0);
    EXPECT_NE(log().find("SceneManager, can`t change scene, now locked!"), std::string::npos);
}

TEST_F(SceneManagerTest, ABatchOfPanelsCompletesOnceAfterItsTime) {
    tutorial = std::make_shared<Panel>();
    manager->changeScene(4);  // the tutorial fades in from no scene
    EXPECT_TRUE(manager->locked());
    EXPECT_EQ(tutorial->shows, 1);
    // While the fade runs, the "cast" is shown in place of the clip, which is hidden. At the end
    // the cast is removed and the clip made visible again.
    ASSERT_TRUE(tutorial->dialogList->getChildByName("cast"));
    EXPECT_FALSE(tutorial->MC.list->visible());
    run.advance(200);
    EXPECT_EQ(count("animations done"), 0u);
    run.advance(300);
    EXPECT_EQ(count("animations done"), 1u);
    EXPECT_EQ(count("changed 4 from -1"), 1u);
    EXPECT_FALSE(manager->locked());
    EXPECT_FALSE(tutorial->dialogList->getChildByName("cast"));
    EXPECT_TRUE(tutorial->MC.list->visible());
    // A further second must not bring a second completion for the same batch.
    run.advance(1000);
    EXPECT_EQ(count("animations done"), 1u);
    EXPECT_TRUE(user.get("tutorialRunning").toBool());
    EXPECT_FALSE(user.get("assistantEnabled").toBool());

    calls.clear();
    manager->changeScene(0);  // the tutorial fades out before the lobby
    // Nothing of the lobby may start before the fade-out has ended, so the list is still empty
    // right after the call.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(PopupManager::isEnabled());  // the popup queue waits out the change
    run.advance(600);
    EXPECT_EQ(tutorial->hides, 1);
    // The list was cleared before this change, so both completions belong to it.
    EXPECT_EQ(count("animations done"), 2u);  // the hide batch and the lobby's empty show batch
    EXPECT_EQ(count("changed 0 from 4"), 1u);
    EXPECT_EQ(count("background Lobby"), 0u);  // not from the tutorial
}

TEST_F(SceneManagerTest, ABackgroundThatNeverReportsUnlocksAfterABoundedWait) {
    manager->changeScene(0);
    calls.clear();
    manager->changeScene(2);              // the game room changes the background
    EXPECT_EQ(count("background "), 1u);  // the current machine's code: none here
    EXPECT_TRUE(manager->locked());
    // The clock stops 100 ms short of the limit of 10000 ms, where the manager must still refuse a
    // change. The 200 ms after that cross the limit.
    run.advance(SceneManager::STEP_TIMEOUT_MS - 100);
    manager->changeScene(4);
    EXPECT_NE(log().find("SceneManager, can`t change scene, now locked!"), std::string::npos);
    run.advance(200);
    EXPECT_FALSE(manager->locked());
    EXPECT_TRUE(PopupManager::isEnabled());
    EXPECT_NE(log().find("SceneManager, the change to scene 2 waited 10000 ms for the next scene to prepare; "
                         "given up and unlocked"),
              std::string::npos);
    // Giving up unlocks the manager but leaves the index on the previous scene, and a new change
    // is then accepted.
    EXPECT_EQ(manager->currentSceneIndex(), 0);
    manager->changeScene(4);
    EXPECT_EQ(manager->currentSceneIndex(), 4);

    // A background that reports: from the tutorial the game room is prepared at once,
    manager->changeScene(2);
    EXPECT_TRUE(manager->locked());
    EventDispatcherFW::dispatchEventWith(FwEventType::BACKGROUND_CHANGED);
    EXPECT_EQ(manager->currentSceneIndex(), 2);
    EXPECT_EQ(count("changed 2 from 4"), 1u);
    // from the lobby 200 ms later.
    manager->changeScene(0);
    // Leaving the game room asks for the lobby's background, and the change again waits for the
    // report before it completes.
    EXPECT_EQ(count("background Lobby"), 1u);
    EventDispatcherFW::dispatchEventWith(FwEventType::BACKGROUND_CHANGED);
    EXPECT_EQ(manager->currentSceneIndex(), 0);
    manager->changeScene(2);
    EventDispatcherFW::dispatchEventWith(FwEventType::BACKGROUND_CHANGED);
    // 150 ms is inside the 200 ms delay and the next 100 ms pass it, so the change completes
    // between the two checks.
    run.advance(150);
    EXPECT_TRUE(manager->locked());
    run.advance(100);
    EXPECT_FALSE(manager->locked());
    EXPECT_EQ(count("changed 2 from 0"), 1u);
}

// --- the animators alone ---

class AnimatorsTest : public SceneManagerTest {
protected:
    int completions() const { return static_cast<int>(count("animations done")); }
};

TEST_F(AnimatorsTest, EmptyAndImmediateBatchesCompleteWithinStart) {
    auto show = std::make_shared<AnimationsShowDL>();
    show->startAnimation();
    EXPECT_EQ(completions(), 1);
    auto panel = std::make_shared<Panel>();
    // Code 0 means no movement. The animator that has just completed an empty batch is used again
    // here, so completing must leave it ready for a new one.
    show->addAnimation(panel, 0);
    show->startAnimation();
    EXPECT_EQ(completions(), 2);
    EXPECT_EQ(panel->shows, 1);
    auto hide = std::make_shared<AnimationsHideDL>();
    hide->addAnimation(panel, 0);
    hide->startAnimation();
    EXPECT_EQ(completions(), 3);
    // Only requires that the panel was hidden; an immediate batch may call hide() more than once.
    EXPECT_GE(panel->hides, 1);
}

TEST_F(AnimatorsTest, AMovingPanelStartsNextFrameAndEndsAfterHalfASecond) {
    struct Case {
        bool show;
        int code;
        double x, y;  // where the picture starts (its own place is 10, 20)
    };
    // Show codes 6 to 9 start 300 away from the panel's place, one for each side, and move in:
    // code 6 begins at x = -290 and ends at 10. Hide codes 2 to 5 start from the panel's own
    // place.
    const Case cases[] = {{true, 6, 10 - 300, 20}, {true, 7, 10 + 300, 20}, {true, 8, 10, 20 - 300},
                          {true, 9, 10, 20 + 300}, {false, 2, 10, 20},      {false, 3, 10, 20},
                          {false, 4, 10, 20},      {false, 5, 10, 20}};
    int at = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code));
        auto panel = std::make_shared<Panel>(true, "dialog_" + std::to_string(at++));
        std::shared_ptr<SceneAnimations> animator =
            c.show ? std::shared_ptr<SceneAnimations>(std::make_shared<AnimationsShowDL>())
                   : std::shared_ptr<SceneAnimations>(std::make_shared<AnimationsHideDL>());
        int before = completions();
        animator->addAnimation(panel, c.code);
        // The cast exists as soon as the animation is added, at the clip's position and size,
        // before the batch is started.
        auto cast = panel->dialogList->getChildByName("cast");
        ASSERT_TRUE(cast);
        EXPECT_DOUBLE_EQ(cast->x(), 10);
        EXPECT_DOUBLE_EQ(cast->width(), 100);
        animator->startAnimation();
        EXPECT_EQ(completions(), before);
        run.advance(20);  // the batch runs on the next frame
        if (c.show) {
            EXPECT_TRUE(cast->visible());
            // Near its start, which it leaves fast (quintic ease-out).
            EXPECT_NEAR(cast->x(), c.x, 100);
            EXPECT_NEAR(cast->y(), c.y, 100);
        }
        // 320 ms in, the batch must still be running; the next 250 ms bring it to 570 ms, past the
        // half second it takes.
        run.advance(300);
        EXPECT_EQ(completions(), before);
        run.advance(250);
        EXPECT_EQ(completions(), before + 1);
        EXPECT_FALSE(panel->dialogList->getChildByName("cast"));
        EXPECT_TRUE(panel->MC.list->visible());
        EXPECT_EQ(c.show ? panel->shows : panel->hides, 1);
    }
}

TEST_F(AnimatorsTest, APanelWithoutAClipIsDoneAtOnceAndTheBatchStillCompletesOnce) {
    auto show = std::make_shared<AnimationsShowDL>();
    auto moving = std::make_shared<Panel>(true, "dialog_a");
    auto bare = std::make_shared<Panel>(false, "dialog_b");
    show->addAnimation(moving, 10);
    // This panel is done at once, but that must not complete the batch while the other one is
    // still moving. The single completion comes only after the moving panel has finished.
    show->addAnimation(bare, 7);
    show->startAnimation();
    run.advance(20);
    EXPECT_EQ(completions(), 0);
    run.advance(500);
    EXPECT_EQ(completions(), 1);
    run.advance(1000);
    EXPECT_EQ(completions(), 1);
}

TEST_F(AnimatorsTest, AnUnknownCodeIsLoggedAndDoneAtOnce) {
    auto show = std::make_shared<AnimationsShowDL>();
    auto panel = std::make_shared<Panel>();
    // An unknown code counts as finished, so the batch cannot hang on it. No cast is left behind
    // and the clip stays visible.
    show->addAnimation(panel, 3);  // a hide code
    show->startAnimation();
    run.advance(20);
    EXPECT_EQ(completions(), 1);
    EXPECT_NE(log().find("AnimationsShowDL, unknown animation code 3 for view.popups::Tutorial; done at once"),
              std::string::npos);
    EXPECT_FALSE(panel->dialogList->getChildByName("cast"));
    EXPECT_TRUE(panel->MC.list->visible());
}

}  // namespace
