#pragma once
// The machine waits for the player, or for a short pause in auto and free
// play, then takes the spin if the credits cover the stake. Without enough
// credits it offers a promotion or the out-of-credits dialog, records a
// bankrupt row and stays current.

#include "slots/core/tasks/Task.h"

class TaskWait : public Task {
public:
    static constexpr double AUTO_WIN_PAUSE = 1.5;  // seconds after a winning spin

    TaskWait() : Task(true, false) {}
    void start() override;
    void finish() override;
    void destroy() override;

private:
    void autoFinish();

    rt::TimerId timeOut = 0;
};
