// The guided first visit on the demo content's "Tutorial" library: its first
// step, the skip question, the saved step flags and the step timers, against
// the test server's game endpoint.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameApi.h"
#include "engine/debug/Debug.h"
#include "engine/display/EmptyUIContainerDisplayList.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/transport/Http.h"
#include "engine/transport/TransportLinks.h"
#include "engine/utils/JsonUtil.h"
#include "model/common/CommonVariables.h"
#include "model/common/Settings.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/SlotOpenServices.h"
#include "rt/core/Json.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/net/HttpClient.h"
#include "rt/vector/MovieClip.h"
#include "support/DemoLibrary.h"
#include "support/NetWait.h"
#include "support/ReferenceImage.h"
#include "support/SourceTree.h"
#include "support/SystemDialogFixture.h"
#include "support/TempDir.h"
#include "testserver/GameApiServer.h"
#include "testserver/TestServer.h"
#include "view/tutorial/HeldSaves.h"
#include "view/tutorial/Tutorial.h"
#include "view/tutorial/TutorialSaver.h"
#include "view/tutorial/TutorialSteps.h"
#include "wiring/CoreWiring.h"
#include "wiring/LobbyWiring.h"

using rt::Value;
using rt::vector::DisplayObjectPtr;

namespace {

// Drives the tutorial by simulated mouse input and advanced frames, and reads the outcome from the
// display tree, the user record and the calls a local test server recorded. SetUp points the
// initial data at that server, gives the player a key, level 3 and a running tutorial, and
// collects yes/no questions instead of showing them. A test calls open() to seed the saved step
// flags and show the tutorial, then tap() and frames() to move it on, and saved() to see what was
// sent. TutorialStep's static members and the registry of UI instances are shared by successive
// tutorials, so tests that open more than one clear both in between.
class TutorialTest : public SystemDialogFixture {
protected:
    void SetUp() override {
        SystemDialogFixture::SetUp();
        storage.useAsStorageRoot();
        CoreWiring::gameApi();
        // The key is read from the user at each call and not captured here, so a test that empties
        // authKey changes what the next request sees.
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        ASSERT_TRUE(server.start());
        api = std::make_unique<testserver::GameApiServer>(server);
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        Framework::user().set("authKey", "key-1");
        Framework::user().set("level", 3);
        Framework::user().set("tutorialRunning", true);
        auto lib = testsupport::registerDemoLibrary("Tutorial");
        ASSERT_TRUE(lib->ok()) << lib->error();
        libraries.push_back(lib);
        // Each question is copied into boxes and stays unanswered until the test calls its onYes
        // or onNo. Nothing empties the list, so a second question is boxes[1].
        SlotOpenServices::get().showMessageYesNo = [this](const SlotOpenServices::YesNo& box) { boxes.push_back(box); };
        LobbyWiring::tutorial();
        engine->start();
    }
    void TearDown() override {
        SystemDialogFixture::TearDown();
        server.stop();
    }
    // The state goes onto the user before the tutorial is asked for and shown, so the first step
    // already finds its flags. By default steps 1 and 2 are still open ("0"), which makes entering
    // step 1 cause a save.
    std::shared_ptr<Tutorial> open(Value state = Value::object({{"step01", "0"}, {"step02", "0"}})) {
        Framework::user().set("tutorialState", state);
        auto t = Tutorial::getInstance();
        t->show();
        settle();
        return t;
    }
    // Returns null for a null object or one that is not a container, so lookups can be nested
    // without a check at each level.
    static DisplayObjectPtr in(const DisplayObjectPtr& o, const std::string& name) {
        auto* c = dynamic_cast<rt::vector::Container*>(o.get());
        return c ? c->getChildByName(name) : nullptr;
    }
    // Clicks the middle of the object's bounds, measured in the display list's coordinates: with x
    // 100 and width 40 the click lands at x 120. The click goes through the engine's input, so
    // anything that blocks the mouse blocks it here too. A failed ASSERT leaves only this helper;
    // the calling test runs on.
    void tap(const DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(seen(o));
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
    }
    // The tutorial states the server was sent, in order.
    std::vector<std::string> saved(size_t atLeast) {
        // The result of the wait is ignored: on a timeout the list is simply shorter than asked
        // for, so callers check its size before they read from it.
        pumpUntil(
            run, [&] { return api->calls("game", "saveTutorialState").size() >= atLeast; }, 3000);
        std::vector<std::string> out;
        for (const auto& r : api->calls("game", "saveTutorialState")) out.push_back(r.param("tutorialState"));
        return out;
    }
    std::string indicator() const { return textOf(in(TutorialStep::skipButton, "indicator")); }

