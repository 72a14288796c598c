#pragma once
// The contract of one step of play in an open machine's task queue (see
// TaskManager for how tasks are chosen and run). Tasks are owned through
// std::shared_ptr: the scheduler keeps them that way, and a task's delayed
// calls and listeners only reach it while it is alive.

#include <functional>

class TaskManager;
class IGameController;

class ITask {
public:
    // The scheduler's completion step, or whatever the owner of a task that
    // runs outside the queue wants to happen when it finishes.
    using Callback = std::function<void()>;

    virtual ~ITask() = default;

    virtual void init(int priority, TaskManager* taskmanager, Callback cb) = 0;
    virtual void start() = 0;
    // Ends the run and calls the completion callback. For a queued task the
    // next task usually starts inside this call.
    virtual void finish() = 0;
    // Marks the task not running; nothing else.
    virtual void stop() = 0;
    // Releases pending delayed calls and listeners. Called every time the task
    // leaves the current slot (twice for a task that is not permanent), so it
    // must be harmless when repeated and leave a permanent task able to start again.
    virtual void destroy() = 0;
    // Cuts the task short when it allows it.
    virtual void force() = 0;

    virtual int priority() const = 0;
    virtual void setPriority(int priority) = 0;
    virtual bool isRun() const = 0;
    virtual bool canForce() const = 0;
    virtual bool permanent() const = 0;
    // The controller of the open machine (the scheduler's), or null.
    virtual IGameController* game() const = 0;
};
