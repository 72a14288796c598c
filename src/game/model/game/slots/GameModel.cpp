/*
 * Keeps the player's place at a slot machine and produces its spins. setupModel attaches a hall,
 * which holds the strips, weights, bets and play state; without one, the getters fall back to
 * empty values. nextSpinResult stores a queued, substituted or weighted set of stops in the hall,
 * and spinResultSymbolsIds turns those stops into a grid of symbols. Setters that raise an event
 * write their value first, so listeners read the new one. The simulation methods are shorter ways
 * to the same weighted draws and start from the same random state.
 */
#include "model/game/slots/GameModel.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "Framework.h"
#include "GameMembers.h"
#include "engine/debug/Debug.h"
#include "engine/user/User.h"
#include "model/game/slots/ScenarioManager.h"
#include "model/game/slots/SlotConfigRegistry.h"
#include "model/game/slots/SlotServices.h"
#include "model/game/slots/levels/LevelsModel.h"

namespace {
// The getters return these by reference when no hall is attached, so they have to outlive the
// call; a local empty list would dangle.
const std::vector<std::string> kNoBets;
const std::vector<std::vector<int>> kNoStrips;
const std::vector<std::vector<double>> kNoWeights;
const SymbolGroups kNoGroups;

void raise(const char* name) { SlotServices::get().raise(name); }

std::string stopsText(const std::vector<int>& stops) {
    std::string s;
    for (size_t i = 0; i < stops.size(); ++i) s += (i ? "," : "") + std::to_string(stops[i]);
    return s;
}
}  // namespace

