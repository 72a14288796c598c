// The order of a spin's tasks: a plain spin and spins with respin, rewind,
// bonus and slide lines, run through the fake controller on the virtual clock.

#include "support/SpinFixture.h"

using namespace slotfx;

namespace {

using Names = std::vector<std::string>;

// Checks the sequence in which the tasks of a spin run and the effects they leave behind, using
// the controller's call log and the task queue. The queue is listed as name:priority in its stored
// order, while the task that runs is the one with the highest number. A spin therefore goes from
// its reels to the report at 40, then to the feature tasks at 30, and last to the reward and the
// server's values at 20. Ten is the level of the standing wait, start, stop and check tasks, to
// which the queue returns.
class SpinOrder : public SpinFixture {};

// The first two words of each text (the stops of drawn respins vary).
Names heads(const Names& in) {
    Names out;
    for (const auto& s : in) {
        size_t a = s.find(' ');
        size_t b = a == std::string::npos ? a : s.find(' ', a + 1);
        out.push_back(s.substr(0, b));
    }
    return out;
}

TEST_F(SpinOrder, PlainSpinReportsThenRewardsThenAppliesTheServerValues) {
    player(10000, 5, 1000, 10);
    open(lineMachine(1, 3, {{rowsOf(3, {5}), 10}}));
    EXPECT_EQ(current(), "wait:10");
    nextShows({5, 5, 5});
    answerWith = serverAnswer(12345);

    game->tryStartSpin();
    run.advance(900 + 3 * 500);  // every reel told and stopped
    run.advance(100);            // the answer

    // The device figures follow from the start values at a stake of 100: rating 1000 + 100, money
    // box 10 + a fifth of the stake = 30, credits 10000 - 100 + 1000 = 10900. The server's values
    // come after them and replace them.
    EXPECT_EQ(
        trace({"event", "startSpin", "stopReel", "report", "stat", "showWinRewards", "user"}),
        (Names{R"(event USER_FAKE_UPDATE {"credits":-100,"rating":100})", R"(event SHOW_GAMBLE_BTN {"vis":false})",
               "startSpin", "stopReel 0 4", "stopReel 1 4", "stopReel 2 4", "report", "stat user.spin",
               // reward: rating, money box, credits on the device
               "user rating 1100", "user moneyboxValue 30", "user credits 10900", "showWinRewards 1 animated big",
               R"(event SHOW_GAMBLE_BTN {"vis":true})", "event SPIN_AWARD_RECEIVED",
               // update: the server's values
               "user vipPoints 12", "user vipStatus 2", "user credits 12345", "user rating 4321", "user level 9",
               "user moneyboxValue 77"}));
    EXPECT_EQ(current(), "wait:10");
    EXPECT_TRUE(game->taskmanager()->currentTask()->isRun());
    // The report, reward and update tasks have left the queue, so the next spin starts from the
    // same four tasks.
    EXPECT_EQ(queue(), (Names{"wait:10", "start:10", "stop:10", "check:10"}));
    EXPECT_EQ(model->credits(), 12345);
    EXPECT_EQ(model->lastWin(), 1000);
}

TEST_F(SpinOrder, ReportWaitsAheadOfRewardWhileTheServerAnswers) {
    player(10000);
    open(lineMachine(1, 3, {{rowsOf(3, {5}), 10}}));
    nextShows({5, 5, 5});
    game->tryStartSpin();
    run.advance(3000);
    EXPECT_EQ(current(), "report:40");
    // The reward stands before the report in the list, yet the report runs first because 40
    // outranks 20.
    EXPECT_EQ(queue(), (Names{"wait:10", "start:10", "stop:10", "reward:20", "report:40", "check:10"}));
    // Nothing else of the spin runs until the answer.
    run.advance(60000);
    EXPECT_EQ(current(), "report:40");
    // The stake is not yet deducted here either: it was only announced by an event, and the reward
    // task writes stake and win to the balance together.
    EXPECT_EQ(model->credits(), 10000);
    answer(serverAnswer(5));
    EXPECT_EQ(current(), "wait:10");
    EXPECT_EQ(model->credits(), 5);
}

TEST_F(SpinOrder, RespinLineRunsAfterTheReportAndBeforeTheReward) {
    player(10000);
    open(lineMachine(3, 3, {{rowsOf(3, {5}), 10}}));
    nextShows({5, 113, 5});  // two respins, the middle reel held
    game->tryStartSpin();
    run.advance(3000);
    EXPECT_EQ(queue(), (Names{"wait:10", "start:10", "stop:10", "respin:30", "reward:20", "report:40", "check:10"}));
    std::vector<double> wins;
    Framework::addEventListener(ApplicationEventType::WIN_UPDATE,
                                [&](const FwEvent&) { wins.push_back(model->lastWin()); });
    // Leaves out what was logged up to here, so the stops of the main spin do not mix with those
    // of the respins.
    size_t mark = game->calls.size();
    // With the report gone, the respin at 30 becomes the highest task. Reward and update share 20,
    // and their place in the list decides: the update has to come last or the device's sum would
    // overwrite the server's balance.
    answer(serverAnswer(20000));
    // The user update is queued at the reward's priority, behind it.
    EXPECT_EQ(queue(), (Names{"wait:10", "start:10", "stop:10", "respin:30", "reward:20", "check:10", "update:20"}));
    EXPECT_EQ(current(), "respin:30");

    run.advance(20000);
    // Reel 1 is missing from the stops because it is held through both respins.
    EXPECT_EQ(heads(trace({"startRespin", "stopReel", "showWinRewards", "event SPIN", "user credits"}, mark)),
              (Names{"showWinRewards 1", "startRespin first", "stopReel 0", "stopReel 2", "startRespin", "stopReel 0",
                     "stopReel 2", "user credits", "showWinRewards 1", "event SPIN_AWARD_RECEIVED", "user credits"}));
    // The line's win, after each respin its pay added, then the reward's total: the same.
    ASSERT_EQ(wins.size(), 4u);
    EXPECT_EQ(wins[0], 3000);  // 10 x the factor 3 of 113, at a stake of 100
    EXPECT_EQ(wins[2], wins[3]);
    // The report went out before the respins were shown, yet its win equals the final total, so
    // the respins must be drawn before reporting.
    EXPECT_EQ(wins[3], report()["win"].toNumber());
    EXPECT_EQ(current(), "wait:10");
}

TEST_F(SpinOrder, RewindLineRunsAfterTheReportAndBeforeTheReward) {
    player(10000);
    open(lineMachine(6, 3, {{rowsOf(3, {5}), 10}}, rt::Value::object({{"RULES", "{\"1\":1,\"2\":0,\"3\":0}"}})));
    nextShows({5, 5, 5});
    answerWith = serverAnswer(7);
    game->tryStartSpin();
    run.advance(3000);
    EXPECT_EQ(current(), "rewind:30");
    // The answer has already arrived, which is why the report is gone and the update is queued
    // behind the reward.
    EXPECT_EQ(queue(), (Names{"wait:10", "start:10", "stop:10", "rewind:30", "reward:20", "check:10", "update:20"}));
    EXPECT_TRUE(report()["rewind"].isNumber());
    run.advance(10000);
    // The balance of 11900 is 10000 - 100 + 2000, so the rewind brings the win to twice the line's
    // 1000.
    EXPECT_EQ(trace({"startRewind", "showWinRewards", "event SPIN", "user credits"}),
              (Names{"showWinRewards 1 animated", "startRewind", "user credits 11900", "showWinRewards 1 animated big",
                     "event SPIN_AWARD_RECEIVED", "user credits 7"}));
    EXPECT_EQ(current(), "wait:10");
}

TEST_F(SpinOrder, BonusLineShowsTheWheelAfterTheLinesAndEndsAutoPlay) {
    rt::Value rules = rt::Value::object();
    // Sector 4 is the only one with a chance above 0, which fixes the draw at a reward of 40
    // stakes, or 4000.
    for (int k = 1; k <= 22; ++k)
        rules.set(std::to_string(k), rt::Value::object({{"reward", k * 10}, {"chance", k == 4 ? 1 : 0}}));
    player(100000);
    open(lineMachine(5, 3, {{rowsOf(3, {998}), 0}}, rt::Value::object({{"RULES", JsonUtil::encode(rules)}})));
    model->setIsAutoGame(true);
    model->setAutoSpinCounter(50);
    nextShows({998, 998, 998});
    answerWith = serverAnswer(1);
    game->tryStartSpin();
    run.advance(6000);  // with the anticipation of the last reel
    EXPECT_FALSE(model->isAutoGame());
    EXPECT_EQ(model->autoSpinCounter(), 0);
    EXPECT_EQ(current(), "bonus:30");
    EXPECT_EQ(report()["bonusSector"], rt::Value(4));
    EXPECT_EQ(report()["bonusReward"], rt::Value(40));
    EXPECT_EQ(report()["win"], rt::Value(4000));
    ASSERT_TRUE(game->bonusView);
    EXPECT_FALSE(game->bonusView->shown);

    // The wheel needs two outside signals: the end of the line animation makes it appear, and the
    // end of the bonus game lets the reward run. Without either one the spin would stay in the
    // bonus task.
    Framework::dispatchEventWith(TaskBonusGame::FAST_ANIM_END_EVENT);
    EXPECT_TRUE(game->bonusView->shown);
    EXPECT_EQ(current(), "bonus:30");
    Framework::dispatchEventWith(ApplicationEventType::BONUS_GAME_OVER);
    EXPECT_EQ(current(), "wait:10");
    // The balance of 103900 is 100000 - 100 + 4000, written after the wheel closes and then
    // replaced by the server's 1.
    EXPECT_EQ(
        trace({"createBonusView", "addBonusView", "bonus show", "showWinRewards", "event SPIN", "user credits"}),
        (Names{"createBonusView 4", "showWinRewards 1 animated", "addBonusView", "bonus show", "user credits 103900",
               "showWinRewards 1 animated big", "event SPIN_AWARD_RECEIVED", "user credits 1"}));
}

TEST_F(SpinOrder, SlideMachineQueuesOneSlideTaskPerSelectedLine) {
    rt::Value lines = rt::Value("3,4,5|0,1,2|6,7,8|0,4,8|6,4,2");
    player(10000);
    auto h = lineMachine(12, 3, {}, rt::Value::object({{"LINES", lines}}));
    h->setReels(std::vector<std::vector<int>>(3, {1, 32, 58, 35, 2}));
    h->setReelsChances(std::vector<std::vector<double>>(3, std::vector<double>(5, 1)));
    open(h);
    // A stop is the strip place shown in the middle row, with its neighbours above and below:
    // places 1, 2 and 3 of the strip hold 32, 58 and 35.
    model->setNextResult({1, 2, 3});  // middle row 32, 58, 35
    answerWith = serverAnswer(1);
    game->reelStopMs = 0;
    game->tryStartSpin();
    // Exactly when the last reel reports: 900 ms and two gaps of 200, as the reels take no time.
    // The slide tasks are already queued, but the report still goes ahead of them.
    run.advance(1300);
    EXPECT_EQ(queue(), (Names{"wait:10", "start:10", "stop:10", "slider:30", "slider:30", "slider:30", "slider:30",
                              "slider:30", "reward:20", "report:40", "check:10"}));
    run.advance(100);
    EXPECT_EQ(current(), "wait:10");
    // Line 0 (the middle row): reel 0 down, then reel 1 up; 35 stays.
    auto slides = game->callsStarting("slideReel");
    // Asks for at least two because the other four lines may add slides of their own; only those
    // of the first line are compared.
    ASSERT_GE(slides.size(), 2u);
    EXPECT_EQ(slides[0], "slideReel 0 1");
    EXPECT_EQ(slides[1], "slideReel 1 -1");
}

}  // namespace
