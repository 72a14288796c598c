#pragma once
// Opens the daily wheel; eligible online once a full day has passed since the
// last daily bonus. The wheel completes it when its reward is collected.

#include <string>

#include "view/popups/promos/OffscreenPromo.h"

class WheelDailyBonusPromo : public OffscreenPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::WheelDailyBonusPromo";
    static constexpr const char* CODE = "wheel_daily_bonus";
    static constexpr double WAIT_SECONDS = 86400;

    explicit WheelDailyBonusPromo(bool flag) : OffscreenPromo(flag, QUALIFIED_NAME) {}
    template <class T = WheelDailyBonusPromo>
    static std::shared_ptr<T> getInstance() {
        return UIContainer::getInstance<T>();
    }

    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    void showPromo() override;
};
