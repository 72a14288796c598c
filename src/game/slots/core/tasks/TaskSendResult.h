#pragma once
// Reports the evaluated spin to the game server ("processSpinResult", one
// parameter `data`: base64 of the JSON report) and waits for the answer. The
// spin goes on once a call has succeeded: offline or after a failed call the
// reconnect dialog retries with the same report (the server applies a spin
// number once and answers a repeat with its first result); a retry that finds
// the device still offline keeps the report in SpinReportQueue and lets the
// spin end on the device's figures. The answer is handed to a TaskUserUpdate queued at the reward's
// priority, so it is applied after the reward. An answer without
// "spinResult" confirms nothing: the player is read from the server again
// before the next spin, so the device shows the server's balance.

#include <functional>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "slots/core/LineResult.h"
#include "slots/core/tasks/Task.h"

class GameModel;

class TaskSendResult : public Task {
public:
    static constexpr const char* PROTOCOL_VERSION = "1.000.000";
    static constexpr const char* ACTION = "processSpinResult";
    // The stream error of a failed network request: expected offline, not logged.
    static constexpr int STREAM_ERROR = 2032;

    // rew: the spin's win in credits, rounded to two decimals; properties: the
    // feature keys (bonusSector, bonusReward, respin, rewind) when present.
    TaskSendResult(double rew, std::vector<LineResult> winningLines, rt::Value properties);

    void start() override;
    void tryCall();

    // The report object for the current state of the model and the player.
    rt::Value buildReport(GameModel& model) const;

private:
    void callBackend();
    void callback(const rt::Value& answer);
    void onError(const rt::Value& error);
    void showReconnect();
    // The reconnect dialog's button: sends again, or while still offline
    // leaves the report (or the read) to SpinReportQueue and ends the spin.
    void retry();
    void readPlayer();
    void retryRead();
    // Both retries: `again` when the device is back online; else the spin ends
    // with the player told, once `keep` has left the work to SpinReportQueue
    // (false: nothing to leave, the task stays).
    void retryOnline(const std::function<void()>& again, const std::function<bool()>& keep);
    // Makes the call's parameters once: a retry sends the very report the
    // server may already have applied. False without a game to report on.
    bool makeRequest();
    void update(const rt::Value& values);

    double _rew;
    std::vector<LineResult> _winningLines;
    rt::Value _properties;
    rt::Value _request;  // the call's parameters, made once and sent again unchanged
};
