// The wait, stop and evaluation steps: stakes, the out-of-credits path,
// promotions, auto play and the stop timings.

#include "Framework.h"
#include "engine/user/User.h"
#include "rt/engine/Engine.h"
#include "support/SpinFixture.h"

using namespace slotfx;

namespace {

// Runs spins on a virtual clock against a fake controller and checks when the reels are told to
// stop, when a stake is taken, and how auto play, free play and missing credits steer the wait
// between two spins. A test sets up the player before opening the machine, since opening already
// runs the first wait, then requests a spin and advances the clock. Results are read from the
// controller's log of timed calls and from the recorded reports, statistics rows and promotions.
// Unless a test passes another bet position, the stake is 100.
class SpinCycle : public SpinFixture {
protected:
    // Has one winning row: group 5 on all three reels pays "pay" stakes, so the default is worth
    // 1000 at a stake of 100.
    std::shared_ptr<HallModel> plainMachine(int id = 1, double pay = 10) {
        return lineMachine(id, 3, {{rowsOf(3, {5}), pay}});
    }
    // Runs one whole spin from the button, answered by the server.
    void spin() {
        game->tryStartSpin();
        // Five seconds outlast the 2.2 s that reels of normal speed need, plus the award. The
        // cycle completes only when answerWith is set beforehand; without an answer the spin stays
        // in its report step.
        run.advance(5000);
    }
    // Matches on the prefix because the logged text goes on with the reel and its stop, as in
    // "stopReel 0 3". The times come out in the order the stops were given.
    std::vector<double> stopOrders() const {
        std::vector<double> t;
        for (auto& c : game->calls)
            if (c.what.rfind("stopReel", 0) == 0) t.push_back(c.atMs);
        return t;
    }
    double reportAt() const { return game->timeOf("report"); }
};

// ---- stake and the out-of-credits path ----

TEST_F(SpinCycle, CreditsEqualToTheStakeTakeTheSpin) {
    player(100);
    open(plainMachine());
    game->tryStartSpin();
    EXPECT_EQ(current(), "stop:10");
    // This event carries the stake, so its count is the number of stakes taken.
    EXPECT_EQ(trace({"event USER_FAKE_UPDATE"}).size(), 1u);
}

TEST_F(SpinCycle, WaitLowersTheBetUntilAffordable) {
    player(120);
    // Position 2 is a stake of 500. With 120 credits the wait steps down to position 1, a stake of
    // 100, before any spin is requested.
    open(plainMachine(), 2);
    EXPECT_EQ(model->betPos(), 1);
    EXPECT_EQ(model->currentBet(), 100);
}

// One way to run out of credits. "spin" is the stake the statistics row has to name, which is the
// one left after the wait lowered the bet: 30 credits at position 2 end at the lowest stake, 50,
// still too much, so isMinSpin is 1.
struct BankruptCase {
    const char* name;
    double credits;
    int betPos;
    int raiseTo;  // bet position set during the wait, -1 none
    std::optional<std::string> promo;
    double spin;
    int isMinSpin;
};

class Bankrupt : public SpinCycle, public ::testing::WithParamInterface<BankruptCase> {};

TEST_P(Bankrupt, NoSpinAndOneRow) {
    const auto& c = GetParam();
    player(c.credits, 6);
    promoAnswer = c.promo;
    open(plainMachine(4), c.betPos);
    // The raise comes after the wait has settled the bet, so the check has to happen again at the
    // spin request: 200 credits cover 100 but not the 500 of position 2.
    if (c.raiseTo >= 0) model->setBetPos(c.raiseTo);
    game->tryStartSpin();
    EXPECT_EQ(current(), "wait:10");
    // The refused request must leave the wait task running, otherwise the second request at the
    // end of the test would have nothing to react to it.
    EXPECT_TRUE(game->taskmanager()->currentTask()->isRun());
    EXPECT_TRUE(game->callsStarting("startSpin").empty());
    EXPECT_EQ(promosAsked.back(), "out_of_credits");
    // A promotion that is available takes the place of the dialog; the statistics row is written
    // in both cases.
    EXPECT_EQ(popups, c.promo ? std::vector<std::string>{}
                              : std::vector<std::string>{"view.popups.common::NotEnoughCreditsDialog"});
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0]["method"], rt::Value("user.bankrupt"));
    EXPECT_EQ(stats[0]["type"], rt::Value("send"));
    EXPECT_EQ(JsonUtil::encode(stats[0]["param"]),
              R"({"eid":"4711","level":6,"gameId":4,"spin":)" + rt::numberToString(c.spin) + R"(,"ihcua":)" +
                  rt::numberToString(c.credits) + R"(,"isMinSpin":)" + std::to_string(c.isMinSpin) + "}");
    // A later request tries again.
    Framework::user().set("credits", 100000);
    game->tryStartSpin();
    EXPECT_EQ(game->callsStarting("startSpin").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Bankrupt,
                         ::testing::Values(BankruptCase{"belowLowestBet", 30, 2, -1, std::nullopt, 50, 1},
                                           BankruptCase{"betRaisedDuringTheWait", 200, 1, 2, std::nullopt, 500, 0},
                                           BankruptCase{"promotionShownInstead", 10, 0, -1, std::string("offer7"), 50,
                                                        1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- promotions at the start of a wait ----

TEST_F(SpinCycle, HundredthSpinAsksItsPromotionOnce) {
    player(1e9);
    open(plainMachine());
    // The answer sets the balance back after each spin, so a hundred stakes cannot change the bet
    // or end in the out-of-credits path.
    answerWith = serverAnswer(1e9);
    answerDelayMs = 1;
    // With reels that report at once the stops fall at 900, 1100 and 1300 ms, well inside the five
    // seconds of spin().
    game->reelStopMs = 0;
    for (int i = 0; i < 101; ++i) {
        model->setNextResult({0, 1, 2});  // pays nothing
        spin();
    }
    EXPECT_EQ(game->promoSpinCounter(), 101);
    // The loop goes one spin past the hundredth, so a promotion asked again on later waits would
    // show up as a second entry.
    EXPECT_EQ(std::count(promosAsked.begin(), promosAsked.end(), "100spin"), 1);
}

TEST_F(SpinCycle, WinOfTenStakesAsksItsPromotion) {
    player(1e6);
    open(plainMachine(1, 10));
    answerWith = serverAnswer(1e6);
    nextShows({5, 5, 5});
    spin();
    EXPECT_EQ(model->lastWin(), 10 * model->currentBet());
    // Compares the whole list, so a win of exactly ten stakes (1000 at 100) counts and no other
    // promotion may be asked.
    EXPECT_EQ(promosAsked, (std::vector<std::string>{"win_x10"}));
}

// ---- auto play ----

TEST_F(SpinCycle, AutoPlayPausesAfterEachSpinAndCountsDown) {
    player(1e6);
    open(plainMachine());
    answerWith = serverAnswer(1e6);
    answerDelayMs = 10;
    game->reelStopMs = 0;
    std::vector<int> counters;
    Framework::addEventListener(ApplicationEventType::AUTOGAME_COUNTER_UPDATE,
                                [&](const FwEvent&) { counters.push_back(model->autoSpinCounter()); });
    model->setIsAutoGame(true);
    model->setAutoSpinCounter(3);
    nextShows({5, 5, 5});  // the first spin wins, the others draw at random (seeded)
    game->tryStartSpin();
    run.advance(60000);
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_FALSE(model->isAutoGame());
    // The 3 is raised by setting the counter, the rest by the three spins. Reaching 0 also
    // switches auto play off.
    EXPECT_EQ(counters, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(report(0)["isAuto"], rt::Value(true));
    EXPECT_EQ(report(1)["isAuto"], rt::Value(true));
    EXPECT_EQ(report(2)["isAuto"], rt::Value(false));  // counted down before it was reported
    // The second spin starts 1.5 s after the first one's award (a win); an
    // auto-play win shows its lines without cycling and offers no gamble.
    auto starts = std::vector<double>{};
    auto awards = std::vector<double>{};
    for (auto& c : game->calls) {
        if (c.what == "startSpin") starts.push_back(c.atMs);
        if (c.what == "event SPIN_AWARD_RECEIVED") awards.push_back(c.atMs);
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_DOUBLE_EQ(starts[1] - awards[0], 1500);
    EXPECT_EQ(game->callsStarting("showWinRewards")[0], "showWinRewards 1 big");
    EXPECT_TRUE(trace({"event SHOW_GAMBLE_BTN {\"vis\":true}"}).empty());
}

TEST_F(SpinCycle, AutoPlayPauseAfterNoWinAndATapCutsItShort) {
    player(1e6);
    open(plainMachine());
    answerWith = serverAnswer(1e6);
    answerDelayMs = 10;
    game->reelStopMs = 0;
    model->setIsAutoGame(true);
    model->setAutoSpinCounter(10);
    model->setNextResult({0, 1, 2});
    game->tryStartSpin();
    // The award falls at about 1310 ms: the last reel at 1300 and the answer 10 ms later. At 1500
    // the pause is therefore running and the second spin has not begun.
    run.advance(1500);
    ASSERT_EQ(game->callsStarting("startSpin").size(), 1u);
    double award = game->timeOf("event SPIN_AWARD_RECEIVED");
    model->setNextResult({0, 1, 2});
    // Moves to one millisecond before the end of the 500 ms pause; the next single millisecond
    // must start the spin.
    run.advance(award + 499 - run.now());
    EXPECT_EQ(game->callsStarting("startSpin").size(), 1u);
    run.advance(1);
    EXPECT_EQ(game->callsStarting("startSpin").size(), 2u);
    // During the next pause a tap starts at once; the pending automatic start is dropped.
    run.advance(1400);
    ASSERT_EQ(game->callsStarting("startSpin").size(), 2u);
    ASSERT_EQ(current(), "wait:10");
    model->setNextResult({0, 1, 2});
    // The clock is now about 300 ms into the second pause, so the tap comes some 200 ms ahead of
    // the automatic start.
    run.advance(200);
    game->tryStartSpin();
    EXPECT_EQ(game->callsStarting("startSpin").size(), 3u);
    // Runs past the moment when the automatic start was due. A timer left alive would act here on
    // the spin already under way.
    run.advance(400);
    EXPECT_EQ(game->callsStarting("startSpin").size(), 3u);
    EXPECT_EQ(trace({"event USER_FAKE_UPDATE"}).size(), 3u);
}

TEST_F(SpinCycle, BackgroundAtTheStartOfAWaitEndsAutoPlay) {
    player(1e6);
    SpinServices::get().appIsActive = [] { return false; };
    auto h = plainMachine();
    // Set on the model before opening, because the first wait begins inside open() and is the one
    // that must see the app in the background.
    h->isAutoGame = true;
    h->autoSpinCounter = 5;
    open(h);
    EXPECT_FALSE(model->isAutoGame());
    EXPECT_EQ(model->autoSpinCounter(), 0);
}

TEST_F(SpinCycle, FreePlayTakesNoStakeAndCountsDown) {
    player(1000);
    open(plainMachine());
    answerWith = serverAnswer(1000);
    model->setIsFreeGame(true);
    model->setFreeSpinCounter(2);
    model->setNextResult({0, 1, 2});
    game->tryStartSpin();
    // The reels are done at 2200 ms, so 2400 lies after the award but still within the pause
    // before the second free spin.
    run.advance(2400);  // one spin; the next starts by itself after its pause
    EXPECT_EQ(game->callsStarting("startSpin").size(), 1u);
    EXPECT_TRUE(trace({"event USER_FAKE_UPDATE"}).empty());
    EXPECT_EQ(model->freeSpinCounter(), 1);
    EXPECT_TRUE(model->isFreeGame());
}

// ---- stop timings ----

TEST_F(SpinCycle, ReelsStopOneAfterAnother) {
    player(1e6);
    open(plainMachine());
    model->setNextResult({0, 1, 2});
    game->tryStartSpin();
    double t0 = run.now();
    run.advance(5000);
    // Reel 0 at rotation + one reel; each next one 0.2 s after the previous reported (0.3 s reels).
    EXPECT_EQ(stopOrders(), (std::vector<double>{t0 + 900, t0 + 1400, t0 + 1900}));
    // The last order at 1900 plus 300 ms for the reel to stop gives 2200; the report does not go
    // out at the order itself.
    EXPECT_EQ(reportAt(), t0 + 2200);
}

TEST_F(SpinCycle, StopTapStopsEveryReelAtOnce) {
    player(1e6);
    open(plainMachine());
    model->setIsAutoGame(true);
    model->setAutoSpinCounter(50);
    model->setNextResult({3, 4, 5});
    game->tryStartSpin();
    double t0 = run.now();
    // Tapped well before the first regular stop at 900 ms, so none of the reels has been told to
    // stop yet.
    run.advance(300);
    game->stopReelsForce();
    EXPECT_FALSE(model->isAutoGame());
    EXPECT_EQ(model->autoSpinCounter(), 0);
    EXPECT_EQ(game->callsStarting("stopReel"),
              (std::vector<std::string>{"stopReel 0 3", "stopReel 1 4", "stopReel 2 5"}));
    EXPECT_EQ(stopOrders(), (std::vector<double>{t0 + 300, t0 + 300, t0 + 300}));
    EXPECT_EQ(current(), "stop:10");  // it ends when the last reel reports
    run.advance(300);
    EXPECT_EQ(reportAt(), t0 + 600);
    EXPECT_EQ(game->callsStarting("stopReel").size(), 3u);
}

TEST_F(SpinCycle, SpinTapDuringTheReelsOnlyRaisesTheClick) {
    player(1e6);
    open(plainMachine());
    int clicks = 0;
    Framework::addEventListener(FwEventType::GAME_CLICK, [&](const FwEvent&) { ++clicks; });
    game->tryStartSpin();
    run.advance(400);
    game->tryStartSpin();
    // Both taps raise the click, the one that starts the spin and the one during the reels, but
    // the second starts nothing.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(current(), "stop:10");
    EXPECT_EQ(game->callsStarting("startSpin").size(), 1u);
}

TEST_F(SpinCycle, NearWinHoldsTheLastReelForTheAnticipation) {
    player(1e6);
    open(plainMachine(1, 200));  // 200 stakes reach the threshold of 100
    // Two reels show group 5 and a third would complete the row, so the last reel is held although
    // it will stop on 1 and the spin pays nothing.
    nextShows({5, 5, 1});
    game->tryStartSpin();
    double t0 = run.now();
    run.advance(2000);
    EXPECT_EQ(current(), "intrigue:10");
    double begins = game->timeOf("startIntrigue");
    EXPECT_EQ(begins, t0 + 1700);  // when reel 1 reported
    // A stop tap cannot shorten it.
    game->stopReelsForce();
    run.advance(10000);
    auto orders = stopOrders();
    ASSERT_EQ(orders.size(), 3u);
    // The hold lasts 2500 ms from the report of reel 1, putting the order for reel 2 at t0 + 4200
    // instead of t0 + 1900.
    EXPECT_EQ(orders[2], begins + 2500);
    EXPECT_EQ(reportAt(), begins + 2800);  // evaluated once the last reel has stopped
    EXPECT_GT(game->timeOf("stopAnimation"), orders[2]);
}

TEST_F(SpinCycle, WithADisplayTheDelaysRunOnItsFrameClock) {
    rt::Engine::Options eo;
    eo.width = 64;
    eo.height = 32;
    rt::Engine engine(run, eo);
    engine.start();
    player(1e6);
    open(plainMachine());
    model->setNextResult({0, 1, 2});
    game->tryStartSpin();
    engine.clock().pause();
    run.advance(5000);
    EXPECT_TRUE(game->callsStarting("stopReel").empty());  // held with the paused clock
    engine.clock().resume();
    // Only the first stop, due after 900 ms of running clock, fits into this second; the next
    // would follow at 1400.
    run.advance(1000);
    ASSERT_EQ(game->callsStarting("stopReel").size(), 1u);
    // A stop tap still cancels what is pending on that clock.
    game->stopReelsForce();
    run.advance(5000);
    // The tap orders the two remaining reels. A delayed stop that survived it would bring the
    // count above three.
    EXPECT_EQ(game->callsStarting("stopReel").size(), 3u);
    // The engine is a local and is destroyed before the fixture's members, so the controller is
    // released while the clock still exists.
    game.reset();
}

TEST_F(SpinCycle, RespinMachinesHaveNoAnticipation) {
    for (int id : {3, 13}) {
        EXPECT_FALSE(TaskIntrigue::isIntrigueSlot(id));
        player(1e6);
        open(plainMachine(id, 200));
        nextShows({5, 5, 1});
        game->tryStartSpin();
        // Passes the report of the last reel at 2200 ms, so an anticipation would have had its
        // chance to begin.
        run.advance(2500);
        EXPECT_TRUE(game->callsStarting("startIntrigue").empty()) << id;
        game.reset();
    }
    EXPECT_TRUE(TaskIntrigue::isIntrigueSlot(1));
}

}  // namespace
