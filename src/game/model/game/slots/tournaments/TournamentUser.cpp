/*
 * Scores one entrant step by step and picks its picture. Each call of makeStep either waits or
 * scores, and reset returns the counters to zero while id, pace and photo stay.
 */
#include "model/game/slots/tournaments/TournamentUser.h"

#include <algorithm>
#include <cmath>

TournamentUser::TournamentUser(const rt::Value& row, const rt::Value& avatars, rt::Random* random)
    : id_(row.get("id").toInt()),
      pointsPerStep_(row.get("pointsperstep").toInt()),
      pointsPerLastStep_(row.get("pontperlaststep").toInt()) {
    int frequency = row.get("stepfrequency").toInt();
    if (frequency > 0) {
        // Converts ticks to steps of 5 ticks: a frequency of 10 gives 1 step skipped between
        // scores and 30 scores in a round.
        stepFrequency_ = frequency / 5 - 1;
        totalSteps_ = 300 / frequency;
    }
    const double r = random ? random->uniform() : rt::Random::shared().uniform();
    const size_t n = avatars.isArray() ? avatars.size() : 0;
    if (n > 0)
        photo_ = avatars.at(avatarIndex(r, n)).toString();
    else
        photo_ = "TournamentAvatars/t_ava_" + std::to_string(localAvatar(r)) + ".png";
}

// From floor(r * n), so r = 0 gives the first entry rather than one before it.
size_t TournamentUser::avatarIndex(double r, size_t n) {
    if (n == 0) return 0;
    // r = 0.5 with n = 60 gives 30; r = 1 would give 60, which the next line holds at 59.
    double i = std::floor(std::clamp(r, 0.0, 1.0) * static_cast<double>(n));
    return std::min(n - 1, static_cast<size_t>(i));
}

int TournamentUser::localAvatar(double r) { return static_cast<int>(avatarIndex(r, LOCAL_AVATARS)) + 1; }

void TournamentUser::makeStep() {
    if (skippedSteps_ < stepFrequency_) {
        ++skippedSteps_;
        return;
    }
    ++stepsMade_;
    // With a total of 30, the first 29 scores add pointsPerStep_ and the 30th adds
    // pointsPerLastStep_.
    points_ += stepsMade_ >= totalSteps_ ? pointsPerLastStep_ : pointsPerStep_;
    skippedSteps_ = 0;
}

void TournamentUser::reset() {
    points_ = 0;
    prize_ = 0;
    stepsMade_ = 0;
    skippedSteps_ = 0;
}
