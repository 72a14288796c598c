#pragma once
// The hourly bonus: collectable once more than 3600 s have passed since the
// own player's `last1HourBonusTime`, against the server clock. The game
// facade owns the one instance; from its creation it tells
// "ApplicationEventType::TIME_BONUS_TIMER_CHANGE" every 1000 ms for the rest
// of the run.
//
// A collection writes the time at once, so the count-down restarts while the
// answer is on its way, and sends "get_1hour_bonus". The server decides: the
// balance is the one it confirms, and a collection that fails (no answer, an
// error, an answer that is no verdict) gives the player the time back, so
// the bonus stays collectable.

#include <cstdint>
#include <functional>
#include <memory>

#include "rt/core/Runtime.h"
#include "rt/core/Value.h"

class HourlyBonus {
public:
    // Seconds between a successful collection and the promotion that follows it.
    static constexpr unsigned ANIMATION_PLAY_TIME = 3;
    static constexpr double INTERVAL = 3600;
    static constexpr double TICK_MS = 1000;
    static constexpr const char* FIELD = "last1HourBonusTime";
    static constexpr const char* PROMO_PLACE = "hourly_bonus_complete";

    HourlyBonus();
    ~HourlyBonus();
    HourlyBonus(const HourlyBonus&) = delete;
    HourlyBonus& operator=(const HourlyBonus&) = delete;

    // 3600 - (now - last1HourBonusTime), the fraction cut; negative once collectable.
    int32_t timeToBonus() const;
    // Collects when more than 3600 s have passed and no collection is on its
    // way; `cb` runs only when the server confirms the bonus.
    void collectBonus(std::function<void()> cb);
    bool collecting() const { return collecting_; }

private:
    void onAnswer(const rt::Value& data);
    void onFailure();
    // Puts back the time the player had before the press, unless something
    // else wrote the field since.
    void restoreTime();
    void showPromoLater();

    std::function<void()> pending_;
    bool collecting_ = false;
    double previousTime_ = 0;
    double writtenTime_ = 0;
    rt::Runtime* run_ = nullptr;
    rt::TimerId timer_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
