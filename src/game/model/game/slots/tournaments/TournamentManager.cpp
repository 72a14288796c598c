/*
 * Keeps up to three tournaments, one per group of bets, and moves them on with a shared timer.
 * Spin points go through updatePoints to the tournament of the current bet, which getTournament
 * makes on first use; from then on tick steps it even while another category is being played. A
 * confirmed win comes back as an event carrying the category number, and onWin turns that into the
 * prize dialog.
 */
#include "model/game/slots/tournaments/TournamentManager.h"

#include <algorithm>
#include <string>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/utils/JsonUtil.h"
#include "model/game/slots/tournaments/TournamentServices.h"
#include "model/generated/BuiltinFiles.h"
#include "rt/core/StaticState.h"

static const rt::StaticState::Join joinReset{"TournamentManager", &TournamentManager::reset};

namespace {
// A missing or unparsable table is logged and becomes an empty array, so the tournament still
// starts, with the player as its only entrant.
rt::Value botTable(int category) {
    const std::string name = "tournament_bots_" + std::to_string(category) + ".json";
    auto text = builtinFile(name);
    if (!text) {
        Debug::error("TournamentManager - no bot table " + name);
        return rt::Value::array();
    }
    try {
        return JsonUtil::parse(*text);
    } catch (const JsonUtil::ParseError& e) {
        Debug::error("TournamentManager - bot table " + name + ": " + e.what());
        return rt::Value::array();
    }
}
}  // namespace

const std::array<TournamentManager::Category, TournamentManager::CATEGORIES>& TournamentManager::categoriesByBets() {
    // Row order fixes the category number: the first row is category 1, whose bot table is
    // tournament_bots_1.json.
    static const std::array<Category, CATEGORIES> table{{
        {{50, 100, 500}, 0.95},
        {{1000, 5000}, 0.78},
        {{10000, 50000, 100000, 500000, 1000000}, 0.139},
    }};
    return table;
}

TournamentManager::TournamentManager() {
    for (int c = 0; c < CATEGORIES; ++c) bots_[static_cast<size_t>(c)] = botTable(c + 1);
    timer_ = rt::Runtime::setIntervalOnCurrent(run_, TICK_MS, [this] { tick(); });
    // Held weakly through life_, so the listener goes with the manager.
    winListener_ = EventDispatcherFW::addEventListener(
        ApplicationEventType::TOURNAMENT_WIN, [this](const FwEvent& e) { onWin(e); }, std::weak_ptr<const void>(life_));
}

// The timer callback holds a bare this, so it must be stopped before the object goes.
TournamentManager::~TournamentManager() { rt::Runtime::clearTimerOn(run_, timer_); }

int TournamentManager::categoryOf(double bet) {
    const auto& table = categoriesByBets();
    // The match is exact: 5000 gives 2, while 200 or the initial 0 is in no row and gives 3.
    for (size_t i = 0; i < table.size(); ++i)
        if (std::find(table[i].bets.begin(), table[i].bets.end(), bet) != table[i].bets.end())
            return static_cast<int>(i) + 1;
    return CATEGORIES;
}

std::shared_ptr<TournamentModel> TournamentManager::tournament(int category) const {
    if (category < 1 || category > CATEGORIES) return nullptr;
    return active_[static_cast<size_t>(category - 1)];
}

std::shared_ptr<TournamentModel> TournamentManager::getTournament() {
    const int category = currentCategory();
    auto& slot = active_[static_cast<size_t>(category - 1)];
    if (!slot) {
        const Category& c = categoriesByBets()[static_cast<size_t>(category - 1)];
        slot = std::make_shared<TournamentModel>(category, c.bets, c.prizeCoefficient);
        // fillBots also adds the player; until it has run, updatePoints on the model does nothing.
        slot->fillBots(bots_[static_cast<size_t>(category - 1)]);
    }
    return slot;
}

void TournamentManager::updatePoints(long long points) {
    getTournament()->updatePoints(points);
    Framework::dispatchEventWith(ApplicationEventType::TOURNAMENT_UPDATE);
}

void TournamentManager::tick() {
    // Copies: a step's events may reach code that asks for a tournament.
    auto active = active_;
    for (auto& t : active)
        if (t) t->makeStep();
    Framework::dispatchEventWith(ApplicationEventType::TOURNAMENT_TIMER_CHANGE);
}

void TournamentManager::onWin(const FwEvent& e) {
    auto won =
        e.data.isObject() && e.data.has("tournamentModel") ? tournament(e.data["tournamentModel"].toInt()) : nullptr;
    // The result is gone once its prize is taken, so a confirmation repeated after that opens no
    // second dialog.
    if (won && won->wonResult()) TournamentServices::get().showWinDialog(won);
}
