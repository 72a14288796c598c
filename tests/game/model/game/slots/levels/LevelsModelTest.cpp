/*
 * Checks how LevelsModel turns a rating into a level and what a rise brings: summed bonus credits,
 * one LEVEL_UP event, a queued statistics row, opened halls and a call to the host page. Most
 * cases put rating, level and credits straight into the shared user with player(), call
 * updateRating() and read the user again. The side effects are collected in the fixture: page
 * calls as text, events as a counter, statistics out of the shared queue. Since the models, the
 * user and the dispatcher are static, SetUp clears them before it loads the server's table.
 */
#include <gtest/gtest.h>

#include "Framework.h"
#include "FrameworkLinks.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/mobile/Statistic.h"
#include "engine/transport/TransportLinks.h"
#include "engine/user/User.h"
#include "model/game/slots/HallManager.h"
#include "model/game/slots/SlotServices.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/platform/HostPage.h"
#include "slots/core/tasks/TaskCalculateStatistic.h"
#include "support/CoreState.h"
#include "support/GameDataFixtures.h"
#include "support/GameLinks.h"
#include "support/VirtualRuntime.h"

using rt::Value;

namespace {
// The server's level table: level n from ratingLowerLimit to ratingUpperLimit,
// 800 x n² wide up to level 60, e.g. 1: 0-800, 2: 800-4000, 3: 4000-11200,
// 4: 11200-24000, 150: 335393000-338723000, 500: 1806268000-1811348000;
// bonus = 100 x level.
class LevelsModelTest : public ::testing::Test {
protected:
    struct RecordingPage : rt::HostPage {
        explicit RecordingPage(std::vector<std::string>& calls) : calls(calls) {}
        // Flattens a call to its name, a blank and its arguments as a JSON list, so a test can
        // compare whole calls as text, e.g. FBRequest ["sendEvent",{"level":4}].
        Value call(const std::string& f, const std::vector<Value>& args) override {
            Value list = Value::array();
            for (const auto& a : args) list.push(a);
            calls.push_back(f + " " + list.dump());
            return Value();
        }
        void addCallback(const std::string&, Callback) override {}
        std::vector<std::string>& calls;
    };

    void SetUp() override {
        // Statics go first: whatever an earlier test left there must be gone before the game data
        // and the engines are set up on top.
        rt::StaticState::resetAll();
        resetCoreState();
        EventDispatcherFW::reset();
        gamedatafx::useGameData(gamedatafx::serverGameData());
        testsupport::engines();  // some cases build the machines
        // A web page records the page calls (a phone answers them locally).
        Settings::MOBILE = false;
        rt::HostPage::install(std::make_shared<RecordingPage>(pageCalls));
        // The listener captures this fixture, so TearDown has to reset the dispatcher before the
        // fixture is destroyed.
        EventDispatcherFW::addEventListener(ApplicationEventType::LEVEL_UP, [this](const FwEvent&) { ++levelUps; });
    }
    void TearDown() override {
        EventDispatcherFW::reset();
        rt::StaticState::resetAll();
    }

    // Writes the fields directly, without updateRating(), so no bonus is paid and no event sent.
    // Rating and level may therefore contradict each other, which some cases use on purpose.
    void player(double rating, int level, double credits = 0) {
        User& u = Framework::user();
        u.setRating(rating);
        u.setLevel(level);
        u.setCredits(credits);
    }

    LevelsModel& levels() { return LevelsModel::getInstance(); }
    User& user() { return Framework::user(); }

    // As a member it is built before SetUp runs and lives until after TearDown.
    rt::Runtime run{testsupport::virtualClock()};
    // The statistics rows queued so far, as {name, type, payload}.
    std::vector<Value> statRows() const {
        std::vector<Value> out;
        for (const auto& r : Statistic::queue())
            out.push_back(Value::object({{"name", r.method}, {"type", r.type}, {"payload", r.param}}));
        return out;
    }
    // RecordingPage keeps a reference to this list, so the page must not be called once the
    // fixture is gone.
    std::vector<std::string> pageCalls;
    int levelUps = 0;
};
}  // namespace

