// The slot screen around the reels: the game view's layers and layout, the
// controls panel, the status bar, the tournament panel, the frames report,
// the container's teardown and the whole screen as the player sees it.
#include "content/BigWinBundle.h"
#include "engine/display/sb/SBButton.h"
#include "engine/display/scene/SceneElement.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/managers/PopupManager.h"
#include "engine/mobile/Statistic.h"
#include "framework/ApplicationDimensions.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "model/game/slots/tournaments/TournamentManager.h"
#include "model/game/slots/tournaments/TournamentModel.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/vector/Stage.h"
#include "slots/animation/skeletal/SkeletalSprite.h"
#include "slots/animation/skeletal/utils/SkeletalParser.h"
#include "slots/game/MachineFixture.h"
#include "slots/game/panels/control/controller/ControlsPanelController.h"
#include "slots/game/panels/status/controller/StatusBarController.h"
#include "support/NetWait.h"
#include "support/ReferenceImage.h"
#include "support/Tap.h"
#include "support/TempDir.h"
#include "view/gui/game/slots/GameContainer.h"
#include "view/gui/lobby/PlaceholderDialog.h"
#include "view/popups/common/TournamentWinDialog.h"
#include "wiring/MachineWiring.h"

using namespace machine_test;

namespace {

// The text readers go through the views' own fields, so the tests compare what stands on screen
// and not the numbers of the model behind it.
struct GameScreen : Fixture {
    void openPlain() { open(machine({{rowsOf(3, {5}), 2}}, kThreeRows)); }
    // Finishes the spin under way: the award and the next wait.
    void finishSpin() {
        // A failed assertion leaves only this helper; the calling test goes on with the spin still
        // unfinished.
        ASSERT_TRUE(advanceUntil([&] { return waiting(); }));
    }
    // A missing field reads as a word no test expects, so the comparison fails with a clear text
    // instead of stopping on a null pointer.
    std::string text(const rt::TextFieldPtr& t) const { return t ? t->text() : "<none>"; }
    std::string creditsText() const { return text(game->statusBar()->credits()->field()); }
    std::string winText() const { return text(game->controlsPanel()->winCount()->field()); }
};

// Names come in child order, and a later child is drawn over an earlier one, so comparing the
// lists also checks what covers what.
std::vector<std::string> childNames(const rt::Sprite& s) {
    std::vector<std::string> names;
    for (int i = 0; i < s.numChildren(); ++i) names.push_back(s.getChildAt(i)->name());
    return names;
}

}  // namespace

TEST_F(GameScreen, TheLayersAndViewsStandInTheirOrder) {
    openPlain();
    // The back-animation layer went into the field (below); the others stay in their order.
    EXPECT_EQ(childNames(*screen),
              (std::vector<std::string>{"fieldLayer", "guiLayer", "tournamentLayer", "animationLayer", "swapLayer"}));
    EXPECT_EQ(childNames(*screen->guiLayer()), (std::vector<std::string>{"statusBar", "controlsPanel"}));
    EXPECT_EQ(screen->fieldLayer()->getChildAt(0), game->fieldView());
    EXPECT_EQ(screen->tournamentLayer()->getChildAt(0), game->tournament());
    // Says that the layout was found and read. Without its file the same view falls back to a
    // field built in code, and the checks of its children below would then be about something
    // else.
    EXPECT_TRUE(game->fieldView()->fromLayoutFile());
    // The back-animation layer sits in the field, right above the hall's picture.
    EXPECT_EQ(game->fieldView()->root()->getChildAt(1), screen->backAnimationLayer());
    EXPECT_EQ(game->fieldView()->root()->getChildAt(0)->name(), "mainBackground");
}

TEST_F(GameScreen, BarsFieldAndTournamentFollowTheDesignWidth) {
    // The design width of 1138 is the upper limit: a stage of 1280 leaves 142 over, half of it,
    // 71, on each side. A narrower stage is filled from x 0.
    struct Case {
        const char* name;
        int stageWidth;
        double width, x;
    } cases[] = {
        {"16:9", 1138, 1138, 0},
        {"wider than 16:9: capped and centred", 1280, 1138, 71},
        {"4:3: the stage's width", 854, 854, 0},
    };
    openPlain();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same open screen is laid out anew for each width. Changing the stage alone is not
        // enough here: the resize event is what tells the views.
        stageOf(c.stageWidth, 640);
        Framework::dispatchEventWith("resize");
        auto bar = game->statusBar();
        auto panel = game->controlsPanel();
        EXPECT_NEAR(bar->width(), c.width, 1e-6);
        EXPECT_NEAR(bar->x(), c.x, 1e-6);
        EXPECT_EQ(bar->y(), 0);
        EXPECT_NEAR(panel->width(), c.width, 1e-6);
        EXPECT_NEAR(panel->x(), c.x, 1e-6);
        EXPECT_NEAR(panel->y() + panel->height(), 640, 1e-6);
        // The field shrinks with the width, so 854 gives a scale of about 0.75.
        double s = c.width / 1138;
        EXPECT_NEAR(screen->fieldLayer()->scaleX(), s, 1e-9);
        EXPECT_NEAR(screen->animationLayer()->scaleX(), s, 1e-9);
        // The field is 747 high at full size and is centred in the 640 of the stage, then moved
        // down by half the status bar and 17 more. At scale 1 the centring alone gives (640 - 747)
        // / 2 = -53.5, so its top edge lies above the centre line's share by that much.
        EXPECT_NEAR(screen->fieldLayer()->y(), (640 - 747 * s) / 2 + bar->height() * bar->scaleY() / 2 + 17, 1e-6);
        for (const auto& l :
             {screen->fieldLayer(), screen->animationLayer(), screen->swapLayer(), screen->tournamentLayer()})
            EXPECT_NEAR(l->x(), c.x, 1e-6);
        // The tournament panel fills the room left of the glass, between the bars.
        auto t = game->tournament();
        auto glass = game->fieldView()->getDialogElement("root|glass");
        // Bounds are taken in stage coordinates, because the glass and the panel sit in different
        // layers and their local numbers cannot be compared.
        rt::Rect g = glass->getBounds(nullptr), r = t->getBounds(nullptr);
        EXPECT_NEAR(r.x + r.width, g.x - 10, 1e-6);
        EXPECT_GE(r.y, bar->height() * bar->scaleY() - 1e-6);
        EXPECT_LE(r.y + r.height, panel->y() + 1e-6);
    }
}

