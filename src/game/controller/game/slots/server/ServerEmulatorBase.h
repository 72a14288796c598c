#pragma once
// The game server's part in an introductory bingo round, played on the
// device: it deals cards, draws the 75 balls on a 5 s timer, lets bots win
// bingos, answers the player's marks, bingos and power-ups, and keeps the
// round's result. It answers getRoomState, getCards, bingo, applyPowerUp and
// updateCell itself and passes the other seven operations on, unchanged, to
// the provider it wraps. Hall values, bots and drawn balls come through
// BingoRoomLinks; the player is `Framework::user()`.
//
// Freeing cells for a power-up is bounded: a card without a cell that can
// take one frees nothing, and a card stops after MAX_POWER_UP_PICKS picks.

#include <string>
#include <string_view>
#include <vector>

#include "controller/game/slots/server/IServerEmulator.h"
#include "controller/game/slots/server/IServerProvider.h"
#include "rt/core/Random.h"
#include "rt/core/Runtime.h"

class ServerEmulatorBase : public IServerEmulator, public IServerProvider {
public:
    static constexpr std::string_view BALL_DROPPED = "ServerEmulatorBase::BALL_DROPPED";
    static constexpr int BALL_COUNT = 75;
    static constexpr int BINGO_COUNT_FIRST_ROUND = 3;
    static constexpr int BINGO_COUNT_SECOND_ROUND = 3;
    static constexpr int FIRST_BINGO_BALL_FIRST_ROUND = 10;
    static constexpr int FIRST_BINGO_BALL_SECOND_ROUND = 15;
    static constexpr double WIN_RATIO = 0.2;
    static constexpr double BALL_TIMER_MS = 5000;
    static constexpr double COOLING_TIMER_MS = 1000;
    static constexpr int MAX_POWER_UP_PICKS = 250;
    // The thirteen winning lines: rows, columns, diagonals, corners with the centre.
    static const std::vector<std::vector<int>>& BINGO_ARRAY();

    explicit ServerEmulatorBase(IServerProvider* request);
    ~ServerEmulatorBase() override;
    ServerEmulatorBase(const ServerEmulatorBase&) = delete;
    ServerEmulatorBase& operator=(const ServerEmulatorBase&) = delete;

    // Passed on to the wrapped provider.
    void startNoobRound(Callback onComplete = {}) override;
    void getUserData(int setUdid, Callback onComplete = {}) override;
    void updateUserData(int setUdid, Callback onComplete = {}) override;
    void getGameState(Callback onComplete = {}) override;
    void getUserAward(int roundId, Callback onComplete = {}) override;
    void finishNoobRound(int cardsCount, const std::string& places, int coins, int credits,
                         Callback onComplete = {}) override;
    void logOut(int force, Callback onComplete = {}) override;
    // Answered here, before they return.
    void getRoomState(Callback onComplete = {}) override;
    void getCards(int hallId, int cardsCount, int roomId, Callback onComplete = {}) override;
    void bingo(int cardId, const rt::Value& fields, Callback onComplete = {}) override;
    void applyPowerUp(const rt::Value& fields, Callback onComplete = {}) override;
    void updateCell(int cardId, int cellId, const rt::Value& fields, int automark, Callback onComplete = {}) override;

    // Forgets the wrapped provider; the timers are left as they are.
    void close() override;

    rt::Value resultData() const override { return resultData_; }
    void dropNextBall(bool value) override { dropNextBall_ = value; }
    void clearUserData() override;
    void roundOver() override;
    void onBallTimer(bool direct = false) override;

    // For tests and the tutorial: the draws, the plan and the round's counters.
    rt::Random& random() { return random_; }
    const std::vector<std::string>& balls() const { return balls_; }
    const std::vector<std::string>& droppedBalls() const { return droppedBalls_; }
    int bingoCount() const { return bingoCount_; }
    int bingoCountToStopRound() const { return bingoCountToStopRound_; }
    int chargingValue() const { return charging_; }
    int coolingTime() const { return coolingTime_; }
    int reservedPowerUp() const { return reservedPowerUp_; }
    int correctClickId() const { return correctClickId_; }
    const rt::Value& currentCards() const { return cards_; }

protected:
    virtual void userRoundOver();
    // The charging rule: stored only while not cooling; reaching the hall's
    // limit reserves a power-up.
    void setCharging(int value);
    int charging() const { return charging_; }
    void setCards(rt::Value cards);
    const rt::Value& cards() const { return cards_; }

    bool isRoundStarted_ = false;
    bool isRoundEnded_ = false;

private:
    void clearRoom();
    void createCards();
    void createCardsTutorial();
    rt::Value newCard();
    void createBalls();
    void createBallsTutorial();
    void startBallTimer();
    void stopBallTimer();
    void bots();
    void updateCards(const rt::Value& fields);
    void createPowerUp();
    void onCoolingTimer();
    void onCoolingTimerComplete();
    bool ballDrawn(const std::string& ball) const;
    std::string ownEntry() const;
    bool inRoom(const std::string& entry) const;
    int draw(double scale);  // round(random * scale)

    IServerProvider* request_;
    rt::Random random_;
    rt::Value cards_ = rt::Value::object();
    int cardsCount_ = 0;
    std::vector<std::string> balls_, droppedBalls_;
    int ballsCount_ = 0;
    bool roomSetUp_ = false;
    bool dropNextBall_ = true;
    int bingoCount_ = 0;
    int bingoCountToStopRound_ = 0;
    std::string bingosCards_;
    std::vector<std::string> places_;
    int credits_ = 0, coins_ = 0;
    rt::Value winners_ = rt::Value::object();
    std::vector<std::string> usersList_, usersListNames_, usersAwards_;
    std::string noobAwards_;
    int charging_ = 0;
    int reservedPowerUp_ = -1;
    int coolingTime_ = 0;
    int correctClickId_ = 0;
    rt::Value resultData_;

    rt::Runtime* runtime_ = nullptr;
    rt::TimerId ballTimer_ = 0;
    bool ballListener_ = false;
    rt::TimerId coolingTimer_ = 0;
    bool coolingListener_ = false;
    int coolingTicks_ = 0;
};
