#pragma once
// Plays the rewinds an engine has drawn for a line. The line's pay already
// holds 1 + rewindCount equal shares: one is shown at once, one after each
// rewind. A rewind runs every reel for REWIND_RUN seconds and stops them last
// reel first, each on the spin's own stop.

#include <vector>

#include "engine/events/EventDispatcher.h"
#include "slots/core/LineResult.h"
#include "slots/core/tasks/Task.h"

class TaskRewind : public Task {
public:
    static constexpr double PAUSE = 2.0;       // before each rewind
    static constexpr double REWIND_RUN = 1.8;  // from the rewind's start to the first stop order
    static constexpr double REEL_STEP = 0.3;   // between the stops, last reel first

    explicit TaskRewind(LineResult rewardObj) : Task(false, false), rewardObj(std::move(rewardObj)) {}
    void start() override;
    void destroy() override;

private:
    void startSpin();
    void stopSpin();
    void rewindReward();
    void unlistenStop();

    LineResult rewardObj;
    int counter = 0;
    long long simpleReward = 0;
    int reelsPinned = 0;
    rt::TimerId timer = 0;
    std::vector<rt::TimerId> reelStops;
    EventToken stopReelToken;
};
