#include "slots/core/tasks/Task.h"

#include "rt/engine/Engine.h"
#include "slots/core/managers/TaskManager.h"
#include "slots/core/tasks/IGameController.h"

void Task::init(int priority, TaskManager* manager, Callback cb) {
    _priority = priority;
    taskmanager = manager;
    _cb = std::move(cb);
}

void Task::start() { _run = true; }

void Task::stopListening(std::string_view type, EventToken& token) {
    if (IGameController* g = game(); g && token) g->removeEventListener(type, token);
    token = {};
}

void Task::finish() {
    _run = false;
    // The callback may drop the scheduler's reference; stay alive until it returns.
    auto keep = weak_from_this().lock();
    if (_cb) {
        auto cb = _cb;
        cb();
    }
}

void Task::stop() { _run = false; }

void Task::force() {
    if (_canForce) finish();
}

IGameController* Task::game() const { return taskmanager ? taskmanager->currentGame() : nullptr; }

std::function<void()> Task::later(std::function<void()> fn) {
    std::weak_ptr<Task> self = weak_from_this();
    if (self.expired()) return fn;
    return [self, fn = std::move(fn)] {
        if (auto keep = self.lock()) fn();
    };
}

std::function<void(const rt::Value&)> Task::later(std::function<void(const rt::Value&)> fn) {
    std::weak_ptr<Task> self = weak_from_this();
    if (self.expired()) return fn;
    return [self, fn = std::move(fn)](const rt::Value& v) {
        if (auto keep = self.lock()) fn(v);
    };
}

std::function<void(const FwEvent&)> Task::listener(std::function<void(const FwEvent&)> fn) {
    std::weak_ptr<Task> self = weak_from_this();
    if (self.expired()) return fn;
    return [self, fn = std::move(fn)](const FwEvent& e) {
        if (auto keep = self.lock()) fn(e);
    };
}

namespace {
// Ids of delayed calls on the display's frame clock carry this bit; the others are loop timers.
constexpr rt::TimerId kOnFrameClock = rt::TimerId{1} << 63;
}  // namespace

rt::TimerId Task::delay(double seconds, std::function<void()> fn) {
    // The display's frame clock when there is one (it pauses with the display), else the loop's timers.
    if (rt::Engine* engine = rt::Engine::current())
        return kOnFrameClock | engine->clock().delayCall(seconds, later(std::move(fn)));
    return rt::Runtime::current().setTimeout(seconds * 1000.0, later(std::move(fn)));
}

void Task::cancel(rt::TimerId& id) {
    if (id & kOnFrameClock) {
        if (rt::Engine* engine = rt::Engine::current())
            engine->clock().removeByID(static_cast<uint32_t>(id & ~kOnFrameClock));
    } else if (id != 0 && rt::Runtime::hasCurrent()) {
        rt::Runtime::current().clearTimer(id);
    }
    id = 0;
}