namespace {
// One weighted stop for each of five reels, from one word each, in reel order,
// with tables of `shift`. Where a table may answer kNoStop, false, with
// `random` untouched, when a reel needs the search.
template <bool kMayNeedSearch>
[[gnu::always_inline]] inline bool drawFive(const HallModel::SpinTables& t, unsigned shift, rt::Random& random,
                                            int* o) {
    // A local the stores cannot alias, so the source's state stays in registers.
    rt::Random rng = random;
    const WeightedReel::WordBucket* const* w = t.fiveBuckets;
    auto pick = [&](size_t r) { return WeightedReel::pickWord(w[r], shift, rng.nextU64()); };
    if constexpr (kMayNeedSearch) {
        // Combining the stops with OR needs one sign test instead of five, because a negative
        // value sets the top bit and OR cannot clear it. Stops 4, 7 and 2 combine to 7; a single
        // negative stop among them makes the whole negative.
        int any = o[0] = pick(0);
        any |= o[1] = pick(1);
        any |= o[2] = pick(2);
        any |= o[3] = pick(3);
        any |= o[4] = pick(4);
        if (any < 0) [[unlikely]]
            return false;  // a kNoStop among them
    } else {
        o[0] = pick(0);
        o[1] = pick(1);
        o[2] = pick(2);
        o[3] = pick(3);
        o[4] = pick(4);
    }
    // Written back only here, so after a draw that gave up the caller can start again from the
    // same state.
    random = rng;
    return true;
}

// One weighted stop per reel of the play mode's tables into `out`.
void drawStops(const HallModel::SpinTables& t, rt::Random& random, std::vector<int>& out) {
    const size_t n = t.strips.size();
    if (out.size() != n) out.resize(n);
    // A fiveShift of 0 rules out the five-reel way. When drawFive gives up, some stops may already
    // be in the output, but the loops below write every reel again from the unchanged state.
    if (t.fiveShift && drawFive<true>(t, t.fiveShift, random, out.data())) return;
    rt::Random rng = random;  // as in drawFive
    const WeightedReel* reels = t.weights;
    const size_t weighted = t.weighted;
    int* o = out.data();
    size_t r = 0;
    for (; r < weighted; ++r) o[r] = reels[r].drawWord(rng.nextU64());
    for (; r < n; ++r) {
        rng.nextU64();  // a reel without weights still takes its draw
        o[r] = 0;
    }
    random = rng;
}

// Empty cells for the reels from `from` on of an n-reel grid.
[[gnu::noinline, gnu::cold]] void clearReels(int* grid, size_t n, size_t from) {
    // Reel r owns cells r, n + r and 2n + r. With five reels and from = 3, this clears cells 3, 4,
    // 8, 9, 13 and 14.
    for (size_t r = from; r < n; ++r) grid[r] = grid[n + r] = grid[2 * n + r] = 0;
}

// The grid of `stops` on the hall's current strips into `out`, row by row.
// Inlined into each caller: a call would add a tenth to the simulation's grid.
[[gnu::always_inline]] inline void fillGrid(const HallModel* hall, std::span<const int> stops, std::vector<int>& out) {
    if (!hall) {  // no machine
        out.clear();
        return;
    }
    constexpr int rows = GameModel::slotsShowedOnReel;
    static constexpr int kEmpty[rows] = {};
    // The strips are those of the mode at the time of this call. Stops drawn in one mode must
    // therefore become a grid before the mode changes, or they are read on the other mode's
    // strips.
    const std::vector<HallModel::SpinStrip>& strips = hall->spinTables(hall->isFreeGame).strips;
    const size_t n = strips.size();
    if (out.size() != n * rows) out.resize(n * rows);
    // The rows lie one after another: with five reels, the top row is cells 0 to 4, the middle row
    // 5 to 9 and the bottom row 10 to 14.
    int* top = out.data();
    int* mid = top + n;
    int* bottom = mid + n;
    const HallModel::SpinStrip* strip = strips.data();
    // Stops beyond the last reel are ignored, so neither the strips nor the grid is overrun.
    const size_t given = std::min(n, stops.size());
    for (size_t r = 0; r < given; ++r) {
        // The wrapped strip holds the stop's three cells in a row: no wrap to test.
        // A negative stop, read unsigned, lies beyond every strip; a stop off its
        // strip shows empty cells.
        const size_t st = static_cast<unsigned>(stops[r]);
        // On a strip of 30 stops, stop 29 is the last one read from the cells; 30 and -1
        // (4294967295 when read unsigned) both get the empty ones.
        const int* d = st < strip[r].stops ? strip[r].cells + st : kEmpty;
        top[r] = d[0];
        mid[r] = d[1];
        bottom[r] = d[2];
    }
    if (given < n) clearReels(top, n, given);  // fewer stops than reels
}

// Each model stamps its grids from its own range of 2^40, so no two models
// (alive or gone) share a stamp unless one refills its grid 2^40 times.
uint64_t nextStampBase() {
    static std::atomic<uint64_t> next{1};
    // The first model starts from 2^40 and the second from 2 * 2^40. The counter is atomic, so
    // models built on different threads still get different ranges.
    return next.fetch_add(1) << 40;
}
}  // namespace

GameModel::GameModel() : gridStamp_(nextStampBase()) { reset(); }

// ---- own fields ----

void GameModel::setCurrentLines(int v) {
    currentLines_ = v;
    raise("ApplicationEventType::USER_LINES_UPDATE");
}

void GameModel::setBetPos(int v) {
    // A position outside the bet list is ignored and raises no event. A valid one is stored before
    // getTournament is called, because currentBet() reads it.
    if (v < 0 || static_cast<size_t>(v) >= bets().size()) return;
    betPos_ = v;
    SlotServices::get().getTournament(currentBet());
    raise("ApplicationEventType::USER_BET_UPDATE");
}

void GameModel::setLastWin(double v) {
    lastWin_ = v;
    raise("ApplicationEventType::WIN_UPDATE");
}

void GameModel::setState(const std::string& v) {
    auto& s = SlotServices::get();
    // Runs before the equality test, so setting the same state again still passes the place on,
    // while the version check needs a real change to the lobby.
    s.setPromoPlace(v);
    if (state_ && *state_ == v) return;
    state_ = v;
    if (v == "Lobby" && s.applicationIsReady()) s.raise("FwEventType::CHECK_VERSION");
}

// ---- player ----

