#pragma once
// The tournament of one bet category, round after round: 300 one-second ticks
// with a step every 5 (60 steps), in which 99 simulated players and the
// player compete for a pool that grows with every step; the first three share
// it 70/20/10 and a place among them is reported to the server; a pause of 30
// ticks follows, then a new round.
//
// A round completes once, one second after its 60th step or at the next tick,
// whichever comes first. Its result (place and prize) is kept until it is
// paid, so a late confirmation or a late click pays what was won. Kept as
// given: the prize split truncates each share, and a top-3 result won while
// offline is not sent later.

#include <memory>
#include <optional>
#include <vector>

#include "model/game/slots/tournaments/TournamentUser.h"
#include "rt/core/Random.h"
#include "rt/core/Runtime.h"

class TournamentModel : public std::enable_shared_from_this<TournamentModel> {
public:
    static constexpr int DURATION = 300;
    static constexpr int TIMEOUT = 30;
    static constexpr int STEP_FREQUENCY = 5;
    static constexpr int TOTAL_STEPS = DURATION / STEP_FREQUENCY;
    static constexpr double PRIZE_STEP_VARIATION = 0.02;
    static constexpr int WIN_POSITIONS = 3;
    static constexpr double PRIZE_SHARES[WIN_POSITIONS] = {0.7, 0.2, 0.1};

    TournamentModel(int category, std::vector<double> betsRange, double prizeCoeff);
    ~TournamentModel();

    void fillBots(const rt::Value& rows);
    // One second of the tournament.
    void makeStep();
    void updatePoints(long long points);
    // The player and the entrants next to it.
    std::vector<const TournamentUser*> getUsersToDisplay() const;

    bool isOnTimeout() const { return isOnTimeout_; }
    // The pause's seconds during the pause, else the round's.
    int timeLeft() const { return isOnTimeout_ ? timeoutTimeLeft_ : timeLeft_; }
    int category() const { return category_; }
    const TournamentUser* user() const { return player_; }
    const std::vector<std::unique_ptr<TournamentUser>>& users() const { return users_; }
    double prize() const { return prizePool_; }
    void setPrizePool(double pool) { prizePool_ = pool; }
    double topBet() const { return betsRange_.empty() ? 0 : betsRange_.back(); }
    int poolIncrementPerStep() const { return poolIncrementPerStep_; }
    int poolIncrementVariation() const { return poolIncrementVariation_; }
    int stepsMade() const { return stepsMade_; }
    // The player's place is 3 or better now.
    bool isWin() const { return player_ && player_->pos() <= WIN_POSITIONS; }

    // The last completed round's result while it is unpaid.
    struct Result {
        int place = 0;
        long long prize = 0;
    };
    const std::optional<Result>& wonResult() const { return won_; }
    // Hands the unpaid prize over once (0 when there is none).
    long long takeWonPrize();

    rt::Random& random() { return random_; }

    // The server's avatar list (class-wide, undefined until loaded) and its request.
    static const rt::Value& avatars();
    static void loadAvatars();
    static void reset();

private:
    void resetRound();
    void rank();
    void step();
    void complete();
    void report(const Result& result);
    int rand(int min, int max);

    int category_;
    std::vector<double> betsRange_;
    double prizeCoeff_;
    double prizePool_ = 0;
    int poolIncrementPerStep_ = 0;
    int poolIncrementVariation_ = 0;
    std::vector<std::unique_ptr<TournamentUser>> users_;
    TournamentUser* player_ = nullptr;
    int stepsMade_ = 0;
    int skippedSteps_ = 0;
    int timeLeft_ = DURATION;
    bool isOnTimeout_ = false;
    int timeoutTimeLeft_ = 0;
    bool completionPending_ = false;
    rt::Runtime* run_ = nullptr;
    rt::TimerId completionTimer_ = 0;
    std::optional<Result> won_;
    rt::Random random_;
};