TEST_F(GameScreen, ThePanelsClicksDriveTheMachine) {
    openPlain();
    int paytableHidden = 0;
    // Replaces the paytable hook with a counter. Both ways of starting, a click and a hold, must
    // close the paytable, so it ends at 2.
    SpinServices::get().hidePaytable = [&] { ++paytableHidden; };
    std::vector<std::string> heard;
    for (const char* e : {ControlsPanelView::SPIN_CLICK_EVENT, ControlsPanelView::AUTO_CLICK_EVENT})
        Framework::addEventListener(e, [&heard, e](const FwEvent&) { heard.push_back(e); });
    // Released before the hold: one spin click and the spin starts.
    rt::Point b = spinButtonPoint();
    engine.touches().begin(1, b.x, b.y);
    // One millisecond short of the hold time, so the release still counts as a click.
    run.advance(999);
    engine.touches().end(1, b.x, b.y);
    EXPECT_EQ(heard, std::vector<std::string>{ControlsPanelView::SPIN_CLICK_EVENT});
    EXPECT_EQ(paytableHidden, 1);
    EXPECT_EQ(game->promoSpinCounter(), 1);
    EXPECT_FALSE(model->isAutoGame());
    EXPECT_TRUE(showsStop());
    // Bet changes while the reels turn change nothing; once waiting they do.
    int bet = model->betPos();
    // Sent as an event, past the button, so it is the controller's own refusal during a spin that
    // is tested and not a disabled control.
    Framework::dispatchEventWith(ControlsPanelView::CHANGE_BET_CLICK, rt::Value::object({{"betPos", bet + 1}}));
    EXPECT_EQ(model->betPos(), bet);
    finishSpin();
    EXPECT_FALSE(showsStop());
    // Triggers the button without a touch; what counts here is the bet, not where the button
    // stands.
    game->controlsPanel()->element("incBetBtn")->dispatchEventWith(rt::Event::TRIGGERED);
    EXPECT_EQ(model->betPos(), bet + 1);
    EXPECT_EQ(text(game->controlsPanel()->betText()), TextFieldAnim::grouped(model->currentBet()));
    // Past the last bet nothing changes.
    game->controlsPanel()->element("incBetBtn")->dispatchEventWith(rt::Event::TRIGGERED);
    game->controlsPanel()->element("incBetBtn")->dispatchEventWith(rt::Event::TRIGGERED);
    // The last valid index is one less than the number of bets. The presses above go past it, and
    // the position must stay there rather than wrap to the first bet.
    EXPECT_EQ(model->betPos(), static_cast<int>(model->bets().size()) - 1);
    // Held for the full second: the auto click, auto play with its count, the stop button shown.
    heard.clear();
    b = spinButtonPoint();
    engine.touches().begin(1, b.x, b.y);
    // Exactly the hold time: the auto click comes while the finger is still down, and the release
    // after it must not add a spin click.
    run.advance(1000);
    engine.touches().end(1, b.x, b.y);
    EXPECT_EQ(heard, std::vector<std::string>{ControlsPanelView::AUTO_CLICK_EVENT});
    EXPECT_EQ(paytableHidden, 2);
    EXPECT_TRUE(model->isAutoGame());
    EXPECT_TRUE(game->controlsPanel()->autostopBtn()->visible());
    game->controlsPanel()->autostopBtn()->dispatchEventWith(rt::Event::TRIGGERED);
    EXPECT_FALSE(model->isAutoGame());
    // The counter is emptied and not left at its last number when auto play ends.
    EXPECT_EQ(text(game->controlsPanel()->autoCounter()), "");
    EXPECT_FALSE(game->controlsPanel()->autostopBtn()->visible());
}

TEST_F(GameScreen, BothBuyButtonsNameTheirEntryPoint) {
    // The instance is made before the taps, whose entry points it is asked for afterwards.
    Statistic::getInstance();
    openPlain();
    ASSERT_TRUE(testsupport::tapOn(engine, game->controlsPanel()->element("creditsBtnIdle")));
    EXPECT_EQ(Statistic::depositRequestElementCode(), "in_slot_buy_credits_button");
    ASSERT_TRUE(testsupport::tapOn(engine, game->statusBar()->getDialogElement("buy")));
    // Both buttons write to the same code, so each tap must replace what the one before it left.
    EXPECT_EQ(Statistic::depositRequestElementCode(), "in_slot_buy_button");
}

TEST_F(GameScreen, TheCreditsDropByTheStakeAsTheSpinStarts) {
    openPlain();
    EXPECT_EQ(creditsText(), "1.000.000");
    // Read before the tap, so the expected drop is the stake this spin is started with.
    double stake = model->currentBet();
    tapSpinButton();
    run.advance(750);  // the 0.7 s count, well before the spin's award
    // No spin has been reported yet, so the lower number on screen comes from the stake alone and
    // not from a server balance.
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(creditsText(), TextFieldAnim::grouped(1e6 - stake));
    finishSpin();
}

