/*
 * Turns rating gains into level rises. updateRating() looks up the level before and after the
 * gain, and on a rise it stores the level, unlocks machines, pays the bonuses and then sends the
 * events and statistics. levelConfirmed() covers rises that come from the server and only unlocks
 * and announces. The progress methods read the player's stored level, while getLevelByRating()
 * works from the rating alone.
 */
#include "model/game/slots/levels/LevelsModel.h"

#include <cmath>

#include "Framework.h"
#include "FrameworkLinks.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/mobile/Statistic.h"
#include "engine/user/User.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/HallManager.h"
#include "model/game/slots/SetupTables.h"
#include "rt/core/StaticState.h"

static const rt::StaticState::Join joinReset{"LevelsModel", &LevelsModel::reset};

// Rows are filed under idLevel(), not id(), so an index into rows_ is a level number.
LevelsModel::LevelsModel()
    : rows_(SetupTables::numberedRows<LevelVO>(CommonVariables::Levels, MAX_ROWS,
                                               [](const LevelVO& vo) { return vo.idLevel(); })) {}

const LevelVO* LevelsModel::row(int level) const { return SetupTables::numbered(rows_, level); }

const LevelVO* LevelsModel::topRow() const {
    if (const LevelVO* top = row(MAX_LVL)) return top;
    // The test compares before it decrements, so four slots are visited as 3, 2, 1 and the unused
    // slot 0 is left out.
    for (size_t i = rows_.size(); i-- > 1;)
        if (rows_[i]) return &*rows_[i];
    return nullptr;
}

const LevelVO* LevelsModel::getLevelByRating(double rating) const {
    // The limits are whole numbers, so dropping the fraction matters only below zero: -0.5 is
    // looked up as 0.
    const double r = std::trunc(rating);
    const LevelVO* last = nullptr;
    for (size_t i = 1; i < rows_.size(); ++i) {
        if (!rows_[i]) continue;
        last = &*rows_[i];
        if (last->holds(r)) return last;
    }
    return last;
}

// The starting level is excluded: levelFrom 3 with a spread of 2 adds the bonuses of levels 4 and
// 5. Levels without a row add nothing.
int LevelsModel::getLevelsReward(int levelFrom, int levelsSpread) const {
    long long sum = 0;
    for (int l = levelFrom + 1; l <= levelFrom + levelsSpread; ++l)
        if (const LevelVO* r = row(l)) sum += r->bonus();
    return static_cast<int>(sum);
}

void LevelsModel::updateRating(double addRating) {
    const LevelVO* top = topRow();
    User& user = Framework::user();
    if (!top) {  // no level table: the rating still grows
        user.setRating(user.rating() + addRating);
        return;
    }
    // A rating already at or past the cap is left alone, with no rise and no events.
    if (user.rating() >= top->ratingUpperLimit()) return;
    // Looked up before setRating(), since the rise is measured from the old rating and not from
    // the stored level.
    const LevelVO* before = getLevelByRating(user.rating());
    double rating = user.rating() + addRating;
    // The upper limit is exclusive, so the cap is one below it: with a limit of 1000, 990 + 50
    // becomes 999 and still lies in the top row.
    if (rating >= top->ratingUpperLimit()) rating = top->ratingUpperLimit() - 1;
    if (const LevelVO* stored = row(user.level()); stored && stored->ratingLowerLimit() > rating)
        rating = stored->ratingLowerLimit() + addRating;
    user.setRating(rating);
    const LevelVO* after = getLevelByRating(rating);
    // One gain can cross several levels: from 3 to 5 the spread is 2, so machines of levels 4 and
    // 5 are checked and both bonuses are paid.
    const int spread = after->idLevel() - before->idLevel();
    if (spread < 1) return;
    user.setLevel(after->idLevel());
    if (halls_) halls_->checkHallsUnlock(before->idLevel() + 1, after->idLevel());
    const int reward = getLevelsReward(before->idLevel(), spread);
    // The reward is credited before the events and the payload, so the balance reported in "ihcua"
    // includes it.
    user.setCredits(user.credits() + reward);
    Framework::dispatchEventWith(ApplicationEventType::USER_MONEY_UPDATE);
    Framework::dispatchEventWith(ApplicationEventType::LEVEL_UP);
    // The models read no friend lists, so both counts are 0.
    rt::Value payload =
        rt::Value::object({{"level", after->idLevel()},
                           {"rating", user.rating()},
                           {"friends", 0},
                           {"friends_in_app", 0},
                           {"iscua", user.coins()},
                           {"ihcua", user.credits()},
                           {"uia", user.powerUpsCount()},
                           {"bonus", rt::Value::object({{"bonusName", "LevelUpBingoBonus"}, {"bonus", reward}})},
                           {"eid", user.externalID()}});
    Statistic::addEventToQueue(payload, Statistic::EVENT_TYPE_SEND, "user.level");
    // This event stops after level 150, while the statistic above is queued for each rise.
    if (after->idLevel() <= 150)
        ExternalInterfaceManager::call("FBRequest",
                                       {rt::Value("sendEvent"), rt::Value::object({{"level", after->idLevel()}})});
}

// Takes the old level because the user already holds the new one. Unlike updateRating(), it pays
// no reward and leaves the rating as it is.
void LevelsModel::levelConfirmed(int before) {
    const int after = Framework::user().level();
    if (after <= before) return;
    if (halls_) halls_->checkHallsUnlock(before + 1, after);
    Framework::dispatchEventWith(ApplicationEventType::LEVEL_UP);
}

// With limits 100 and 300, a rating of 150 gives 0.25. The result is not clamped, so a rating
// outside the level's range falls below 0 or above 1. A missing row or an empty range gives 0,
// which also avoids dividing by zero.
double LevelsModel::customRatinglevelProgress(int lvl, int rating) const {
    const LevelVO* r = row(lvl);
    if (!r || r->ratingUpperLimit() == r->ratingLowerLimit()) return 0;
    return (static_cast<double>(rating) - r->ratingLowerLimit()) /
           (static_cast<double>(r->ratingUpperLimit()) - r->ratingLowerLimit());
}

// The extra points are added to the truncated rating, which shows the progress a gain would bring
// without storing it.
double LevelsModel::levelProgress(int extra) const {
    User& user = Framework::user();
    return customRatinglevelProgress(user.level(), static_cast<int>(std::trunc(user.rating())) + extra);
}

// The fraction is cut off: an upper limit of 300 and a rating of 250.5 give 49.
int LevelsModel::ratingToNextLevel() const {
    User& user = Framework::user();
    const LevelVO* r = row(user.level());
    return r ? static_cast<int>(r->ratingUpperLimit() - user.rating()) : 0;
}
