#pragma once
// Copies the server's confirmed values of a spin into the player (only the
// keys the answer holds) and hands the active scenarios to the scenario
// manager; finishes at once.

#include "rt/core/Value.h"
#include "slots/core/tasks/Task.h"

class TaskUserUpdate : public Task {
public:
    explicit TaskUserUpdate(rt::Value answer) : Task(false, false), dataObj(std::move(answer)) {}
    void start() override;
    // Applies a confirmed spin's fields to the player (balances, level,
    // scenarios), in the order the server means them.
    static void apply(const rt::Value& answer);

private:
    rt::Value dataObj;
};
