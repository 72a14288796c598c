/*
 * Checks the server emulator, which plays the bingo round locally and hands the remaining
 * operations to a wrapped provider. A recorder stands in for that provider and answers at once, so
 * passed-on calls can be compared as text. Rounds begin with deal, which fills the room with bots
 * and asks for cards; tests then draw balls, mark cells, use power-ups or call bingo and read the
 * emulator's state. Balls and cooling run on timers of a virtual clock, though a test can also
 * draw a ball directly. A fixed random seed keeps the deals repeatable.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Framework.h"
#include "controller/game/slots/server/BingoRoomLinks.h"
#include "controller/game/slots/server/IServerProvider.h"
#include "controller/game/slots/server/ServerEmulator.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/user/User.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/SlotServices.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "support/CoreState.h"
#include "support/VirtualRuntime.h"

using rt::Value;

namespace {

// Records what reaches the wrapped provider.
class Recorder : public IServerProvider {
public:
    std::vector<std::string> calls;
    // Calls back before returning, so a test can read the answer on the next line without running
    // any timers.
    void note(const std::string& s, const Callback& cb) {
        calls.push_back(s);
        if (cb) cb(Value("answer of " + s));
    }
    void startNoobRound(Callback cb = {}) override { note("startNoobRound", cb); }
    // Arguments are joined into the text, so a swapped or changed argument shows up when the calls
    // are compared.
    void getUserData(int u, Callback cb = {}) override { note("getUserData " + std::to_string(u), cb); }
    void updateUserData(int u, Callback cb = {}) override { note("updateUserData " + std::to_string(u), cb); }
    void getGameState(Callback cb = {}) override { note("getGameState", cb); }
    void getRoomState(Callback cb = {}) override { note("getRoomState", cb); }
    void getUserAward(int r, Callback cb = {}) override { note("getUserAward " + std::to_string(r), cb); }
    void finishNoobRound(int c, const std::string& p, int co, int cr, Callback cb = {}) override {
        note("finishNoobRound " + std::to_string(c) + " " + p + " " + std::to_string(co) + " " + std::to_string(cr),
             cb);
    }
    // The name is enough here, since no test compares the arguments of this call or of the card
    // operations below.
    void getCards(int, int, int, Callback cb = {}) override { note("getCards", cb); }
    void logOut(int f, Callback cb = {}) override { note("logOut " + std::to_string(f), cb); }
    void bingo(int, const Value&, Callback cb = {}) override { note("bingo", cb); }
    void applyPowerUp(const Value&, Callback cb = {}) override { note("applyPowerUp", cb); }
    void updateCell(int, int, const Value&, int, Callback cb = {}) override { note("updateCell", cb); }
    // Left unrecorded so that closing the emulator cannot change the number of calls.
    void close() override {}
};

class EmulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        EventDispatcherFW::reset();
        SlotServices::reset();
        // This id comes back as the player's own entry in the room's user list.
        Framework::user().set("externalID", "me|gst");
        auto& links = BingoRoomLinks::get();
        // Reads the member when called, so a test may alter hall after set-up, as the one that
        // sets coolingTimeout to 0 does.
        links.currentHall = [this] { return hall; };
        // The emulator gets a plain pointer to a fixture member, so it does not own the recorder
        // and must be gone before it.
        emulator = std::make_unique<ServerEmulator>(&inner);
        emulator->random().seed(7);
    }
    // The emulator goes first, while the runtime, the recorder and the static links it works with
    // still exist.
    void TearDown() override {
        emulator.reset();
        rt::StaticState::resetAll();
    }
    // Cards dealt for a room of `bots` bots with five cards each.
    Value deal(int cards, int bots = 0) {
        // The list is a handle on the shared object, so the bots set here are seen by getCards.
        // Names repeat between deals: a later deal overwrites bot0 and adds new ones, but deal
        // itself removes none.
        Value list = BingoRoomLinks::get().noobUserList();
        for (int b = 0; b < bots; ++b) list.set("bot" + std::to_string(b), 5);
        Value answer;
        emulator->getCards(1, cards, -1, [&](const Value& a) { answer = a; });
        return answer;
    }

    // Declared first, so the runtime is built before the other members and destroyed after them.
    rt::Runtime run{testsupport::virtualClock()};
    // The table maps a bingo's place to its credits; places 1 to 3 together pay 100 + 50 + 20 =
    // 170.
    BingoRoomLinks::Hall hall{"h1", Value::object({{"1", 100}, {"2", 50}, {"3", 20}, {"4", 5}}), 3, 4, 3};
    Recorder inner;
    std::unique_ptr<ServerEmulator> emulator;
};

TEST_F(EmulatorTest, ServerSideOperationsPassThroughUnchanged) {
    std::vector<std::string> answers;
    auto keep = [&](const Value& a) { answers.push_back(a.toString()); };
    emulator->getUserData(1, keep);
    emulator->updateUserData(0, keep);
    emulator->logOut(1, keep);
    emulator->startNoobRound(keep);
    emulator->getGameState(keep);
    emulator->getUserAward(5, keep);
    emulator->finishNoobRound(2, "1,2", 10, 20, keep);
    const std::vector<std::string> expected = {
        "getUserData 1",  "updateUserData 0",           "logOut 1", "startNoobRound", "getGameState",
        "getUserAward 5", "finishNoobRound 2 1,2 10 20"};
    // Vector equality checks the order and the arguments together.
    EXPECT_EQ(inner.calls, expected);
    EXPECT_EQ(answers.size(), expected.size());
    EXPECT_EQ(answers[2], "answer of logOut 1");
    EXPECT_TRUE(emulator->resultData().isUndefined());
    EXPECT_EQ(emulator->bingoCount(), 0);
    emulator->close();
    // After close this must be a harmless no-op; the count below shows that nothing more reached
    // the recorder.
    emulator->logOut(0);
    EXPECT_EQ(inner.calls.size(), expected.size()) << "closed: the wrapped provider is forgotten";
}

TEST_F(EmulatorTest, NewCardsHaveTwoCoinCellsAFreeCentreAndColumnNumbersWithoutRepeats) {
    // One deal could satisfy the rules by luck, so twenty deals of four cards are examined.
    for (int round = 0; round < 20; ++round) {
        Value answer = deal(4);
        ASSERT_EQ(answer["cards"].keys().size(), 4u);
        for (const auto& id : answer["cards"].keys()) {
            Value card = answer["cards"][id];
            ASSERT_EQ(card.keys().size(), 25u);
            int coins = 0;
            std::set<int> numbers;
            for (int cell = 0; cell < 25; ++cell) {
                Value c = card[std::to_string(cell)];
                // Cell 12 is row 2, column 2 of the 5 by 5 card, counted from 0. It has value 0
                // and so lies outside the number ranges checked below.
                if (cell == 12) {
                    EXPECT_EQ(c["value"].toString(), "0");
                    EXPECT_EQ(c["powerUp"].toString(), "1");
                    continue;
                }
                coins += c["powerUp"].toString() == "5";
                // Columns own blocks of 15 numbers. Cell 7 is in column 7 % 5 = 2 and must hold 31
                // to 45; the last column runs from 61 to 75.
                const int n = c["value"].toInt(), column = cell % 5;
                EXPECT_GE(n, 15 * column + 1);
                EXPECT_LE(n, 15 * column + 15);
                // The set is new for each card, so a number may appear on two cards but not twice
                // on one.
                EXPECT_TRUE(numbers.insert(n).second) << "repeat " << n;
            }
            EXPECT_EQ(coins, 2);
        }
        ASSERT_EQ(emulator->balls().size(), 75u);
        // Seventy-five balls that are all different: a repeated one would make the set smaller
        // than the list.
        EXPECT_EQ(std::set<std::string>(emulator->balls().begin(), emulator->balls().end()).size(), 75u);
    }
}

TEST_F(EmulatorTest, BallsDropOnTheTimerAndOnlyDirectCallsDrawWhileDrawingIsOff) {
    auto dropped = std::make_shared<std::vector<std::string>>();
    EventDispatcherFW::addEventListener(ServerEmulatorBase::BALL_DROPPED,
                                        [dropped](const FwEvent& e) { dropped->push_back(e.data.toString()); });
    // Before a deal there are no balls, so even a direct call must do nothing.
    emulator->onBallTimer(true);
    EXPECT_TRUE(dropped->empty()) << "no round yet";
    deal(2, 10);
    run.advance(ServerEmulatorBase::BALL_TIMER_MS * 3);
    ASSERT_EQ(dropped->size(), 3u);
    EXPECT_EQ((*dropped)[0], emulator->balls()[0]);
    EXPECT_EQ(emulator->droppedBalls().size(), 3u);

    // Switches the timer's drawing off without dropping a ball itself: the count stays at 3 over
    // two more intervals, and the direct call then makes it 4.
    emulator->dropNextBall(false);
    run.advance(ServerEmulatorBase::BALL_TIMER_MS * 2);
    EXPECT_EQ(dropped->size(), 3u);
    emulator->onBallTimer(true);
    EXPECT_EQ(dropped->size(), 4u);
}

TEST_F(EmulatorTest, ABingoPaysThePlaceAndOnceTheStopCountIsReachedAnswersNoMoreBingo) {
    deal(5, 1);  // one bot with five cards, no cards held yet: ceil(5 x 0.2) = 1 bingo
    ASSERT_EQ(emulator->bingoCountToStopRound(), 1);
    Value answer;
    emulator->bingo(1, Value::object(), [&](const Value& a) { answer = a; });
    // The answer is keyed by card id. Going up by 6 from cell 0 follows the diagonal of a card
    // five cells wide.
    EXPECT_EQ(answer["1"]["winLines"]["1"].toString(), "0|6|12|18|24");
    EXPECT_EQ(emulator->bingoCount(), 1);

    Value refused;
    // The limit of 1 is already used, so this call gets an error and the bingo count does not
    // move.
    emulator->bingo(2, Value::object(), [&](const Value& a) { refused = a; });
    EXPECT_EQ(refused["error"]["code"].toString(), "0004");
    EXPECT_EQ(emulator->bingoCount(), 1);

    // The stop count reads the bots and the cards held before the deal: 15 + 5.
    deal(3, 3);
    // Three bots with five cards give 15, and the five cards of the first deal are still held: 20
    // x 0.2 = 4. Updating the held cards before computing the limit would change this number.
    EXPECT_EQ(emulator->bingoCountToStopRound(), 4);
    // Three bingos stay below the limit of 4. Places start again from 1, so the deal has cleared
    // the bingo of the round before.
    for (int card = 0; card < 3; ++card) emulator->bingo(card, Value::object());
    const Value result = emulator->resultData();
    EXPECT_EQ(result["cardsCount"].toInt(), 3);
    EXPECT_EQ(result["places"].toString(), "1,2,3");
    EXPECT_EQ(result["credits"].toInt(), 170);
    EXPECT_EQ(result["coins"].toInt(), 9);
}

TEST_F(EmulatorTest, MarksChargeTheMeterExceptWhileCooling) {
    Value cards = deal(1)["cards"];
    // The first three balls drawn; mark the cells that hold them.
    for (int i = 0; i < 3; ++i) emulator->onBallTimer(true);
    std::vector<int> cells;
    for (int cell = 0; cell < 25; ++cell)
        for (const auto& b : emulator->droppedBalls())
            if (cards["0"][std::to_string(cell)]["value"].toString() == b) cells.push_back(cell);
    // One card holds 24 of the 75 numbers, so three balls could miss it entirely. The fixed seed
    // decides this, and a new seed or a changed order of random draws may trip this check.
    ASSERT_FALSE(cells.empty());
    const int before = emulator->chargingValue();
    for (int cell = 0; cell < 25; ++cell) {
        Value answer;
        emulator->updateCell(0, cell, Value::object(), 0, [&](const Value& a) { answer = a; });
        EXPECT_TRUE(answer.has("charging") && answer.has("availablePowerUps"));
    }
    // All 25 cells were marked, but only those whose number has been drawn add one to the meter.
    EXPECT_EQ(emulator->chargingValue(), before + static_cast<int>(cells.size()));

    // A power-up starts the cooling time; marks then add nothing.
    emulator->applyPowerUp(Value::object());
    EXPECT_EQ(emulator->coolingTime(), hall.coolingTimeout);
    // Read after the power-up, so whatever that did to the meter is not mistaken for the effect of
    // the marks.
    const int charged = emulator->chargingValue();
    // Direct calls draw balls without moving the clock, so the cooling time cannot run out while
    // the cells are marked.
    for (int i = 0; i < 10; ++i) emulator->onBallTimer(true);
    for (int cell = 0; cell < 25; ++cell) emulator->updateCell(0, cell, Value::object(), 0);
    EXPECT_EQ(emulator->chargingValue(), charged);
    // Cooling falls by one per tick of its own timer, so this many ticks bring it exactly to zero.
    run.advance(ServerEmulatorBase::COOLING_TIMER_MS * hall.coolingTimeout);
    EXPECT_EQ(emulator->coolingTime(), 0);
}

TEST_F(EmulatorTest, APowerUpOnCardsWithNoCellLeftToFreeEnds) {
    // Keeps cooling out of the picture, since power-ups are applied back to back below.
    hall.coolingTimeout = 0;
    Value cards = deal(2)["cards"];
    // Every cell already holds a power-up.
    for (const auto& id : cards.keys())
        for (const auto& cell : cards[id].keys()) cards[id][cell].set("powerUp", "1");
    Value answer;
    // The main point is that the call returns: a search for a free cell must give up when there is
    // none.
    emulator->applyPowerUp(Value::object(), [&](const Value& a) { answer = a; });
    EXPECT_EQ(answer["powerUpId"].toInt(), 1);

    // The tutorial's fixed picks stop too once those cells are free.
    BingoRoomLinks::get().tutorial = [] { return true; };
    deal(2);
    emulator->applyPowerUp(Value::object());
    // The first call has used the fixed picks, so this one finds them taken and must still end.
    emulator->applyPowerUp(Value::object());
    EXPECT_EQ(emulator->currentCards()["0"]["10"]["powerUp"].toString(), "1");
    EXPECT_EQ(emulator->currentCards()["1"]["0"]["powerUp"].toString(), "1");
}

TEST_F(EmulatorTest, RoomStateDescribesTheRound) {
    Value before;
    // Asked before any deal, when there is no ball list to report.
    emulator->getRoomState([&](const Value& a) { before = a; });
    EXPECT_FALSE(before["room"].has("droppedBalls"));
    deal(2, 2);
    emulator->onBallTimer(true);
    emulator->onBallTimer(true);
    Value state;
    emulator->getRoomState([&](const Value& a) { state = a; });
    const Value room = state["room"];
    // Drawn balls are joined with commas in drawing order, matching the front of the ball list.
    EXPECT_EQ(room["droppedBalls"].toString(), emulator->balls()[0] + "," + emulator->balls()[1]);
    EXPECT_TRUE(room["isRoundStarted"].toBool());
    // Entries have the form user$hall. Two bots and the player make the count of 3 below.
    EXPECT_EQ(room["userList"].toString(), "bot0$h1,bot1$h1,me|gst$h1");
    EXPECT_EQ(room["usersCount"].toInt(), 3);
    EXPECT_EQ(room["rank"].toString(), "skilled");
    EXPECT_EQ(room["startRoundTimeout"].toInt(), -1);
    EXPECT_EQ(state["cards"].keys().size(), 2u);
}

}  // namespace