TEST_F(GameScreen, AfterABigWinTheWinAndCreditsWaitForTheBigWinNumber) {
    struct Case {
        const char* name;
        double pay;
        bool big;
    } cases[] = {{"small", 2, false}, {"big", 20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The game goes before its screen, and both before the next machine opens. In the first
        // pass there is no screen yet, hence the check.
        game.reset();
        if (screen) screen->dispose();
        open(machine({{rowsOf(3, {5}), c.pay}}, middleLine(3)));
        nextShows({5, 5, 5});
        // Worked out after the machine is open, since the pay is a multiple of the model's current
        // bet.
        double win = c.pay * model->currentBet();
        // The answer's balance leaves out the stake on purpose of the check: it is 1e6 + win,
        // while local counting would also have taken the bet off. The credits at the end must
        // follow this number.
        answer = rt::Value::object({{"spinResult", rt::Value::array({1, 2, 3})}, {"credits", 1e6 + win}, {"level", 9}});
        tapSpinButton();
        ASSERT_TRUE(advanceUntil([&] { return model->lastWin() > 0; }));
        run.advance(500);
        if (c.big) {
            EXPECT_EQ(winText(), "0");  // the spin's 0 waits for the big-win number
            // Together with the 500 ms above, a big win's number is looked at after 2100 ms and a
            // small one after 1200. Reading the big one earlier would catch the count still
            // waiting or running.
            run.advance(400 + 1200);
        } else {
            run.advance(700);
        }
        EXPECT_EQ(winText(), TextFieldAnim::grouped(win));
        finishSpin();
        run.advance(1000);
        EXPECT_EQ(creditsText(), TextFieldAnim::grouped(1e6 + win));  // the server's balance
    }
}

TEST_F(GameScreen, TheTournamentPanelListsThePlayerBelowTheTwoLastPlaces) {
    openPlain();
    auto t = game->tournament();
    EXPECT_TRUE(t->element("normal")->visible());
    EXPECT_FALSE(t->element("win")->visible());
    EXPECT_FALSE(t->element("connect")->visible());
    // The player starts as number 100 of 100, so the two rows above him are places 98 and 99.
    EXPECT_EQ(t->textOf("normal|info1|top"), "#98");
    EXPECT_EQ(t->textOf("normal|info2|top"), "#99");
    // The third row is the player's own. With no prize place it shows what is missing to a rank
    // instead of a place number.
    EXPECT_TRUE(t->element("normal|info3|winToRank")->visible());
    EXPECT_FALSE(t->element("normal|info3|userTop")->visible());
    EXPECT_FALSE(t->element("normal|info3|vip")->visible());
    int cat = TournamentManager::getInstance().getTournament()->category();
    // The panel has one prize element per category, told apart by the number at the end of its
    // name.
    EXPECT_TRUE(t->element("normal|prize" + std::to_string(cat))->visible());
    // The expected text is formed from the time the round has left at this moment, so the check
    // holds however many seconds opening the screen took.
    EXPECT_EQ(t->textOf("normal|timer"),
              TournamentView::timeText(TournamentManager::getInstance().getTournament()->timeLeft()));
}

TEST(TournamentTime, MinutesAndSecondsOfTheTimeLeft) {
    // Both parts are padded to two digits: 61 is one minute and one second, "01:01". Zero and
    // negative times give an empty text and not "00:00".
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{300, "05:00"}, {59, "00:59"}, {61, "01:01"}, {0, ""}, {-3, ""}};
    for (const auto& c : cases) EXPECT_EQ(TournamentView::timeText(c.seconds), c.text) << c.seconds;
}

