// The red/black gamble on the real game controller, headless on the virtual
// clock: banks after right and wrong guesses, collect, rounding, the final
// step, ignored presses, the refusals, and the screen.

#include "FontAssets.h"
#include "FrameworkGpu.h"
#include "rt/text/TextField.h"
#include "slots/gamblegame/GambleGameView.h"
#include "slots/gamblegame/controller/GambleGameController.h"
#include "slots/gamblegame/model/GambleGameModel.h"
#include "slots/gamblegame/symbol/GambleGameSymbol.h"
#include "slots/game/MachineFixture.h"
#include "support/DemoAtlas.h"
#include "support/ReferenceImage.h"

using namespace machine_test;

namespace {

// Builds a three-reel machine whose gamble table comes from two settings. Passing null leaves that
// setting out altogether, which is how a test gets a machine without a gamble. The table needs one
// factor more than the steps, because the first factor applies before any guess: the default has
// five factors for four steps.
std::shared_ptr<HallModel> gambleMachine(const char* rewards = "1,2,4,8,16", const char* steps = "4") {
    rt::Value settings = rt::Value::object({{"BETS", "50,100,500"}, {"LINES", kThreeRows}});
    if (rewards) settings.set("GAMBLE_REWARDS", rewards);
    if (steps) settings.set("GAMBLE_STEPS", steps);
    auto hall = std::make_shared<HallModel>(hallRow(1, settings));
    hall->setReels(std::vector<std::vector<int>>(3, testStrip()));
    hall->setReelsChances(std::vector<std::vector<double>>(3, std::vector<double>(testStrip().size(), 1.0)));
    hall->setGroupsPaytable(groupsTable({{rowsOf(3, {5}), 2}}));
    return hall;
}

struct Gamble : Fixture {
    std::vector<std::string> busEvents;

    void SetUp() override {
        // The base set-up resets the event dispatcher, so the listeners below have to be added
        // after it or they would be lost.
        Fixture::SetUp();
        FontAssets::init();
        ASSERT_TRUE(addDemoAtlas(*FrameworkGpu::assetManager, "Gamble/Gamble")) << "no demo content";
        for (auto type : {ApplicationEventType::GAMBLE_GAME_OVER, ApplicationEventType::SHOW_GAMBLE_BTN})
            Framework::addEventListener(type, [this](const FwEvent& e) {
                // Keeps only the part of the type after "::". An event with an object as its data
                // also gets its "vis" flag, so hiding the button is recorded as "SHOW_GAMBLE_BTN
                // false".
                std::string t(e.type.substr(e.type.find("::") + 2));
                if (e.data.isObject()) t += e.data["vis"].toBool() ? " true" : " false";
                busEvents.push_back(t);
            });
    }

