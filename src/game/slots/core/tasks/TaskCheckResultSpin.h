#pragma once
// Evaluates every selected line with the machine's engine and queues what
// follows, by priority: the report (+30), the features (+20, line by line, a
// line's feature before its slide), the reward (+10). Then counts down free
// and auto play and finishes.

#include "slots/core/tasks/Task.h"

class TaskCheckResultSpin : public Task {
public:
    static constexpr int bonusPriority = 20;
    static constexpr int respinPriority = 20;
    static constexpr int scatterPriority = 20;
    static constexpr int rewindPriority = 20;
    static constexpr int sliderPriority = 20;
    static constexpr int sendResultPriority = 30;
    static constexpr int showRewardsPriority = 10;

    TaskCheckResultSpin() : Task(true, false) {}
    void start() override;
    void finish() override;

private:
    static bool isSliderSlot(int gameId) { return gameId == 8 || gameId == 12 || gameId == 17; }
};
