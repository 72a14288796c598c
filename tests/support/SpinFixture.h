/*
 * Runs the spin cycle on virtual time with the services around it replaced by hooks. SetUp() puts
 * lambdas into the shared SpinServices; they write to the fixture's fields, and several also add a
 * timed line to the controller's call log through note(). A test sets the player, calls open(),
 * may force a result with nextShows(), and then reads the log back through trace() and the task
 * queue through queue() and current(). Game calls are answered by a timer or wait in `calls` for
 * answer() or fail(). The hooks capture `this`, so they must not be called once the fixture is
 * gone.
 */
#pragma once
// An open machine on the virtual clock: a game model on a small test machine,
// the fake controller running the spin cycle, and the spin's services
// recorded (promotions, popups, statistics rows, the reconnect dialog, the
// message box, game calls). Game calls are answered by `answerWith` after
// `answerDelayMs`, or held for the test to answer.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/user/User.h"
#include "engine/user/UserConsts.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "rt/core/Runtime.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/core/tasks/TaskBonusGame.h"
#include "slots/core/tasks/TaskIntrigue.h"
#include "slots/core/tasks/TaskRespin.h"
#include "slots/core/tasks/TaskRewind.h"
#include "slots/core/tasks/TaskSendResult.h"
#include "slots/core/tasks/TaskShowSpinReward.h"
#include "slots/core/tasks/TaskSlider.h"
#include "slots/core/tasks/TaskUserUpdate.h"
#include "support/FakeGameController.h"
#include "support/SlotFixtures.h"
#include "support/VirtualRuntime.h"

namespace slotfx {

// The name of a queued task, with its priority.
inline std::string taskName(const ITask& t) {
    // The casts are tried from the top and the first match names the task, so a class derived from
    // another one listed here must stand above it. A wait task of priority 3 gives "wait:3"; an
    // unlisted kind gives "?:3".
    std::string n = dynamic_cast<const TaskWait*>(&t)              ? "wait"
                    : dynamic_cast<const TaskStartSpin*>(&t)       ? "start"
                    : dynamic_cast<const TaskStopSpin*>(&t)        ? "stop"
                    : dynamic_cast<const TaskCheckResultSpin*>(&t) ? "check"
                    : dynamic_cast<const TaskIntrigue*>(&t)        ? "intrigue"
                    : dynamic_cast<const TaskSendResult*>(&t)      ? "report"
                    : dynamic_cast<const TaskShowSpinReward*>(&t)  ? "reward"
                    : dynamic_cast<const TaskUserUpdate*>(&t)      ? "update"
                    : dynamic_cast<const TaskRespin*>(&t)          ? "respin"
                    : dynamic_cast<const TaskRewind*>(&t)          ? "rewind"
                    : dynamic_cast<const TaskSlider*>(&t)          ? "slider"
                    : dynamic_cast<const TaskBonusGame*>(&t)       ? "bonus"
                    : dynamic_cast<const TaskFreeGameStart*>(&t)   ? "free"
                                                                   : "?";
    return n + ":" + std::to_string(t.priority());
}

class SpinFixture : public ::testing::Test {
protected:
    // A held game call keeps both of its continuations, so the test can still choose between
    // success and failure later.
    struct Call {
        rt::Value params;
        SpinServices::Answer callback, error;
    };

    // Declared before hall, model and game, so it is destroyed after them.
    rt::Runtime run{testsupport::virtualClock()};
    std::shared_ptr<HallModel> hall;
    std::unique_ptr<GameModel> model;
    std::unique_ptr<FakeGameController> game;

    std::vector<std::string> promosAsked, popups;
    std::optional<std::string> promoAnswer;  // what showNextPromo shows
    std::vector<rt::Value> stats;            // {param, type, method}
    std::vector<Call> calls;                 // game calls not yet answered
    std::vector<rt::Value> sent;             // every game call's params
    std::function<void()> reconnectRetry;
    int reconnectShown = 0;
    std::vector<std::string> messages;
    bool online = true;
    std::optional<rt::Value> answerWith;  // answers every game call
    double answerDelayMs = 50;
    rt::Value serverPlayer = rt::Value::object();  // what a read of the player gives
    int playerReads = 0;