double GameModel::credits() const { return Framework::user().credits(); }
void GameModel::setCredits(double v) {
    Framework::user().setCredits(v);
    raise("ApplicationEventType::USER_MONEY_UPDATE");
}
int GameModel::level() const { return Framework::user().level(); }
void GameModel::setLevel(int v) { Framework::user().setLevel(v); }
double GameModel::rating() const { return Framework::user().rating(); }
void GameModel::setRating(double v) { Framework::user().setRating(v); }
int GameModel::vipStatus() const { return Framework::user().vipStatus(); }
void GameModel::setVipStatus(int v) { Framework::user().setVipStatus(v); }
int GameModel::vipPoints() const { return static_cast<int>(Framework::user().vipPoints()); }
void GameModel::setVipPoints(int v) { Framework::user().setVipPoints(v); }
double GameModel::moneyBox() const { return Framework::user().moneyboxValue(); }
void GameModel::setMoneyBox(double v) { Framework::user().setMoneyboxValue(v); }

// ---- machine play state ----

void GameModel::setIsAutoGame(bool v) {
    if (!hall_) return;
    hall_->isAutoGame = v;
    // Switching off zeroes the counter, and that call raises the event; switching on raises none
    // here.
    if (!v) setAutoSpinCounter(0);
}

void GameModel::setAutoSpinCounter(int v) {
    if (!hall_) return;
    hall_->autoSpinCounter = v;
    // Clears the field directly: setIsAutoGame(false) would call this method again and the two
    // would never end.
    if (v <= 0) hall_->isAutoGame = false;
    raise("ApplicationEventType::AUTOGAME_COUNTER_UPDATE");
}

void GameModel::setIsFreeGame(bool v) {
    if (!hall_) return;
    hall_->isFreeGame = v;
    if (v) {
        SlotServices::get().pushPopup(FREESPINS_START_POPUP);
    } else {
        // Written directly for the same reason: setFreeSpinCounter(0) would come back to this
        // method without end.
        hall_->freeSpinCounter = 0;
        SlotServices::get().pushPopup(FREESPINS_RESULT_POPUP);
    }
    raise("ApplicationEventType::FREEGAME_MODE_UPDATE");
}

void GameModel::setFreeSpinCounter(int v) {
    if (!hall_) return;
    hall_->freeSpinCounter = v;
    // The mode ends before the counter event is raised, so the result popup and
    // FREEGAME_MODE_UPDATE come ahead of FREEGAME_COUNTER_UPDATE.
    if (v <= 0) setIsFreeGame(false);
    raise("ApplicationEventType::FREEGAME_COUNTER_UPDATE");
}

void GameModel::setFreeWin(double v) {
    if (!hall_) return;
    hall_->freeWin = v;
    raise("ApplicationEventType::FREE_WIN_UPDATE");
}

// ---- derived ----

const std::vector<std::string>& GameModel::bets() const { return hall_ ? hall_->bets() : kNoBets; }

double GameModel::currentBet() const {
    // The position can outlive its list, since setupModel keeps it when the new hall has no
    // default bet. It is therefore checked on each read, and a position out of range means a bet
    // of 0.
    if (!hall_ || betPos_ < 0 || static_cast<size_t>(betPos_) >= hall_->betValues().size()) return 0;
    return hall_->betValues()[static_cast<size_t>(betPos_)];
}

// Takes the last value as the highest, so the hall's bet values have to be in ascending order;
// countMaxBet relies on that too.
double GameModel::maxBet() const { return hall_ && !hall_->betValues().empty() ? hall_->betValues().back() : 0; }

const std::vector<std::vector<int>>& GameModel::lines() const { return hall_ ? hall_->lines() : kNoStrips; }
const std::vector<std::vector<int>>& GameModel::reelsConfig() const { return hall_ ? hall_->reels() : kNoStrips; }
const std::vector<std::vector<int>>& GameModel::freeReelsConfig() const {
    return hall_ ? hall_->freespinReels() : kNoStrips;
}
const std::vector<std::vector<int>>& GameModel::curReelsConfig() const {
    return isFreeGame() ? freeReelsConfig() : reelsConfig();
}
// Switches on the same flag as curReelsConfig, which keeps the weights paired with the strips they
// belong to.
const std::vector<std::vector<double>>& GameModel::curReelsChance() const {
    if (!hall_) return kNoWeights;
    return isFreeGame() ? hall_->freespinReelsChances() : hall_->reelsChances();
}
const SymbolGroups& GameModel::symbolGroups() const { return hall_ ? hall_->symbolGroups() : kNoGroups; }

