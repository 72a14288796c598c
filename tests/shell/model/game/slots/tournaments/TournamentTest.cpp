/*
 * Drives tournament rounds at three depths: a single scoring user, a round model stepped second by
 * second, and the shared manager under the run's simulated clock. Rounds stepped by hand use bots
 * with fixed points, so places and prizes are known exactly, while rounds under the manager are
 * checked against ranges or against the pool read just before completion. A finished round passes
 * from the completion event through a server report to the win event and the dialog hook. The
 * fixture records the events and messages along that path, and results from the network are
 * awaited by pumping the run before they are checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Framework.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "model/game/slots/SlotServices.h"
#include "model/game/slots/tournaments/TournamentManager.h"
#include "model/game/slots/tournaments/TournamentModel.h"
#include "model/game/slots/tournaments/TournamentServices.h"
#include "model/game/slots/tournaments/TournamentUser.h"
#include "rt/core/StaticState.h"
#include "slots/core/tasks/SpinServices.h"
#include "support/NetWait.h"
#include "support/TransportFixture.h"
#include "view/popups/common/TournamentWinDialog.h"
#include "wiring/MachineWiring.h"

using rt::Value;

namespace {
// Values are set per bot so that a test can work out its score by hand. The frequency is the
// number of seconds between scoring steps: 5 gives 60 of them in a 300-second round and 15 gives
// 20.
Value bot(int id, int frequency, double perStep, double lastStep) {
    return Value::object(
        {{"id", id}, {"stepfrequency", frequency}, {"pointsperstep", perStep}, {"pontperlaststep", lastStep}});
}

// The manager, the service hooks and the settings are shared by all tests of the process, so
// static state is reset on both sides of each test. Without it a round begun in one test would run
// on into the next.
class TournamentTest : public TransportTest {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        TransportTest::SetUp();
        Debug::setEcho(false);
        Framework::user().set("authKey", "key-1");
        MachineWiring::tournamentWinDialog();
        // Messages land in a vector instead of on screen. A title goes in front with a colon, and
        // a message without one stands alone, so the expected strings tell both cases apart.
        TournamentServices::get().showMessage = [this](const std::string& m, const std::string& t) {
            messages.push_back(t.empty() ? m : t + ": " + m);
        };
        events = recordEvents({ApplicationEventType::TOURNAMENT_UPDATE, ApplicationEventType::TOURNAMENT_COMPLETE,
                               ApplicationEventType::TOURNAMENT_WIN});
    }
    // The message hook captures this fixture, so the static state holding it is reset before the
    // fixture goes.
    void TearDown() override {
        rt::StaticState::resetAll();
        TransportTest::TearDown();
    }
    int count(std::string_view name) const {
        return static_cast<int>(std::count(events->begin(), events->end(), name));
    }
    // One tick is one second of the run's clock, which is given in milliseconds.
    void ticks(int n) { run.advance(1000.0 * n); }

    // A round of category 1 ended at `place` (bots with a million points a step
    // above the player, the rest scoring nothing) with the pool set before the end.
    std::shared_ptr<TournamentModel> roundEndedAt(int place, double pool) {
        auto t = std::make_shared<TournamentModel>(1, std::vector<double>{50, 100, 500}, 0.95);
        Value rows = Value::array();
        // With place 2 only bot 1 scores, 60 steps of a million each, and bots 2 to 5 stay at
        // zero. The player's 10 points then rank below the first and above the rest without a tie.
        for (int i = 1; i <= 5; ++i) rows.push(bot(i, 5, i < place ? 1000000 : 0, i < place ? 1000000 : 0));
        t->fillBots(rows);
        t->updatePoints(10);
        for (int s = 0; s < TournamentModel::DURATION; ++s) t->makeStep();
        // The pool grows during the steps by varying amounts, so it is overwritten after the last
        // of them. Set earlier, it would no longer be the exact number the prizes are cut from.
        t->setPrizePool(pool);
        t->makeStep();  // the completion comes before the next second
        return t;
    }

    std::vector<std::string> messages;
    std::shared_ptr<std::vector<std::string>> events;
};
}  // namespace

TEST_F(TournamentTest, AvatarsAreAlwaysInRange) {
    // The index is the whole part of r times n: 0.19 x 5 = 0.95 gives 0, 0.2 x 5 gives 1, and
    // 0.999999 x 5 stays just under 5 and gives 4, the last valid entry.
    struct {
        double r;
        size_t n;
        size_t index;
    } cases[] = {{0, 5, 0}, {0.19, 5, 0}, {0.2, 5, 1}, {0.999999, 5, 4}, {0, 1, 0}, {0.5, 1, 0}};
    for (const auto& c : cases) EXPECT_EQ(TournamentUser::avatarIndex(c.r, c.n), c.index) << c.r << " " << c.n;
    EXPECT_EQ(TournamentUser::localAvatar(0), 1);
    EXPECT_EQ(TournamentUser::localAvatar(0.999999), 60);
    TournamentUser withList(bot(1, 5, 1, 1), Value::array({"a", "b"}));
    EXPECT_TRUE(withList.photo() == "a" || withList.photo() == "b");
    TournamentUser local(bot(1, 5, 1, 1));
    // A search from position 0 that returns 0 means the text starts with the prefix. The number
    // behind it is left open, since it varies.
    EXPECT_EQ(local.photo().rfind("TournamentAvatars/t_ava_", 0), 0u);
}

TEST_F(TournamentTest, BotsScoreAtTheirOwnPaceAndLandOnTheLastStep) {
    // Each case covers the same round length, so a slower bot simply scores fewer times: 300
    // seconds divided by the frequency.
    struct {
        int frequency;
        int scoringSteps;
    } cases[] = {{5, 60}, {10, 30}, {15, 20}};
    for (const auto& c : cases) {
        TournamentUser u(bot(1, c.frequency, 470, 619.9999999999982));
        EXPECT_EQ(u.totalSteps(), c.scoringSteps);
        for (int s = 0; s < TournamentModel::TOTAL_STEPS; ++s) u.makeStep();
        EXPECT_EQ(u.stepsMade(), c.scoringSteps);
        // The last step pays its own amount, cut to a whole number: at frequency 5 the total is 59
        // x 470 + 619 = 28349, and at 15 it is 19 x 470 + 619 = 9549.
        EXPECT_EQ(u.points(), (c.scoringSteps - 1) * 470LL + 619) << c.frequency;
    }
    // A user built without a bot row is the player. Steps give him nothing; his points come
    // through updatePoints.
    TournamentUser player;
    for (int s = 0; s < 10; ++s) player.makeStep();
    EXPECT_EQ(player.points(), 0);
}

TEST_F(TournamentTest, ThePrizeSplitTruncatesEachShare) {
    // The shares are 70, 20 and 10 percent, each cut on its own: 999 gives 699.3, 199.8 and 99.9.
    // For 90 the first share is 62 and not 63, because 90 x 0.7 falls just below 63 in floating
    // point.
    struct {
        double pool;
        long long first, second, third;
    } cases[] = {{999, 699, 199, 99}, {90, 62, 18, 9}};
    for (const auto& c : cases) {
        auto t = roundEndedAt(1, c.pool);
        // Five bots and the player, so there is a fourth place to show that prizes end at the
        // third.
        ASSERT_EQ(t->users().size(), 6u);
        EXPECT_EQ(t->users()[0]->prize(), c.first) << c.pool;
        EXPECT_EQ(t->users()[1]->prize(), c.second) << c.pool;
        EXPECT_EQ(t->users()[2]->prize(), c.third) << c.pool;
        EXPECT_EQ(t->users()[3]->prize(), 0);
    }
}

TEST_F(TournamentTest, PoolIncrementOfEachCategory) {
    const auto& table = TournamentManager::categoriesByBets();
    struct {
        int category;
        int increment, variation;
    } cases[] = {{1, 205, 4}, {2, 2340, 46}, {3, 46148, 922}};
    for (const auto& c : cases) {
        // Categories count from 1 and the table from 0.
        const auto& cat = table[static_cast<size_t>(c.category - 1)];
        TournamentModel t(c.category, cat.bets, cat.prizeCoefficient);
        EXPECT_EQ(t.poolIncrementPerStep(), c.increment) << c.category;
        EXPECT_EQ(t.poolIncrementVariation(), c.variation) << c.category;
    }
}

TEST_F(TournamentTest, TwoRoundsWithThePauseBetween) {
    TournamentManager& manager = TournamentManager::getInstance();
    // The bet picks the category, so it is set before the round is asked for: 100 belongs to
    // category 1.
    manager.setCurrentBet(100);
    auto t = manager.getTournament();
    ASSERT_EQ(t->category(), 1);
    EXPECT_EQ(t->users().size(), 100u);
    // Everyone starts with zero points, and the player stands behind the 99 bots on that tie.
    EXPECT_EQ(t->user()->pos(), 100);
    ticks(4);
    EXPECT_EQ(t->stepsMade(), 0);
    EXPECT_EQ(t->timeLeft(), 296);
    ticks(1);  // the first step on the fifth second
    EXPECT_EQ(t->stepsMade(), 1);
    EXPECT_GE(t->prize(), 205 - 4);
    EXPECT_LE(t->prize(), 205 + 4);
    manager.updatePoints(100000000);  // far ahead of every bot
    EXPECT_EQ(t->user()->pos(), 1);
    // Five seconds have passed already, so this reaches second 300 and the sixtieth step.
    // Completion must not come on that same tick.
    ticks(295);
    EXPECT_EQ(t->stepsMade(), 60);
    EXPECT_EQ(count(ApplicationEventType::TOURNAMENT_COMPLETE), 0);
    // Read now because the prizes are cut from this value, and the reset after the pause puts the
    // pool back to 0.
    const double pool = t->prize();
    ticks(1);  // one second after the last step
    EXPECT_EQ(count(ApplicationEventType::TOURNAMENT_COMPLETE), 1);
    EXPECT_TRUE(t->isOnTimeout());
    EXPECT_EQ(t->user()->prize(), static_cast<long long>(std::trunc(pool * 0.7)));
    EXPECT_EQ(t->users()[1]->prize(), static_cast<long long>(std::trunc(pool * 0.2)));
    EXPECT_EQ(t->users()[2]->prize(), static_cast<long long>(std::trunc(pool * 0.1)));

    // The report of the top-3 place, and the server's confirmation opens the dialog.
    ASSERT_TRUE(pumpUntil(run, [&] { return count(ApplicationEventType::TOURNAMENT_WIN) == 1; }));
    auto calls = api->calls("game", "processTournamentResult");
    ASSERT_EQ(calls.size(), 1u);
    // The report travels as Base64 text around a JSON object, so it is decoded before its fields
    // can be compared.
    Value body = JsonUtil::parse(StringUtils::B64Decode(calls[0].param("data")));
    EXPECT_EQ(body["points"].toNumber(), 100000000);
    EXPECT_EQ(body["pos"].toInt(), 1);
    EXPECT_EQ(body["prize"].toNumber(), std::trunc(pool * 0.7));
    EXPECT_EQ(body["pool"].toNumber(), std::trunc(pool));
    EXPECT_EQ(body["category"].toInt(), 1);
    // The prize waits for its dialog (TournamentWinDialogTest shows it).
    EXPECT_EQ(TournamentWinDialog::unpaid(), (std::deque<std::shared_ptr<TournamentModel>>{t}));
    EXPECT_EQ(t->wonResult()->place, 1);

    // The pause: 30 seconds, the tick that ends it resets the round and counts as its first second.
    manager.updatePoints(5);  // counts for nothing
    ticks(28);
    EXPECT_TRUE(t->isOnTimeout());
    EXPECT_EQ(t->timeLeft(), 1);
    ticks(1);
    EXPECT_FALSE(t->isOnTimeout());
    EXPECT_EQ(t->timeLeft(), 300);
    EXPECT_EQ(t->user()->points(), 0);
    EXPECT_EQ(t->user()->pos(), 100);
    EXPECT_EQ(t->prize(), 0);
    EXPECT_EQ(t->stepsMade(), 0);
    ticks(3);
    EXPECT_EQ(t->stepsMade(), 0);
    // The resetting tick was second one and three more made four, so this is the fifth, where the
    // first step falls.
    ticks(1);
    EXPECT_EQ(t->stepsMade(), 1);

    // A second round without wins: one more completion, no report.
    ticks(300);
    // The step count was at second 5 of the new round, so 300 more ticks pass its end at 300 and
    // its completion one second later.
    EXPECT_EQ(count(ApplicationEventType::TOURNAMENT_COMPLETE), 2);
    EXPECT_EQ(t->user()->pos(), 100);
    // Lets any pending request go out first; otherwise a wrongly sent second report could be
    // missed.
    settle();
    EXPECT_EQ(api->calls("game", "processTournamentResult").size(), 1u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(TournamentTest, AnAnswerWithoutTheCategoryShowsTheMessageAndStillConfirmsWithCredits) {
    api->answer("game", "processTournamentResult", R"({"credits":5})");
    TournamentManager& manager = TournamentManager::getInstance();
    manager.getTournament();
    manager.updatePoints(1000000000);
    // 300 seconds of play and the one after, on which the round completes.
    ticks(301);
    ASSERT_TRUE(pumpUntil(run, [&] { return count(ApplicationEventType::TOURNAMENT_WIN) == 1; }));
    EXPECT_EQ(messages, (std::vector<std::string>{"connection_problem: something_wrong_press_ok"}));
}

TEST_F(TournamentTest, AnOfflineTopThreeResultIsLost) {
    Settings::OFFLINE_BEHAVIOR = true;  // and the gate is closed
    // One bot stands above the player, so he is second and would have a result to report.
    auto t = roundEndedAt(2, 1000);
    EXPECT_EQ(t->user()->pos(), 2);
    EXPECT_EQ(messages, (std::vector<std::string>{"menu_faild_connect_msg"}));
    settle();
    EXPECT_TRUE(api->calls("game", "processTournamentResult").empty());
}

TEST_F(TournamentTest, ARoundCompletesOnceWhenTheTimerAndTheNextTickBothComeDue) {
    auto t = roundEndedAt(1, 100);  // completed by the next tick
    run.advance(5000);              // its own completion timer finds it done
    EXPECT_EQ(count(ApplicationEventType::TOURNAMENT_COMPLETE), 1);
}

TEST_F(TournamentTest, CategoriesOfBets) {
    // Bets are matched by listed value and not by range: 2000 lies between 1000 and 5000, both of
    // category 2, yet falls to 3. So do 0 and a million.
    struct {
        double bet;
        int category;
    } cases[] = {{50, 1}, {500, 1}, {1000, 2}, {5000, 2}, {2000, 3}, {10000, 3}, {1000000, 3}, {0, 3}};
    for (const auto& c : cases) EXPECT_EQ(TournamentManager::categoryOf(c.bet), c.category) << c.bet;
}

TEST_F(TournamentTest, ChangingTheBetStartsTheOtherCategoryWhileTheFirstRunsOn) {
    TournamentManager& manager = TournamentManager::getInstance();
    manager.setCurrentBet(100);
    auto first = manager.getTournament();
    manager.updatePoints(777);
    ticks(10);
    // Looking a category up does not start its round; getTournament does, for the current bet.
    EXPECT_EQ(manager.tournament(2), nullptr);
    manager.setCurrentBet(5000);
    auto second = manager.getTournament();
    EXPECT_EQ(second->category(), 2);
    EXPECT_EQ(second->timeLeft(), 300);
    ticks(5);
    EXPECT_EQ(second->stepsMade(), 1);
    // The first round has run 10 + 5 = 15 seconds and made 3 steps, the second only its own 5
    // seconds and one step.
    EXPECT_EQ(first->stepsMade(), 3);
    EXPECT_EQ(first->user()->points(), 777);
    EXPECT_EQ(second->user()->points(), 0);
}

TEST_F(TournamentTest, NeighboursOfThePlayer) {
    TournamentModel t(1, {50, 100, 500}, 0.95);
    Value rows = Value::array();
    for (int i = 1; i <= 99; ++i) rows.push(bot(i, 5, 1000 * i, 1000 * i));
    t.fillBots(rows);
    for (int s = 0; s < 5; ++s) t.makeStep();  // one step: bot i holds 1000 x i
    // The points add up from case to case: the second brings the total to 50500, between bots 50
    // and 51 and so at place 50, and the third brings it back to 0, the last place. At either end
    // the window of three shifts inward instead of shrinking.
    struct {
        long long points;
        std::vector<int> places;
    } cases[] = {{1000000000, {1, 2, 3}}, {50500 - 1000000000, {49, 50, 51}}, {-50500, {98, 99, 100}}};
    for (const auto& c : cases) {
        t.updatePoints(c.points);
        std::vector<int> places;
        const auto shown = t.getUsersToDisplay();
        for (const TournamentUser* u : shown) places.push_back(u->pos());
        EXPECT_EQ(places, c.places) << c.points;
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const TournamentUser* u) { return u->isPlayer; }));
    }
}

TEST_F(TournamentTest, TheAvatarListLoadsOnlineAndRetriesWhileOffline) {
    Settings::OFFLINE_BEHAVIOR = true;
    TournamentModel::loadAvatars();
    settle();
    EXPECT_TRUE(api->calls("game", "tournament_avatars").empty());
    Settings::OFFLINE_BEHAVIOR = false;  // the gate opens
    // Ten seconds are enough for the loader's next try. Nothing asks for the list again here, so
    // the call can only come from that retry.
    run.advance(10000);
    ASSERT_TRUE(pumpUntil(run, [] { return TournamentModel::avatars().isArray(); }));
    EXPECT_EQ(TournamentModel::avatars().size(), 3u);
    TournamentUser u(bot(1, 5, 1, 1), TournamentModel::avatars());
    EXPECT_EQ(u.photo().rfind("http://static/a", 0), 0u);
}

TEST_F(TournamentTest, AWinEventOpensTheDialogOnlyForAnUnpaidWin) {
    TournamentManager& manager = TournamentManager::getInstance();
    manager.setCurrentBet(100);
    manager.getTournament();
    int shown = 0;
    TournamentServices::get().showWinDialog = [&](const std::shared_ptr<TournamentModel>&) { ++shown; };
    // Neither event stands for an unpaid win: one carries a number in place of a model, the other
    // carries nothing.
    EventDispatcherFW::dispatchEventWith(ApplicationEventType::TOURNAMENT_WIN, Value::object({{"tournamentModel", 1}}));
    EventDispatcherFW::dispatchEventWith(ApplicationEventType::TOURNAMENT_WIN, Value::object());
    EXPECT_EQ(shown, 0);
    manager.updatePoints(1000000000);
    ticks(301);
    ASSERT_TRUE(pumpUntil(run, [&] { return shown == 1; }));
}

TEST_F(TournamentTest, TheSpinsHooksReachTheRealManager) {
    TournamentManager& manager = TournamentManager::getInstance();
    SlotServices::get().getTournament(5000);
    ASSERT_NE(manager.tournament(2), nullptr);
    // The points go to the round chosen through the bet of 5000, with no category named in the
    // call.
    SpinServices::get().updateTournamentPoints(42);
    EXPECT_EQ(manager.tournament(2)->user()->points(), 42);
    EXPECT_EQ(manager.tournament(1), nullptr);
}