    void SetUp() override {
        freshServices();
        auto& s = SpinServices::get();
        // Hands back a copy of promoAnswer; while that is empty the spin is told that no promotion
        // was shown.
        s.showNextPromo = [this](std::string_view place) {
            promosAsked.emplace_back(place);
            note("promo " + std::string(place));
            return promoAnswer;
        };
        s.showPopup = [this](std::string_view p) {
            popups.emplace_back(p);
            note("popup " + std::string(p));
        };
        s.showReconnect = [this](std::function<void()> retry) {
            ++reconnectShown;
            reconnectRetry = std::move(retry);
            note("reconnect");
        };
        s.showMessage = [this](const std::string& m, const std::string& t) { messages.push_back(t + ": " + m); };
        s.T = [](std::string_view token) { return "T(" + std::string(token) + ")"; };
        s.addEventToQueue = [this](const rt::Value& p, std::string_view type, std::string_view method) {
            stats.push_back(rt::Value::object({{"param", p}, {"type", type}, {"method", method}}));
            note("stat " + std::string(method));
        };
        // Read at the moment of asking, so a test can change `online` in the middle of a spin.
        s.connectionAvailable = [this] { return online; };
        Framework::user().setExternalID("4711");
        s.callGame = [this](const std::string& action, const rt::Value& params, SpinServices::Answer cb,
                            SpinServices::Answer err) {
            // A wrong action is reported but does not stop the call: it is still recorded and
            // answered.
            EXPECT_EQ(action, "processSpinResult");
            sent.push_back(params);
            note("report");
            if (answerWith) {
                // The answer is copied when the call is made, so changing answerWith during the
                // delay affects later calls only. Nothing is held on this path, so answer() and
                // fail() have no call to take.
                rt::Value a = *answerWith;
                run.setTimeout(answerDelayMs, [cb, a] { cb(a); });
            } else {
                calls.push_back({params, std::move(cb), std::move(err)});
            }
        };
        // Answers before it returns, with whatever serverPlayer holds then; the error continuation
        // is ignored.
        s.readPlayer = [this](SpinServices::Answer cb, SpinServices::Answer) {
            ++playerReads;
            note("read player");
            cb(serverPlayer);
        };
        for (auto name : {ApplicationEventType::USER_FAKE_UPDATE, ApplicationEventType::SPIN_AWARD_RECEIVED,
                          ApplicationEventType::SHOW_GAMBLE_BTN})
            Framework::addEventListener(name, [this](const FwEvent& e) {
                // Keeps the part of the type after its first "::", and adds the data only when
                // there is some: "ab::cd" without data is noted as "event cd".
                note("event " + e.type.substr(e.type.find("::") + 2) + (e.data.isNil() ? "" : " " + e.data.dump()));
            });
        User& user = Framework::user();
        // fresh() runs SetUp() again on this same object, so listeners registered under it are
        // dropped before the new one is added; a second listener would note each change twice.
        user.removeEventListeners(this);
        user.addEventListener(
            UserConsts::EVENT_VALUE_CHANGED,
            [this](const FwEvent& e) { note("user " + e.data["field"].toString() + " " + e.data["value"].toString()); },
            this);
    }

    // Closes the machine while the records its hooks write to still exist; member order alone
    // would destroy those declared after `game` before it.
    void TearDown() override { game.reset(); }

    // A new case inside one test: machine closed, records and services fresh.
    void fresh() {
        // The controller goes first, as it was built on *model, which the next open() replaces.
        // The runtime is not rebuilt, and answerDelayMs keeps the value the test gave it.
        game.reset();
        promosAsked.clear();
        popups.clear();
        promoAnswer.reset();
        stats.clear();
        calls.clear();
        sent.clear();
        reconnectRetry = nullptr;
        reconnectShown = 0;
        messages.clear();
        online = true;
        answerWith.reset();
        serverPlayer = rt::Value::object();
        playerReads = 0;
        SetUp();
    }

