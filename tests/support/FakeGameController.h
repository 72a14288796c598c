/*
 * Plays the controller's part for the spin tasks: the tasks order it about through
 * `IGameController`, and it answers with events instead of moving reels. A stop or slide order
 * goes through `settle()`, which dispatches STOP_REEL on the controller itself, at once or from a
 * timer; its own listener then ends the run when the last reel reports. Orders, reel reports and
 * the bonus view's showing land in one list, `calls`, so their order and times can be compared. A
 * test constructs it on a model, calls `begin()` once, then acts as the player through the
 * `try...` methods and `stopReelsForce()`.
 */
#pragma once
// A game controller for the spin's tasks without a screen: it sets up the
// scheduler with the four permanent tasks, and its reels come to rest
// `reelStopMs` after a stop order (0: at once), reporting STOP_REEL and, for
// the last reel, ALL_REELS_STOP. Every call the tasks make is logged with the
// loop's time.

#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/FwEventType.h"
#include "model/game/slots/GameModel.h"
#include "rt/core/Runtime.h"
#include "slots/bonus/IBonusView.h"
#include "slots/core/managers/TaskManager.h"
#include "slots/core/tasks/IGameController.h"
#include "slots/core/tasks/TaskCheckResultSpin.h"
#include "slots/core/tasks/TaskFreeGameStart.h"
#include "slots/core/tasks/TaskStartSpin.h"
#include "slots/core/tasks/TaskStopSpin.h"
#include "slots/core/tasks/TaskWait.h"

namespace slotfx {

struct CallRecord {
    std::string what;
    double atMs;
};

class FakeBonusView : public IBonusView {
public:
    // Keeps a reference to the controller's `calls`, so the view must not be shown once that
    // controller is gone, even if someone still holds the shared pointer.
    explicit FakeBonusView(std::vector<CallRecord>& log) : log_(log) {}
    void show() override {
        log_.push_back({"bonus show", rt::Runtime::current().now()});
        shown = true;
    }
    bool shown = false;

private:
    std::vector<CallRecord>& log_;
};

class FakeGameController : public IGameController {
public:
    explicit FakeGameController(GameModel& model) : model_(model), tm_(this) {
        // The controller listens to its own event, so the end of a run follows the same path
        // whether a reel reports at once or later.
        addEventListener(STOP_REEL, [this](const FwEvent& e) { onStopReel(e.data["id"].toInt()); });
    }
    ~FakeGameController() override {
        // Timers already set are not cancelled. Dropping the token makes them return before they
        // touch the destroyed controller.
        alive_.reset();
        tm_.destroy();
    }

    // The controller's set-up: the four permanent tasks at 10, then start.
    void begin() {
        tm_.addTask(std::make_shared<TaskWait>(), 10);
        tm_.addTask(std::make_shared<TaskStartSpin>(), 10);
        tm_.addTask(std::make_shared<TaskStopSpin>(), 10);
        tm_.addTask(std::make_shared<TaskCheckResultSpin>(), 10);
        tm_.start();
    }

    // Player input, as the real controller handles it.
    void tryStartSpin() {
        // The click is dispatched whatever task is current, and before the current task is looked
        // up, so only the `finish()` depends on the scheduler waiting.
        Framework::dispatchEventWith(FwEventType::GAME_CLICK);
        if (auto t = std::dynamic_pointer_cast<TaskWait>(tm_.currentTask())) t->finish();
    }
    void tryStartFreeSpin() {
        if (auto t = std::dynamic_pointer_cast<TaskFreeGameStart>(tm_.currentTask())) t->finish();
    }
    void stopReelsForce() {
        if (std::dynamic_pointer_cast<TaskStopSpin>(tm_.currentTask())) {
            // Set before `skip()`, so that code run by the skip already reads `forceStop()` as
            // true. Outside the stop task the flag stays as it is, but auto play is switched off
            // either way.
            forceStop_ = true;
            tm_.skip();
        }
        model_.setIsAutoGame(false);
    }

