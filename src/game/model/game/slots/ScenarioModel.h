#pragma once
// One outcome scenario: its rules from a row of the scenarios table, the
// server's state for the player (remaining range, completion count) and the
// substitute results priced for one machine.

#include <optional>
#include <string>
#include <vector>

#include "rt/core/Value.h"

class ScenarioModel {
public:
    explicit ScenarioModel(const rt::Value& row);

    int idScenario() const { return idScenario_; }
    // The scenario acts only below this player level; 0: no ceiling.
    int levels_interval() const { return levelsInterval_; }
    const std::string& trigger() const { return trigger_; }
    int settings() const { return settings_; }
    // Lowest first among the active scenarios.
    int priority() const { return priority_; }
    int range() const { return range_; }
    // Chance per spin, 0 to 1, that a substitute is taken.
    double hitrate() const { return hitrate_; }
    // The pay window of a substitute, in stakes, both bounds included.
    double pay_min() const { return payMin_; }
    double pay_max() const { return payMax_; }
    // The scenario acts only while the player's credits are below this.
    int max_credits() const { return maxCredits_; }
    // 0: no limit.
    int max_complete_count() const { return maxCompleteCount_; }
    bool can_bankrot() const { return canBankrot_; }

    int range_left() const { return rangeLeft_; }
    int complete_count() const { return completeCount_; }
    bool available() const;

    // One entry of the server's active list: {range_left?, complete_count?}.
    void update(const rt::Value& entry);

    // The substitute list and the machine it was priced for; none until priced.
    const std::optional<std::vector<std::vector<int>>>& substitutes() const { return substitutes_; }
    int substitutesMachine() const { return substitutesMachine_; }
    bool hasSubstitutesFor(int machineId) const { return substitutes_ && substitutesMachine_ == machineId; }
    void setSubstitutes(std::vector<std::vector<int>> list, int machineId);

    // Entry floor(u x count) of the list (u in [0, 1)); the list stays as it is.
    std::vector<int> takeSubstitute(double u);
    bool substituteTaked() const { return substituteTaked_; }

private:
    int idScenario_ = 0;
    int levelsInterval_ = 0;
    std::string trigger_;
    int settings_ = 0;
    int priority_ = 0;
    int range_ = 0;
    double hitrate_ = 0;
    double payMin_ = 0, payMax_ = 0;
    int maxCredits_ = 0;
    int maxCompleteCount_ = 0;
    bool canBankrot_ = false;

    int rangeLeft_ = 0;
    int completeCount_ = 0;
    std::optional<std::vector<std::vector<int>>> substitutes_;
    int substitutesMachine_ = 0;
    bool substituteTaked_ = false;
};
