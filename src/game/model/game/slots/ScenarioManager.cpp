/*
 * Chooses the scenario in force for the player and supplies ready-made stops for a spin. The
 * constructor fills known_, which owns the scenarios; update then points active_ at some of them
 * in priority order, and curScenario picks the first available one. For a spin the order is
 * prepareSubstitutes, which prices the machine's results once per scenario and machine, then
 * canReceiveSubstitutes, then takeSubstitute. Each of them asks curScenario afresh, so an update
 * in between can change which scenario answers.
 */
#include "model/game/slots/ScenarioManager.h"

#include <algorithm>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallModel.h"
#include "model/game/slots/SetupTables.h"
#include "model/game/slots/SlotServices.h"
#include "slots/core/ICombinationEngine.h"

namespace {

// A result's stops when it holds one stop on each base strip.
std::optional<std::vector<int>> stopsOn(const rt::Value& combination, const HallModel& hall) {
    const auto& strips = hall.reels();
    // The size must match exactly, since baseGrid later reads one stop for each strip without
    // checking; a machine with no strips yields none.
    if (!combination.isArray() || combination.size() != strips.size() || strips.empty()) return std::nullopt;
    std::vector<int> stops;
    for (size_t r = 0; r < strips.size(); ++r) {
        auto s = SetupTables::wholeNumber(combination.at(r));
        // A stop is an index into its strip: on a strip of 22 symbols 0 to 21 pass, while 22, -1
        // or 1.5 reject the whole result.
        if (!s || *s < 0 || static_cast<size_t>(*s) >= strips[r].size()) return std::nullopt;
        stops.push_back(*s);
    }
    return stops;
}

// The symbol grid of stops on the base strips (rows at stop - 1, stop, stop + 1).
void baseGrid(const HallModel& hall, const std::vector<int>& stops, std::vector<int>& grid) {
    const auto& strips = hall.reels();
    size_t n = strips.size();
    // Row-major layout: with 3 reels, cells 0-2 are the top row, 3-5 the middle and 6-8 the
    // bottom. The three writes below need slotsShowedOnReel to be at least 3.
    grid.assign(n * GameModel::slotsShowedOnReel, 0);
    for (size_t r = 0; r < n; ++r) {
        const auto& strip = strips[r];
        size_t len = strip.size(), s = static_cast<size_t>(stops[r]);
        // Strips are circular: on a strip of 22, stop 0 shows symbols 21, 0 and 1, and stop 21
        // shows 20, 21 and 0.
        grid[r] = strip[s == 0 ? len - 1 : s - 1];
        grid[n + r] = strip[s];
        grid[2 * n + r] = strip[s + 1 == len ? 0 : s + 1];
    }
}

}  // namespace

ScenarioManager::ScenarioManager() {
    Debug::log("ScenarioManager::initialize");
    for (const rt::Value& row : SetupTables::rows(CommonVariables::Scenarios)) {
        if (!row.isObject()) continue;
        auto model = std::make_unique<ScenarioModel>(row);
        int id = model->idScenario();
        // A later row with the same id replaces and frees the earlier model. That leaves no
        // dangling pointer because active_ is still empty here.
        known_[id] = std::move(model);
    }
    // Must follow the loop above, as update ignores ids that known_ does not hold.
    update(Framework::user().activeScenarios());
    Debug::log("ScenarioManager::scenarios parsed");
    for (ScenarioModel* s : active_)
        Debug::log("Active scenario:: id = " + std::to_string(s->idScenario()) +
                   " range_left = " + std::to_string(s->range_left()));
}

ScenarioModel* ScenarioManager::getScenario(int id) const {
    auto it = known_.find(id);
    return it == known_.end() ? nullptr : it->second.get();
}

ScenarioModel* ScenarioManager::curScenario() const {
    for (ScenarioModel* s : active_)
        if (s->available()) return s;
    return nullptr;
}

void ScenarioManager::update(const rt::Value& activeList) {
    // Only the pointers go: a scenario missing from the new list stays in known_ with its last
    // range, completion count and substitutes.
    active_.clear();
    // Every key, the array elements' too: an array read from AMF 3 keeps numeric
    // keys (the scenario ids) among its elements.
    if (activeList.isContainer()) {
        for (const auto& key : activeList.keys()) {
            rt::Value entry = activeList[key];
            if (entry.isUndefined()) continue;  // a gap between array elements is no key
            // Keys are texts: "12" gives id 12, and a key that is not a whole number is skipped.
            auto id = SetupTables::wholeNumber(rt::Value(key));
            ScenarioModel* s = id ? getScenario(*id) : nullptr;
            // The same id can arrive under two spellings, such as "7" and "07"; the first one met
            // wins, so no scenario is listed twice.
            if (!s || std::find(active_.begin(), active_.end(), s) != active_.end()) continue;
            s->update(entry);
            active_.push_back(s);
        }
    }
    // Equal priorities keep the lower id first.
    std::sort(active_.begin(), active_.end(), [](const ScenarioModel* a, const ScenarioModel* b) {
        return a->priority() != b->priority() ? a->priority() < b->priority() : a->idScenario() < b->idScenario();
    });
}

