#pragma once
// The model of the open slot machine and of the application state around it:
// stake, lines, wins, auto and free play (kept in the machine model), and the
// draw of every spin's outcome with the symbol grid derived from it.
// The draw allocates nothing once a machine has spun, so a payout simulation
// can run millions of spins.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/game/slots/CurrentAwardData.h"
#include "model/game/slots/HallData.h"
#include "model/game/slots/HallModel.h"
#include "rt/core/Random.h"
#include "rt/core/Value.h"

class GameUserVO;
class ICombinationEngine;

class GameModel {
public:
    static constexpr int slotsShowedOnReel = 3;
    // The free-spin popups as the popup queue knows them (their classes' qualified names).
    static constexpr const char* FREESPINS_START_POPUP = "view.popups.game.slots::FreespinsStartDialogSB";
    static constexpr const char* FREESPINS_RESULT_POPUP = "view.popups.game.slots::FreespinsResultDialogSB";

    GameModel();

    // The source of every draw of the open machine (outcomes, respins, sectors,
    // rewinds); seed it to repeat a run.
    rt::Random& random() { return random_; }

    // Own fields.
    int currentLines() const { return currentLines_; }
    void setCurrentLines(int v);
    int betPos() const { return betPos_; }
    void setBetPos(int v);
    double lastWin() const { return lastWin_; }
    void setLastWin(double v);
    double gambleWin() const { return gambleWin_; }
    void setGambleWin(double v) { gambleWin_ = v; }
    const std::string& gi() const { return gi_; }
    int currentGameId() const { return currentGameId_; }
    void setCurrentGameId(int v) { currentGameId_ = v; }
    const std::shared_ptr<HallModel>& currentHallModel() const { return hall_; }
    const std::optional<std::string>& state() const { return state_; }
    void setState(const std::string& v);

    rt::Value testData;
    std::vector<std::string> testWin;

    // The bingo rooms' round and room fields: plain values that the lobby's
    // log-outs and play flow and the offline round emulator read and write;
    // no room is played in this product. Each comment gives its value after a reset.
    rt::Value cards = rt::Value::null();  // null
    // Keyed by place ("1", "2", ...), each with "user" and "place"; null.
    rt::Value winners = rt::Value::null();
    int roomId = -1;
    int roundId = -1;
    int charging = -1;
    // A default record (allowed level 1, id -1).
    std::shared_ptr<HallData> currentHallData;
    rt::Value currentRoomData = rt::Value::object();  // empty object
    bool isUserBlocked = false;
    int totalUsersCount() const { return totalUsersCount_; }  // 1
    int noobRoundId() const { return noobRoundId_; }          // -1
    bool isRoundStarted() const { return isRoundStarted_; }   // false
    rt::Value places = rt::Value::null();                     // null (a list when set)
    int collectionItemId = 0;
    int achievementItemId = 0;
    std::optional<std::string> collectionCode;  // none
    // Bot id -> number of cards, for the next round; empty object.
    rt::Value noobUserList = rt::Value::object();
    int32_t bingoCount = 0;
    int32_t bingoCountToStopRound() const { return bingoCountToStopRound_; }  // 0
    rt::Value userListInactive = rt::Value::null();                           // null (a list when set)
    // Whether the ball (a number or its text) has been drawn; nothing draws
    // balls in this product, so no.
    bool isBallExists(int ball) const { return isBallExists(std::to_string(ball)); }
    bool isBallExists(const std::string& ball) const;

    // The round's fields, set back by reset.
    std::shared_ptr<CurrentAwardData> currentAward;
    // The broker's user record of the round; nothing fills it in this product.
    std::shared_ptr<const GameUserVO> userData;
    // The level before the round; NaN after a reset.
    double levelPrevious = 0;
    // The levels row of a level reached.
    rt::Value levelUpData = rt::Value::object();
    // The round's counter increases by counter field.
    rt::Value achievementsData = rt::Value::object();
    // The room's players: texts that begin with a user id and "$".
    std::vector<std::string> userList;
    int32_t usersCount = 0;
    int32_t cardsCount = 0;
    int32_t bingosLeft = 0;
    // The keys of `cards`, sorted as numbers.
    std::vector<std::string> cardsIds() const;

    // Backed by the current player.
    double credits() const;
    void setCredits(double v);
    int level() const;
    void setLevel(int v);
    double rating() const;
    void setRating(double v);
    int vipStatus() const;
    void setVipStatus(int v);
    int vipPoints() const;
    void setVipPoints(int v);
    double moneyBox() const;
    void setMoneyBox(double v);

    // Kept in the open machine model.
    bool isAutoGame() const { return hall_ && hall_->isAutoGame; }
    void setIsAutoGame(bool v);
    int autoSpinCounter() const { return hall_ ? hall_->autoSpinCounter : 0; }
    void setAutoSpinCounter(int v);
    bool isFreeGame() const { return hall_ && hall_->isFreeGame; }
    void setIsFreeGame(bool v);
    int freeSpinCounter() const { return hall_ ? hall_->freeSpinCounter : 0; }
    void setFreeSpinCounter(int v);
    double freeWin() const { return hall_ ? hall_->freeWin : 0; }
    void setFreeWin(double v);
    // The current result, or null before the machine's first spin.
    const std::vector<int>* currentSpinResult_1_line() const {
        return hall_ && hall_->hasCurrentResult ? &hall_->currentSpinResult_1_line : nullptr;
    }

