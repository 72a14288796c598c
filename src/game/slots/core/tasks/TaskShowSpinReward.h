#pragma once
// Applies the spin on the device once the report's answer is in: the last
// win, the level rating, the money box, the credits and the tournament points;
// shows the winning lines and, in auto and free play, no gamble offer. Raises
// "ApplicationEventType::SPIN_AWARD_RECEIVED" and finishes at once.

#include <vector>

#include "slots/core/LineResult.h"
#include "slots/core/tasks/Task.h"

class TaskShowSpinReward : public Task {
public:
    static constexpr double MONEYBOX_SHARE = 0.2;  // of the stake

    // rew: the spin's total in multiples of the stake; scatters: cells that start free play.
    TaskShowSpinReward(std::vector<LineResult> winLines, std::vector<int> scatters, double rew)
        : Task(false, false), winLines(std::move(winLines)), scatters(std::move(scatters)), rew(rew) {}

    void start() override;
    void finish() override;

private:
    std::vector<LineResult> winLines;
    std::vector<int> scatters;
    double rew;
};
