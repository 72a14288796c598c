#pragma once
// The tournaments, one per bet category, made when the category is first
// played and driven by one one-second timer for the whole run. It maps the
// current bet to its category, hands each spin's win to that category's
// tournament and opens the prize dialog once the server confirms a win.

#include <array>
#include <memory>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "model/game/slots/tournaments/TournamentModel.h"
#include "rt/core/Runtime.h"
#include "rt/core/Singleton.h"

class TournamentManager : public rt::Singleton<TournamentManager> {
public:
    static constexpr int TOURNAMENT_DURATION = TournamentModel::DURATION;
    static constexpr int TOURNAMENT_TIMEOUT = TournamentModel::TIMEOUT;
    static constexpr int STEP_FREQUENCY = TournamentModel::STEP_FREQUENCY;
    static constexpr int CATEGORIES = 3;
    static constexpr double TICK_MS = 1000;

    struct Category {
        std::vector<double> bets;
        double prizeCoefficient;
    };
    static const std::array<Category, CATEGORIES>& categoriesByBets();

    // Parses the bot tables, starts the tick on the current runtime, listens for wins.
    TournamentManager();
    ~TournamentManager();

    // The game model's current bet, which picks the category.
    void setCurrentBet(double bet) { currentBet_ = bet; }
    double currentBet() const { return currentBet_; }
    // The category of a bet: the first row that lists it, else the last.
    static int categoryOf(double bet);
    int currentCategory() const { return categoryOf(currentBet_); }

    // The current category's tournament, made on first request.
    std::shared_ptr<TournamentModel> getTournament();
    // An existing tournament of that category, or none.
    std::shared_ptr<TournamentModel> tournament(int category) const;
    void updatePoints(long long points);
    // One second of every existing tournament, then "TOURNAMENT_TIMER_CHANGE".
    void tick();

private:
    void onWin(const FwEvent& e);

    std::array<rt::Value, CATEGORIES> bots_;
    std::array<std::shared_ptr<TournamentModel>, CATEGORIES> active_;
    double currentBet_ = 0;
    rt::Runtime* run_ = nullptr;
    rt::TimerId timer_ = 0;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
    EventToken winListener_;
};