    void note(std::string what) {
        // Without an open machine there is no log and the line is dropped, so what happens before
        // open() shows only in the fixture's own fields.
        if (game) game->calls.push_back({std::move(what), run.now()});
    }

    // The player before the machine opens.
    void player(double credits, int level = 5, double rating = 1000, double moneybox = 0) {
        Framework::user().set("credits", credits);
        Framework::user().set("level", level);
        Framework::user().set("rating", rating);
        Framework::user().set("moneyboxValue", moneybox);
    }

    // Opens `h` with every line selected and the bet at `betPos`.
    void open(std::shared_ptr<HallModel> h, int betPos = 1, uint64_t seed = 7) {
        hall = std::move(h);
        model = modelOn(hall, seed);
        // The bet is set before the controller is built and begun, so the machine starts with it.
        model->setBetPos(betPos);
        game = std::make_unique<FakeGameController>(*model);
        game->begin();
    }

    // Forces the next spin onto stops showing `cells` in the middle row.
    void nextShows(const std::vector<int>& cells) { model->setNextResult(stopsShowing(cells)); }

    std::vector<std::string> queue() const {
        std::vector<std::string> out;
        for (auto& t : game->taskmanager()->tasks()) out.push_back(taskName(*t));
        return out;
    }
    std::string current() const {
        auto t = game->taskmanager()->currentTask();
        return t ? taskName(*t) : "none";
    }

    // The decoded report of the i-th game call.
    rt::Value report(size_t i = 0) const {
        // The "data" field is Base64 around encoded JSON, so it is unwrapped in that order. `sent`
        // holds answered and held calls alike; at() throws when fewer than i + 1 were made.
        return JsonUtil::decode(StringUtils::B64Decode(sent.at(i)["data"].toString()));
    }

    // Answers the oldest held call.
    void answer(const rt::Value& a) {
        ASSERT_FALSE(calls.empty());
        // The call is copied out and erased before its callback runs, because the callback may
        // make another game call, and that appends to `calls`. With nothing held, the assertion
        // above fails the test and returns.
        auto c = calls.front();
        calls.erase(calls.begin());
        c.callback(a);
    }
    // Takes the oldest held call as answer() does, but ends it through its error continuation.
    void fail(int errorId, const std::string& text = "boom") {
        ASSERT_FALSE(calls.empty());
        auto c = calls.front();
        calls.erase(calls.begin());
        c.error(rt::Value::object({{"errorID", errorId}, {"text", text}}));
    }

    // Calls from `from` on whose text starts with any of the prefixes.
    std::vector<std::string> trace(std::initializer_list<const char*> prefixes, size_t from = 0) const {
        // Keeps the logged order. With "promo a", "report", "stat b" in the log, the prefixes
        // "promo" and "stat" from index 1 give only "stat b". Passing the log's size taken before
        // a step limits the result to that step.
        std::vector<std::string> out;
        for (size_t i = from; i < game->calls.size(); ++i)
            for (const char* p : prefixes)
                if (game->calls[i].what.rfind(p, 0) == 0) {
                    out.push_back(game->calls[i].what);
                    // A line that matches several prefixes is listed once.
                    break;
                }
        return out;
    }

    // Only the credits vary. The fixed level 9, rating 4321 and moneybox 77 differ from the
    // defaults of player() (5, 1000 and 0), so a test can tell whether the answer was applied.
    static rt::Value serverAnswer(double credits) {
        return rt::Value::object({{"spinResult", rt::Value::array({1, 2, 3})},
                                  {"credits", credits},
                                  {"rating", 4321},
                                  {"level", 9},
                                  {"vipPoints", 12},
                                  {"vipStatus", 2},
                                  {"moneyboxValue", 77}});
    }
};

}  // namespace slotfx