    TempDir storage;
    testserver::TestServer server;
    // Declared after the server it is built on, so it is destroyed before it.
    std::unique_ptr<testserver::GameApiServer> api;
    std::vector<SlotOpenServices::YesNo> boxes;
};

TEST_F(TutorialTest, TheFirstStepShowsTheRoomWithItsWelcomeAndReadsOneOfSeven) {
    auto t = open();
    ASSERT_TRUE(t->isVisible());
    ASSERT_TRUE(t->model->currentStep);
    EXPECT_EQ(t->model->currentStepId, 1);
    EXPECT_EQ(t->model->currentStepString(), "01");
    ASSERT_TRUE(TutorialStep::background);
    EXPECT_EQ(TutorialStep::background->currentLabel(), "show_room");
    EXPECT_EQ(indicator(), "1 / 7");
    // "<no text field>" is what textOf gives when the field cannot be found, so this checks that
    // the field exists, whatever number it shows.
    EXPECT_NE(textOf(in(TutorialStep::background->getChildByName("txtPlayersOnline"), "txt")), "<no text field>");
    // The arrows come after 5 s, beside the hall icon.
    EXPECT_FALSE(t->model->MC->getChildByName("arrowLeft1"));
    // At 60 frames a second this is 5 s plus five frames, just past the arrows' delay.
    frames(5 * 60 + 5);
    EXPECT_TRUE(t->model->MC->getChildByName("arrowLeft1"));
    EXPECT_TRUE(t->model->MC->getChildByName("arrowRight1"));
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "tutorial_step1"));
}

TEST_F(TutorialTest, TheSkipQuestionConfirmedEndsAsSkippedAndDeclinedChangesNothing) {
    auto t = open();
    tap(TutorialStep::skipButton);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, Locale::T("sureToSkip2"));
    // The answer is given by calling the callback directly. After a "no" both the running flag and
    // the current step have to be as they were before the question.
    boxes[0].onNo();
    EXPECT_TRUE(Framework::user().get("tutorialRunning").toBool());
    EXPECT_EQ(t->model->currentStepId, 1);
    // The skip button stays active after a declined question.
    tap(TutorialStep::skipButton);
    ASSERT_EQ(boxes.size(), 2u);
    boxes[1].onYes();
    EXPECT_FALSE(Framework::user().get("tutorialRunning").toBool());
    EXPECT_TRUE(Framework::user().get("assistantEnabled").toBool());
    // The first save is step 1's flag, open by default, and the second is the end's. The end's
    // state still has to carry step01 as "1" next to "skipped", because a save sends the whole
    // state.
    auto states = saved(2);
    ASSERT_GE(states.size(), 2u);
    const auto last = rt::json::parse(states.back()).value;
    EXPECT_EQ(last.get("skipped").toString(), "1");
    EXPECT_EQ(last.get("step01").toString(), "1");
}

