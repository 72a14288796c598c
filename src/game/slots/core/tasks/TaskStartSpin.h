#pragma once
// Starts the reels and draws the outcome; finishes at once.

#include "slots/core/tasks/Task.h"

class TaskStartSpin : public Task {
public:
    TaskStartSpin() : Task(true, false) {}
    void start() override;
};
