#pragma once
// Stops the reels one after another on the drawn stops: reel 0 is told to stop
// rotationTime + oneReelSpinTime after the start, each further reel
// oneReelSpinTime after the previous one reported STOP_REEL. Before the last
// reel of an anticipation machine with a near win it hands over to a
// TaskIntrigue. Forcing stops every remaining reel at once; the task still
// finishes on ALL_REELS_STOP.

#include "engine/events/EventDispatcher.h"
#include "slots/core/tasks/Task.h"

class TaskStopSpin : public Task {
public:
    TaskStopSpin() : Task(true, true) {}
    void start() override;
    void finish() override;
    void force() override;
    void destroy() override;

    int currentReel() const { return curReelId; }

private:
    void stopNextReel();
    void stopCurrentReel();
    void unlisten();

    rt::TimerId timeout = 0;
    rt::TimerId delayId = 0;
    int curReelId = 0;
    EventToken stopReelToken;
    EventToken allStopToken;
};