TEST_F(TutorialTest, AStepFlagIsSavedOnlyWhenItWasStillOpen) {
    struct Case {
        const char* name;
        Value state;
        // How many saves entering step 1 should add. Only a flag that is present and "0" gives
        // one; a flag that is "1" or absent gives none.
        size_t saves;
    };
    for (const Case& c : {Case{"open", Value::object({{"step01", "0"}}), 1},
                          Case{"done", Value::object({{"step01", "1"}}), 0}, Case{"missing", Value::object(), 0},
                          // A player without a tutorial state starts from an empty one.
                          Case{"none", Value(), 0}}) {
        SCOPED_TRACE(c.name);
        // The server's list of calls grows through all the cases, so each counts from where it
        // began: after "open" has added one, "done" expects 1 + 0.
        const size_t before = api->calls("game", "saveTutorialState").size();
        // Without dropping the registered instance and the static step data, this case would start
        // with what the previous one left behind.
        UIContainer::instances().erase(Tutorial::QUALIFIED_NAME);
        TutorialStep::reset();
        auto t = open(c.state);
        // Gives an unwanted save time to be asked for. Where no save is expected, the condition in
        // saved() already holds when it is called.
        frames(30);
        EXPECT_EQ(saved(before + c.saves).size(), before + c.saves);
        if (c.saves) {
            EXPECT_EQ(Framework::user().get("tutorialState").get("step01").toString(), "1");
        }
        EXPECT_TRUE(Framework::user().get("tutorialState").isObject());
        t->hide();
    }
}

TEST_F(TutorialTest, PlayGoesOnAndAStepTwoWithoutAHallEndsTheTutorial) {
    auto t = open();
    auto play = std::dynamic_pointer_cast<rt::vector::MovieClip>(TutorialStep::background->getChildByName("btnPlay"));
    tap(play);
    // Needed although tap() checks the button as well: a failed check there returns only from
    // tap(), and the next line would dereference null.
    ASSERT_TRUE(play);
    EXPECT_EQ(play->currentLabel(), "inactive");
    // Step 1 goes on after 0.8 s.
    frames(30);
    EXPECT_EQ(t->model->currentStepId, 1);
    // 0.8 s is 48 frames: the first 30 leave step 1 current, and these bring the total to 60.
    frames(30);
    // No hall is open here: step 2 ends the tutorial, as skipped, instead of waiting.
    EXPECT_EQ(t->model->currentStepId, 2);
    EXPECT_FALSE(Framework::user().get("tutorialRunning").toBool());
    EXPECT_NE(Debug::getAllLog().find("TutorialStep2 - no default hall open at level 3; the tutorial ends"),
              std::string::npos);
    // Counting starts once the saver is idle, so no save can still be on its way when the upper
    // limit of three is checked.
    ASSERT_TRUE(pumpUntil(run, [] { return !TutorialSaver::busy(); }));
    // Step 2's save goes, or is replaced by the end's when step 1's is still under way.
    const auto states = saved(2);
    ASSERT_GE(states.size(), 2u);
    ASSERT_LE(states.size(), 3u);
    const auto last = rt::json::parse(states.back()).value;
    EXPECT_EQ(last.get("skipped").toString(), "1") << "the end's save comes last";
    EXPECT_EQ(last.get("step02").toString(), "1");
    // The arrows of step 1, due at 5 s, never come.
    frames(6 * 60);
    EXPECT_FALSE(t->model->MC->getChildByName("arrowLeft1"));
}

// Step 2's save and the end's are asked in one frame.
TEST_F(TutorialTest, TheServerKeepsTheEndsStateWhateverOrderItAnswersSavesIn) {
    // This local hides the fixture's member of the same name; in this test server means the held
    // saves, not the test server itself.
    HeldSaves server(*api);
    auto t = open();
    // Deals with step 1's save before the tap, so the second call below is left with those of step
    // 2 and the end.
    answerNewestFirst(server, run);
    tap(TutorialStep::background->getChildByName("btnPlay"));
    frames(60);
    ASSERT_FALSE(Framework::user().get("tutorialRunning").toBool()) << "no hall here: step 2 ends it";
    // Taken as text, because what the server kept and what arrived last are compared with it
    // character by character.
    const std::string end = rt::json::stringify(Framework::user().get("tutorialState"));
    EXPECT_EQ(rt::json::parse(end).value.get("skipped").toString(), "1");
    answerNewestFirst(server, run);
    EXPECT_FALSE(TutorialSaver::waiting());
    EXPECT_EQ(server.held(), 0u);
    EXPECT_EQ(server.kept(), end);
    // Step 2's save was under way or replaced by the end's; none came after the end's.
    EXPECT_EQ(server.arrived().back(), end);
}

