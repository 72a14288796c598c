/*
 * Checks the daily wheel: its sorted sectors, the spin on the server, the payment of the reward,
 * the local streak count and the local draw. getSpinResult() asks the server and tells the outcome
 * by an event, whose data is the answer or, after a failure, nothing. getReward() then credits
 * from the stored answer, so a spin has to come before it. Tables are swapped in CommonVariables,
 * and a new WheelDailyBonus is made to read them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameFacade.h"
#include "engine/classes/Locale.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/GameModel.h"
#include "network/WheelDailyBonus.h"
#include "rt/codec/Amf3Writer.h"
#include "support/BonusFixture.h"
#include "support/GameLinks.h"
#include "testserver/WheelServer.h"

using rt::Value;

namespace {

class WheelDailyBonusTest : public BonusTest {
protected:
    void SetUp() override {
        BonusTest::SetUp();
        // The wheel server joins the base fixture's server and player, so it can be made only
        // after the base SetUp. The facade comes last, because it creates the wheel under test.
        wheelServer = std::make_unique<testserver::WheelServer>(*api, *player);
        wheelServer->setNow(NOW);
        testsupport::engines();
        GameFacade::initialize();
        wheel = GameFacade::wheelDailyBonus();
        ASSERT_NE(wheel, nullptr);
        EventDispatcherFW::addEventListener(ApplicationEventType::WHEEL_RESPOND_RECIEVED,
                                            [this](const FwEvent& e) { told.push_back(e.data); });
    }
    void spin() {
        // Waits for one more event, not for a first one, so spin() can be repeated. A failed spin
        // sends the event too, and the wait ends there as well.
        size_t before = told.size();
        wheel->getSpinResult();
        ASSERT_TRUE(waitFor([&] { return told.size() > before; }));
        settle();
    }
    Message wrong() const { return {Locale::T("something_wrong_press_ok"), Locale::T("oops"), Locale::T("ok")}; }

    std::unique_ptr<testserver::WheelServer> wheelServer;
    // Owned by the facade; the fixture must not delete it.
    WheelDailyBonus* wheel = nullptr;
    std::vector<Value> told;
};

TEST_F(WheelDailyBonusTest, TheSectorsAreSortedFromAnUnsortedTable) {
    // Guards the test itself: with a table already in order, the checks below would pass without
    // any sorting.
    ASSERT_EQ(CommonVariables::Whell[0]["slotNum"].toString(), "16") << "the game data lists them backwards";
    const auto& sectors = wheel->getWheelConfig(1);
    ASSERT_EQ(sectors.size(), 16u);
    for (int s = 1; s <= 16; ++s) EXPECT_EQ(sectors[s - 1]["slotNum"].toNumber(), s);
    EXPECT_TRUE(wheel->getWheelConfig(2).empty());
    EXPECT_EQ(wheel->returnBonusByDay(3), 1.5);
    // As texts "10" would sort before "9". "x" is no number, so two of the three records remain.
    EXPECT_EQ(wheel->returnBonusByDay(9), 0);
    // Text numbers sort as numbers; a record without its sector is left out.
    CommonVariables::Whell = Value::array({Value::object({{"idWheel", "3"}, {"slotNum", "10"}}),
                                           Value::object({{"idWheel", "3"}, {"slotNum", "9"}}),
                                           Value::object({{"idWheel", "3"}, {"slotNum", "x"}})});
    WheelDailyBonus other;
    ASSERT_EQ(other.getWheelConfig(3).size(), 2u);
    EXPECT_EQ(other.getWheelConfig(3)[0]["slotNum"], Value("9"));
}

TEST_F(WheelDailyBonusTest, TheCollectCreditsWhatTheAnswerGivesWithTheVipShare) {
    // The VIP share is taken from the bare reward, not from the multiplied one: 4000 x 1.5 + 4000
    // x 10 % = 6400. 255 + 25.5 = 280.5 is cut to 280. Without a reward, sector 3 gives its own
    // 750; without a multiplier, a streak of 2 means day 3 and 1.5. The largest int as a streak
    // finds no day, so its share is 0 and nothing is credited.
    struct {
        const char* name;
        Value answer;  // reward and multiply as the server sent them
        int vipStatus, streak;
        double credit;
    } cases[] = {
        {"day 1, no VIP bonus", Value::object({{"reward", 1000}, {"multiply", 100}}), 1, 0, 1000},
        {"day 3 at 150 % with 10 %", Value::object({{"reward", 4000}, {"multiply", 150}}), 2, 2, 6400},
        {"a fraction is cut", Value::object({{"reward", 255}, {"multiply", 100}}), 2, 0, 280},
        {"the answer, not the local sector", Value::object({{"reward", "700"}, {"multiply", "200"}}), 3, 4, 1540},
        {"no reward: the sector's", Value::object({{"multiply", 100}}), 1, 0, 750},
        {"no multiplier: the day's", Value::object({{"reward", 1000}}), 1, 2, 1500},
        {"a streak at the end of the integers: no day's share", Value::object({{"reward", 1000}}), 1, 2147483647, 0},
    };
    for (const auto& c : cases) {
        Framework::user().set("vipStatus", c.vipStatus);
        Framework::user().set("dailyBonusCount", c.streak);
        Value answer = c.answer;
        answer.set("slotNum", 3);
        answer.set("stime", NOW - 5);
        rt::Bytes bytes = rt::amf3::write(answer).bytes;
        api->answer("game", "spinWheel", std::string(bytes.begin(), bytes.end()));
        spin();
        // Set after the spin, so that the sum checked below holds what getReward() adds and
        // nothing from the spin. The refresh counter is cleared here for the same reason.
        GameFacade::model()->setCredits(100);
        refreshes = 0;
        wheel->getReward(3);
        EXPECT_EQ(GameFacade::model()->credits(), 100 + c.credit) << c.name;
        // The time stored is the answer's stime, five seconds before the clock, and not the local
        // time.
        EXPECT_EQ(Framework::user().get("lastDailyBonusTime").toNumber(), NOW - 5) << c.name;
        EXPECT_EQ(refreshes, 1) << c.name << ": the player is read again";
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(WheelDailyBonusTest, EveryFailedSpinTellsOnceWithoutData) {
    // A good spin first: the failures below must clear its result, or getReward() could pay it a
    // second time.
    spin();
    ASSERT_EQ(told.size(), 1u);
    const int first = told[0]["slotNum"].toInt();
    EXPECT_EQ(wheel->result()["slotNum"].toNumber(), first);
    EXPECT_EQ(player->player().credits, BALANCE + 250 * first) << "the server paid its sector";
    struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"an error object", [this] { wheelServer->refuse(); }},
        {"a transport failure", [this] { api->fault("game", "spinWheel", testserver::Fault{}); }},
        {"no such sector", [this] { wheelServer->setNextSlot(17); }},
        {"offline", [] { Settings::OFFLINE_BEHAVIOR = true; }},
    };
    for (const auto& c : cases) {
        c.arrange();
        messages.clear();
        told.clear();
        spin();
        ASSERT_EQ(told.size(), 1u) << c.name;
        EXPECT_TRUE(told[0].isNil()) << c.name << ": nothing of the first spin";
        EXPECT_TRUE(wheel->result().isNil()) << c.name;
        EXPECT_EQ(messages, std::vector<Message>{wrong()}) << c.name;
        // The cases share one fixture, so the refusal and the offline state are undone before the
        // next one.
        wheelServer->refuse(false);
        Settings::OFFLINE_BEHAVIOR = false;
    }
    EXPECT_NE(Debug::getAllLog("\n").find("Process wheel result error "), std::string::npos);
}

TEST_F(WheelDailyBonusTest, TheLocalStreakUpdateKeepsTheCountOfflineAndWithinADay) {
    auto& user = Framework::user();
    // The clock stands at 2027-01-15 08:00:00. An update exactly 86400 seconds ago still blocks a
    // new count, 86401 no longer does. A visit 86399 seconds ago adds a day, one 86400 seconds ago
    // breaks the streak to 0, as does a date that cannot be read. The count stops at 4, and the
    // largest int must come out as 4 too, without overflowing when a day is added.
    struct {
        const char* name;
        bool offline;
        double lastUpdate;
        const char* lastVisit;
        int before, after;
    } cases[] = {
        {"offline", true, 0, "2027-01-15 07:00:00", 3, 3},
        {"within a day of the last update", false, NOW - 86400, "2020-01-01 00:00:00", 3, 3},
        {"a visit within a day", false, NOW - 86401, "2027-01-14 08:00:01", 3, 4},
        {"at most 4", false, 0, "2027-01-15 07:59:00", 4, 4},
        {"a visit a day ago", false, 0, "2027-01-14 08:00:00", 3, 0},
        {"an unreadable visit", false, 0, "yesterday", 2, 0},
        {"a streak at the end of the integers", false, 0, "2027-01-15 07:59:00", 2147483647, 4},
    };
    for (const auto& c : cases) {
        Settings::OFFLINE_BEHAVIOR = c.offline;
        user.set("lastDailyBonusCountUpdate", c.lastUpdate);
        user.set("lastVisit", c.lastVisit);
        user.set("dailyBonusCount", c.before);
        wheel->updateDailyBonusCount();
        EXPECT_EQ(user.get("dailyBonusCount").toInt(), c.after) << c.name;
    }
}

TEST_F(WheelDailyBonusTest, TheLocalDrawPicksASectorOfWheelOneByItsChances) {
    // The chances of wheel 1 add up to 100, the text "50" counting as a number, so each draw finds
    // a sector. Sector 3 belongs to wheel 2 and must not appear, though its own chance is 100.
    CommonVariables::Whell = Value::array({Value::object({{"idWheel", 1}, {"slotNum", 1}, {"chance", 50}}),
                                           Value::object({{"idWheel", 1}, {"slotNum", 2}, {"chance", "50"}}),
                                           Value::object({{"idWheel", 2}, {"slotNum", 3}, {"chance", 100}})});
    WheelDailyBonus local;
    for (int i = 0; i < 50; ++i) {
        auto s = local.drawSector();
        ASSERT_TRUE(s);
        EXPECT_LE((*s)["slotNum"].toNumber(), 2);
    }
    CommonVariables::Whell = Value::array({Value::object({{"idWheel", 1}, {"slotNum", 1}, {"chance", 0}})});
    WheelDailyBonus none;
    int drawn = 0;
    // drawSector() may return nothing, which counts as 0 here. The draw is random, hence a bound
    // of 10 in 50 and not an exact number.
    for (int i = 0; i < 50; ++i) drawn += none.drawSector() ? 1 : 0;
    EXPECT_LT(drawn, 10) << "only a drawn 0 reaches a sum of 0";
}

}  // namespace