TEST_F(LevelsModelTest, ALevelHoldsItsLowerLimitButNotItsUpperOne) {
    // 800 already belongs to level 2 while 799.9 is still level 1. A rating that no row holds
    // gives the top level, on both sides of the table: 1e12 and also -5 read as 500.
    struct {
        double rating;
        int level;
    } cases[] = {{0, 1},    {799, 1},          {799.9, 1},        {800, 2},          {3999, 2},
                 {4000, 3}, {1806268000, 500}, {1811347999, 500}, {1811348000, 500}, {1e12, 500},
                 {-5, 500}};
    for (const auto& c : cases) {
        ASSERT_NE(levels().getLevelByRating(c.rating), nullptr);
        EXPECT_EQ(levels().getLevelByRating(c.rating)->idLevel(), c.level) << c.rating;
    }
    // The first argument is the level left, the second the number of levels gained: from 1 by 3
    // pays levels 2, 3 and 4. A gain of 0 pays nothing.
    EXPECT_EQ(levels().getLevelsReward(1, 3), 200 + 300 + 400);
    EXPECT_EQ(levels().getLevelsReward(4, 0), 0);
}

TEST_F(LevelsModelTest, AStakeWithinTheLevelOnlyAddsRating) {
    player(100, 1, 50);
    levels().updateRating(500);
    EXPECT_EQ(user().rating(), 600);
    EXPECT_EQ(user().level(), 1);
    EXPECT_EQ(user().credits(), 50);
    EXPECT_EQ(levelUps, 0);
    EXPECT_TRUE(statRows().empty());
}

TEST_F(LevelsModelTest, AJumpOfSeveralLevelsPaysTheirSummedBonusesWithOneEvent) {
    HallManager halls;
    levels().setHalls(&halls);
    user().setExternalID("77|fb");
    user().setCoins(3);
    player(500, 1, 1000);
    // 500 + 12000 = 12500 lies in 11200-24000, so levels 2, 3 and 4 are gained in one call.
    levels().updateRating(12000);  // 12500: level 4
    EXPECT_EQ(user().level(), 4);
    EXPECT_EQ(user().rating(), 12500);
    EXPECT_EQ(user().credits(), 1000 + 200 + 300 + 400);
    EXPECT_EQ(levelUps, 1);
    auto stats = statRows();
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0]["name"].toString(), "user.level");
    EXPECT_EQ(stats[0]["type"].toString(), "send");
    Value p = stats[0]["payload"];
    EXPECT_EQ(p["level"].toInt(), 4);
    EXPECT_EQ(p["rating"].toNumber(), 12500);
    EXPECT_EQ(p["iscua"].toNumber(), 3);
    // The credits are reported with the bonus already in them: 1000 + 900. The bonus must be paid
    // before the row is queued.
    EXPECT_EQ(p["ihcua"].toNumber(), 1900);
    EXPECT_EQ(p["uia"].toInt(), 0);
    EXPECT_EQ(p["friends"].toInt(), 0);
    EXPECT_EQ(p["friends_in_app"].toInt(), 0);
    EXPECT_EQ(p["bonus"]["bonusName"].toString(), "LevelUpBingoBonus");
    EXPECT_EQ(p["bonus"]["bonus"].toInt(), 900);
    EXPECT_EQ(p["eid"].toString(), "77|fb");
    // Machines of levels 2 to 4 unlock: 3, 4 and 7; 1 (level 1) was open
    // from the start, the others are above.
    std::vector<int> opened;
    for (const auto& h : halls.openedHalls()) opened.push_back(h->id());
    EXPECT_EQ(opened, (std::vector<int>{1, 3, 4, 7}));
    EXPECT_EQ(pageCalls, (std::vector<std::string>{R"(FBRequest ["sendEvent",{"level":4}])"}));
}

TEST_F(LevelsModelTest, TheUnlockCheckCoversTheWholeRangeGained) {
    HallManager halls;
    levels().setHalls(&halls);
    player(0, 1);
    levels().updateRating(11000000);  // level 148
    std::vector<int> opened;
    // The order is compared too, and it is not the order of the ids: 7 comes before 5, and 9
    // before 6.
    for (const auto& h : halls.openedHalls()) opened.push_back(h->id());
    // Machine 2 is disabled; machine 1 (level 1) was never locked.
    EXPECT_EQ(opened, (std::vector<int>{1, 3, 4, 7, 5, 8, 9, 6, 10, 11, 12, 13, 14, 15, 17, 19, 25}));
}

