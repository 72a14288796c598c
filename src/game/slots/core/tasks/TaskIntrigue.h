#pragma once
// The anticipation of the last reel: the machine's animation plays, the last
// reel runs faster and stops ANTICIPATION_TIME later; the task ends on
// ALL_REELS_STOP. It cannot be cut short.

#include "engine/events/EventDispatcher.h"
#include "slots/core/tasks/Task.h"

class TaskIntrigue : public Task {
public:
    static constexpr double ANTICIPATION_TIME = 2.5;  // seconds

    TaskIntrigue() : Task(false, false) {}
    // Every machine but 3 and 13 has an anticipation.
    static bool isIntrigueSlot(int gameId) { return gameId != 3 && gameId != 13; }

    void start() override;
    void finish() override;
    void destroy() override;

private:
    void unlisten();

    EventToken allStopToken;
};
