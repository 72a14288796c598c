#pragma once
// The members of the game facade that it does not build itself. The
// facade calls each `create` at its place in the creation order (and `drop`
// on finalize, for the members finalize drops); the defaults do nothing.
//
// - dataResolver: the bingo room's typed broker answers (DataResolver).
// - achievementsManager: AchievementsManagerSlots.

#include <functional>
#include <string>
#include <vector>

class GameFacadeLinks {
public:
    struct Member {
        std::function<void()> create = [] {};
        std::function<void()> drop = [] {};
    };

    Member dataResolver;
    Member achievementsManager;

    static GameFacadeLinks& get();
    static void reset();
    // The members still holding their stand-in (logged at start in debug builds).
    static std::vector<std::string> unfilled();
};
