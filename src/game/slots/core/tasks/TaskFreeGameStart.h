#pragma once
// Starts (or extends) free play from scatter cells: the cells are marked, the
// free-spin counter grows by the machine's scatter pay for that many cells.
// Already in free play it ends after CONTINUE_MS; otherwise free play starts
// and the player's free-spin button ends it.

#include <vector>

#include "slots/core/tasks/Task.h"

class TaskFreeGameStart : public Task {
public:
    static constexpr double CONTINUE_MS = 1000;

    explicit TaskFreeGameStart(std::vector<int> scatters) : Task(false, false), scatters(std::move(scatters)) {}
    void start() override;
    void destroy() override;

private:
    std::vector<int> scatters;
    rt::TimerId timeout = 0;
};
