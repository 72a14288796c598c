// The guided first visit in the program that reached the ready lobby online:
// scene 4 shows it, the skip question is the real message box, step 2 plays
// a round of the offline emulator, and the end takes the player back to the
// lobby. The hall registry, which this product never fills, holds test halls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameFacade.h"
#include "application/StartFixture.h"
#include "controller/game/slots/server/BingoRoomLinks.h"
#include "controller/game/slots/server/IRequestProvider.h"
#include "controller/game/slots/server/ServerEmulatorBase.h"
#include "engine/classes/Locale.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneManagerSlots.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "model/game/slots/HallData.h"
#include "rt/engine/Engine.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/platform/DesktopAttribution.h"
#include "rt/platform/NativeServices.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextField.h"
#include "support/DemoLibrary.h"
#include "view/popups/system/Message.h"
#include "view/tutorial/HeldSaves.h"
#include "view/tutorial/Tutorial.h"
#include "view/tutorial/TutorialSteps.h"

using rt::Value;
using rt::vector::DisplayObjectPtr;

namespace {

// Two default halls open at levels 1 and 3, one at 9, and a hall of another type.
constexpr const char* kHalls = R"({
  "1": {"id": "1", "order_id": 1, "allowed_level": 1, "enabled": 1, "code": "rio", "type": "default"},
  "2": {"id": "2", "order_id": 2, "allowed_level": 3, "enabled": 1, "code": "sky", "type": "default"},
  "3": {"id": "3", "order_id": 3, "allowed_level": 9, "enabled": 1, "code": "moon", "type": "default"},
  "4": {"id": "4", "order_id": 1, "allowed_level": 1, "enabled": 1, "code": "vip", "type": "premium"}
})";

class TutorialRoundTest : public StartFixture {
protected:
    void SetUp() override {
        StartFixture::SetUp();
        startToReady(true);
        if (HasFatalFailure()) return;
        auto lib = testsupport::registerDemoLibrary("Tutorial");
        ASSERT_TRUE(lib->ok()) << lib->error();
        library = lib;
        CommonVariables::Halls = JsonUtil::parse(kHalls);
        Game::initHalls();
        Framework::user().set("level", 5);
        Framework::user().set("tutorialState", Value::object({{"step01", "0"}, {"step02", "0"}}));
        balls = EventDispatcherFW::addEventListener(ServerEmulatorBase::BALL_DROPPED,
                                                    [this](const FwEvent& e) { dropped.push_back(e.data.toString()); });
    }
    void TearDown() override {
        if (balls) EventDispatcherFW::removeEventListener(ServerEmulatorBase::BALL_DROPPED, balls);
        StartFixture::TearDown();
    }

    static SceneManager& scenes() { return *GameFacade::sceneManager(); }
    static ServerEmulatorBase& emulator() { return *dynamic_cast<ServerEmulatorBase*>(GameFacade::emulator()); }
    static bool running() { return Framework::user().get("tutorialRunning").toBool(); }

