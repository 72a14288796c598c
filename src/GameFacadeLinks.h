#pragma once
// The members of the game facade whose classes have not landed yet. The
// facade calls each `create` at its place in the creation order (and `drop`
// on finalize, for the members finalize drops); the defaults do nothing.
//
// - levelsModel, vipsModel, tournamentManager: the levels, VIP statuses and
//   tournaments, built in parallel; the merge wires them to
//   LevelsModel::getInstance(), VipsModel::getInstance() and
//   TournamentManager::getInstance() and adds the facade's getters.
// - dataResolver: the bingo room's typed broker answers (DataResolver).
// - sceneManager, achievementsManager: SceneManagerSlots, AchievementsManagerSlots.
// - wheelDailyBonus, hourlyBonus: the lobby's time bonuses.

#include <functional>

class GameFacadeLinks {
public:
    struct Member {
        std::function<void()> create = [] {};
        std::function<void()> drop = [] {};
    };

    Member dataResolver;
    Member sceneManager;
    Member achievementsManager;
    Member levelsModel;
    Member vipsModel;
    Member wheelDailyBonus;
    Member hourlyBonus;
    Member tournamentManager;

    static GameFacadeLinks& get();
    static void reset();
};
