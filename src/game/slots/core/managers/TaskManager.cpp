/*
 * Runs a machine's tasks one at a time. start picks the first task of the highest priority, and
 * that task's completion callback leads through finishCurrentTask to next, which retires it and
 * picks the following one. The current task stays in the queue while it runs, so its priority
 * still counts for tasks added meanwhile.
 */
#include "slots/core/managers/TaskManager.h"

#include <algorithm>

#include "engine/debug/Debug.h"

TaskManager::TaskManager(IGameController* game) : game_(game) {}

TaskManager::~TaskManager() {
    // Tasks still queued may hold listeners; give them their last destroy.
    removeAll();
}

ITask::Callback TaskManager::completionFor(ITask* task) {
    // The callback may outlive the manager; the weak flag expires with it, so `this` is not
    // touched afterwards.
    std::weak_ptr<bool> alive = alive_;
    return [this, alive, task] {
        if (alive.expired()) return;
        if (current_.get() != task) {
            Debug::warn("TaskManager::finishCurrentTask - a task that is not current finished; ignored");
            return;
        }
        finishCurrentTask();
    };
}

void TaskManager::addTask(TaskPtr task, int priority) {
    if (!task) return;
    tasks_.push_back(task);
    if (priority < 0) {
        // The task is already queued, so an old priority of its own would count in maxPriority.
        // With 3 as the highest present, it gets 4.
        task->setPriority(0);
        priority = maxPriority() + 1;
    }
    task->init(priority, this, completionFor(task.get()));
}

void TaskManager::addUrgentTask(TaskPtr task, int priority) {
    if (!task) return;
    tasks_.insert(tasks_.begin(), task);
    if (priority < 0) {
        task->setPriority(0);
        priority = maxPriority();
    }
    task->init(priority, this, completionFor(task.get()));
}

void TaskManager::removeTask(const TaskPtr& task) {
    if (!task) return;
    // The caller's reference may be to an element of the queue, which the erase would invalidate.
    TaskPtr keep = task;
    keep->destroy();
    auto it = std::find(tasks_.begin(), tasks_.end(), keep);
    if (it != tasks_.end()) tasks_.erase(it);
}

int TaskManager::currentPriority() const { return current_ ? current_->priority() : maxPriority(); }

int TaskManager::maxPriority() const {
    int m = 0;
    for (const auto& t : tasks_) m = std::max(m, t->priority());
    return m;
}

bool TaskManager::canForce() const { return current_ ? current_->canForce() : true; }

void TaskManager::start() {
    isPlay_ = true;
    if (!current_)
        next();
    else if (!current_->isRun())
        current_->start();
}

void TaskManager::stop() {
    if (current_) {
        try {
            current_->stop();
        } catch (...) {
        }
    }
    isPlay_ = false;
}

void TaskManager::skip() {
    if (current_ && current_->canForce()) {
        TaskPtr keep = current_;
        keep->force();
    }
}

bool TaskManager::hasTaskInStack(const ITask* task) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [task](const TaskPtr& t) { return t.get() == task; });
}

void TaskManager::destroy() {
    stop();
    removeAll();
}

void TaskManager::finishCurrentTask() {
    if (!current_) return;
    TaskPtr done = current_;
    // Taken out here, a permanent task can be appended again by next without being queued twice;
    // among equal priorities it then waits its turn.
    removeTask(done);
    next();
}

void TaskManager::next() {
    if (current_) {
        TaskPtr done = std::move(current_);
        current_ = nullptr;
        if (done->permanent())
            tasks_.push_back(done);
        else
            done->destroy();
    }
    int top = maxPriority();
    for (const auto& t : tasks_) {
        if (t->priority() != top) continue;
        // Selected even while play is stopped; start() later runs it.
        current_ = t;
        if (isPlay_ && !t->isRun()) {
            // start may finish the task at once, which changes tasks_ and invalidates `t` and the
            // loop's iterators. Hence the own reference, and the return straight after.
            TaskPtr keep = t;
            keep->start();
        }
        return;
    }
}

void TaskManager::removeAll() {
    if (current_ && current_->isRun()) current_->stop();
    current_ = nullptr;
    while (!tasks_.empty()) {
        TaskPtr t = std::move(tasks_.back());
        tasks_.pop_back();
        t->destroy();
    }
}