    // Scene 4, which nothing in the product enters. It shows the tutorial
    // only when it is a run's first scene; here the lobby came first, so the
    // test shows it as that start would.
    std::shared_ptr<Tutorial> enter() {
        scenes().changeScene(SceneManagerSlots::TUTORIAL);
        EXPECT_TRUE(runUntil(
            [&] { return scenes().currentSceneIndex() == SceneManagerSlots::TUTORIAL && !scenes().locked(); }));
        EXPECT_TRUE(running());
        EXPECT_TRUE(UIContainer::instances().count(Tutorial::QUALIFIED_NAME)) << "scene 4 made the tutorial";
        auto t = Tutorial::getInstance();
        t->show();
        EXPECT_TRUE(runUntil([&] { return t->model->currentStepId == 1 && TutorialStep::skipButton; }));
        pass(1000);  // the layer's fade-in
        return t;
    }
    // Visible itself and through every parent up to the stage.
    static bool seen(const DisplayObjectPtr& o) {
        if (!o || !o->stage()) return false;
        for (const rt::vector::DisplayObject* at = o.get(); at; at = at->parent())
            if (!at->visible()) return false;
        return true;
    }
    // A press and release at the middle of an object, through the input router.
    void tap(const DisplayObjectPtr& o) {
        ASSERT_TRUE(seen(o));
        rt::Engine* engine = FrameworkGpu::fGpu();
        ASSERT_TRUE(engine);
        const rt::Rect b = o->getBounds(o->stage());
        const rt::PointerMapping m = engine->pointerMapping();
        const double kx = m.outputWidth > 0 ? m.windowWidth / m.outputWidth : 1;
        const double ky = m.outputHeight > 0 ? m.windowHeight / m.outputHeight : 1;
        const double x = (b.x + b.width / 2) * kx, y = (b.y + b.height / 2) * ky;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
        pass(50);
    }
    static DisplayObjectPtr in(const DisplayObjectPtr& o, const std::string& name) {
        auto* c = dynamic_cast<rt::vector::Container*>(o.get());
        return c ? c->getChildByName(name) : nullptr;
    }
    static std::string text(const DisplayObjectPtr& o) {
        auto t = std::dynamic_pointer_cast<rt::vector::TextField>(o);
        return t ? t->text() : "<no text field>";
    }
    static std::string indicator() { return text(in(TutorialStep::skipButton, "indicator")); }
    // The yes or no button the skip question shows.
    static DisplayObjectPtr answerButton(bool yes) {
        auto box = Message::getInstance();
        for (const char* name : yes ? std::vector<const char*>{"buttonYesBlue", "buttonYesGreen"}
                                    : std::vector<const char*>{"buttonNoGreen", "buttonNoBlue"})
            if (auto b = box->part(Message::YES_NO, name); seen(b)) return b;
        return nullptr;
    }
    std::vector<Value> savedStates() const {
        std::vector<Value> out;
        for (const auto& r : api->calls("game", "saveTutorialState"))
            out.push_back(rt::json::parse(r.param("tutorialState")).value);
        return out;
    }
    static std::vector<std::pair<std::string, std::string>> attributed(const std::string& name) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : rt::NativeServices::desktopAttribution()->events())
            if (e.first == name) out.push_back(e);
        return out;
    }
    // Back in the lobby: scene 0 shown and the tutorial gone.
    bool inTheLobby() const {
        return scenes().currentSceneIndex() == SceneManagerSlots::LOBBY && !scenes().locked() &&
               !Tutorial::getInstance()->isVisible();
    }

    rt::library::ArtworkLibraryPtr library;
    EventToken balls{};
    std::vector<std::string> dropped;
};

TEST_F(TutorialRoundTest, TheSkipQuestionDeclinedChangesNothingAndConfirmedEndsAsSkippedBackInTheLobby) {
    auto t = enter();
    ASSERT_TRUE(running());
    EXPECT_EQ(indicator(), "1 / 7");
    ASSERT_TRUE(runUntil([&] { return savedStates().size() == 1; }));
    EXPECT_EQ(savedStates()[0].get("step01").toString(), "1");

    tap(TutorialStep::skipButton);
    auto box = Message::getInstance();
    ASSERT_TRUE(runUntil([&] { return box->isVisible() && answerButton(false); }));
    tap(answerButton(false));
    ASSERT_TRUE(runUntil([&] { return !box->isVisible(); }));
    pass(1000);
    EXPECT_TRUE(running());
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->model->currentStepId, 1);
    EXPECT_EQ(savedStates().size(), 1u);
    EXPECT_TRUE(attributed("af_tutorial_complete").empty());

    // The skip button stays active: a second tap asks again.
    tap(TutorialStep::skipButton);
    ASSERT_TRUE(runUntil([&] { return box->isVisible() && answerButton(true); }));
    const size_t logOuts = broker->requests(1, "logOut").size();
    tap(answerButton(true));
    EXPECT_FALSE(running());
    EXPECT_TRUE(Framework::user().get("assistantEnabled").toBool());
    ASSERT_TRUE(runUntil([&] { return savedStates().size() == 2 && inTheLobby(); }));
    EXPECT_EQ(savedStates().back().get("skipped").toString(), "1");
    EXPECT_EQ(savedStates().back().get("step01").toString(), "1");
    EXPECT_EQ(savedStates().back().get("step02").toString(), "0") << "step 2 never started";
    const auto af = attributed("af_tutorial_complete");
    ASSERT_EQ(af.size(), 1u);
    EXPECT_EQ(af[0].second, R"({"reason":"skipped"})");
    EXPECT_GT(broker->requests(1, "logOut").size(), logOuts) << "the room was left";
    EXPECT_EQ(*GameFacade::model()->state(), GameState::LOBBY);
}

