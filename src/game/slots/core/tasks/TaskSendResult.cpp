/*
 * Reports the finished spin to the server and hands the answer on as a TaskUserUpdate. start()
 * sends the report when there is a connection and otherwise offers a reconnect; callback() passes
 * a good answer to update(), while an answer without a spin result makes readPlayer() fetch the
 * account instead. Both retry paths share retryOnline(), which tries again or, still offline,
 * leaves the work to SpinReportQueue and finishes. _request is built once and reused by each
 * attempt.
 */
#include "slots/core/tasks/TaskSendResult.h"

#include "Framework.h"
#include "GameFacade.h"
#include "engine/debug/Debug.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallModel.h"
#include "model/game/slots/ScenarioManager.h"
#include "rt/core/Json.h"
#include "slots/core/managers/TaskManager.h"
#include "slots/core/tasks/IGameController.h"
#include "slots/core/tasks/SpinReportQueue.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/core/tasks/TaskShowSpinReward.h"
#include "slots/core/tasks/TaskUserUpdate.h"

namespace {
// How much of an answer that confirms nothing goes to the log.
constexpr size_t kLoggedAnswerBytes = 4096;
}  // namespace

TaskSendResult::TaskSendResult(double rew, std::vector<LineResult> winningLines, rt::Value properties)
    : Task(false, false), _rew(rew), _winningLines(std::move(winningLines)), _properties(std::move(properties)) {}

void TaskSendResult::start() {
    Task::start();
    tryCall();
}

void TaskSendResult::tryCall() {
    if (SpinServices::get().connectionAvailable())
        callBackend();
    else
        showReconnect();
}

void TaskSendResult::showReconnect() {
    SpinServices::get().showReconnect(later([this] { retry(); }));
}

void TaskSendResult::retry() {
    retryOnline([this] { callBackend(); },
                [this] {
                    // Still offline at the player's retry: the report waits for the connection
                    // and the spin ends on the device's figures, so nothing holds the player.
                    if (!makeRequest()) return false;
                    // The queue gets its own top-level object, so keys set on one copy do not show
                    // up in the other.
                    SpinReportQueue::keep(_request.shallowCopy());
                    return true;
                });
}

// Checks the connection once more: online it runs again() and leaves the task running for the
// answer. Offline it finishes only after keep() has returned true, so the spin does not end before
// its follow-up has been stored.
void TaskSendResult::retryOnline(const std::function<void()>& again, const std::function<bool()>& keep) {
    auto& services = SpinServices::get();
    if (services.connectionAvailable()) {
        again();
        return;
    }
    if (!keep()) return;
    services.showMessage(services.T("menu_faild_connect_msg"), services.T("connection_problem"));
    finish();
}

// Returns false only when there is no controller to read the model from. The report is encoded as
// JSON, then Base64, under the single key "data"; because it is built once, later changes to
// credits or level do not alter what a retry sends.
bool TaskSendResult::makeRequest() {
    // Made once: a retry sends the very report the server may already have applied.
    if (!_request.isUndefined()) return true;
    IGameController* g = game();
    if (!g) return false;
    _request = rt::Value::object({{"data", StringUtils::B64Encode(JsonUtil::encode(buildReport(g->gameModel())))}});
    return true;
}

