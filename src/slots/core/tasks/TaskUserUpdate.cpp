/*
 * Copies the player's fields from a server answer into SlotServices, converting each by its Kind,
 * and hands the scenarios to ScenarioManager between the two field tables. Fields missing from the
 * answer keep their present value. The task finishes in the same call, even when the answer is no
 * object.
 */
#include "slots/core/tasks/TaskUserUpdate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "GameFacade.h"
#include "engine/debug/Debug.h"
#include "model/game/slots/ScenarioManager.h"
#include "model/game/slots/SlotServices.h"
#include "slots/core/tasks/SpinServices.h"

namespace {
// How the player keeps each field.
enum class Kind { Number, NonNegative, Int, NonNegativeInt };

struct Field {
    std::string_view key;
    Kind kind;
};

// In the order they are applied; "activeScenarios" goes between moneyboxValue and totalWin.
constexpr Field kBefore[] = {{"vipPoints", Kind::NonNegative}, {"vipStatus", Kind::NonNegativeInt},
                             {"credits", Kind::NonNegative},   {"rating", Kind::Number},
                             {"level", Kind::Int},             {"moneyboxValue", Kind::NonNegativeInt}};
constexpr Field kAfter[] = {{"totalWin", Kind::Int}, {"maxWin", Kind::Int}};

void apply(const rt::Value& answer, const Field& f) {
    if (!answer.has(f.key)) return;
    double v = answer[f.key].toNumber();
    // NaN and infinity stop here: converting them to long long below would be undefined.
    if (!std::isfinite(v)) {
        Debug::warn("TaskUserUpdate::start - ignored " + std::string(f.key) + " = " + answer[f.key].dump());
        return;
    }
    // Clamping comes before truncation: -3.7 is stored as 0 for NonNegativeInt but as -3 for Int,
    // and 12.9 becomes 12 for both.
    if (f.kind == Kind::NonNegative || f.kind == Kind::NonNegativeInt) v = std::max(0.0, v);
    if (f.kind == Kind::Int || f.kind == Kind::NonNegativeInt)
        SlotServices::get().setUserField(f.key, static_cast<long long>(std::trunc(v)));
    else
        SlotServices::get().setUserField(f.key, v);
}
}  // namespace

void TaskUserUpdate::start() {
    Task::start();
    if (dataObj.isObject()) {
        for (const Field& f : kBefore) apply(dataObj, f);
        ScenarioManager* scenarios = GameFacade::scenarioManager();
        if (scenarios && dataObj.has("activeScenarios")) scenarios->update(dataObj["activeScenarios"]);
        for (const Field& f : kAfter) apply(dataObj, f);
    }
    finish();
}