TEST(FpsReport, ThePayloadOfTheSamples) {
    // Without samples the minimum stays at 1000 and the maximum at 0, and the average is 0 instead
    // of a division by zero. In the second case the average still includes the slow second, (10 +
    // 60 + 50) / 3 = 40, while the minimum passes over the 10 and is 50.
    struct Case {
        const char* name;
        std::vector<int> samples;
        int min, max;
        double avg;
    } cases[] = {
        {"none: no NaN", {}, 1000, 0, 0},
        {"a slow second counts for the maximum and average, not the minimum", {10, 60, 50}, 50, 60, 40},
        {"steady", {60, 60}, 60, 60, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Value v = GameView::fpsReport(c.samples, "4711");
        EXPECT_EQ(v["minValue"].toInt(), c.min);
        EXPECT_EQ(v["maxValue"].toInt(), c.max);
        EXPECT_DOUBLE_EQ(v["avgValue"].toNumber(), c.avg);
        EXPECT_EQ(v["type"].toString(), "game");
        EXPECT_EQ(v["eid"].toString(), "4711");
    }
}

TEST_F(GameScreen, LeavingAfterTwentySecondsReportsTheFramesOnce) {
    // Set before the machine opens, because counting is expected to run as soon as the screen
    // stands.
    GameView::lobbyFpsCounterStarted = true;
    openPlain();
    ASSERT_TRUE(screen->fpsCounting());
    // One sample is taken each second; the extra millisecond puts the twentieth safely inside the
    // advance.
    run.advance(20000 + 1);
    EXPECT_EQ(screen->fpsSamples().size(), 20u);
    game->stopAndDestroy(nullptr);
    // The flag is static and outlives the machine, which is why the next one opened below does not
    // count again.
    EXPECT_TRUE(GameView::fpsSent);
    EXPECT_FALSE(screen->fpsCounting());
    // Another machine in this run counts nothing.
    open(machine({{rowsOf(3, {5}), 2}}, kThreeRows));
    EXPECT_FALSE(screen->fpsCounting());
}

TEST_F(GameScreen, TheContainerTearsDownOnceAndSaysSo) {
    engine.stage().addChild(SceneGpu::createRoot());
    // The container builds view and controller itself, so the test prepares only the hall, the
    // model and the stage root and does not go through open().
    hall = machine({{rowsOf(3, {5}), 2}}, kThreeRows);
    model = modelOn(hall, 7);
    int destroyed = 0, before = 0;
    Framework::addEventListener(ApplicationEventType::GAME_DESTROYED, [&](const FwEvent&) { ++destroyed; });
    Framework::addEventListener(ApplicationEventType::BEFORE_GAME_DESTROYED, [&](const FwEvent&) { ++before; });
    auto container = GameContainer::getInstance();
    container->setup(assets, *model);
    auto view = container->gameView();
    // Setting up again must keep the view in place. A replaced view would leave the first one
    // without anyone to tear it down.
    container->setup(assets, *model);  // a second set-up is ignored
    EXPECT_EQ(container->gameView(), view);
    ASSERT_TRUE(container->gameController());
    // A sprite of this machine is made and let go before the teardown, which must leave none of
    // them in the pool.
    auto sprite = SkeletalSprite::create("slot_1");
    sprite.reset();
    container->gameController()->tryStartSpin();
    frames(5);
    // Asked for in the middle of a spin, and twice. The teardown is put off until the award is
    // through, and the second request must not lead to a second event.
    container->stopAndDestroy();
    container->stopAndDestroy();
    EXPECT_EQ(destroyed, 0);  // the spin's award first
    ASSERT_TRUE(advanceUntil([&] { return destroyed > 0; }));
    // Two more frames give a doubled event the chance to show before the counts are compared.
    frames(2);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(before, 1);
    EXPECT_FALSE(container->isSetup());
    EXPECT_TRUE(view->disposed());
    EXPECT_EQ(SkeletalSprite::pooled("slot_1"), 0u);
    // The panels hear nothing any more.
    Framework::dispatchEventWith(ApplicationEventType::USER_MONEY_UPDATE);
    // There is nothing to compare afterwards: a panel still listening would act on views that are
    // already disposed.
    Framework::dispatchEventWith(ControlsPanelView::SPIN_CLICK_EVENT);
    // And the container can take the next machine.
    container->setup(assets, *model);
    EXPECT_TRUE(container->isSetup());
    container->stopAndDestroy();
    // With no spin under way the teardown needs no award to wait for, so two frames are enough.
    frames(2);
    EXPECT_EQ(destroyed, 2);
}

// The whole machine screen at 1138 x 640: the status bar, the tournament
// panel, the five reels of demo symbols with a winning top line, the
// controls panel.
TEST_F(GameScreen, TheWholeMachineScreenLooksAsDrawn) {
    loadDemoAtlas("Slot1/Symbols");
    // All five reels share this strip, so each symbol it names can appear on each reel.
    const std::vector<int> strip = {1, 2, 3, 4, 5, 6, 7, 102, 103, 997, 998, 999};
    auto h = machine({{rowsOf(5, {5}), 4}}, kFiveReelLines);
    h->setReels(std::vector<std::vector<int>>(5, strip));
    // One chance per strip entry, all equal. The inner list is sized from the strip so that both
    // stay the same length when the strip changes.
    h->setReelsChances(std::vector<std::vector<double>>(5, std::vector<double>(strip.size(), 1.0)));
    removeSymbolArt();  // the placeholders would stand in front of the demo symbols
    open(h);
    // A fixed result makes the picture repeatable; a random stop could not be compared with a
    // stored image.
    model->setNextResult({5, 5, 5, 5, 5});  // bells across the top row
    tapSpinButton();
    ASSERT_TRUE(advanceUntil([&] { return !game->fieldController()->winLines().empty(); }));
    // Time is counted from the moment the win lines appear and not from the tap, so the picture is
    // taken at the same phase of the show.
    run.advance(1000);  // the winning symbols at full light
    EXPECT_TRUE(matchesReference(engine.drawStage(), "machine_screen"));
    finishSpin();
}

// The tournament prize popup of the demo content over the machine screen,
// the screen behind it darkened.
TEST_F(GameScreen, TheTournamentWinDialogOverTheMachine) {
    loadDemoAtlas("Slot1/Symbols");
    const std::vector<int> strip = {1, 2, 3, 4, 5, 6, 7, 102, 103, 997, 998, 999};
    // The same machine as in the picture test above, so that what lies behind the popup is a known
    // screen.
    auto h = machine({{rowsOf(5, {5}), 4}}, kFiveReelLines);
    h->setReels(std::vector<std::vector<int>>(5, strip));
    h->setReelsChances(std::vector<std::vector<double>>(5, std::vector<double>(strip.size(), 1.0)));
    removeSymbolArt();
    open(h);
    // The vector list above the GPU tree at the wide design size, and the slot screen's own
    // element on it, which the popup's cast stands for.
    auto list = std::make_shared<rt::vector::Stage>(kWidth, kHeight);
    Scene::setStage(list);
    // The engine is handed a plain pointer, so the list must stay alive for as long as the engine
    // draws from it.
    engine.setVectorLayer(list.get());
    Settings::setSetting("APP_WIDTH", kWidth);
    // The width is kept in two places, the named setting and this static, and both are set to the
    // same design width.
    Settings::LOBBY_WIDTH = kWidth;
    SceneElement::create("gameContainer", "PRIMARY", 10);
    Scene::showChild("gameContainer");
    Settings::setSetting("LANGUAGE", "en");
    Settings::GAME_TOKENS = BuiltinGameData::gameTokens();
    Settings::GAME_DESCRIBES_FOR_LOCALIZATION = BuiltinGameData::describes();
    // Language, tokens and descriptions are set before this call, so that the popup's texts come
    // out in English.
    Locale::init();
    Framework::dimensions().capture(appStage.get()).rulesAny();
    auto library = rt::library::ArtworkLibrary::loadFile(testsupport::contentDir() + "/artwork/Popup.art", "Popup");
    ASSERT_TRUE(library->ok());
    auto look = library->getDefinition(TournamentWinDialog::SYMBOL);
    ASSERT_TRUE(look);
    // The factory holds the definition by value and makes a new object per call, so it keeps
    // working after the local variable is gone.
    Framework::libraryClasses().push(LibraryClass::define(
        TournamentWinDialog::SYMBOL, [look]() -> std::shared_ptr<void> { return look->create().object; }));
    PopupManager::init();
    // The manager is initialised before the dialog is added to it, and the wiring comes last, so
    // that the hook used below leads to a registered popup.
    PopupManager::addPopup<TournamentWinDialog>();
    MachineWiring::tournamentWinDialog();
    // A round of category 1 won in second place.
    Settings::OFFLINE_BEHAVIOR = true;
    // The shell is offline, so the end of this round sends no report and no win event follows. The
    // dialog opens only through the direct call below.
    auto t = std::make_shared<TournamentModel>(1, std::vector<double>{50, 100, 500}, 0.95);
    rt::Value rows = rt::Value::array();
    for (int i = 1; i <= 5; ++i) {
        // Only bot 1 scores, and the player's 10 points put him ahead of the four others: second
        // place.
        const double step = i < 2 ? 1000000 : 0;
        rows.push(
            rt::Value::object({{"id", i}, {"stepfrequency", 5}, {"pointsperstep", step}, {"pontperlaststep", step}}));
    }
    t->fillBots(rows);
    t->updatePoints(10);
    for (int s = 0; s < TournamentModel::DURATION; ++s) t->makeStep();
    // Set after the steps, which change the pool themselves. Second place takes a fifth: 2500000 x
    // 0.2 = 500000, shown as "500.000".
    t->setPrizePool(2500000);
    t->makeStep();
    TournamentServices::get().showWinDialog(t);
    // Gives the popup time to open; a picture taken earlier could catch it halfway.
    frames(60);
    auto dialog = TournamentWinDialog::getInstance();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->text("credits"), "500.000");
    EXPECT_TRUE(matchesReference(engine.drawToPixels(), "tournament_win_dialog"));
}

