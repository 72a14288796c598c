#include "slots/core/tasks/TaskUserUpdate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/debug/Debug.h"
#include "rt/core/Numeric.h"
#include "model/game/slots/SlotServices.h"
#include "slots/core/tasks/SpinServices.h"

namespace {
// How the player keeps each field.
// Whole numbers are kept as 32-bit (levels, statuses) or 64-bit ones (amounts).
enum class Kind { Number, NonNegative, Int, NonNegativeInt, Int64, NonNegativeInt64 };

struct Field {
    std::string_view key;
    Kind kind;
};

// In the order they are applied; "activeScenarios" goes between moneyboxValue and totalWin.
constexpr Field kBefore[] = {{"vipPoints", Kind::NonNegative}, {"vipStatus", Kind::NonNegativeInt},
                             {"credits", Kind::NonNegative},   {"rating", Kind::Number},
                             {"level", Kind::Int},             {"moneyboxValue", Kind::NonNegativeInt64}};
constexpr Field kAfter[] = {{"totalWin", Kind::Int64}, {"maxWin", Kind::Int64}};

void apply(const rt::Value& answer, const Field& f) {
    if (!answer.has(f.key)) return;
    double v = answer[f.key].toNumber();
    if (!std::isfinite(v)) {
        Debug::warn("TaskUserUpdate::start - ignored " + std::string(f.key) + " = " + answer[f.key].dump());
        return;
    }
    if (f.kind == Kind::NonNegative || f.kind == Kind::NonNegativeInt || f.kind == Kind::NonNegativeInt64)
        v = std::max(0.0, v);
    // A refused whole number is logged and the player keeps the field.
    std::string what = "TaskUserUpdate::start - ignored " + std::string(f.key);
    if (f.kind == Kind::Int || f.kind == Kind::NonNegativeInt) {
        if (auto i = rt::checkedInteger<int32_t>(v, what)) SlotServices::get().setUserField(f.key, static_cast<long long>(*i));
    } else if (f.kind == Kind::Int64 || f.kind == Kind::NonNegativeInt64) {
        if (auto i = rt::checkedInteger<int64_t>(v, what)) SlotServices::get().setUserField(f.key, static_cast<long long>(*i));
    } else {
        SlotServices::get().setUserField(f.key, v);
    }
}
}  // namespace

void TaskUserUpdate::start() {
    Task::start();
    if (dataObj.isObject()) {
        for (const Field& f : kBefore) apply(dataObj, f);
        if (dataObj.has("activeScenarios")) SpinServices::get().updateScenarios(dataObj["activeScenarios"]);
        for (const Field& f : kAfter) apply(dataObj, f);
    }
    finish();
}