int GameModel::intrigueThreshold() const {
    const SlotConfig* c = SlotConfigRegistry::getConfigById(currentGameId_);
    // A game without a config gets the value of a default-built SlotConfig, so changing that
    // default changes the fallback as well.
    return c ? c->intrigue : SlotConfig().intrigue;
}

// ---- operations ----

void GameModel::setupModel(std::shared_ptr<HallModel> hall) {
    ++gridStamp_;  // work kept on the grid was for the former machine
    hall_ = std::move(hall);
    if (!hall_) return;
    int def = hall_->defaultBet();
    // The default bet is looked up by its text: 25 among "10", "25" and "50" gives position 1, and
    // a default that is not listed gives 0. When the default is 0 or less, the former position
    // stays.
    if (def > 0) {
        betPos_ = -1;
        std::string text = std::to_string(def);
        const auto& b = hall_->bets();
        for (size_t i = 0; i < b.size(); ++i)
            if (b[i] == text) {
                betPos_ = static_cast<int>(i);
                break;
            }
        if (betPos_ < 0) betPos_ = 0;
    }
    // Queued stops were meant for the former machine's strips, so they go when it does.
    results_.clear();
    SlotServices::get().getTournament(currentBet());
}

void GameModel::setNextResult(std::vector<int> stops) {
    // Replaces what was queued, so one forced result is waiting after this call. It is checked
    // against the strips only when a spin takes it, in the mode of that moment.
    results_.clear();
    results_.push_back(std::move(stops));
}

// Needs exactly one stop per reel, each on its strip: a strip of 30 symbols accepts 0 to 29. One
// bad stop rejects the whole result.
bool GameModel::fitsStrips(const std::vector<int>& stops) const {
    const auto& strips = curReelsConfig();
    if (stops.size() != static_cast<size_t>(reelsCount())) return false;
    for (size_t r = 0; r < stops.size(); ++r)
        if (r >= strips.size() || stops[r] < 0 || static_cast<size_t>(stops[r]) >= strips[r].size()) return false;
    return true;
}

// Needs an attached hall, which drawRespin checks first. The random number is taken before the
// reel is looked up, so a reel without weights still uses one and the reels after it keep their
// numbers.
int GameModel::weightedStop(size_t reel) {
    const auto& w = hall_->weightedReels(isFreeGame());
    double u = random_.uniform();
    return reel < w.size() ? w[reel].draw(u) : 0;
}

// takeChosenResult stores the stops itself when it succeeds, so drawing is left for when it
// returns false. With fromTaskStatistic set, a queued result is still used, but no scenario is
// asked.
void GameModel::nextSpinResult(bool fromTaskStatistic) {
    if (!hall_) return;
    // The payout simulation's spins have nothing forced and no scenario to ask.
    const bool chosen = !(fromTaskStatistic && results_.empty()) && takeChosenResult(fromTaskStatistic);
    if (!chosen) drawStops(hall_->spinTables(hall_->isFreeGame), random_, hall_->currentSpinResult_1_line);
    hall_->hasCurrentResult = true;
}

void GameModel::nextSimulatedSpin() {
    HallModel* hall = hall_.get();
    // Anything but the usual case goes the whole way, drawing from the same
    // state: the fast draw leaves it untouched when it gives up.
    if (hall && results_.empty()) [[likely]] {
        const HallModel::SpinTables& t = hall->spinTables(hall->isFreeGame);
        std::vector<int>& out = hall->currentSpinResult_1_line;
        hall->hasCurrentResult = true;  // as the whole way sets it
        // The size test sends a vector that is not yet sized the long way, where drawStops resizes
        // it; later spins then find five places ready. The lean tables never need the search, so
        // the result of drawFive is not tested.
        if (t.leanShift && out.size() == HallModel::SpinTables::kFive) [[likely]] {
            drawFive<false>(t, t.leanShift, random_, out.data());
            return;
        }
    }
    nextSpinResult(true);
}