TEST_F(GameScreen, AnimationSlotsCrossFadeToTheLastRequestAndStopCancelsAFade) {
    openPlain();
    screen->playIntrigueAnimation("slot_1");  // an empty slot takes it at once
    // One request fills three slots, each with its own animation, so all three names are checked.
    EXPECT_EQ(screen->slotAnimationName(GameView::Reels), "reel_glow_intrigue");
    EXPECT_EQ(screen->slotAnimationName(GameView::Background), "bg_intrigue");
    EXPECT_EQ(screen->slotAnimationName(GameView::Hud), "hud_hotspot_intrigue");
    // Two requests less than the fade apart: the last one stays.
    screen->playWinAnimation("slot_1", false);
    // Shorter than a fade, so the next request arrives while the win animation is still on its way
    // in. It must take over and not be dropped or queued behind the first.
    run.advance(50);
    screen->playRewindAnimation("slot_1");
    run.advance(300);
    EXPECT_EQ(screen->slotAnimationName(GameView::Reels), "reel_glow_rewind");
    EXPECT_EQ(screen->slotAnimationName(GameView::Hud), "hud_hotspot_rewind");
    // A stop during a fade: nothing shows afterwards.
    screen->playStartRespinAnimation("slot_1");
    run.advance(50);
    screen->stopAnimation();
    // Longer than a fade: had the stop left it running, the respin animation would stand in its
    // slots by now.
    run.advance(300);
    for (auto s : {GameView::Background, GameView::Hud, GameView::Reels}) {
        EXPECT_EQ(screen->slotAnimationName(s), "");
        // Both the name and the object must be gone, since a slot could lose one and keep the
        // other.
        EXPECT_FALSE(screen->slotAnimation(s));
    }
}