// Collects the spin as the model stands at this moment. Line rewards are multiplied by the bet
// here, whereas _rew already is an amount in credits. Without a hall the hall fields go out as 0.
rt::Value TaskSendResult::buildReport(GameModel& model) const {
    const HallModel* hall = model.currentHallModel().get();
    double bet = model.currentBet();

    rt::Value lines = rt::Value::array();
    for (int i = 0; i < model.currentLines(); ++i) lines.push(i);

    rt::Value spinResult = rt::Value::array();
    if (const std::vector<int>* stops = model.currentSpinResult_1_line())
        for (int s : *stops) spinResult.push(s);

    // Line ids go out as the result's number + 1, which is what the server has
    // always been sent.
    rt::Value linesWin = rt::Value::array();
    rt::Value multiplier = rt::Value::array();
    for (const LineResult& r : _winningLines) {
        linesWin.push(rt::Value::object({{"id", r.id + 1}, {"rew", r.rew * bet}}));
        // Only lines that carry a multiplier get an entry, so this list can be shorter than
        // linesWin.
        if (r.hasMultiplier())
            multiplier.push(
                rt::Value::object({{"id", r.id + 1}, {"multiplier", static_cast<long long>(r.multiplier)}}));
    }

    // Rows 0..2 of the first three reels on the normal strips, "place:symbol".
    rt::Value combination = rt::Value::array();
    const auto& strips = model.reelsConfig();
    const std::vector<int>* stops = model.currentSpinResult_1_line();
    for (int row = 0; row < 3; ++row) {
        for (size_t k = 0; k < 3; ++k) {
            // Cells without a usable stop or strip are left out, so the list may hold fewer than
            // nine entries.
            if (!stops || k >= stops->size() || k >= strips.size() || strips[k].empty()) continue;
            const auto& strip = strips[k];
            long len = static_cast<long>(strip.size());
            long s = (*stops)[k];
            if (s < 0 || s >= len) continue;
            // The strip is a ring: the rows are the places before, at and after the stop. On a
            // strip of 30, stop 0 gives places 29, 0 and 1, and stop 29 gives 28, 29 and 0.
            long place = row == 0 ? (s == 0 ? len - 1 : s - 1) : row == 1 ? s : (s + 1 == len ? 0 : s + 1);
            combination.push(std::to_string(place) + ":" + std::to_string(strip[static_cast<size_t>(place)]));
        }
    }

    rt::Value report = rt::Value::object({
        {"gameId", model.currentGameId()},
        {"win", _rew},
        {"bet", bet},
        {"lines", lines},
        {"spinResult", spinResult},
        {"isAuto", model.isAutoGame()},
        {"cRating", model.rating()},
        {"cBalance", model.credits()},
        {"level", model.level()},
        {"spinType", "spin"},
        {"betDefault", hall ? hall->defaultBet() : 0},
        {"spinNumber", hall ? hall->spinCounter() : 0},
        {"totalWin", _rew},
        {"linesTotal", static_cast<int>(model.lines().size())},
        {"linesWin", linesWin},
        {"combination", combination},
        {"multiplier", multiplier},
        {"linesSelected", model.currentLines()},
        {"pv", PROTOCOL_VERSION},
        {"cv", SpinServices::get().clientVersion()},
        {"ptv", hall ? hall->groupsPaytableVersion() : 0},
        {"rv", hall ? hall->reelsVersion() : 0},
    });
    // Added after the fixed fields, so a property with the same key replaces the value set above.
    if (const auto* props = _properties.members())
        for (const auto& [key, value] : *props) report.set(key, value);
    const ScenarioManager* scenarios = GameFacade::scenarioManager();
    if (const ScenarioModel* sc = scenarios ? scenarios->curScenario() : nullptr) {
        report.set("scenario", sc->idScenario());
        if (sc->substituteTaked()) report.set("fromScenario", 1);
    }
    return report;
}

// Sends the stored report and queues a "user.spin" event beside it. Only the game call has answer
// handlers, so that call alone decides how the task goes on.
void TaskSendResult::callBackend() {
    IGameController* g = game();
    if (!g || !makeRequest()) return;
    GameModel& model = g->gameModel();
    auto& services = SpinServices::get();
    services.callGame(ACTION, _request.shallowCopy(), later([this](const rt::Value& a) { callback(a); }),
                      later([this](const rt::Value& e) { onError(e); }));
    // The last field takes the win out of the credits and puts the bet back: credits of 1090 after
    // a win of 100 at a bet of 10 give 1000.
    services.addEventToQueue(rt::Value::object({{"eid", Framework::user().externalIDClean()},
                                                {"gameId", model.currentGameId()},
                                                {"level", model.level()},
                                                {"bet", model.currentBet()},
                                                {"win", _rew},
                                                {"startIhcua", model.credits() - _rew + model.currentBet()}}),
                             "send", "user.spin");
}

// An answer that arrives when the task no longer runs is dropped. One that is no object or has no
// "spinResult" is logged up to a size limit, and the player's account is read in its place.
void TaskSendResult::callback(const rt::Value& answer) {
    if (!isRun()) return;
    auto& services = SpinServices::get();
    if (!answer.isObject() || !answer.has("spinResult")) {
        services.showMessage(services.T("something_wrong_press_ok"), services.T("connection_problem"));
        Debug::error("TaskSendResult error " + rt::json::stringify(answer, 0, kLoggedAnswerBytes));
        readPlayer();
        return;
    }
    update(answer);
}

// The update takes the waiting reward task's priority, or this task's own when there is none. It
// is added before finish(), so it is already queued when this task ends.
void TaskSendResult::update(const rt::Value& values) {
    auto reward = taskmanager->getTaskByClass<TaskShowSpinReward>();
    int at = reward ? reward->priority() : priority();
    taskmanager->addTask(std::make_shared<TaskUserUpdate>(values), at);
    finish();
}

// The account goes through the same update() as a normal answer. On failure the player is offered
// a reconnect that repeats only this read, not the report.
void TaskSendResult::readPlayer() {
    SpinServices::get().readPlayer(later([this](const rt::Value& account) {
                                       if (isRun()) update(account);
                                   }),
                                   later([this](const rt::Value& error) {
                                       if (!isRun()) return;
                                       Debug::warn("TaskSendResult::readPlayer - " + error["text"].toString());
                                       SpinServices::get().showReconnect(later([this] { retryRead(); }));
                                   }));
}

// Still offline, only the account read is postponed; the report is not queued again, because the
// server has already answered it.
void TaskSendResult::retryRead() {
    retryOnline([this] { readPlayer(); },
                [] {
                    // The server's figures are read once the connection returns.
                    SpinReportQueue::readPlayerLater();
                    return true;
                });
}

// Each error leads to the reconnect offer; STREAM_ERROR differs only in that it is not logged.
void TaskSendResult::onError(const rt::Value& error) {
    if (!isRun()) return;
    if (error["errorID"].toInt() != STREAM_ERROR) Debug::warn("TaskSendResult::onError - " + error["text"].toString());
    showReconnect();
}