// A save that fails, is never answered in time, or meets the closed gate
// does not hold back the next: the newest state still goes.
TEST_F(TutorialTest, ASaveThatFailsOrIsNotSentLetsTheNewestGo) {
    auto fault = [&](testserver::Fault::Kind kind) {
        testserver::Fault f;
        f.kind = kind;
        // Matters with the Delay kind: the answer would take 5000 ms while that case allows a
        // request 200 ms in total, so the client gives up first.
        f.delayMs = 5000;
        api->fault("game", "saveTutorialState", f);
    };
    struct Case {
        const char* name;
        std::function<void()> spoil;
        // Counts calls the server recorded, including the spoiled one: a request that is answered
        // with an error or dropped has still arrived.
        size_t reachTheServer;
    };
    for (const Case& c : {Case{"answered 500", [&] { fault(testserver::Fault::Kind::Fail); }, 2},
                          Case{"connection dropped", [&] { fault(testserver::Fault::Kind::Drop); }, 2},
                          Case{"past the time limit",
                               [&] {
                                   Http::limits.totalMs = 200;
                                   fault(testserver::Fault::Kind::Delay);
                               },
                               2},
                          // Offline with a key the call is answered at once; without, never sent.
                          Case{"offline", [&] { Settings::OFFLINE_BEHAVIOR = true; }, 0},
                          Case{"offline without a key",
                               [&] {
                                   Settings::OFFLINE_BEHAVIOR = true;
                                   Framework::user().set("authKey", "");
                               },
                               0}}) {
        SCOPED_TRACE(c.name);
        // The counts hold only from an idle saver, as the first save must go out at once and not
        // queue behind one from the case before.
        ASSERT_FALSE(TutorialSaver::busy());
        const size_t before = api->calls("game", "saveTutorialState").size();
        c.spoil();
        // With the server reachable, the first save is under way when the second is asked, so the
        // second waits, and the third takes its place. That makes two calls from three saves, the
        // last of them carrying "skipped".
        TutorialSaver::save(Value::object({{"step01", "1"}}));
        TutorialSaver::save(Value::object({{"step01", "1"}, {"step02", "1"}}));
        const Value newest = Value::object({{"step01", "1"}, {"step02", "1"}, {"skipped", "1"}});
        TutorialSaver::save(newest);
        // Waits on the saver and not on the server's calls, since in the offline cases no call
        // ever arrives.
        EXPECT_TRUE(pumpUntil(run, [&] { return !TutorialSaver::busy(); }));
        EXPECT_FALSE(TutorialSaver::waiting());
        const auto states = saved(before + c.reachTheServer);
        ASSERT_EQ(states.size(), before + c.reachTheServer) << "the first and the newest; the one between was replaced";
        if (c.reachTheServer) {
            EXPECT_EQ(states.back(), rt::json::stringify(newest));
        }
        // The limits, the offline switch and the user's key are shared beyond one pass; left as
        // they are, the 200 ms limit or the offline mode would carry over into the next case.
        Http::limits = rt::HttpLimits{};
        Settings::OFFLINE_BEHAVIOR = false;
        Framework::user().set("authKey", "key-1");
    }
}