TEST_F(GameScreen, TheTournamentWaitsABoundedTimeForTheGlassAndNotAfterItsViewGoes) {
    openPlain();
    struct Case {
        const char* name;
        bool disposeEarly;
    } cases[] = {{"given up with a line", false}, {"disposed: no more looks", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied for each case; otherwise the line written in the first one would be
        // found again in the second.
        Debug::reset();
        Debug::setEcho(false);
        auto view = rt::make<GameView>(*assets, *model);
        engine.stage().addChild(view);
        view->addStatusBar(rt::make<StatusBarView>(*model));
        view->addTournament(rt::make<TournamentView>(*model));  // no field, so no glass
        // Sixty frames lie within the wait and a hundred more go past its end. Disposing in
        // between therefore hits a view that is still looking for the glass.
        frames(60);
        if (c.disposeEarly) view->dispose();
        frames(100);
        bool warned = Debug::getAllLog().find("no \"root|glass\"") != std::string::npos;
        EXPECT_EQ(warned, !c.disposeEarly);
        // The early case has disposed of its view already, so only the other one is left to do
        // here.
        if (!c.disposeEarly) view->dispose();
    }
}

// The box reads "0" before the first spin and after a spin without a win,
// never a blank, also when a win's count stood there before.
TEST_F(GameScreen, TheWinBoxShowsZeroWhenASpinWinsNothing) {
    open(machine({{rowsOf(3, {5}), 2}}, middleLine(3)));
    EXPECT_EQ(winText(), "0");
    // The order matters: the win comes first so that the losing spin finds a number in the box
    // that it must replace, and the second loss shows that the zero stays.
    struct Spin {
        const char* name;
        std::vector<int> shows;
        bool wins;
    } spins[] = {{"a win", {5, 5, 5}, true}, {"no win", {1, 2, 3}, false}, {"no win again", {2, 3, 1}, false}};
    for (const auto& s : spins) {
        SCOPED_TRACE(s.name);
        nextShows(s.shows);
        tapSpinButton();
        finishSpin();
        run.advance(1500);  // past any count
        // Checks the model as well, so that a "0" in the box is known to come from a lost spin and
        // not from a count that failed to start.
        EXPECT_EQ(model->lastWin() > 0, s.wins);
        EXPECT_EQ(winText(), s.wins ? TextFieldAnim::grouped(model->lastWin()) : "0");
    }
}

TEST_F(GameScreen, ADelayedWinCountEndsWithItsPanel) {
    // A pay of 20 stakes is a big win, whose number in the panel waits. That wait is the time in
    // which the panel is destroyed.
    open(machine({{rowsOf(3, {5}), 20}}, middleLine(3)));
    nextShows({5, 5, 5});
    tapSpinButton();
    ASSERT_TRUE(advanceUntil([&] { return model->lastWin() > 0; }));
    auto panel = game->controlsPanel();
    // Holds the field on its own, because the panel gives up its counter when destroyed and the
    // text must still be readable afterwards.
    auto field = panel->winCount()->field();
    panel->destroy();
    panel->destroy();  // twice is harmless
    // Past the 2100 ms after which a big win's number stands in the box, so a count left running
    // would have changed the text.
    run.advance(2500);
    EXPECT_FALSE(panel->winCount());
    EXPECT_EQ(field->text(), "0");  // set to 0 at the spin, never counted
    finishSpin();
}

TEST_F(GameScreen, TheStatusBarShowsLevelUpsAndAFullBarPastTheEnd) {
    openPlain();
    auto bar = game->statusBar();
    // Progress is a share from 0 to 1, and a value above that is cut to 1. The mask then stands at
    // x 0, the full bar.
    bar->setUpdateProgress(1.7);
    EXPECT_EQ(bar->updateProgress(), 1);
    EXPECT_NEAR(bar->progressMask()->x(), 0, 1e-9);
    bar->setUpdateProgress(0.25);
    // The mask moves left as the share gets smaller, so a quarter-full bar has a negative x.
    EXPECT_LT(bar->progressMask()->x(), 0);
    // The level shown already equals the player's: no plate.
    Framework::dispatchEventWith(ApplicationEventType::LEVEL_UP);
    run.advance(600);
    // The event alone does not show the plate; the bar compares the player's level with the one it
    // shows.
    EXPECT_EQ(bar->levelUpPanel()->alpha(), 0);
    // Two levels at once: the plate with both rewards.
    int from = model->level();
    // The user's level is raised before the event, since that is where the bar finds how far it
    // has to go.
    Framework::user().set("level", from + 2);
    Framework::dispatchEventWith(ApplicationEventType::LEVEL_UP);
    run.advance(600);
    EXPECT_NEAR(bar->levelUpPanel()->alpha(), 1, 1e-6);
    EXPECT_NEAR(bar->levelUpPanel()->y(), 60, 1e-6);
    auto coins = std::dynamic_pointer_cast<rt::TextField>(bar->getDialogElement("levelup|coins"));
    ASSERT_TRUE(coins);
    // The reward covers both levels gained from the old one on. A plate for only the last level
    // would show a smaller number.
    EXPECT_EQ(coins->text(), "+" + std::to_string(LevelsModel::getInstance().getLevelsReward(from, 2)));
    EXPECT_EQ(bar->levelShown(), from + 2);
    EXPECT_EQ(text(bar->levelText()), Locale::TEx("current_level", from + 2));
    // The plate leaves by itself; nothing has to be tapped.
    run.advance(2000);
    EXPECT_NEAR(bar->levelUpPanel()->alpha(), 0, 1e-6);
}

// The demo machine's own bundle: the win glow over the reels, gone after its third pass.
TEST_F(GameScreen, AWinAnimationOfTheMachinesBundleGlowsOverTheReelsForThreePasses) {
    auto zip = rt::Storage::readFile(testsupport::contentDir() + "/sources/Slot1/slot_1.zip");
    ASSERT_TRUE(zip);
    // Parsing goes on after the call returns, so the wait below lets the conversions finish before
    // the machine asks for its animations.
    SkeletalParser::parse("slot_1", *zip, true);
    ASSERT_TRUE(pumpUntil(run, [] { return SkeletalParser::pendingConversions() == 0; }));
    openPlain();
    screen->playWinAnimation("slot_1", false);
    auto glow = screen->slotAnimation(GameView::Reels);
    ASSERT_TRUE(glow && glow->sprite() && glow->sprite()->skeleton());
    frames(2);
    // The glass is the window over the reels, and its middle is where the glow belongs. Both
    // bounds are in stage coordinates.
    rt::Rect window = game->fieldView()->getDialogElement("root|glass")->getBounds(nullptr);
    rt::Rect r = glow->getMC()->getBounds(nullptr);
    EXPECT_NEAR(r.x + r.width / 2, window.x + window.width / 2, 40);
    EXPECT_NEAR(r.y + r.height / 2, window.y + window.height / 2, 40);
    run.advance(5000);  // two and a half passes of 2 s
    EXPECT_TRUE(screen->slotAnimation(GameView::Reels));
    // Brings the time to 6200 ms, past the 6000 at which the third pass of 2 seconds ends. The
    // check before it, at 5000, shows that the glow was not gone too early.
    run.advance(1200);
    EXPECT_FALSE(screen->slotAnimation(GameView::Reels));
    EXPECT_FALSE(screen->slotAnimation(GameView::Background));
}

TEST_F(GameScreen, WithoutItsLayoutFilesTheMachineStillPlaysOnTheFieldBuiltInCode) {
    TempDir empty;
    // Pointed at an empty folder before the machine opens, because the layouts are looked up while
    // its views are built.
    rt::Storage::setInstallDir(empty.path());
    openPlain();
    EXPECT_FALSE(game->fieldView()->fromLayoutFile());
    EXPECT_NE(Debug::getAllLog().find("LayoutFiles - layout \"slot3\" not found"), std::string::npos);
    EXPECT_NE(Debug::getAllLog().find("LayoutFiles - layout \"controls_panel\" not found"), std::string::npos);
    EXPECT_FALSE(game->controlsPanel()->spinBtn());  // an empty panel
    nextShows({5, 5, 5});
    // The empty panel has no spin button to tap, so the spin is started on the game directly.
    game->tryStartSpin();
    finishSpin();
    EXPECT_EQ(shownGrid(), model->spinResultSymbolsIds());
    // Exactly one report: the spin ran through to its award in the same way as with the layouts.
    EXPECT_EQ(reports, 1);
}

// Every control of the machine screen, tapped where it stands on a 1138 x 640
// screen in the state where a player meets it, and what it must do. A dialog
// not built yet answers with its placeholder (its toast and log line).
TEST_F(GameScreen, EveryControlOfTheMachineAnswersATapAtItsPlace) {
    Statistic::getInstance();
    loadDemoAtlas("Gamble/Gamble");
    // A machine with a gamble game.
    auto hall = std::make_shared<HallModel>(hallRow(
        1, rt::Value::object(
               {{"BETS", "50,100,500"}, {"LINES", kThreeRows}, {"GAMBLE_REWARDS", "1,2,4,8"}, {"GAMBLE_STEPS", "3"}})));
    // Strip and chances are sized from the same test strip, one chance for each stop.
    hall->setReels(std::vector<std::vector<int>>(3, testStrip()));
    hall->setReelsChances(std::vector<std::vector<double>>(3, std::vector<double>(testStrip().size(), 1.0)));
    hall->setGroupsPaytable(groupsTable({{rowsOf(3, {5}), 2}}));
    open(hall);
    const char* dialogs[] = {StatusBarView::SHOP_DIALOG, StatusBarView::MENU_DIALOG,
                             StatusBarController::MONEYBOX_DIALOG};
    for (const char* name : dialogs) {
        // Copies the name into a string that the factory keeps, so that it does not depend on the
        // loop variable.
        std::string n = name;
        PopupManager::addPopup(n, [n] { return PlaceholderDialog::getInstance(n); });
    }
    // Counts how often a dialog has been asked for, which works for placeholders that draw no
    // window of their own.
    auto requests = [](const char* name) {
        return std::dynamic_pointer_cast<PlaceholderDialog>(PlaceholderDialog::getInstance(name))->showRequests();
    };
    std::vector<std::string> heard;
    for (const char* e : {ControlsPanelView::SPIN_CLICK_EVENT, ControlsPanelView::AUTO_CLICK_EVENT,
                          ControlsPanelView::STOP_CLICK_EVENT, ControlsPanelView::GAMBLE_CLICK_EVENT,
                          ControlsPanelView::MAX_BET_CLICK_EVENT, ControlsPanelView::CHANGE_BET_CLICK})
        Framework::addEventListener(e, [&heard, e](const FwEvent&) { heard.push_back(e); });
    auto bar = [&](const char* name) { return game->statusBar()->getDialogElement(name); };
    auto panel = [&](const char* name) { return game->controlsPanel()->element(name); };
    // Exactly one request more than before the tap: a tap that opens the dialog twice fails as
    // well as one that does nothing.
    auto shownDialog = [&](const char* name, int before) { return requests(name) == before + 1; };
    const int lastBet = static_cast<int>(model->bets().size()) - 1;

    // For each case the preparation runs first, then the control is looked up, tapped and judged.
    // The lookup is a function because some controls come on screen only through the preparation.
    struct Case {
        const char* control;
        std::function<rt::DisplayObjectPtr()> find;
        std::function<void()> before;  // brings the screen where the control shows
        std::function<bool()> effect;
        const char* what;
    };
    // The preparations write the state before the tap here and the effects compare with it, so
    // these must live as long as the table.
    int shop = 0, menu = 0, moneybox = 0, bet = 0;
    // The cases build on each other and cannot be reordered freely. The bet goes up before it goes
    // down, the stop button needs the spin that the case before it has started, and the gamble
    // case first ends that spin and then plays a winning one.
    std::vector<Case> cases = {
        {"buy", [&] { return bar("buy"); }, [&] { shop = requests(dialogs[0]); },
         [&] {
             return shownDialog(dialogs[0], shop) && Statistic::depositRequestElementCode() == "in_slot_buy_button";
         },
         "the shop, entered from the machine's buy button"},
        {"lobbyBtn", [&] { return bar("lobbyBtn"); }, [&] { menu = requests(dialogs[1]); },
         [&] { return shownDialog(dialogs[1], menu); }, "the status-bar menu"},
        {"moneyBoxBtn", [&] { return bar("moneyBoxBtn"); }, [&] { moneybox = requests(dialogs[2]); },
         [&] { return shownDialog(dialogs[2], moneybox); }, "the money box"},
        {"creditsBtnIdle", [&] { return panel("creditsBtnIdle"); }, [&] { shop = requests(dialogs[0]); },
         [&] {
             return shownDialog(dialogs[0], shop) &&
                    Statistic::depositRequestElementCode() == "in_slot_buy_credits_button";
         },
         "the shop, entered from the panel's buy-credits button"},
        {"incBetBtn", [&] { return panel("incBetBtn"); }, [&] { bet = model->betPos(); },
         [&] { return model->betPos() == bet + 1; }, "the next bet"},
        {"decBetBtn", [&] { return panel("decBetBtn"); }, [&] { bet = model->betPos(); },
         [&] { return model->betPos() == bet - 1; }, "the bet before"},
        {"maxbetBtnIdle", [&] { return panel("maxbetBtnIdle"); }, [] {}, [&] { return model->betPos() == lastBet; },
         "the highest bet"},
        {"spinBtn", [&] { return game->controlsPanel()->spinBtn(); }, [&] { bet = reports; },
         [&] { return showsStop() && heard.back() == ControlsPanelView::SPIN_CLICK_EVENT; }, "a spin starts"},
        {"stopBtn", [&] { return game->controlsPanel()->stopBtn(); }, [] {},
         [&] { return !heard.empty() && heard.back() == ControlsPanelView::STOP_CLICK_EVENT; }, "the reels hurried"},
        {"gambleBtn", [&] { return panel("gambleBtn"); },
         [&] {
             // The spin hurried by the stop case is still under way, and a new result can only be
             // played once the machine waits again.
             finishSpin();
             nextShows({5, 5, 5});
             answer = rt::Value::object(
                 {{"spinResult", rt::Value::array({1, 2, 3})}, {"credits", 1e6 + 2 * model->currentBet()}});
             tapSpinButton();
             ASSERT_TRUE(advanceUntil([&] { return model->lastWin() > 0 && waiting(); }));
             frames(2);
         },
         [&] { return game->gambleGameView() != nullptr; }, "the gamble game opens on the win"},
    };
    // Held for a second: auto play; its stop ends it.
    rt::Point p;
    ASSERT_TRUE(testsupport::placeOf(engine, game->controlsPanel()->spinBtn(), p));
    // The window point is turned into both native and stage coordinates, because the input takes
    // the two together. The press is sent in its parts here, since a tap would release before the
    // hold time is over.
    rt::PointerMapping::Place at = engine.pointerMapping().fromWindow(p.x, p.y);
    engine.input().pointer({rt::PointerEvent::Type::Down, at.native.x, at.native.y, 0}, at.stage);
    run.advance(1000);
    engine.input().pointer({rt::PointerEvent::Type::Up, at.native.x, at.native.y, 0}, at.stage);
    EXPECT_TRUE(model->isAutoGame());
    auto autostop = game->controlsPanel()->autostopBtn();
    ASSERT_TRUE(autostop->visible());
    ASSERT_TRUE(testsupport::tapOn(engine, autostop));
    EXPECT_FALSE(model->isAutoGame()) << "auto-play's stop ends auto-play";
    // Auto play is off, but its spin is still turning. The bet cases below need a waiting machine,
    // as bets do not change during a spin.
    finishSpin();
    for (auto& c : cases) {
        SCOPED_TRACE(c.control);
        c.before();
        rt::DisplayObjectPtr button = c.find();
        ASSERT_TRUE(button && button->visible() && button->stage()) << "not on screen";
        rt::Point at;
        ASSERT_TRUE(testsupport::placeOf(engine, button, at));
        // Found before the tap, which may change the screen. It serves the failure message only,
        // naming what really lay under the finger.
        rt::DisplayObject* hit = engine.stage().hitTest(at);
        std::string hitPath;
        // Climbs from the hit object to the root and puts each parent's name in front, so the path
        // reads from the outside in.
        for (rt::DisplayObject* o = hit; o; o = o->parent()) hitPath = o->name() + "/" + hitPath;
        testsupport::tapScreen(engine, at);
        frames(2);
        EXPECT_TRUE(c.effect()) << c.what << " heard " << (heard.empty() ? "" : heard.back()) << " hit " << hitPath;
    }
}

// A big win of 20 stakes at 1138 x 640, its number counting: the plaque in the
// middle of the screen, the number grouped by thousands.
TEST_F(GameScreen, TheBigWinStandsInTheMiddleWithItsNumberGrouped) {
    SkeletalParser::parse(content::BigWinBundle::NAME, content::BigWinBundle::zip(), true);
    ASSERT_TRUE(pumpUntil(run, [] { return SkeletalParser::pendingConversions() == 0; }));
    open(machine({{rowsOf(3, {5}), 20}}, middleLine(3)), 2);
    nextShows({5, 5, 5});
    tapSpinButton();
    ASSERT_TRUE(advanceUntil([&] { return game->bigWinAnim() != nullptr; }));
    // Counted from the moment the plaque appears, so the number on the picture is the same in each
    // run.
    run.advance(1500);  // the number well into its count
    ASSERT_TRUE(game->bigWinTf());
    const std::string shown = game->bigWinTf()->text();
    // A dot separates thousands, so finding one shows both the grouping and that the count has
    // reached at least 1000.
    EXPECT_NE(shown.find('.'), std::string::npos) << shown;
    // The plaque's middle is the screen's.
    ASSERT_TRUE(game->bigWinAnim()->sprite());
    rt::Rect plaque = game->bigWinAnim()->sprite()->getBounds(nullptr);
    // Half of 1138 is 569 and half of 640 is 320. The margins allow for the plaque's bounds
    // changing while it is animated.
    EXPECT_NEAR(plaque.x + plaque.width / 2, 569, 60);
    EXPECT_NEAR(plaque.y + plaque.height / 2, 320, 80);
    EXPECT_TRUE(matchesReference(engine.drawStage(), "machine_big_win"));
    finishSpin();
}
