#pragma once
// The base of every task: priority, running flag, the two flags a subclass sets
// in its constructor, the owning scheduler and the completion callback.
//
// Delayed calls and listeners made through `later`/`listener` hold the task
// weakly: once the task is gone they do nothing. A task built outside a
// std::shared_ptr gets unguarded ones (its owner must then cancel them).

#include <functional>
#include <memory>
#include <string_view>

#include "engine/events/EventDispatcher.h"
#include "engine/events/FwEvent.h"
#include "rt/core/Runtime.h"
#include "slots/core/tasks/ITask.h"

class Task : public ITask, public std::enable_shared_from_this<Task> {
public:
    void init(int priority, TaskManager* taskmanager, Callback cb) override;
    void start() override;
    void finish() override;
    void stop() override;
    void destroy() override {}
    void force() override;

    int priority() const override { return _priority; }
    void setPriority(int priority) override { _priority = priority; }
    bool isRun() const override { return _run; }
    bool canForce() const override { return _canForce; }
    bool permanent() const override { return _permanent; }
    IGameController* game() const override;

protected:
    Task(bool permanent, bool canForce) : _permanent(permanent), _canForce(canForce) {}

    // fn, run only while this task is alive.
    std::function<void()> later(std::function<void()> fn);
    std::function<void(const rt::Value&)> later(std::function<void(const rt::Value&)> fn);
    std::function<void(const FwEvent&)> listener(std::function<void(const FwEvent&)> fn);
    // A delayed call on the display's frame clock (the loop's timers without a
    // display); `cancel` clears it and zeroes the id.
    rt::TimerId delay(double seconds, std::function<void()> fn);
    static void cancel(rt::TimerId& id);
    // Removes the controller's listener `token` (when both are there) and empties the token.
    void stopListening(std::string_view type, EventToken& token);

    int _priority = 0;
    bool _run = false;
    bool _permanent;
    bool _canForce;
    TaskManager* taskmanager = nullptr;
    Callback _cb;
};
