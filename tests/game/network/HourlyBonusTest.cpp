/*
 * Checks the hourly bonus from the press to the booked answer, against a game server run by the
 * base fixture. collectBonus() sends a request when the countdown is below zero, sets the user's
 * time field to now at once and waits for the answer. A success keeps that time and takes the
 * server's balance, a refusal shows a message and a lost answer puts the old time back. Time is
 * the fixture's clock, moved by seconds().
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/classes/Locale.h"
#include "model/common/CommonVariables.h"
#include "network/HourlyBonus.h"
#include "rt/codec/Amf3Writer.h"
#include "support/BonusFixture.h"

using rt::Value;

namespace {

constexpr const char* FIELD = "last1HourBonusTime";
constexpr const char* ACTION = "get_1hour_bonus";

class HourlyBonusTest : public BonusTest {
protected:
    void SetUp() override {
        BonusTest::SetUp();
        hourly = std::make_unique<HourlyBonus>();
    }
    void TearDown() override {
        // Destroyed before the base fixture takes down what it was built on, in the reverse order
        // of SetUp.
        hourly.reset();
        BonusTest::TearDown();
    }
    // A press with a callback that counts its runs, then the answer awaited.
    void press() {
        hourly->collectBonus([this] { ++callbacks; });
        // Returns at once if nothing was sent, since collecting() is then false. A failed ASSERT
        // leaves press() but not the test that called it.
        ASSERT_TRUE(waitFor([&] { return !hourly->collecting(); }));
    }
    // Answers the next collections with this object, as the game server sends objects.
    void answerWith(const Value& v) {
        // The object is encoded as AMF3 bytes, which the string merely carries; it is not readable
        // text.
        rt::Bytes bytes = rt::amf3::write(v).bytes;
        api->answer("game", ACTION, std::string(bytes.begin(), bytes.end()));
    }
    Message alreadyCollected() const { return {Locale::T("bonusAlreadyCollected"), Locale::T("oops"), "ok"}; }

    std::unique_ptr<HourlyBonus> hourly;
    int callbacks = 0;
};

TEST_F(HourlyBonusTest, TheCountDownsEdges) {
    // timeToBonus is last + 3600 - now: 3599 seconds after the last collection it gives 1, after
    // 3600 it gives 0, after 3601 it gives -1. Sending needs a value below 0, so 0 itself still
    // waits.
    struct {
        double last;
        int32_t timeToBonus;
        bool sends;
    } cases[] = {{NOW - 3600, 0, false},  // exactly the period: not yet
                 {NOW - 3599, 1, false},
                 {NOW - 3601, -1, true},  // one second later
                 {0, static_cast<int32_t>(3600 - NOW), true}};
    for (const auto& c : cases) {
        setField(FIELD, c.last);
        // The server gets the same time as the client, so that it agrees with each press that is
        // sent.
        bonuses->setLastTime(ACTION, c.last);
        EXPECT_EQ(hourly->timeToBonus(), c.timeToBonus) << c.last;
        size_t before = sent(ACTION);
        press();
        EXPECT_EQ(sent(ACTION), before + (c.sends ? 1 : 0)) << c.last;
    }
    // Two of the four cases send, and each of those runs its callback once.
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(messages.empty());
}

TEST_F(HourlyBonusTest, OnTheClockItBecomesCollectableOneSecondAfterThePeriod) {
    setField(FIELD, NOW - 3599);
    seconds(1);
    EXPECT_EQ(hourly->timeToBonus(), 0);
    press();
    EXPECT_EQ(sent(ACTION), 0u) << "exactly 3600 s after the last collection";
    seconds(1);
    EXPECT_EQ(hourly->timeToBonus(), -1);
    press();
    EXPECT_EQ(sent(ACTION), 1u);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(timerEvents, 2) << "the ticker tells every second";
}

TEST_F(HourlyBonusTest, ASuccessTakesTheServersBalanceNotALocalSum) {
    ASSERT_EQ(CommonVariables::OneHourBonus["value"].toNumber(), 750);
    // Set apart from the local 750 on purpose: with equal amounts a local sum would look like the
    // server's balance.
    bonuses->setAmount(ACTION, 1000);
    setField(FIELD, 0);
    press();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Framework::user().credits(), BALANCE + 1000) << "the server's record, not 500 + 750";
    EXPECT_EQ(field(FIELD), NOW);
    EXPECT_EQ(hourly->timeToBonus(), 3600);
    EXPECT_EQ(refreshes, 0) << "the answer carried the balance";
    EXPECT_TRUE(messages.empty());

    // The promo is due three seconds after the answer: none after two, one after the third.
    seconds(2);
    EXPECT_TRUE(promos.empty()) << "the coins fly first";
    seconds(1);
    EXPECT_EQ(promos, std::vector<std::string>{"hourly_bonus_complete"});
}

TEST_F(HourlyBonusTest, AnOkWithoutABalanceReadsThePlayerAgain) {
    // A bare "ok" is a success without a balance. The credits stay as they are and one refresh
    // fetches the true sum.
    api->answer("game", ACTION, "ok");
    setField(FIELD, 0);
    press();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Framework::user().credits(), 500) << "no local sum";
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(field(FIELD), NOW);
}

TEST_F(HourlyBonusTest, RefusalsShowTheMessageAndKeepOnlyATimeTheServerGave) {
    // Two hours ago, so each press is allowed to send. Where the field returns to this time the
    // countdown reads 3600 - 7200 = -3600, and the player can try again.
    const double before = NOW - 7200;
    struct {
        const char* name;
        Value answer;  // undefined: the server's own refusal of a collected bonus
        double time;   // the field afterwards
    } cases[] = {
        {"collected already, with the server's time", Value(), NOW - 100},
        {"collected already, no time", Value::object({{"bonus", 0}}), NOW},
        {"an error", Value::object({{"error", Value::object({{"code", "1"}, {"message", "x"}})}}), before},
        {"no verdict", Value::object({{"status", "busy"}}), before},
    };
    for (const auto& c : cases) {
        messages.clear();
        // An undefined answer leaves the server to refuse by itself, with a collection 100 seconds
        // ago. This case has to come first, because answerWith() sets the answer for the
        // collections after it.
        if (c.answer.isUndefined())
            bonuses->setLastTime(ACTION, NOW - 100);
        else
            answerWith(c.answer);
        setField(FIELD, before);
        press();
        EXPECT_EQ(field(FIELD), c.time) << c.name;
        EXPECT_EQ(hourly->timeToBonus(), static_cast<int32_t>(3600 - (NOW - c.time))) << c.name;
        EXPECT_EQ(messages, std::vector<Message>{alreadyCollected()}) << c.name;
    }
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Framework::user().credits(), 500);
    EXPECT_NE(Debug::getAllLog().find("Hourly bonus collect error {\"error\""), std::string::npos);
}

TEST_F(HourlyBonusTest, AnAnswerThatIsNoObjectIsARefusal) {
    // None of these is an object or the accepted "ok", so the press counts as refused and the old
    // time returns.
    for (const char* body : {"", "false", "bonus"}) {
        messages.clear();
        api->answer("game", ACTION, body);
        setField(FIELD, NOW - 7200);
        press();
        EXPECT_EQ(field(FIELD), NOW - 7200) << "'" << body << "'";
        EXPECT_EQ(messages, std::vector<Message>{alreadyCollected()}) << "'" << body << "'";
    }
    EXPECT_EQ(callbacks, 0);
}

TEST_F(HourlyBonusTest, OfflineItTellsAndSendsNothing) {
    Settings::OFFLINE_BEHAVIOR = true;  // the gate is closed
    setField(FIELD, 0);
    press();
    EXPECT_EQ(sent(ACTION), 0u);
    // The time field is not touched: without a request no countdown may start.
    EXPECT_EQ(field(FIELD), 0);
    EXPECT_EQ(messages, (std::vector<Message>{{Locale::T("menu_faild_connect_msg"), "", "ok"}}));
    EXPECT_EQ(callbacks, 0);
}

TEST_F(HourlyBonusTest, ALostAnswerGivesTheTimeBack) {
    setField(FIELD, NOW - 5000);
    // The request goes out and its answer fails. The time set at the press is taken back, so the
    // countdown reads 3600 - 5000 = -1400; no message is shown, unlike after a refusal.
    api->fault("game", ACTION, {testserver::Fault::Kind::Fail, 0, 500, 1});
    press();
    EXPECT_EQ(sent(ACTION), 1u);
    EXPECT_EQ(field(FIELD), NOW - 5000) << "collectable still, not lost for an hour";
    EXPECT_LT(hourly->timeToBonus(), 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(callbacks, 0);
}

TEST_F(HourlyBonusTest, TheCountDownRestartsAtThePressAndTwoFastPressesSendOne) {
    setField(FIELD, 0);
    hourly->collectBonus([this] { ++callbacks; });
    EXPECT_TRUE(hourly->collecting());
    EXPECT_EQ(hourly->timeToBonus(), 3600) << "while the answer is on its way";
    // The second press finds the first still collecting and is dropped, together with its
    // callback.
    hourly->collectBonus([this] { ++callbacks; });
    ASSERT_TRUE(waitFor([&] { return !hourly->collecting(); }));
    // Gives a wrongly sent second request time to reach the server before the counts are read.
    settle();
    EXPECT_EQ(sent(ACTION), 1u);
    EXPECT_EQ(bonuses->paid(ACTION), 1);
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