    // IGameController
    GameModel& gameModel() override { return model_; }
    TaskManager* taskmanager() override { return &tm_; }
    int promoSpinCounter() const override { return promoSpinCounter_; }
    bool canStopReels() const override { return canStopReels_; }
    bool forceStop() const override { return forceStop_; }
    void startSpin() override {
        log("startSpin");
        ++promoSpinCounter_;
        // A model without a hall is allowed; then only the controller's own counter moves.
        if (auto& h = model_.currentHallModel()) h->setSpinCounter(h->spinCounter() + 1);
        canStopReels_ = true;
        nextReward();
    }
    // Leaves no entry in `calls`; it only moves the model on to its next result.
    void nextReward(bool fromTaskStatistic = false) override { model_.nextSpinResult(fromTaskStatistic); }
    void stopReel(int id, int resultPos) override {
        // The position is only logged, as there is no strip to place: reel 1 ordered to 11 gives
        // "stopReel 1 11".
        log("stopReel " + std::to_string(id) + " " + std::to_string(resultPos));
        settle(id);
    }
    void startIntrigue() override { log("startIntrigue"); }
    void stopAnimation() override { log("stopAnimation"); }
    void startRespin(bool firstTime) override { log(firstTime ? "startRespin first" : "startRespin"); }
    void startRewind() override { log("startRewind"); }
    void slideReel(int reelId, int direct) override {
        log("slideReel " + std::to_string(reelId) + " " + std::to_string(direct));
        settle(reelId);
    }
    void showWinRewards(const std::vector<LineResult>& lines, bool isAnimated, bool canShowBigWin) override {
        // Lines with ids 2 and 5, animated and without a big win, are logged as "showWinRewards 2
        // 5 animated".
        std::string ids;
        for (auto& l : lines) ids += " " + std::to_string(l.id);
        log("showWinRewards" + ids + (isAnimated ? " animated" : "") + (canShowBigWin ? " big" : ""));
    }
    void showWinArray(const std::vector<int>& cells) override { log("showWinArray " + std::to_string(cells.size())); }
    void showSpinBtn() override { log("showSpinBtn"); }
    void showStopBtn() override { log("showStopBtn"); }
    std::shared_ptr<IBonusView> createBonusView(int winSector) override {
        log("createBonusView " + std::to_string(winSector));
        // Each call makes a new view, and `bonusView` keeps the latest one for the test to
        // inspect.
        bonusView = std::make_shared<FakeBonusView>(calls);
        return bonusView;
    }
    void addBonusView(const std::shared_ptr<IBonusView>&) override { log("addBonusView"); }

    // Calls whose text starts with `prefix`, in order.
    std::vector<std::string> callsStarting(const std::string& prefix) const {
        // The match is on plain text, so the prefix "startRespin" also finds "startRespin first".
        std::vector<std::string> out;
        for (auto& c : calls)
            if (c.what.rfind(prefix, 0) == 0) out.push_back(c.what);
        return out;
    }
    // Needs the full text and gives the time of the first such call. It returns -1 if there was
    // none, since 0 can be a real time.
    double timeOf(const std::string& what) const {
        for (auto& c : calls)
            if (c.what == what) return c.atMs;
        return -1;
    }

    std::vector<CallRecord> calls;
    double reelStopMs = 300;
    std::shared_ptr<FakeBonusView> bonusView;

private:
    void log(std::string what) { calls.push_back({std::move(what), rt::Runtime::current().now()}); }
    void settle(int id) {
        // The weak pointer is tested before `this` is used, so a report that fires after the
        // controller's end does nothing.
        auto report = [this, id, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.expired()) return;
            dispatchEventWith(STOP_REEL, rt::Value::object({{"id", id}}));
        };
        // With no delay the report runs inside the stop order, so STOP_REEL, and ALL_REELS_STOP
        // for the last reel, are dispatched before `stopReel()` returns.
        if (reelStopMs <= 0)
            report();
        else
            rt::Runtime::current().setTimeout(reelStopMs, report);
    }
    // The last reel's report ends the reels' run.
    void onStopReel(int id) {
        log("reelStopped " + std::to_string(id));
        // The last reel is told by its id, not by counting reports: with three reels, id 2 ends
        // the run even if 0 or 1 has yet to report.
        if (id != model_.reelsCount() - 1) return;
        // Dispatched before the flags are cleared, so listeners can still read whether the stop
        // was forced.
        dispatchEventWith(ALL_REELS_STOP);
        forceStop_ = false;
        canStopReels_ = false;
        showSpinBtn();
    }

    GameModel& model_;
    TaskManager tm_;
    int promoSpinCounter_ = 0;
    bool canStopReels_ = false;
    bool forceStop_ = false;
    // Only its lifetime matters; the value is not read.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace slotfx