// The room's panels, which this product never makes.
template <int N>
class PanelStandIn : public EmptyUIContainerDisplayList {
public:
    // The name is also the key in UIContainer::instances(), which is how the test asks whether a
    // panel exists. Any N other than 0 and 1 gives the chat's name; the test uses 2.
    static constexpr const char* QUALIFIED_NAME = N == 0   ? "view.gui.game.slots::CounterPanel"
                                                  : N == 1 ? "view.gui.game.slots::WinnersPanel"
                                                           : "view.gui.game.slots::ChatDialog";
    explicit PanelStandIn(bool flag) : EmptyUIContainerDisplayList(flag, QUALIFIED_NAME) {}
};

TEST_F(TutorialTest, ThePanelsThatExistTakeNoInputWhileItRunsAndTakeItAgainAtTheEnd) {
    // Only the counter and the chat panel exist: the missing winners panel is passed over.
    std::vector<UIContainer::Ptr> panels = {UIContainer::getInstance<PanelStandIn<0>>(),
                                            UIContainer::getInstance<PanelStandIn<2>>()};
    // Input is switched on first, so that finding it off after open() shows the tutorial's doing
    // and not the panels' initial state.
    for (auto& p : panels) p->interactionTurnOn();
    auto t = open();
    for (auto& p : panels) EXPECT_FALSE(p->interactionTurnedOn()) << p->INSTANCE_NAME;
    // Passing over the missing panel must not create it as a side effect; the same is checked
    // again after the end.
    EXPECT_FALSE(UIContainer::instances().count(PanelStandIn<1>::QUALIFIED_NAME));
    tap(TutorialStep::skipButton);
    ASSERT_EQ(boxes.size(), 1u);
    boxes[0].onYes();
    for (auto& p : panels) EXPECT_TRUE(p->interactionTurnedOn()) << p->INSTANCE_NAME;
    EXPECT_FALSE(UIContainer::instances().count(PanelStandIn<1>::QUALIFIED_NAME));
}

// A step that shows the hand and a second set of arrows when told.
class PointingStep : public TutorialStep {
public:
    int id() const override { return 9; }
    using TutorialStep::showArrowsDelayed;
    using TutorialStep::showHandDelayed;
};

TEST_F(TutorialTest, AHandOrArrowsWhoseTimerFiresAfterTheirStepAreNotShown) {
    for (const bool stillCurrent : {true, false}) {
        SCOPED_TRACE(stillCurrent ? "still current" : "over");
        UIContainer::instances().erase(Tutorial::QUALIFIED_NAME);
        TutorialStep::reset();
        auto t = open();
        auto& mc = t->model->MC;
        auto pointing = TutorialStep::make<PointingStep>();
        // Replaces step 1 while its arrow timer is still pending. In the "over" pass another
        // PointingStep then replaces this one; both have id 9, so a late timer has to compare the
        // step objects, not their ids.
        t->model->currentStep = pointing;
        std::static_pointer_cast<PointingStep>(pointing)->showHandDelayed(500, 300, 200, 0.5);
        std::static_pointer_cast<PointingStep>(pointing)->showArrowsDelayed(500, 300, 500, 250, 1, 2);
        // Step 1's own arrows are due at 5 s, after step 1 stopped being current.
        if (!stillCurrent) t->model->currentStep = TutorialStep::make<PointingStep>();
        // 6 s, which is past step 1's 5 s as well, so the missing arrowLeft1 below means its timer
        // came due and showed nothing.
        frames(6 * 60);
        EXPECT_EQ(mc->getChildByName("hand") != nullptr, stillCurrent);
        EXPECT_EQ(mc->getChildByName("arrowLeft2") != nullptr, stillCurrent);
        EXPECT_EQ(mc->getChildByName("arrowRight2") != nullptr, stillCurrent);
        EXPECT_FALSE(mc->getChildByName("arrowLeft1")) << "step 1 is no longer current";
        t->model->currentStep.reset();
        t->hide();
    }
}

