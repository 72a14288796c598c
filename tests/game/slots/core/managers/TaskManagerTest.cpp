/*
 * Checks how the task queue picks, runs, pauses and drops its tasks by reading back what the tasks
 * themselves record. Probes write their starts and stops to one shared log and count their
 * destroys; a test drives the manager, then compares the log, the queue's order and the current
 * task. No time passes here: a task ends when the test finishes or skips it, or inside its own
 * start, and the manager has moved on by the time that call returns. Permanent tasks rejoin the
 * end of the queue when they finish, the others leave it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "slots/core/managers/TaskManager.h"
#include "slots/core/tasks/Task.h"

namespace {

using Log = std::vector<std::string>;

// A task that records its steps; it finishes inside start when told to.
class Probe : public Task {
public:
    // The log is kept by reference, so it must outlive the probe.
    Probe(std::string name, Log& log, bool permanent = false, bool finishOnStart = false, bool canForce = false)
        : Task(permanent, canForce), name(std::move(name)), log(log), finishOnStart(finishOnStart) {}
    // The entry is logged before finish, because finish can start the next task on the same stack;
    // logged after it, a chain x, y, z would read in reverse.
    void start() override {
        Task::start();
        log.push_back("start " + name);
        if (finishOnStart) finish();
    }
    // Task::destroy is not called, just counted, so that tests can tell one call from two.
    void destroy() override { ++destroys; }
    void stop() override {
        Task::stop();
        log.push_back("stop " + name);
    }
    std::string name;
    Log& log;
    bool finishOnStart;
    int destroys = 0;
};

// A second type for the lookup by class; being a Probe as well, it also matches a search for
// Probe.
class Other : public Probe {
public:
    using Probe::Probe;
};

struct TaskManagerTest : ::testing::Test {
    // Declared before tm, so it is destroyed after the manager and the probes that refer to it.
    Log log;
    TaskManager tm{nullptr};
    std::shared_ptr<Probe> wait, startT, stopT, check;

    std::shared_ptr<Probe> probe(const std::string& n, bool permanent = false, bool finishOnStart = false) {
        return std::make_shared<Probe>(n, log, permanent, finishOnStart);
    }
    void permanentCycle() {
        wait = probe("wait", true);
        startT = probe("start", true);
        stopT = probe("stop", true);
        check = probe("check", true);
        for (auto& t : {wait, startT, stopT, check}) tm.addTask(t, 10);
    }
    // The cast is unchecked: tm may hold nothing but Probes when this is called.
    std::vector<std::string> queue() const {
        std::vector<std::string> out;
        for (auto& t : tm.tasks()) out.push_back(static_cast<Probe&>(*t).name);
        return out;
    }
    // Needs a current task, since the pointer is not tested for null.
    void finishCurrent() { tm.currentTask()->finish(); }
};

// With equal priorities a finished task goes behind the other three, so four finishes make one
// full round and bring wait back.
TEST_F(TaskManagerTest, PermanentTasksRunInTurn) {
    permanentCycle();
    tm.start();
    EXPECT_EQ(tm.currentTask(), wait);
    finishCurrent();
    EXPECT_EQ(tm.currentTask(), startT);
    EXPECT_TRUE(startT->isRun());
    EXPECT_EQ(queue(), (std::vector<std::string>{"start", "stop", "check", "wait"}));
    finishCurrent();
    finishCurrent();
    finishCurrent();
    EXPECT_EQ(tm.currentTask(), wait);
    EXPECT_EQ(log, (Log{"start wait", "start start", "start stop", "start check", "start wait"}));
    // A permanent task is destroyed once per run.
    EXPECT_EQ(wait->destroys, 1);
}

// Priority 40 against 10 does not interrupt wait, it decides what comes next. By then wait stands
// behind the other tens, so startT follows the report.
TEST_F(TaskManagerTest, HigherPriorityWaitsForTheRunningTask) {
    permanentCycle();
    tm.start();
    auto report = probe("report");
    tm.addTask(report, 40);
    EXPECT_EQ(tm.currentTask(), wait);
    EXPECT_FALSE(report->isRun());
    finishCurrent();
    EXPECT_EQ(tm.currentTask(), report);
    // Not permanent: destroyed when it leaves, and once more when dropped.
    finishCurrent();
    EXPECT_EQ(report->destroys, 2);
    EXPECT_FALSE(tm.hasTaskInStack(report));
    EXPECT_EQ(tm.currentTask(), startT);
}

// low is queued first but at 20, so the three at 30 go before it, in the order they were added.
// All four finish inside start, so the one finishCurrent runs through them to startT.
TEST_F(TaskManagerTest, EqualPrioritiesRunInQueueOrder) {
    permanentCycle();
    tm.start();
    auto low = probe("low", false, true);
    tm.addTask(low, 20);
    for (const char* n : {"A", "B", "C"}) tm.addTask(probe(n, false, true), 30);
    finishCurrent();
    EXPECT_EQ(log, (Log{"start wait", "start A", "start B", "start C", "start low", "start start"}));
}

// Without a given priority a task goes one above the highest queued: 1 on an empty queue, 41 over
// 10 and 40. An urgent one takes the highest itself, 10 among tens or 0 when empty, and stands at
// the front instead of the back.
TEST_F(TaskManagerTest, DefaultPriorities) {
    struct Case {
        std::vector<int> queued;
        bool urgent;
        int expected;
    } cases[] = {
        {{}, false, 1},
        {{10, 40}, false, 41},
        {{10, 10, 10, 10}, true, 10},
        {{}, true, 0},
    };
    for (const auto& c : cases) {
        TaskManager m(nullptr);
        for (int p : c.queued) m.addTask(probe("q"), p);
        auto t = probe("new");
        if (c.urgent)
            m.addUrgentTask(t);
        else
            m.addTask(t);
        EXPECT_EQ(t->priority(), c.expected);
        EXPECT_EQ(c.urgent ? m.tasks().front() : m.tasks().back(), t);
    }
}

// At an equal 10 the place in the queue decides: the urgent task stands at the front, while wait
// goes to the back on finishing, so startT has to wait one more turn.
TEST_F(TaskManagerTest, UrgentTaskIsChosenBeforeEqualPermanentTasks) {
    permanentCycle();
    tm.start();
    auto intrigue = probe("intrigue");
    tm.addUrgentTask(intrigue);
    EXPECT_EQ(intrigue->priority(), 10);
    finishCurrent();
    EXPECT_EQ(tm.currentTask(), intrigue);
}

// Before start there is no current task, yet the priority is already read from the queue: 7 once
// "a" is added, 0 while it is empty.
TEST_F(TaskManagerTest, QueriesWithoutCurrentTask) {
    EXPECT_TRUE(tm.canForce());
    EXPECT_EQ(tm.currentPriority(), 0);
    tm.addTask(probe("a"), 7);
    EXPECT_EQ(tm.currentPriority(), 7);
    EXPECT_EQ(tm.currentTask(), nullptr);
}

TEST_F(TaskManagerTest, SkipForcesOnlyForcibleTasks) {
    auto fixed = probe("fixed");
    tm.addTask(fixed, 10);
    tm.start();
    tm.skip();
    EXPECT_EQ(tm.currentTask(), fixed);
    EXPECT_TRUE(fixed->isRun());

    // A manager of its own, as tm is still busy with the task that could not be skipped.
    TaskManager m(nullptr);
    auto soft = std::make_shared<Probe>("soft", log, false, false, true);
    m.addTask(soft, 10);
    m.start();
    m.skip();
    EXPECT_EQ(m.currentTask(), nullptr);
    EXPECT_FALSE(soft->isRun());
}

// Once the queue has run dry, adding a task does not wake the manager; it takes another start.
TEST_F(TaskManagerTest, EmptyQueueIdlesUntilStart) {
    auto only = probe("only");
    tm.addTask(only, 5);
    tm.start();
    finishCurrent();
    EXPECT_EQ(tm.currentTask(), nullptr);
    auto later = probe("later");
    tm.addTask(later);
    EXPECT_EQ(tm.currentTask(), nullptr);
    EXPECT_FALSE(later->isRun());
    tm.start();
    EXPECT_EQ(tm.currentTask(), later);
    EXPECT_TRUE(later->isRun());
}

// wait runs first, 10 against 5, so it is the one stopped. The destroy reaches queued tasks that
// never ran too, once each.
TEST_F(TaskManagerTest, DestroyStopsAndEmptiesTheQueue) {
    permanentCycle();
    auto extra = probe("extra");
    tm.addTask(extra, 5);
    tm.start();
    tm.destroy();
    EXPECT_FALSE(tm.isPlay());
    EXPECT_TRUE(tm.tasks().empty());
    EXPECT_EQ(tm.currentTask(), nullptr);
    EXPECT_FALSE(wait->isRun());
    EXPECT_EQ(log.back(), "stop wait");
    for (auto& t : {wait, startT, stopT, check, extra}) EXPECT_EQ(t->destroys, 1) << t->name;
}

// stop keeps the task in the queue, so the next start runs the same one from its beginning.
TEST_F(TaskManagerTest, StopPausesAndStartResumes) {
    auto a = probe("a");
    tm.addTask(a, 1);
    tm.start();
    tm.stop();
    EXPECT_FALSE(a->isRun());
    EXPECT_FALSE(tm.isPlay());
    tm.start();
    EXPECT_TRUE(a->isRun());
    EXPECT_EQ(log, (Log{"start a", "stop a", "start a"}));
}

// Alone in the queue, the task is its own successor: three finishes give three destroys and leave
// it running for the fourth time.
TEST_F(TaskManagerTest, PermanentTaskStartsAgainAfterDestroy) {
    auto p = probe("p", true, false);
    tm.addTask(p, 1);
    tm.start();
    for (int i = 0; i < 3; ++i) finishCurrent();
    EXPECT_EQ(p->destroys, 3);
    EXPECT_TRUE(p->isRun());
    EXPECT_EQ(tm.currentTask(), p);
}

// The match is by type, derived ones included, in queue order: a search for Probe gives o1, not a.
// Removing a task that never ran still destroys it once.
TEST_F(TaskManagerTest, GetTaskByClassFindsTheFirstMatch) {
    auto a = probe("a");
    auto o1 = std::make_shared<Other>("o1", log);
    auto o2 = std::make_shared<Other>("o2", log);
    tm.addTask(o1, 3);
    tm.addTask(a, 3);
    tm.addTask(o2, 3);
    EXPECT_EQ(tm.getTaskByClass<Other>(), o1);
    EXPECT_EQ(tm.getTaskByClass<Probe>(), o1);
    tm.removeTask(o1);
    EXPECT_EQ(tm.getTaskByClass<Other>(), o2);
    EXPECT_EQ(o1->destroys, 1);
}

TEST_F(TaskManagerTest, ChainOfImmediateTasksRunsInsideTheFirstFinish) {
    auto first = probe("first");
    tm.addTask(first, 50);
    for (const char* n : {"x", "y", "z"}) tm.addTask(probe(n, false, true), 40);
    auto last = probe("last");
    tm.addTask(last, 1);
    tm.start();
    // Drops "start first", so that the log holds just what the finish below sets off.
    log.clear();
    first->finish();
    EXPECT_EQ(log, (Log{"start x", "start y", "start z", "start last"}));
    EXPECT_EQ(tm.currentTask(), last);
}

// A finish from a task that is not current must neither advance the queue nor drop that task.
TEST_F(TaskManagerTest, CompletionOfAStaleTaskIsIgnored) {
    auto a = probe("a");
    auto b = probe("b");
    tm.addTask(a, 2);
    tm.addTask(b, 1);
    tm.start();
    b->finish();  // b is queued but not current
    EXPECT_EQ(tm.currentTask(), a);
    EXPECT_TRUE(tm.hasTaskInStack(b));
}

}  // namespace
