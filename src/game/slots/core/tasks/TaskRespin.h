#pragma once
// Plays the respins an engine has already drawn for a line: the outer reels
// spin while the middle one holds; reel 0 stops on the respin's stop
// rotationTime + respinTimeDelay + 1 s after the respin starts, reel 2 one
// second after reel 0 reported. Each respin adds its pay to the last win.

#include "engine/events/EventDispatcher.h"
#include "slots/core/LineResult.h"
#include "slots/core/tasks/Task.h"

class TaskRespin : public Task {
public:
    static constexpr double REEL_GAP = 1.0;  // seconds between the two outer reels

    explicit TaskRespin(LineResult rewardObj) : Task(false, false), rewardObj(std::move(rewardObj)) {}
    void start() override;
    void destroy() override;

private:
    double firstStopDelay() const;
    int respinStop(int reel) const;
    void stop1Reel();
    void stop3Reel();
    void respinReward();

    LineResult rewardObj;
    int counter = 0;
    rt::TimerId timer = 0;
    EventToken stopReelToken;
    EventToken allStopToken;
};