// Step 2 with a hall to play: loading until the room's two scene changes,
// then the hint, the ball picture and "2 / 7".
TEST_F(TutorialTest, TheSecondStepShowsTheHintOnceTheRoundStartsAndReadsTwoOfSeven) {
    // One enabled default hall, allowed from level 1, while the player is at level 3. It has to be
    // in place before the tutorial reaches step 2, which otherwise ends the tutorial at once.
    CommonVariables::Halls = JsonUtil::parse(
        R"({"1": {"id": "1", "order_id": 1, "allowed_level": 1, "enabled": 1, "code": "rio", "type": "default"}})");
    Game::initHalls();
    auto t = open();
    tap(TutorialStep::background->getChildByName("btnPlay"));
    frames(60);
    ASSERT_EQ(t->model->currentStepId, 2);
    EXPECT_EQ(TutorialStep::background->currentLabel(), "clear");
    EXPECT_EQ(indicator(), "1 / 7");
    EXPECT_FALSE(TutorialStep::skipButton->mouseEnabled());
    auto& mc = t->model->MC;
    EXPECT_FALSE(mc->getChildByName(TutorialStep::NEXT_RECT_NAME)) << "the click area went with step 1";
    // The scene changes of the room this product never opens.
    for (int i = 0; i < 2; ++i)
        EventDispatcherFW::dispatchEventWith(
            FwEventType::SCENE_CHANGED, Value::object({{"currentSceneIndex", 2}, {"previousSceneIndex", i ? 2 : 4}}));
    // The loop reported two changes to scene 2, first from scene 4 and then from scene 2 itself.
    // Only after both is the step expected to leave its loading state.
    EXPECT_EQ(TutorialStep::background->currentLabel(), "show_ball");
    EXPECT_EQ(indicator(), "2 / 7");
    // Lets the hint and the skip button reach full alpha before the picture is compared.
    frames(60);
    EXPECT_TRUE(TutorialStep::skipButton->mouseEnabled());
    EXPECT_EQ(TutorialStep::skipButton->alpha(), 1);
    auto hint = TutorialStep::background->getChildByName("hint");
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->alpha(), 1);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "tutorial_step2"));
    EXPECT_TRUE(Framework::user().get("tutorialRunning").toBool());
    // With the 60 frames above this makes 190 since the scene changes, just past the 180 that 3 s
    // take; at 60 the tutorial was still running.
    frames(2 * 60 + 10);
    EXPECT_FALSE(Framework::user().get("tutorialRunning").toBool()) << "3 s into the round it ends";
}

// Timers are kept by name, and adding one under a name in use cancels the earlier. So "first", due
// at 100, never fires, and the rest come in order of their delay: "now" at 0, "arrows" at 50,
// "second" at 200.
TEST_F(TutorialTest, AReplacedStepTimerNeverFiresAndClearingCancelsAll) {
    std::vector<std::string> fired;
    TutorialStep::addTimeout(
        "hand", [&] { fired.push_back("first"); }, 100);
    TutorialStep::addTimeout(
        "hand", [&] { fired.push_back("second"); }, 200);
    TutorialStep::addTimeout(
        "arrows1", [&] { fired.push_back("arrows"); }, 50);
    TutorialStep::addTimeout(
        "now", [&] { fired.push_back("now"); }, 0);
    run.advance(300);
    EXPECT_EQ(fired, (std::vector<std::string>{"now", "arrows", "second"}));
    fired.clear();
    TutorialStep::addTimeout(
        "hand", [&] { fired.push_back("hand"); }, 100);
    TutorialStep::addTimeout(
        "showHint", [&] { fired.push_back("hint"); }, 100);
    TutorialStep::clearAllTimeouts();
    // Runs well past the 100 both cancelled timers were set to, so an empty list means they were
    // really dropped and not just late.
    run.advance(300);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(TutorialStep::timeouts.empty());
}

}  // namespace