    // Derived from the open machine.
    const std::vector<std::string>& bets() const;
    double currentBet() const;
    double totalCurBet() const { return currentBet(); }
    double maxBet() const;
    double totalMaxBet() const { return maxBet() * static_cast<double>(lines().size()); }
    const std::vector<std::vector<int>>& lines() const;
    int reelsCount() const { return hall_ ? static_cast<int>(hall_->reels().size()) : 0; }
    const std::vector<std::vector<int>>& reelsConfig() const;
    const std::vector<std::vector<int>>& freeReelsConfig() const;
    const std::vector<std::vector<int>>& curReelsConfig() const;
    const std::vector<std::vector<double>>& curReelsChance() const;
    rt::Value simpleComb() const { return hall_ ? hall_->paytable() : rt::Value(); }
    rt::Value groupsComb() const { return hall_ ? hall_->groupsPaytable()["combination"] : rt::Value(); }
    const SymbolGroups& symbolGroups() const;
    rt::Value gambleGameConfig() const { return hall_ ? hall_->gamble() : rt::Value(); }
    rt::Value rules() const { return hall_ ? hall_->rules() : rt::Value(); }
    // Null when no machine is open.
    ICombinationEngine* combinationEngine() const { return hall_ ? &hall_->combinationEngine() : nullptr; }
    bool isGameWithoutUser() const { return isAutoGame() || isFreeGame(); }
    // The open machine's near-win threshold (its client configuration).
    int intrigueThreshold() const;

    // Timings and speeds of the open machine.
    double rotationTime() const { return hall_ ? hall_->spinTime() : 0.7; }
    double oneReelSpinTime() const { return hall_ ? hall_->oneReelSpinTime() : 0.2; }
    double respinTimeDelay() const { return hall_ ? hall_->respinTimeDelay() : 2; }
    double autoTime() const { return hall_ ? hall_->autoTime() : 0.5; }
    double timeToStopAndStart() const { return hall_ ? hall_->startStopTime() : 0.3; }
    double timeOfShowAllWinLines() const { return hall_ ? hall_->timeOfShowAllWinLines() : 2; }
    double timeOfShowWinLine() const { return hall_ ? hall_->timeOfShowWinLine() : 1; }
    double autoTimeOfShowAllWinLines() const { return hall_ ? hall_->autoTimeOfShowAllWinLines() : 2; }
    int moveSpeed() const { return hall_ ? hall_->spinSpeed() : 40; }
    int autoSpeed() const { return hall_ ? hall_->autoSpeed() : 50; }
    int moveSymbolsForStop() const { return hall_ ? hall_->moveSymbolsForStop() : 2; }

    // Operations.
    void setupModel(std::shared_ptr<HallModel> hall);
    // Replaces the queue of forced results with this one result.
    void setNextResult(std::vector<int> stops);
    // Draws this spin's stops into the machine's current result: a forced
    // result, else a scenario substitute (never in the statistics run), else one
    // weighted stop per reel. A forced or substitute result that does not hold
    // one stop on each strip is refused with a log line and drawn instead.
    void nextSpinResult(bool fromTaskStatistic);
    // nextSpinResult(true) as the payout simulation calls it, spin after spin:
    // the same stops from the same draws, the usual machine's in fewer steps.
    void nextSimulatedSpin();
    // Up to `n` of the spins nextSimulatedSpin would draw next, drawn ahead:
    // spin i's five stops at stops[5i..5i+4], the source as after it at
    // after[i]. The model is left as it was. 0 where nextSimulatedSpin would
    // not draw them so (not the usual five-reel machine, a forced result).
    size_t drawSimulatedSpins(size_t n, int* stops, rt::Random* after) const;
    bool hasForcedResults() const { return !results_.empty(); }
    // `respins` results in which reel `holdedReelId` keeps the current stop and
    // every other reel gets a fresh weighted stop.
    std::vector<std::vector<int>> getRespinCombinations(int holdedReelId, int respins);
    // One such result into `out` (one stop per reel, as many as fit), drawing
    // as getRespinCombinations does; the count written (0 with no machine).
    size_t drawRespin(int holdedReelId, std::span<int> out);
    // The grid of the current result, in a buffer reused from spin to spin.
    const std::vector<int>& spinResultSymbolsIds();
    // That buffer and a stamp that changes every time it is refilled or the
    // machine changes, and is never shared by two models: line engines keep
    // their work on a grid by it.
    const std::vector<int>& gridBuffer() const { return grid_; }
    uint64_t gridStamp() const { return gridStamp_; }
    std::vector<int> spinResultSymbolsIds(std::span<const int> stops) const;
    // The grid of `stops` on the current strips into `out` (its capacity reused).
    // A stop off its strip shows empty cells (0).
    void fillSymbolGrid(std::span<const int> stops, std::vector<int>& out) const;
    void addRating();
    struct MaxBet {
        int lines;
        int bet;
    };
    MaxBet countMaxBet(double credits) const;
    void parseSpinResult(const rt::Value& data);
    void reset();
    void clean() { reset(); }

private:
    bool fitsStrips(const std::vector<int>& stops) const;
    // Puts a forced or scenario result that fits into the current one; false
    // when there is none (kept off the simulation's path).
    [[gnu::noinline, gnu::cold]] bool takeChosenResult(bool fromTaskStatistic);
    int weightedStop(size_t reel);

    int currentLines_ = 0;
    int betPos_ = 0;
    double lastWin_ = 0;
    std::deque<std::vector<int>> results_;
    double gambleWin_ = 0;
    std::string gi_;
    int currentGameId_ = 1;
    std::shared_ptr<HallModel> hall_;
    std::optional<std::string> state_;
    rt::Random random_;
    int totalUsersCount_ = 1;
    int noobRoundId_ = -1;
    bool isRoundStarted_ = false;
    int32_t bingoCountToStopRound_ = 0;
    std::vector<std::string> balls_;
    std::vector<int> grid_;
    uint64_t gridStamp_ = 0;
};