    // Opens the machine and the gamble on a last win (the spin already paid it).
    void openWith(double lastWin, std::shared_ptr<HallModel> h = gambleMachine()) {
        // No spin runs here: the win is written straight into the model, and the credits include
        // it as if it had been paid. With a win of 100 the credits start at 1100. Opening may be
        // refused, so whether a gamble exists is left for each test to check.
        open(std::move(h));
        ASSERT_TRUE(waiting());
        model->setLastWin(lastWin);
        model->setCredits(1000 + lastWin);
        game->startGambleGame();
    }
    // Null while no gamble is open. The helpers below dereference the controller or its view, so
    // they may be used only while one is.
    GambleGameController* gamble() const { return game->gambleGameController(); }
    GambleGameView& view() const { return *game->gambleGameView(); }
    std::string text(const std::string& path) const {
        auto tf = std::dynamic_pointer_cast<rt::TextField>(view().element(path));
        // A missing element or one that is not a text field gives a readable mismatch in the
        // expectation instead of a crash.
        return tf ? tf->text() : "<none>";
    }
    bool shown(const std::string& path) const {
        auto e = view().element(path);
        // An absent element counts as not shown, so false does not tell hidden from missing.
        return e && e->visible();
    }
    // Taps the middle of the button's bounds through the engine's touches, so a press takes the
    // same way as a player's. A missing button ends only this helper, and the test goes on.
    void press(const std::string& button) {
        auto b = view().element(button);
        ASSERT_TRUE(b);
        rt::Rect r = b->getBounds(nullptr);
        tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    // The colour that wins the coming guess, read from the model. Read it again for each guess,
    // since the model draws the colour at random.
    std::string right() const { return gamble()->model().curState; }
    std::string wrong() const { return right() == "red" ? "black" : "red"; }
    void guess(const std::string& colour) { press(colour == "red" ? "redBtn" : "blackBtn"); }
};

TEST_F(Gamble, RightGuessesRaiseTheBankAndCollectPaysIt) {
    openWith(100);
    ASSERT_TRUE(gamble());
    EXPECT_DOUBLE_EQ(model->credits(), 1000);  // the win is at stake
    // The bank is the win times the factor of the current step, and the second label shows the
    // next one: 100 x 1 and 100 x 2.
    EXPECT_EQ(text("bankLbl"), "100");
    EXPECT_EQ(text("pbankLbl"), "200");
    EXPECT_TRUE(shown("collectBtn"));
    EXPECT_FALSE(shown("closeBtn"));
    EXPECT_FALSE(shown("winTable"));

    std::vector<std::string> history;
    for (int i = 0; i < 2; ++i) {
        history.push_back(right());
        guess(right());
        EXPECT_TRUE(gamble()->model().waitEndAnim);
        run.advance(1999);
        EXPECT_TRUE(gamble()->model().waitEndAnim) << "a right guess takes 2 s";
        run.advance(5 * kFrameMs);  // each leg starts on the frame after the last
        EXPECT_FALSE(gamble()->model().waitEndAnim);
    }
    // Two right guesses lead to the third factor: 100 x 4 in the bank and 100 x 8 to come.
    EXPECT_EQ(text("bankLbl"), "400");
    EXPECT_EQ(text("pbankLbl"), "800");
    EXPECT_EQ(view().historyTf->text(), history[0] + "\n" + history[1] + "\n");
    auto card = view().element("GambleSymbol");
    EXPECT_TRUE(card->visible());
    EXPECT_TRUE(shown("GambleSymbol|shirt"));
    EXPECT_DOUBLE_EQ(card->scaleX(), 1.6);

    press("collectBtn");
    EXPECT_DOUBLE_EQ(model->lastWin(), 400);
    EXPECT_DOUBLE_EQ(model->gambleWin(), 400);
    EXPECT_DOUBLE_EQ(model->credits(), 1400);
    // The end is announced during the press itself, while the controller goes and the button event
    // follows only on the next frame.
    EXPECT_EQ(busEvents, (std::vector<std::string>{"GAMBLE_GAME_OVER"}));
    frames(1);
    EXPECT_FALSE(gamble());
    EXPECT_EQ(busEvents, (std::vector<std::string>{"GAMBLE_GAME_OVER", "SHOW_GAMBLE_BTN false"}));
    EXPECT_EQ(game->dialogLayer()->numChildren(), 0);
}

TEST_F(Gamble, AWrongGuessLosesTheBankAndClosesAfterASecond) {
    openWith(100);
    guess(right());
    run.advance(2100);
    guess(wrong());
    // At once: collect gives way to close, the bank keeps its last value.
    EXPECT_FALSE(shown("collectBtn"));
    EXPECT_TRUE(shown("closeBtn"));
    EXPECT_EQ(text("bankLbl"), "200");
    run.advance(550);  // the flip
    EXPECT_FALSE(gamble()->model().waitEndAnim);
    // Between the decision and the close nothing changes the game.
    guess(right());
    guess(wrong());
    press("closeBtn");  // close may end it at once
    EXPECT_TRUE(gamble()->closed());
    EXPECT_DOUBLE_EQ(model->lastWin(), 0);
    EXPECT_DOUBLE_EQ(model->gambleWin(), 0);
    EXPECT_DOUBLE_EQ(model->credits(), 1000);  // lower than before by the win
    // Runs past the moment at which the loss would have closed by itself, to show that the end is
    // not announced a second time.
    run.advance(1500);
    EXPECT_FALSE(gamble());
    EXPECT_EQ(std::count(busEvents.begin(), busEvents.end(), "GAMBLE_GAME_OVER"), 1);
}

TEST_F(Gamble, ALossClosesByItselfAndPaysNothing) {
    openWith(100);
    guess(wrong());
    run.advance(550);
    EXPECT_FALSE(gamble()->model().waitEndAnim);
    // 550 + 950 is 1500 ms, the flip of 500 ms plus the second of waiting. The gamble is still
    // open then because each leg starts on a later frame, and the next 60 ms cover that.
    run.advance(950);
    EXPECT_FALSE(gamble()->closed());
    run.advance(60);
    ASSERT_TRUE(busEvents.size() >= 1);
    EXPECT_EQ(busEvents[0], "GAMBLE_GAME_OVER");
    EXPECT_DOUBLE_EQ(model->lastWin(), 0);
    EXPECT_DOUBLE_EQ(model->credits(), 1000);
}

TEST_F(Gamble, CollectingAtOnceGivesTheFirstFactorRoundedToOneDecimal) {
    open(gambleMachine("1.5,3,6", "2"));
    // The win is multiplied by 1.5 and then rounded: 12.34 gives 18.51 and pays 18.5, 8.3 gives
    // 12.45 and pays 12.5, 0.1 gives 0.15 and pays 0.2.
    struct Case {
        double win, paid;
    } cases[] = {{12.34, 18.5}, {8.3, 12.5}, {25, 37.5}, {0.1, 0.2}, {100, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.win);
        model->setLastWin(c.win);
        model->setCredits(1000 + c.win);
        game->startGambleGame();
        ASSERT_TRUE(gamble());
        EXPECT_EQ(text("bankLbl"), GambleGameModel::amountText(c.paid));
        press("collectBtn");
        EXPECT_DOUBLE_EQ(model->lastWin(), c.paid);
        EXPECT_NEAR(model->credits(), 1000 + c.paid, 1e-9);
        // The closed gamble is released on the next frame. Without this step the next case would
        // start while the old controller is still there.
        frames(1);
        ASSERT_FALSE(gamble());
    }
    EXPECT_EQ(GambleGameModel::amountText(37.5), "37.5");
    EXPECT_EQ(GambleGameModel::amountText(150), "150");
}

TEST_F(Gamble, WithFactorOneAFractionalWinComesBackRounded) {
    openWith(12.34, gambleMachine("1,2", "1"));
    EXPECT_EQ(text("bankLbl"), "12.3");
    // The next win is taken from the unrounded 12.34: twice that is 24.68, shown as 24.7, whereas
    // doubling the rounded 12.3 would give 24.6.
    EXPECT_EQ(text("pbankLbl"), "24.7");
    press("collectBtn");
    EXPECT_DOUBLE_EQ(model->lastWin(), 12.3);
    EXPECT_NEAR(model->credits(), 1012.3, 1e-9);
}

TEST_F(Gamble, TheLastRightGuessShowsTheFinalWinAndPaysIt) {
    openWith(100);
    // Three right guesses use up three of the four steps and leave 800 in the bank, so the guess
    // after the loop is the last one.
    for (int i = 0; i < 3; ++i) {
        guess(right());
        run.advance(2100);
    }
    guess(right());
    run.advance(550);
    EXPECT_TRUE(shown("winTable"));
    EXPECT_EQ(text("winTable|pbankLbl"), "1600");
    EXPECT_EQ(text("bankLbl"), "800");  // the view is updated on the close
    // The history still holds only the three earlier cards, one line each.
    EXPECT_EQ(std::count(view().historyTf->text().begin(), view().historyTf->text().end(), '\n'), 3);
    // The step cannot pass the steps.
    guess("red");
    guess("black");
    EXPECT_EQ(gamble()->model().curStep, 4);
    run.advance(1001);
    ASSERT_FALSE(busEvents.empty());
    EXPECT_EQ(busEvents.front(), "GAMBLE_GAME_OVER");
    EXPECT_DOUBLE_EQ(model->lastWin(), 1600);
    EXPECT_DOUBLE_EQ(model->credits(), 2600);
}

TEST_F(Gamble, PressesDuringACardAnimationAreIgnored) {
    openWith(100);
    guess(right());
    // Flip until 500 ms, pause, move out until 1500 ms, back until 2000 ms.
    for (int ms : {100, 300, 300, 500, 500}) {
        run.advance(ms);
        guess("red");
        guess("black");
        press("collectBtn");
    }
    EXPECT_EQ(gamble()->model().curStep, 1);
    EXPECT_FALSE(gamble()->closed());
}

TEST_F(Gamble, TheGambleOpensOnlyOnAWinWhileTheMachineWaits) {
    openWith(0);
    EXPECT_FALSE(gamble()) << "no win";
    model->setLastWin(100);
    // Now there is a win, so the refusal can only come from the machine no longer waiting.
    tapSpinButton();
    ASSERT_FALSE(waiting());
    game->startGambleGame();
    EXPECT_FALSE(gamble()) << "during a spin";
}

TEST_F(Gamble, TheGambleDoesNotOpenWithoutItsTable) {
    // The refusal must come before the win is taken out of the credits, which therefore stay at
    // 1000 + 100.
    openWith(100, gambleMachine(nullptr, nullptr));
    EXPECT_FALSE(gamble());
    EXPECT_NE(Debug::getAllLog().find("no gamble table"), std::string::npos);
    EXPECT_DOUBLE_EQ(model->credits(), 1100);  // nothing taken
}

TEST_F(Gamble, TheGambleDoesNotOpenOnATableShorterThanItsSteps) {
    // Four steps need five factors, and this table has two.
    openWith(100, gambleMachine("1,2", "4"));
    EXPECT_FALSE(gamble());
    EXPECT_NE(Debug::getAllLog().find("fewer factors"), std::string::npos);
}

TEST(GambleGameModel, RefusesTablesThatCannotCarryAGame) {
    rt::Random random;
    auto config = [](rt::Value rew, rt::Value steps) { return rt::Value::object({{"rew", rew}, {"steps", steps}}); };
    auto list = [](std::initializer_list<const char*> xs) {
        rt::Value v = rt::Value::array();
        for (auto x : xs) v.push(rt::Value(x));
        return v;
    };
    struct Case {
        rt::Value config;
        double win;
        // Two factors carry exactly one step. The refused rows are an empty configuration, too few
        // factors, a factor that is no number, zero steps, a fractional step count and a win of
        // zero.
        bool ok;
    } cases[] = {
        {rt::Value(), 100, false},
        {config(list({"1", "2"}), 1), 100, true},
        {config(list({"1", "2"}), 2), 100, false},
        {config(list({"1", "x"}), 1), 100, false},
        {config(list({"1", "2"}), 0), 100, false},
        {config(list({"1", "2"}), rt::Value(1.5)), 100, false},
        {config(list({"1", "2"}), 1), 0, false},
    };
    for (const auto& c : cases) {
        std::string error;
        auto m = GambleGameModel::create(c.config, c.win, random, &error);
        EXPECT_EQ(m != nullptr, c.ok) << c.config.toString() << " " << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
        }
    }
    // The fixed seed makes the 200 draws the same on every run, so the wide bounds around an even
    // split of 100 cannot fail by chance.
    random.seed(3);
    auto m = GambleGameModel::create(config(list({"1", "2", "4"}), 2), 10, random);
    int black = 0;
    for (int i = 0; i < 200; ++i) {
        m->setRandomState();
        black += m->curState == "black";
        EXPECT_TRUE(m->curState == "black" || m->curState == "red");
    }
    EXPECT_GT(black, 60);
    EXPECT_LT(black, 140);
    // On the last step there is no further factor to look up, so the next win stays equal to the
    // current one, here 10 x 4 = 40.
    m->curStep = 2;
    EXPECT_FALSE(m->canGoOn());
    EXPECT_DOUBLE_EQ(m->nextWin(), m->curWin());
}

// The gamble table as the player sees it after one right guess and the
// second card turned, before it moves into the history.
TEST_F(Gamble, TheGambleGameLooksAsDrawn) {
    openWith(100);
    guess(right());
    // The first card has to finish its 2 s, or the second guess would be ignored.
    run.advance(2100);
    guess(right());
    run.advance(700);
    EXPECT_TRUE(matchesReference(engine.drawStage(), "gamble_game"));
}

}  // namespace
