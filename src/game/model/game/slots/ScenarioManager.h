#pragma once
// The outcome scenarios and the player's active ones. While a scenario is
// current, a spin may take one of the open machine's substitute results whose
// pay lies in the scenario's window in place of the random draw; the server
// answers each spin report with the updated ranges, applied through update.
//
// The two scenario operations of the machine model live here, since they need
// the manager: defineScenarioSubstitutes prices the machine's substitute
// results into the current scenario, canReceiveSubstitutes decides each spin.
// The machine and game models reach the game facade's manager.
// A substitute list belongs to the machine it was priced for: on any other
// machine it is priced again before it is used.

#include <map>
#include <memory>
#include <vector>

#include "model/game/slots/ScenarioModel.h"
#include "rt/core/Random.h"
#include "rt/core/Value.h"

class GameModel;
class HallModel;

class ScenarioManager {
public:
    // Reads the scenarios table from CommonVariables and the current player's
    // "activeScenarios".
    ScenarioManager();
    ScenarioManager(const ScenarioManager&) = delete;
    ScenarioManager& operator=(const ScenarioManager&) = delete;

    // The first available active scenario by priority; null when none is.
    ScenarioModel* curScenario() const;
    // Rebuilds the active scenarios from the server's active list
    // {id: {range_left?, complete_count?}}; unknown ids are ignored.
    void update(const rt::Value& activeList);
    const std::vector<ScenarioModel*>& activeScenarios() const { return active_; }
    // A known scenario by id; null for an unknown one.
    ScenarioModel* getScenario(int id) const;

    // Prices the machine's substitute results for the current scenario: every
    // line of each result evaluated on the base strips. `model` must have the
    // machine open.
    void defineScenarioSubstitutes(HallModel& hall, GameModel& model);
    // Prices them unless the current scenario already holds a list for this
    // machine (before a spin).
    void prepareSubstitutes(HallModel& hall, GameModel& model);
    // Whether this spin takes a substitute.
    bool canReceiveSubstitutes(const HallModel& hall, const GameModel& model);
    // A substitute of the current scenario (empty when it has none).
    std::vector<int> takeSubstitute();

    // The draws of the hit rate and of the substitute taken.
    rt::Random& random() { return random_; }

private:
    std::map<int, std::unique_ptr<ScenarioModel>> known_;
    std::vector<ScenarioModel*> active_;
    rt::Random random_;
};
