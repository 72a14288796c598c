/*
 * Keeps one VIP status as values without setters, built from a table record; VipsModel finds it by
 * id and measures the player's points between its two limits.
 */
#pragma once
// One row of the VIP status table.

#include <string>

#include "rt/core/Value.h"

class VipVO {
public:
    explicit VipVO(const rt::Value& row);

    int id() const { return id_; }
    const std::string& code() const { return code_; }
    int purchaseBonus() const { return purchaseBonus_; }
    int dailyBonus() const { return dailyBonus_; }
    int pointLowerLimit() const { return pointLowerLimit_; }
    int pointUpperLimit() const { return pointUpperLimit_; }

private:
    int id_;
    std::string code_;
    int purchaseBonus_;
    int dailyBonus_;
    int pointLowerLimit_;
    int pointUpperLimit_;
};