// Draws n spins ahead without changing the model: it works on a copy of random_ and leaves the
// hall's current result alone. The caller provides room for five stops per spin and one generator
// state per spin; after[i] is the state just after spin i, from which drawing can go on. A return
// of 0 for a positive n means the short way does not apply and nothing was written.
size_t GameModel::drawSimulatedSpins(size_t n, int* stops, rt::Random* after) const {
    const HallModel* hall = hall_.get();
    if (!hall || !results_.empty()) return 0;
    const HallModel::SpinTables& t = hall->spinTables(hall->isFreeGame);
    if (!t.leanShift || hall->currentSpinResult_1_line.size() != HallModel::SpinTables::kFive) return 0;
    rt::Random rng = random_;
    for (size_t i = 0; i < n; ++i, stops += HallModel::SpinTables::kFive) {
        drawFive<false>(t, t.leanShift, rng, stops);
        after[i] = rng;
    }
    return n;
}

// A forced result goes before a substitute. It leaves the queue even when it does not fit, and the
// spin is then drawn without asking the scenario.
bool GameModel::takeChosenResult(bool fromTaskStatistic) {
    // A chosen result that does not fit the strips is dropped: the spin draws instead.
    auto take = [this](std::vector<int> stops, const char* what) {
        if (fitsStrips(stops)) {
            hall_->currentSpinResult_1_line = std::move(stops);
            return true;
        }
        Debug::warn(std::string("GameModel::nextSpinResult - ") + what + " result " + stopsText(stops) +
                    " does not fit the reel strips; drawing instead");
        return false;
    };
    if (!results_.empty()) {
        std::vector<int> forced = std::move(results_.front());
        results_.pop_front();
        return take(std::move(forced), "forced");
    }
    if (!fromTaskStatistic && hall_->canReceiveSubstitutes(*this)) {
        ScenarioManager* scenarios = GameMembers::scenarioManager();
        // Without a scenario manager an empty list is offered, which cannot fit a machine that has
        // reels, so the spin is drawn.
        return take(scenarios ? scenarios->takeSubstitute() : std::vector<int>{}, "substitute");
    }
    return false;
}

size_t GameModel::drawRespin(int holdedReelId, std::span<int> out) {
    if (!hall_) return 0;
    const std::vector<int>* cur = currentSpinResult_1_line();
    const size_t n = std::min(static_cast<size_t>(reelsCount()), out.size());
    for (size_t r = 0; r < n; ++r) {
        // With current stops 4, 9 and 2 and holdedReelId 1, reel 1 stays at 9 while reels 0 and 2
        // are drawn. A held reel uses no random number, and an id that matches no reel, such as
        // -1, holds nothing.
        bool held = static_cast<int>(r) == holdedReelId && cur && r < cur->size();
        out[r] = held ? (*cur)[r] : weightedStop(r);
    }
    return n;
}

std::vector<std::vector<int>> GameModel::getRespinCombinations(int holdedReelId, int respins) {
    std::vector<std::vector<int>> out;
    if (!hall_) return out;
    // Each combination starts from the same current result, because drawRespin writes only to the
    // list it is given. A count of 0 or less gives no combinations.
    for (int i = 0; i < respins; ++i) {
        std::vector<int> stops(static_cast<size_t>(reelsCount()));
        drawRespin(holdedReelId, stops);
        out.push_back(std::move(stops));
    }
    return out;
}

void GameModel::fillSymbolGrid(std::span<const int> stops, std::vector<int>& out) const {
    fillGrid(hall_.get(), stops, out);
}