void ScenarioManager::defineScenarioSubstitutes(HallModel& hall, GameModel& model) {
    if (!hall.hasSubstituteCombinations()) return;
    ScenarioModel* sc = curScenario();
    if (!sc) return;
    // checkLine below receives the model, not the hall, so the two must agree on the machine.
    // Leaving without storing a list lets a later prepareSubstitutes try again.
    if (model.currentHallModel().get() != &hall) {
        Debug::warn("ScenarioManager::defineScenarioSubstitutes - machine " + std::to_string(hall.id()) +
                    " is not the open machine; not priced");
        return;
    }
    const rt::Value& combinations = hall.substituteCombinations();
    const int n = static_cast<int>(combinations.keys().size());
    const int lines = static_cast<int>(hall.lines().size());
    std::vector<int> savedResult = hall.currentSpinResult_1_line;
    bool savedHas = hall.hasCurrentResult;

    std::vector<std::vector<int>> list;
    std::vector<int> grid;
    // Results are keyed from "1" to the number of keys, so 3 keys are read as "3", "2", "1". The
    // list keeps this descending order, with rejected results left out.
    for (int l = n; l >= 1; --l) {
        auto stops = stopsOn(combinations[std::to_string(l)], hall);
        if (!stops) {
            Debug::warn("ScenarioManager::defineScenarioSubstitutes - machine " + std::to_string(hall.id()) +
                        ": substitute " + std::to_string(l) + " does not hold one stop on each strip; left out");
            continue;
        }
        // The candidate stands in as the hall's current result while its lines are checked; the
        // saved values go back after the loop.
        hall.currentSpinResult_1_line = *stops;
        hall.hasCurrentResult = true;
        baseGrid(hall, *stops, grid);
        double pay = 0;
        for (int i = 0; i < lines; ++i) {
            auto r = hall.combinationEngine().checkLine(i, grid, model);
            if (!r) continue;
            // The pay is summed over the lines. A bonus line adds 5 to its reward, so a reward of
            // 3 counts 8; a line with rewinds is divided by the total number of plays, so a reward
            // of 30 with 2 rewinds counts 10.
            if (r->bonus)
                pay += 5 + r->rew;
            else if (r->rewindCount > 0)
                pay += r->rew / (1 + r->rewindCount);
            else
                pay += r->rew;
        }
        if (sc->pay_min() <= pay && pay <= sc->pay_max()) list.push_back(*stops);
    }
    hall.currentSpinResult_1_line = std::move(savedResult);
    hall.hasCurrentResult = savedHas;
    // Stored even when empty: the machine then counts as priced, prepareSubstitutes does not
    // repeat the work before each spin, and canReceiveSubstitutes answers false.
    sc->setSubstitutes(std::move(list), hall.id());
}

void ScenarioManager::prepareSubstitutes(HallModel& hall, GameModel& model) {
    ScenarioModel* sc = curScenario();
    if (sc && !sc->hasSubstitutesFor(hall.id())) defineScenarioSubstitutes(hall, model);
}

bool ScenarioManager::canReceiveSubstitutes(const HallModel& hall, const GameModel& model) {
    if (!hall.hasSubstituteCombinations()) return false;
    ScenarioModel* sc = curScenario();
    if (!sc || !sc->hasSubstitutesFor(hall.id()) || sc->substitutes()->empty()) return false;
    User& user = Framework::user();
    double credits = user.credits();
    int level = user.level();
    // Strictly below the ceiling: with max_credits at 0, a player holding 0 credits or more gets
    // no substitute.
    if (!(credits < sc->max_credits())) return false;
    // With an interval of 10, level 9 passes and level 10 does not; 0 turns the test off.
    if (sc->levels_interval() != 0 && !(level < sc->levels_interval())) return false;
    // Drawn only after the conditions above hold, so a refused spin uses up no random number.
    if (random_.uniform() < sc->hitrate()) return true;
    // A player the spin would leave unable to pay the smallest bet is rescued.
    const auto& bets = hall.betValues();
    // With 100 credits, a bet of 90 and a smallest bet of 20, the 10 left is below 20, so the
    // substitute is granted despite the missed draw, unless the scenario allows bankruptcy.
    return !sc->can_bankrot() && !bets.empty() && credits - model.currentBet() < bets.front();
}

std::vector<int> ScenarioManager::takeSubstitute() {
    ScenarioModel* sc = curScenario();
    // Does not check which machine the list was priced for; canReceiveSubstitutes has to approve
    // the spin first.
    return sc ? sc->takeSubstitute(random_.uniform()) : std::vector<int>{};
}
