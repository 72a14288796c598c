#pragma once
// The daily bonus wheel's model: the sectors of each wheel and the daily
// multipliers from the game data, the "spinWheel" request whose outcome is
// always told on the bus ("ApplicationEventType::WHEEL_RESPOND_RECIEVED",
// the answer, or no data for a failed spin), and the credit on collect. The
// server picks the sector; the credit is what the claim panel shows, from the
// answer's reward and multiplier with the VIP share.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Value.h"

class WheelDailyBonus {
public:
    static constexpr int DAILY_WHEEL = 1;
    static constexpr double DAY_SECONDS = 86400;
    static constexpr int MAX_STREAK = 4;

    WheelDailyBonus();

    // The sector records of a wheel, by `slotNum` ascending; empty for an unknown wheel.
    const std::vector<rt::Value>& getWheelConfig(int wheelId) const;
    // The sector record of wheel 1 numbered `slotNum`, or none.
    std::optional<rt::Value> sector(int slotNum) const;
    void getSpinResult();
    // Credits the answer's bonus for sector `pos` and reads the player again.
    void getReward(int pos);
    // The day's multiplier as a fraction (1 for 100 %), 0 for a day the table lacks.
    double returnBonusByDay(int day) const;
    // The player's VIP daily bonus as a fraction.
    double returnVipBonus() const;
    // The credit of a collect of sector `pos`, from the last answer (the local tables where it lacks a value).
    long long rewardOf(int pos) const;

    // A local draw of a sector of wheel 1 (not called in this product).
    std::optional<rt::Value> drawSector() const;
    // The local streak update (not called in this product).
    void updateDailyBonusCount();

    const rt::Value& result() const { return result_; }
    const rt::Value& returnBonusData() const { return returnBonusData_; }

private:
    void onAnswer(const rt::Value& answer);
    void failed(const rt::Value& answer);

    std::map<int, std::vector<rt::Value>> wheelData_;
    rt::Value returnBonusData_;
    rt::Value result_;
};