TEST_F(LevelsModelTest, TheHostPageHearsRisesUpToLevel150) {
    // One point short of the lower limit 335393000, so adding 1 reaches level 150 exactly. The
    // second player crosses 338723000 into 151 in the same way, but adds no page call.
    player(335392999, 149);
    levels().updateRating(1);
    EXPECT_EQ(user().level(), 150);
    player(338722999, 150);
    levels().updateRating(1);
    EXPECT_EQ(user().level(), 151);
    EXPECT_EQ(pageCalls, (std::vector<std::string>{R"(FBRequest ["sendEvent",{"level":150}])"}));
}

TEST_F(LevelsModelTest, TheTopLevelCapsTheRating) {
    // The cap is one below the top level's upper limit, 1811348000 - 1. A rating the server set
    // above it is neither raised nor cut back, and a gain from level 499 stops at the cap and
    // still pays 100 x 500.
    player(1811347999, 500, 10);
    levels().updateRating(5000);
    EXPECT_EQ(user().rating(), 1811347999);
    player(1811348000 + 7, 500, 10);  // set so by the server
    levels().updateRating(5000);
    EXPECT_EQ(user().rating(), 1811348007);
    player(1801200000, 499, 10);
    levels().updateRating(9e9);
    EXPECT_EQ(user().rating(), 1811347999);
    EXPECT_EQ(user().level(), 500);
    EXPECT_EQ(user().credits(), 10 + 50000);
    EXPECT_EQ(levelUps, 1);
}

TEST_F(LevelsModelTest, AStoredLevelAboveTheRatingsLevelPaysTheLevelsBetweenAgain) {
    // Kept as given: the server's balance corrects it afterwards.
    player(500, 4, 0);
    // Rating 500 belongs to level 1, but the stored level 4 starts at 11200. The rating is lifted
    // to that limit before the 100 is added, and levels 2 to 4 are paid as if just gained.
    levels().updateRating(100);
    EXPECT_EQ(user().rating(), 11200 + 100);
    EXPECT_EQ(user().level(), 4);
    EXPECT_EQ(user().credits(), 200 + 300 + 400);
    EXPECT_EQ(levelUps, 1);
}

TEST_F(LevelsModelTest, ProgressIsNotClamped) {
    // Level 2 is 3200 wide from 800: (2400 - 800) / 3200 = 0.5, and with 800 more 0.75. Outside
    // the level the same formula gives 4800 / 3200 = 1.5 or -800 / 3200 = -0.25, so a caller that
    // draws a bar must expect values beyond 0 to 1.
    player(2400, 2);
    EXPECT_DOUBLE_EQ(levels().levelProgress(), 0.5);
    EXPECT_DOUBLE_EQ(levels().levelProgress(800), 0.75);
    EXPECT_EQ(levels().ratingToNextLevel(), 1600);
    player(5600, 2);  // the level not yet updated
    EXPECT_DOUBLE_EQ(levels().levelProgress(), 1.5);
    player(0, 2);
    EXPECT_DOUBLE_EQ(levels().levelProgress(), -0.25);
    EXPECT_DOUBLE_EQ(levels().customRatinglevelProgress(3, 7600), 0.5);
}

TEST_F(LevelsModelTest, WithoutALevelTableTheRatingStillGrows) {
    CommonVariables::Levels = Value::object();
    // The model is reset after the table is emptied, so that the next getInstance() works without
    // rows.
    LevelsModel::reset();
    player(10, 1);
    levels().updateRating(5);
    EXPECT_EQ(user().rating(), 15);
    EXPECT_EQ(levels().getLevelByRating(5), nullptr);
}

TEST_F(LevelsModelTest, TheSpinStatisticsReadTheRealModel) {
    player(500, 1, 0);
    levels().updateRating(1000);
    EXPECT_EQ(user().level(), 2);
    EXPECT_EQ(user().credits(), 200);
    TaskCalculateStatistic task;
    // The whole part is the user's level, the fraction the progress in it: 2 + 1600 / 3200 = 2.5.
    // At 4000 the progress is 1, which gives 3.
    EXPECT_DOUBLE_EQ(task.levelValue(2400), 2.5);
    EXPECT_DOUBLE_EQ(task.levelValue(4000), 3);
}
