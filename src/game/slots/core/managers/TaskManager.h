#pragma once
// The game loop of an open machine: a queue of tasks of which exactly one is
// current, chosen by priority (higher first; ties by queue order).
//
// - addTask appends; addUrgentTask puts in front. Neither selects or starts
//   anything: the next task is chosen when the current one finishes, or by start().
// - A running task is never pre-empted.
// - A permanent task goes back to the end of the queue after each run; any other
//   is destroyed (twice, see ITask::destroy) and dropped.
// - The completion callback handed to each task finishes the current task and
//   starts the next one inside the finishing task's `finish` call, so a chain of
//   tasks that finish inside `start` runs completely before that call returns.
// - A completion from a task that is no longer current is ignored.

#include <memory>
#include <vector>

#include "slots/core/tasks/ITask.h"

class IGameController;

class TaskManager {
public:
    using TaskPtr = std::shared_ptr<ITask>;

    explicit TaskManager(IGameController* game);
    ~TaskManager();
    TaskManager(const TaskManager&) = delete;
    TaskManager& operator=(const TaskManager&) = delete;

    IGameController* currentGame() const { return game_; }

    // A negative priority becomes maxPriority + 1, counted with the new task
    // already queued at priority 0 (so 1 on an empty queue).
    void addTask(TaskPtr task, int priority = -1);
    // A negative priority becomes maxPriority: the task ties with the highest
    // present and, being first, is chosen next.
    void addUrgentTask(TaskPtr task, int priority = -1);
    // Destroys the task, then takes it out of the queue if it is there.
    void removeTask(const TaskPtr& task);

    // The current task's priority; maxPriority without one.
    int currentPriority() const;
    // The highest priority queued, never below 0.
    int maxPriority() const;
    // The current task's canForce; true without one.
    bool canForce() const;

    void start();
    // Stops the current task (an error it throws is swallowed) and stops starting tasks.
    void stop();
    // Forces the current task when it allows it.
    void skip();
    bool isPlay() const { return isPlay_; }
    TaskPtr currentTask() const { return current_; }
    bool hasTaskInStack(const ITask* task) const;
    bool hasTaskInStack(const TaskPtr& task) const { return hasTaskInStack(task.get()); }
    // stop, then every task destroyed and dropped.
    void destroy();

    // The first queued task of class T, in queue order.
    template <class T>
    std::shared_ptr<T> getTaskByClass() const {
        for (const auto& t : tasks_)
            if (auto m = std::dynamic_pointer_cast<T>(t)) return m;
        return nullptr;
    }

    // The queue in order, the current task included.
    const std::vector<TaskPtr>& tasks() const { return tasks_; }

private:
    ITask::Callback completionFor(ITask* task);
    void finishCurrentTask();
    void next();
    void removeAll();

    IGameController* game_;
    std::vector<TaskPtr> tasks_;
    TaskPtr current_;
    bool isPlay_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
