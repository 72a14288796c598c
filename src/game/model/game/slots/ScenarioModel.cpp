/*
 * Turns a table row into fixed rules and keeps the changing state beside them. The range left
 * starts at 0, so a scenario is unavailable until update brings a positive one. Substitutes are
 * stored with their machine id and picked by a number the caller draws.
 */
#include "model/game/slots/ScenarioModel.h"

#include <cmath>

#include "engine/debug/Debug.h"
#include "model/game/slots/SetupTables.h"

namespace {
// Drops the fraction toward zero: "7.9" gives 7 and -2.5 gives -2. Anything that is not a number
// gives 0.
int whole(const rt::Value& v) {
    auto d = SetupTables::number(v);
    return d ? rt::Value(std::trunc(*d)).toInt() : 0;
}
double num(const rt::Value& v) { return SetupTables::number(v).value_or(0); }
}  // namespace

ScenarioModel::ScenarioModel(const rt::Value& row)
    : idScenario_(whole(row["idScenario"])),
      levelsInterval_(whole(row["levels_interval"])),
      trigger_(row["trigger"].isNil() ? "" : row["trigger"].toString()),
      settings_(whole(row["settings"])),
      priority_(whole(row["priority"])),
      range_(whole(row["range"])),
      hitrate_(num(row["hitrate"])),
      payMin_(num(row["pay_min"])),
      payMax_(num(row["pay_max"])),
      maxCredits_(whole(row["max_credits"])),
      maxCompleteCount_(whole(row["max_complete_count"])),
      canBankrot_(SetupTables::flag(row["can_bankrot"])) {}

bool ScenarioModel::available() const {
    // With a maximum of 3, a completion count of 2 still passes and 3 does not; a maximum of 0 or
    // less sets no limit.
    return rangeLeft_ > 0 && (maxCompleteCount_ <= 0 || completeCount_ < maxCompleteCount_);
}

void ScenarioModel::update(const rt::Value& entry) {
    // Each server entry clears the mark left by takeSubstitute, even if it carries neither key; an
    // absent key keeps the previous value.
    substituteTaked_ = false;
    if (entry.has("range_left")) rangeLeft_ = whole(entry["range_left"]);
    if (entry.has("complete_count")) completeCount_ = whole(entry["complete_count"]);
}

void ScenarioModel::setSubstitutes(std::vector<std::vector<int>> list, int machineId) {
    substitutes_ = std::move(list);
    substitutesMachine_ = machineId;
}

std::vector<int> ScenarioModel::takeSubstitute(double u) {
    Debug::log("Scenario process::range left=" + std::to_string(rangeLeft_) +
               " scenarioId=" + std::to_string(idScenario_));
    substituteTaked_ = true;
    if (!substitutes_ || substitutes_->empty()) return {};
    size_t n = substitutes_->size();
    // With 4 entries, u = 0.7 gives 2.8 and so entry 2. The bound in the next line keeps a u of 1
    // on the last entry.
    size_t i = static_cast<size_t>(std::floor(u * static_cast<double>(n)));
    return (*substitutes_)[i < n ? i : n - 1];
}
