#pragma once
// The payout simulation of the administrators' test popup: draws and evaluates
// spins of the open machine, at most 250 a frame, without showing, paying or
// reporting anything, and tells the total win, the return and, per paying
// group, how often it came and what it paid. Progress goes out as
// "ApplicationEventType::TEST_SPINS_UPDATE" {spinsLeft} after every frame's
// batch, the result as "ApplicationEventType::TEST_SPINS_ENDED" {result}.
//
// Spins mode (credits 0) plays `spins` spins; credits mode starts with
// `credits` and pays `bet` a spin until the credits no longer cover it or
// SPINS_LIMIT spins have been played. The controller starts it outside the
// task queue (init, setTestData, start); it finishes itself at the end.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/core/Value.h"
#include "slots/core/SpinPays.h"
#include "slots/core/tasks/Task.h"

class SimulatedSpins;

class TaskCalculateStatistic : public Task {
public:
    static constexpr int SPINS_LIMIT = 20000000;

    TaskCalculateStatistic();
    ~TaskCalculateStatistic() override;

    // {spins, credits, bet}, before start().
    void setTestData(const rt::Value& data);
    void start() override;
    void destroy() override;

    // The level value that a rating reaches: the level's id plus its progress
    // in the levels model. Tests replace it; unset gives 0.
    std::function<double(double rating)> levelValue;

    int spinsPerFrame = 250;
    int passedSpins() const { return passedSpins_; }
    int64_t currentCredits() const { return currentCredits_; }
    double win() const { return win_; }
    // The result text once the run has ended, else empty.
    const std::string& result() const { return result_; }

    // One row of the result text.
    static std::string resultRow(const std::string& key, int64_t count, double rew, int64_t spins);
    // `digits` decimals, halves rounded away from zero; "NaN" and "Infinity"
    // for numbers that are not finite.
    static std::string fixed(double value, int digits);

private:
    struct Tally {
        int group = 0;  // kBonus for the bonus-wheel lines
        int64_t count = 0;
        double rew = 0;
    };
    static constexpr int kBonus = -1;

    void batch();
    // The evaluated spin (spin_) counted: its groups, its wins and what they add to the balance.
    void countSpin();
    void endRun();
    Tally& tally(int group);
    std::string resultText() const;

    rt::Value testData_;
    int totalSpins_ = 0;
    int passedSpins_ = 0;
    int64_t startCredits_ = 0;
    int64_t currentCredits_ = 0;
    int64_t bet_ = 0;
    bool creditsMode_ = false;
    double win_ = 0;
    int64_t respins_ = 0;
    std::vector<Tally> res_;  // in the order first met
    SpinPays spin_;           // the current spin's paying lines
    std::unique_ptr<SimulatedSpins> spins_;
    bool ended_ = false;
    std::string result_;
    rt::Subscription frames_;
};
