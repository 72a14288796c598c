#pragma once
// One entrant of a tournament: a simulated player scoring at its own pace
// from a row of the bot table, or the player (built from no row), who scores
// with the wins of spins.

#include <string>

#include "rt/core/Random.h"
#include "rt/core/Value.h"

class TournamentUser {
public:
    static constexpr int LOCAL_AVATARS = 60;

    // avatars: the server's avatar addresses, or undefined for the local ones.
    explicit TournamentUser(const rt::Value& row = rt::Value(), const rt::Value& avatars = rt::Value(),
                            rt::Random* random = nullptr);

    int id() const { return id_; }
    const std::string& photo() const { return photo_; }
    int pos() const { return pos_; }
    void setPos(int v) { pos_ = v; }
    long long points() const { return points_; }
    void setPoints(long long v) { points_ = v; }
    long long prize() const { return prize_; }
    void setPrize(long long v) { prize_ = v; }
    int pointsPerStep() const { return pointsPerStep_; }
    int pointsPerLastStep() const { return pointsPerLastStep_; }
    int stepFrequency() const { return stepFrequency_; }
    int totalSteps() const { return totalSteps_; }
    int stepsMade() const { return stepsMade_; }

    // The avatar picked by a uniform r in [0, 1): an index into a list of n,
    // or the number of a local picture; both always in range.
    static size_t avatarIndex(double r, size_t n);
    static int localAvatar(double r);

    // One tournament step: a bot scores every stepFrequency + 1 steps.
    void makeStep();
    void reset();

    bool isPlayer = false;

private:
    int id_ = 0;
    std::string photo_;
    int pos_ = 0;
    int pointsPerStep_ = 0;
    int pointsPerLastStep_ = 0;
    int stepFrequency_ = 0;
    int totalSteps_ = 0;
    int stepsMade_ = 0;
    int skippedSteps_ = 0;
    long long points_ = 0;
    long long prize_ = 0;
};