TEST_F(TutorialRoundTest, WithoutASkipStepTwoPlaysTheEmulatorsRoundAndEndsThreeSecondsAfterItStarts) {
    auto t = enter();
    auto play = in(TutorialStep::background, "btnPlay");
    tap(play);
    ASSERT_TRUE(runUntil([&] { return t->model->currentStepId == 2; }));
    // The highest default hall level 5 allows.
    EXPECT_EQ(GameFacade::model()->currentHallData->code(), "sky");
    EXPECT_EQ(text(in(TutorialStep::background, "txtLoading")), Locale::T("loading..."));

    // The room this product lacks: it enters scene 2 and asks for cards,
    // which the emulator answers with the tutorial's own.
    scenes().changeScene(SceneManagerSlots::GAME);
    ASSERT_TRUE(
        runUntil([&] { return scenes().currentSceneIndex() == SceneManagerSlots::GAME && !scenes().locked(); }));
    EXPECT_TRUE(t->isVisible());
    Value bots = BingoRoomLinks::get().noobUserList();
    for (const char* bot : {"bot1", "bot2", "bot3"}) bots.set(bot, 5);
    Value cards;
    GameFacade::request()->getCards(2, 2, -1, [&](const Value& answer) { cards = answer; });
    ASSERT_TRUE(runUntil([&] { return !cards.isNil(); }));
    EXPECT_EQ(cards["cards"]["0"]["0"]["value"].toString(), "11");
    EXPECT_EQ(cards["cards"]["1"]["0"]["value"].toString(), "5");

    ASSERT_TRUE(dynamic_cast<ServerEmulatorBase*>(GameFacade::emulator()));
    // Every ball that drops stops the emulator's own drops again.
    for (int ball = 1; ball <= 2; ++ball) {
        SCOPED_TRACE(ball);
        emulator().dropNextBall(true);
        ASSERT_TRUE(runUntil([&] { return dropped.size() == static_cast<size_t>(ball); }, 6000));
        EXPECT_FALSE(Framework::user().get("assistantEnabled").toBool());
        pass(ServerEmulatorBase::BALL_TIMER_MS + 500);
        EXPECT_EQ(dropped.size(), static_cast<size_t>(ball)) << "the emulator dropped a ball on its own";
    }
    EXPECT_EQ(dropped, (std::vector<std::string>{"53", "71"}));
    EXPECT_EQ(indicator(), "1 / 7") << "still loading";

    // The room's round starts (the room's second scene change).
    EventDispatcherFW::dispatchEventWith(FwEventType::SCENE_CHANGED,
                                         Value::object({{"currentSceneIndex", 2}, {"previousSceneIndex", 2}}));
    EXPECT_EQ(indicator(), "2 / 7");
    EXPECT_EQ(TutorialStep::background->currentLabel(), "show_ball");
    EXPECT_TRUE(TutorialStep::skipButton->mouseEnabled());
    pass(1400);
    EXPECT_EQ(dropped.size(), 2u);
    pass(200);
    // 1.5 s in, the tutorial drops the next ball itself.
    ASSERT_EQ(dropped.size(), 3u);
    EXPECT_EQ(dropped.back(), "22");
    EXPECT_TRUE(running());
    pass(1200);
    EXPECT_TRUE(running()) << "ended before 3 s";
    pass(200);
    EXPECT_FALSE(running()) << "not ended 3 s after the round started";
    EXPECT_TRUE(Framework::user().get("assistantEnabled").toBool());
    const auto af = attributed("af_tutorial_complete");
    ASSERT_EQ(af.size(), 1u);
    EXPECT_EQ(af[0].second, R"({"reason":"completed"})");
    ASSERT_TRUE(runUntil([&] { return inTheLobby(); }));
    const auto states = savedStates();
    ASSERT_EQ(states.size(), 3u) << "step 1, step 2 and the end";
    EXPECT_EQ(states[1].get("step02").toString(), "1");
    EXPECT_FALSE(states.back().has("skipped"));
    // The emulator drops balls on its own again.
    const size_t before = dropped.size();
    pass(ServerEmulatorBase::BALL_TIMER_MS + 500);
    EXPECT_GT(dropped.size(), before);
}

// A player whose level opens no hall: step 2 ends the tutorial in the frame
// it starts, so its save and the end's are asked together. Answered newest
// first, the server still keeps the end's.
TEST_F(TutorialRoundTest, StepTwoEndingAtOnceLeavesTheServerWithTheEndsState) {
    Framework::user().set("level", 0);
    HeldSaves server(*api);
    auto t = enter();
    answerNewestFirst(server, *run);
    tap(in(TutorialStep::background, "btnPlay"));
    ASSERT_TRUE(runUntil([&] { return !running(); }));
    EXPECT_EQ(t->model->currentStepId, 2);
    const std::string end = rt::json::stringify(Framework::user().get("tutorialState"));
    answerNewestFirst(server, *run);
    ASSERT_TRUE(runUntil([&] { return inTheLobby(); }));
    const Value kept = rt::json::parse(server.kept()).value;
    EXPECT_EQ(server.kept(), end);
    EXPECT_EQ(kept.get("skipped").toString(), "1");
    EXPECT_EQ(kept.get("step02").toString(), "1");
    EXPECT_EQ(server.arrived().back(), end);
}

}  // namespace
