#pragma once
// The experience levels: every spin's stake adds to the player's rating, and
// a rating that crosses into a higher level raises the player's level, pays
// the bonus of every level gained, unlocks their machines and announces the
// rise. Also the progress questions of the status bars and the profile.
//
// Kept as given: a stored level above the level of the stored rating lifts the
// rating to that level's lower limit and pays the levels in between again
// (the server's balance then wins).

#include <memory>
#include <optional>
#include <vector>

#include "model/game/slots/levels/LevelVO.h"
#include "rt/core/Singleton.h"

class HallManager;

class LevelsModel : public rt::Singleton<LevelsModel> {
public:
    static constexpr int MAX_LVL = 500;
    // Level numbers above this are not table rows (a guard against bad data).
    static constexpr int MAX_ROWS = 100000;

    // Built once from the game data's level table.
    LevelsModel();

    // The machine registry whose machines unlock with a rise (the game facade's).
    void setHalls(HallManager* halls) { halls_ = halls; }

    void updateRating(double addRating);
    // The server's confirmed record moved the level from `before` to the
    // player's present one: a rise the client had not counted itself unlocks
    // its machines and is announced like one of its own.
    void levelConfirmed(int before);
    int getLevelsReward(int levelFrom, int levelsSpread) const;
    double levelProgress(int extra = 0) const;
    int ratingToNextLevel() const;
    double customRatinglevelProgress(int lvl, int rating) const;
    // The row whose range holds the rating, else the highest row; none for an empty table.
    const LevelVO* getLevelByRating(double rating) const;
    const LevelVO* row(int level) const;
    // The row that caps the rating: row MAX_LVL, or the highest row when the table stops short.
    const LevelVO* topRow() const;

private:
    std::vector<std::optional<LevelVO>> rows_;  // index = level number; 0 empty
    HallManager* halls_ = nullptr;
};
