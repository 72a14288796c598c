#include "slots/core/tasks/TaskUserUpdate.h"

#include <string>
#include <string_view>

#include "Framework.h"
#include "GameFacade.h"
#include "engine/debug/Debug.h"
#include "engine/user/User.h"
#include "engine/user/UserDataParser.h"
#include "model/game/slots/ScenarioManager.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "slots/core/tasks/SpinServices.h"

namespace {
// In the order they are applied; "activeScenarios" goes between moneyboxValue and totalWin.
constexpr std::string_view kBefore[] = {"vipPoints", "vipStatus", "credits", "rating", "level", "moneyboxValue"};
constexpr std::string_view kAfter[] = {"totalWin", "maxWin"};

// The player keeps each field in its own type (balances never below 0); a
// value that does not fit it is left out.
void applyField(const rt::Value& answer, std::string_view key) {
    if (!answer.has(key)) return;
    User& user = Framework::user();
    const UserVOFieldDef* def = user.fieldDefinition(key);
    rt::Value v = answer[key];
    if (!def || !UserDataParser::fits(def->type, v)) {
        Debug::warn("TaskUserUpdate::start - ignored " + std::string(key) + " = " + v.dump());
        return;
    }
    user.set(key, v);
}
}  // namespace

void TaskUserUpdate::apply(const rt::Value& answer) {
    if (!answer.isObject()) return;
    const int levelBefore = Framework::user().level();
    for (std::string_view key : kBefore) applyField(answer, key);
    ScenarioManager* scenarios = GameFacade::scenarioManager();
    if (scenarios && answer.has("activeScenarios")) scenarios->update(answer["activeScenarios"]);
    for (std::string_view key : kAfter) applyField(answer, key);
    LevelsModel::getInstance().levelConfirmed(levelBefore);
}

void TaskUserUpdate::start() {
    Task::start();
    apply(dataObj);
    Debug::log("TaskUserUpdate - the player has the server's figures: credits " +
               rt::numberToString(Framework::user().credits()));
    finish();
}