const std::vector<int>& GameModel::spinResultSymbolsIds() {
    const std::vector<int>* cur = currentSpinResult_1_line();
    // Without a current result the empty span still yields a full-sized grid of zeros; only a
    // missing hall yields an empty one. The returned reference is to grid_, so the next call
    // overwrites it, and the new stamp marks work kept on the old contents as out of date.
    fillGrid(hall_.get(), cur ? std::span<const int>(*cur) : std::span<const int>(), grid_);
    ++gridStamp_;
    return grid_;
}

// Works on a list of its own, so looking at other stops disturbs neither grid_ nor its stamp.
std::vector<int> GameModel::spinResultSymbolsIds(std::span<const int> stops) const {
    std::vector<int> out;
    fillSymbolGrid(stops, out);
    return out;
}

void GameModel::addRating() {
    LevelsModel::getInstance().updateRating(totalCurBet());
    raise("ApplicationEventType::USER_RATING_UPDATE");
}

// Lines are bought first at the lowest bet, and the bet rises only once all lines are covered.
// With 3 lines and bets 1, 2 and 5, 10 credits pay for 3 lines at 2 (6) but not at 5 (15), giving
// 3 lines and bet position 1; 2 credits give 2 lines at position 0.
GameModel::MaxBet GameModel::countMaxBet(double credits) const {
    MaxBet m{1, 0};
    const auto& b = hall_ ? hall_->betValues() : std::vector<double>{};
    if (b.empty()) return m;
    int lineCount = static_cast<int>(lines().size());
    while (m.lines < lineCount) {
        if (credits < (m.lines + 1) * b.front()) {
            m.bet = 0;
            return m;
        }
        ++m.lines;
    }
    for (size_t i = 1; i < b.size(); ++i) {
        if (credits < m.lines * b[i]) return m;
        m.bet = static_cast<int>(i);
    }
    return m;
}

void GameModel::parseSpinResult(const rt::Value& data) {
    testData = data;
    testWin.clear();
    std::string c = data["c"].toString();
    size_t start = 0;
    for (;;) {
        size_t at = c.find('|', start);
        // Empty pieces are kept, so positions stay meaningful: "1|5||7" gives "1", "5", "" and
        // "7". Text without a bar gives a single piece.
        testWin.push_back(c.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
}

// Clears the round, room and card data. The attached hall, the bet position, queued results and
// the random state are not touched, so a machine in play survives it. The hall data and award
// objects are replaced, not emptied, so anyone still holding the old ones keeps their contents.
void GameModel::reset() {
    state_.reset();
    currentHallData = std::make_shared<HallData>();
    currentAward = std::make_shared<CurrentAwardData>();
    userData.reset();
    levelPrevious = NAN;
    levelUpData = rt::Value::object();
    achievementsData = rt::Value::object();
    winners = rt::Value::null();
    cards = rt::Value::null();
    userList.clear();
    usersCount = cardsCount = bingosLeft = bingoCount = 0;
    isUserBlocked = false;
    currentRoomData = rt::Value::object();
    roomId = roundId = charging = -1;
    totalUsersCount_ = 1;
    noobRoundId_ = -1;
    isRoundStarted_ = false;
    places = rt::Value::null();
    collectionItemId = achievementItemId = 0;
    collectionCode.reset();
    noobUserList = rt::Value::object();
    balls_.clear();
    bingoCountToStopRound_ = 0;
    userListInactive = rt::Value::null();
}

bool GameModel::isBallExists(const std::string& ball) const {
    return std::find(balls_.begin(), balls_.end(), ball) != balls_.end();
}

std::vector<std::string> GameModel::cardsIds() const {
    std::vector<std::string> ids = cards.isContainer() ? cards.keys() : std::vector<std::string>{};
    // Keys that are no numbers (bad answers) go last, in their own order.
    auto number = [](const std::string& key) {
        // Keys "10", "2" and "x" come out as "2", "10", "x". NaN has to be replaced because it
        // compares false with everything, which would break the consistent ordering that
        // stable_sort requires.
        const double d = rt::Value(key).toNumber();
        return std::isnan(d) ? INFINITY : d;
    };
    std::stable_sort(ids.begin(), ids.end(),
                     [&](const std::string& a, const std::string& b) { return number(a) < number(b); });
    return ids;
}
