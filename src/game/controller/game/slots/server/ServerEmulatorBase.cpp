/*
 * Plays a bingo round locally in place of the server and passes the operations it does not play to
 * the wrapped provider. getCards resets the room, deals the cards, plans the order of the balls
 * and starts the ball timer; each tick then drops a ball and lets a bot win or ends the round.
 * updateCell, applyPowerUp and bingo change the same cards, charge and bingo count, and answer
 * through the callback before they return. The round ends once the bingo count reaches a limit
 * worked out in clearRoom. Hall data and the tutorial flag are read from BingoRoomLinks when
 * needed.
 */
#include "controller/game/slots/server/ServerEmulatorBase.h"

#include <algorithm>
#include <cmath>

#include "Framework.h"
#include "controller/game/slots/server/BingoRoomLinks.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/user/FwUserBingoBoosters.h"
#include "engine/user/User.h"
#include "model/game/slots/Game.h"

namespace {
// The middle of the 5 by 5 card: row 2, column 2, counted from 0, is 2 * 5 + 2.
constexpr int FREE_CELL = 12;

std::string externalID() { return Framework::user().externalID(); }
int noobRoundsCount() { return Framework::user().get("noobRoundsCount").toInt(); }

// A cell with value "0", which is no ball number. Used for the middle of a card and for the cell
// that applyPowerUp fills.
rt::Value freeCell(const char* powerUp) {
    return rt::Value::object({{"value", "0"},
                              {"checked", "false"},
                              {"selected", "0"},
                              {"charging", "0"},
                              {"powerUp", powerUp},
                              {"xp", "0"},
                              {"item", 0}});
}

// Power-up "5" marks a coin cell, worth 50 coins in updateCell. "-1" marks a cell that
// applyPowerUp may still take.
rt::Value numberCell(int value, bool coin) {
    return rt::Value::object({{"value", std::to_string(value)},
                              {"checked", "false"},
                              {"selected", "0"},
                              {"charging", "1"},
                              {"powerUp", coin ? "5" : "-1"},
                              {"xp", "1"},
                              {"item", 0}});
}

std::string join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : ",") + i;
    return out;
}

// Members of an object (size() counts only an array's dense part).
size_t count(const rt::Value& v) { return v.keys().size(); }

void answer(const IRequestProvider::Callback& cb, const rt::Value& value) {
    if (cb) cb(value);
}
}  // namespace

// Five rows, five columns, two diagonals, and the four corners with the middle. createBalls draws
// an index from 0 to 12, so its range must change along with the number of lines.
const std::vector<std::vector<int>>& ServerEmulatorBase::BINGO_ARRAY() {
    static const std::vector<std::vector<int>> lines{
        {0, 1, 2, 3, 4},    {5, 6, 7, 8, 9},    {10, 11, 12, 13, 14}, {15, 16, 17, 18, 19}, {20, 21, 22, 23, 24},
        {0, 5, 10, 15, 20}, {1, 6, 11, 16, 21}, {2, 7, 12, 17, 22},   {3, 8, 13, 18, 23},   {4, 9, 14, 19, 24},
        {0, 6, 12, 18, 24}, {4, 8, 12, 16, 20}, {0, 4, 20, 24, 12}};
    return lines;
}

// The provider is borrowed: it is not deleted here, and close only forgets it.
ServerEmulatorBase::ServerEmulatorBase(IServerProvider* request) : request_(request) {}

// Both timers call back into this object, so they must be cleared before it goes away.
ServerEmulatorBase::~ServerEmulatorBase() {
    rt::Runtime::clearTimerOn(runtime_, ballTimer_);
    rt::Runtime::clearTimerOn(runtime_, coolingTimer_);
}

// A whole number from 0 to scale, both included, made by rounding. The two ends come up half as
// often as the rest: with scale 24 a uniform value below 1/48 gives 0, while 1 needs the span from
// 1/48 to 3/48.
int ServerEmulatorBase::draw(double scale) { return static_cast<int>(std::floor(random_.uniform() * scale + 0.5)); }

// Passed-on operations do nothing after this, and their callbacks are not called.
void ServerEmulatorBase::close() { request_ = nullptr; }

// Passed on unchanged.
void ServerEmulatorBase::startNoobRound(Callback cb) {
    if (request_) request_->startNoobRound(std::move(cb));
}
void ServerEmulatorBase::getUserData(int setUdid, Callback cb) {
    if (request_) request_->getUserData(setUdid, std::move(cb));
}
void ServerEmulatorBase::updateUserData(int setUdid, Callback cb) {
    if (request_) request_->updateUserData(setUdid, std::move(cb));
}
void ServerEmulatorBase::getGameState(Callback cb) {
    if (request_) request_->getGameState(std::move(cb));
}
void ServerEmulatorBase::getUserAward(int roundId, Callback cb) {
    if (request_) request_->getUserAward(roundId, std::move(cb));
}
void ServerEmulatorBase::finishNoobRound(int cardsCount, const std::string& places, int coins, int credits,
                                         Callback cb) {
    if (request_) request_->finishNoobRound(cardsCount, places, coins, credits, std::move(cb));
}
void ServerEmulatorBase::logOut(int force, Callback cb) {
    if (request_) request_->logOut(force, std::move(cb));
}

// Ignored during cooling, so a caller that wants to reset the charge must do so while coolingTime_
// is 0. Reaching the hall's limit reserves a power-up.
void ServerEmulatorBase::setCharging(int value) {
    if (coolingTime_ != 0) return;
    charging_ = value;
    if (value >= BingoRoomLinks::get().currentHall().chargingUpperLimit) createPowerUp();
    ++correctClickId_;
}

void ServerEmulatorBase::setCards(rt::Value cards) {
    cards_ = std::move(cards);
    ++correctClickId_;
}

// -1 means none is reserved. A reserved one is kept until applyPowerUp or clearRoom drops it, so
// further charging does not draw again. The tutorial gets 1; otherwise 1 and 2 are equally likely,
// and 2 fills two cells per card.
void ServerEmulatorBase::createPowerUp() {
    if (reservedPowerUp_ != -1) return;
    reservedPowerUp_ = BingoRoomLinks::get().tutorial() ? 1 : (random_.uniform() < 0.5 ? 1 : 2);
}

// The linked check, when set, decides alone; the list of dropped balls is the fallback.
bool ServerEmulatorBase::ballDrawn(const std::string& ball) const {
    auto& links = BingoRoomLinks::get();
    if (links.isBallExists) return links.isBallExists(ball);
    return std::find(droppedBalls_.begin(), droppedBalls_.end(), ball) != droppedBalls_.end();
}

// The same "id$hall code" form as the bots' entries in clearRoom; inRoom compares whole entries,
// so the two must stay alike.
std::string ServerEmulatorBase::ownEntry() const {
    return externalID() + "$" + BingoRoomLinks::get().currentHall().code;
}

bool ServerEmulatorBase::inRoom(const std::string& entry) const {
    return std::find(usersList_.begin(), usersList_.end(), entry) != usersList_.end();
}

// Puts the round's counters, balls and user list back to their start and works out the new bingo
// limit. cards_, winners_, usersAwards_ and resultData_ are left alone; getCards clears the first
// three itself.
void ServerEmulatorBase::clearRoom() {
    balls_.clear();
    droppedBalls_.clear();
    places_.clear();
    credits_ = coins_ = 0;
    ballsCount_ = 0;
    correctClickId_ = 0;
    bingoCount_ = 0;
    coolingTime_ = 0;
    bingosCards_.clear();
    noobAwards_.clear();
    isRoundStarted_ = false;
    isRoundEnded_ = false;
    reservedPowerUp_ = -1;
    // Needs the coolingTime_ of 0 set above, or the charge would stay.
    setCharging(0);

    auto& links = BingoRoomLinks::get();
    const std::string code = links.currentHall().code;
    usersList_.clear();
    usersListNames_.clear();
    // Sums the numbers of the noob user list and the player's card count, then rounds the share
    // up. If the ratio were 0.25, 9 would give ceil(2.25) = 3 bingos.
    double players = 0;
    rt::Value bots = links.noobUserList();
    for (const auto& id : bots.keys()) {
        usersList_.push_back(id + "$" + code);
        usersListNames_.push_back(id);
        players += bots[id].toNumber();
    }
    usersList_.push_back(ownEntry());
    players += static_cast<double>(count(cards_));
    bingoCountToStopRound_ = static_cast<int>(std::ceil(players * WIN_RATIO));

    if (Game::noobRoundEnabled && noobRoundsCount() == -1) {
        // The log-out is asked for only if the ball timer was running; the listener flag is
        // cleared in either case.
        if (ballTimer_) {
            stopBallTimer();
            Game::noobRoundRunning = false;
            ServerUiLinks::get().logOut(false);
        }
        ballListener_ = false;
    }
}

// Builds a card with the free cell in the middle and two coin cells. Starting both coin positions
// at FREE_CELL makes each loop draw at least once, and the loops go on until the positions differ
// from the middle and from each other.
rt::Value ServerEmulatorBase::newCard() {
    int firstCoin = FREE_CELL, secondCoin = FREE_CELL;
    while (firstCoin == FREE_CELL) firstCoin = draw(24);
    while (secondCoin == FREE_CELL || secondCoin == firstCoin) secondCoin = draw(24);
    rt::Value card = rt::Value::object();
    std::vector<int> used;
    for (int cell = 0; cell < 25; ++cell) {
        if (cell == FREE_CELL) {
            card.set(std::to_string(cell), freeCell("1"));
            continue;
        }
        // Each column has its own 15 numbers: column 0 holds 1 to 15, column 4 holds 61 to 75.
        // Cell 7 is in column 2, so it gets 31 to 45. A column needs at most five different
        // numbers, so the retry loop finds a free one.
        const int column = cell % 5;
        int value;
        do {
            value = 15 * column + 1 + draw(14);
        } while (std::find(used.begin(), used.end(), value) != used.end());
        used.push_back(value);
        card.set(std::to_string(cell), numberCell(value, cell == firstCoin || cell == secondCoin));
    }
    return card;
}

void ServerEmulatorBase::createCards() {
    rt::Value cards = rt::Value::object();
    for (int i = 0; i < cardsCount_; ++i) cards.set(std::to_string(i), newCard());
    setCards(cards);
}

// Two fixed cards, whatever card count was asked for, and no coin cells. They fit the balls of
// createBallsTutorial and the fixed picks of applyPowerUp, so the three must be changed together.
// Cell 10 of card 0 with balls 22, 53 and 71 fills the middle row; cell 0 of card 1 with 22, 57
// and 71 fills a diagonal.
void ServerEmulatorBase::createCardsTutorial() {
    static const int layouts[2][25] = {
        {11, 19, 33, 54, 73, 10, 18, 36, 46, 69, 5, 22, 0, 53, 71, 12, 27, 43, 47, 75, 8, 29, 38, 55, 63},
        {5, 29, 36, 50, 63, 15, 22, 34, 47, 69, 4, 23, 0, 54, 72, 9, 24, 40, 57, 61, 7, 26, 39, 51, 71}};
    rt::Value cards = rt::Value::object();
    for (int c = 0; c < 2; ++c) {
        rt::Value card = rt::Value::object();
        for (int cell = 0; cell < 25; ++cell)
            card.set(std::to_string(cell), cell == FREE_CELL ? freeCell("1") : numberCell(layouts[c][cell], false));
        cards.set(std::to_string(c), card);
    }
    setCards(cards);
}

// Plans the whole ball order in advance so that winning lines come early. It picks random lines on
// random cards, mixes their numbers, then fills up with other numbers. The cards must be dealt
// first; without cards the order is purely random.
void ServerEmulatorBase::createBalls() {
    const int firstBingoBall = noobRoundsCount() == 0 ? FIRST_BINGO_BALL_FIRST_ROUND : FIRST_BINGO_BALL_SECOND_ROUND;
    std::vector<std::string> planned;
    auto isPlanned = [&](const std::string& b) {
        return std::find(planned.begin(), planned.end(), b) != planned.end();
    };
    const int cardCount = static_cast<int>(count(cards_));
    for (int b = 0; b < BINGO_COUNT_FIRST_ROUND && cardCount > 0; ++b) {
        rt::Value card = cards_[std::to_string(draw(cardCount - 1))];
        const auto& line = BINGO_ARRAY()[static_cast<size_t>(draw(12))];
        std::vector<int> cells;
        for (int c : line)
            if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
        for (int c : cells) {
            std::string value = card[std::to_string(c)]["value"].toString();
            // Free cells have no ball, and a number shared by two picked lines is planned once.
            if (value == "0" || value.empty() || isPlanned(value)) continue;
            // The position runs from 0 to size - 1, so a number goes in before the current last
            // one. With an empty list the product is not above 0, and the number goes to the
            // front.
            double pos = std::ceil(random_.uniform() * (static_cast<double>(planned.size()) - 1));
            size_t at = pos < 0 ? 0 : std::min(planned.size(), static_cast<size_t>(pos));
            planned.insert(planned.begin() + static_cast<std::ptrdiff_t>(at), value);
        }
    }
    // Fillers go in front until the list has firstBingoBall entries, then at the back. With 10
    // planned numbers and a firstBingoBall of 20, ten fillers come first and the planned numbers
    // become balls 11 to 20. BALL_COUNT may not exceed 75, the count of different numbers, or the
    // loop would not end.
    while (planned.size() < static_cast<size_t>(BALL_COUNT)) {
        std::string value = std::to_string(draw(74) + 1);
        if (isPlanned(value)) continue;
        if (planned.size() < static_cast<size_t>(firstBingoBall))
            planned.insert(planned.begin(), value);
        else
            planned.push_back(value);
    }
    balls_ = std::move(planned);
}

// The first four balls are fixed for the tutorial cards; the rest are random and without repeats.
void ServerEmulatorBase::createBallsTutorial() {
    balls_ = {"53", "71", "22", "57"};
    while (balls_.size() < static_cast<size_t>(BALL_COUNT)) {
        std::string value = std::to_string(draw(74) + 1);
        if (std::find(balls_.begin(), balls_.end(), value) == balls_.end()) balls_.push_back(value);
    }
}

// A timer that already runs is kept and only its listener is switched on again, so a new round
// does not get a second timer.
void ServerEmulatorBase::startBallTimer() {
    ballListener_ = true;
    if (ballTimer_) return;
    ballTimer_ = rt::Runtime::setIntervalOnCurrent(runtime_, BALL_TIMER_MS, [this] {
        if (ballListener_) onBallTimer(false);
    });
}

void ServerEmulatorBase::stopBallTimer() { rt::Runtime::clearTimerOn(runtime_, ballTimer_); }

// Deals a new round; the hall and room ids are not used. With no cards asked for, the answer is an
// empty object and no balls are planned, yet the round still counts as started.
void ServerEmulatorBase::getCards(int, int cardsCount, int, Callback cb) {
    cardsCount_ = cardsCount;
    // clearRoom reads the noob user list, so the list may be cleared only afterwards.
    clearRoom();
    BingoRoomLinks::get().clearNoobUserList();
    winners_ = rt::Value::object();
    clearUserData();
    rt::Value result = rt::Value::object();
    if (cardsCount_ > 0) {
        const bool tutorial = BingoRoomLinks::get().tutorial();
        // Cards come before balls, because createBalls takes its winning lines from cards_.
        tutorial ? createCardsTutorial() : createCards();
        tutorial ? createBallsTutorial() : createBalls();
        result.set("cards", cards_);
    }
    roomSetUp_ = true;
    // Set after clearRoom, which turns both round flags off.
    isRoundStarted_ = true;
    isRoundEnded_ = false;
    startBallTimer();
    answer(cb, result);
}

// Drops the next ball if the round has one, then decides how the round goes on. The second part
// runs even when no ball was dropped. In the tutorial the round ends after two bingos, otherwise
// at the limit.
void ServerEmulatorBase::onBallTimer(bool direct) {
    if (!dropNextBall_ && !direct) return;
    if (isRoundStarted_ && !balls_.empty()) {
        ++ballsCount_;
        // ballsCount_ goes on counting past the end of the list, since bots times its wins by it,
        // so the index is capped here. On the third ball n is 3: balls_[2] is dropped and three
        // balls count as drawn.
        const size_t n = std::min(static_cast<size_t>(ballsCount_), balls_.size());
        const std::string ball = balls_[n - 1];
        // Updated before the event, so a listener already finds the new ball among the drawn ones.
        droppedBalls_.assign(balls_.begin(), balls_.begin() + static_cast<std::ptrdiff_t>(n));
        EventDispatcherFW::dispatchEventWith(BALL_DROPPED, ball);
    }
    if (BingoRoomLinks::get().tutorial() && bingoCount_ > 1)
        roundOver();
    else if (bingoCount_ < bingoCountToStopRound_)
        bots();
    else
        roundOver();
}

// Lets a bot win on even balls past a threshold: from ball 14 on (14, 16, 18) while
// noobRoundsCount is not above 0, otherwise from ball 36 on.
void ServerEmulatorBase::bots() {
    const int threshold = noobRoundsCount() > 0 ? 35 : 13;
    if (ballsCount_ > threshold && ballsCount_ % 2 == 0 && !isRoundEnded_) {
        ++bingoCount_;
        std::string bot;
        // Up to four draws for a name that is not empty; with no names the win is recorded with an
        // empty user.
        for (int tries = 0; tries < 4 && bot.empty() && !usersListNames_.empty(); ++tries)
            bot = usersListNames_[static_cast<size_t>(draw(static_cast<double>(usersListNames_.size()) - 1))];
        winners_.set(std::to_string(bingoCount_),
                     rt::Value::object(
                         {{"user", bot}, {"coins", 0}, {"credits", 0}, {"gameAvatar", ""}, {"place", bingoCount_}}));
    }
    // Checked again because the win just counted may be the last one, which ends the round on this
    // tick.
    if (bingoCount_ >= bingoCountToStopRound_) roundOver();
}

// Books a bingo for the player. Bots and player share one count, so the place is the number of
// bingos so far, this one included. Once the limit is reached the answer is error "0004" and
// nothing changes.
void ServerEmulatorBase::bingo(int cardId, const rt::Value& fields, Callback cb) {
    if (bingoCount_ >= bingoCountToStopRound_) {
        answer(cb, rt::Value::object({{"error", rt::Value::object({{"code", "0004"}})}}));
        return;
    }
    ++bingoCount_;
    const std::string id = std::to_string(cardId);
    bingosCards_ += (bingosCards_.empty() ? "" : ",") + id;
    const BingoRoomLinks::Hall hall = BingoRoomLinks::get().currentHall();
    const int place = bingoCount_;
    // Places 1 to 3 have their own award; place 4 and later share entry "4".
    credits_ += hall.awards[place > 3 ? "4" : std::to_string(place)].toInt();
    coins_ += hall.coinsPerBingo;
    places_.push_back(std::to_string(place));
    winners_.set(std::to_string(place),
                 rt::Value::object(
                     {{"user", externalID()}, {"coins", 0}, {"credits", 0}, {"gameAvatar", ""}, {"place", place}}));
    rt::Value result =
        rt::Value::object({{id, rt::Value::object({{"winLines", rt::Value::object({{"1", "0|6|12|18|24"}})}})}});
    // With a bingo for each card the player is done. userRoundOver must run first, since it stores
    // the places, coins and credits that clearRoom wipes.
    if (places_.size() >= count(cards_)) {
        userRoundOver();
        clearRoom();
    }
    updateCards(fields);
    answer(cb, result);
}

// Turns one random open cell per card into a free cell, or two when the reserved power-up is 2,
// then empties the charge and starts cooling.
void ServerEmulatorBase::applyPowerUp(const rt::Value& fields, Callback cb) {
    const bool tutorial = BingoRoomLinks::get().tutorial();
    const int perCard = reservedPowerUp_ == 2 ? 2 : 1;
    // Counts picks since the last filled cell and is not reset between cards.
    int sinceTaken = 0;
    for (const auto& cardId : cards_.keys()) {
        rt::Value card = cards_[cardId];
        for (int k = 0; k < perCard; ++k) {
            auto takes = [&](const rt::Value& cell) { return cell["powerUp"].toString() == "-1"; };
            bool any = false;
            for (const auto& cellId : card.keys()) any = any || takes(card[cellId]);
            if (!any) break;  // every cell already holds a power-up
            for (int picks = 0; picks < MAX_POWER_UP_PICKS; ++picks) {
                // The tutorial picks are fixed: cell 10 on card 0 and cell 0 on card 1.
                int pick = tutorial && cardId == "0" ? 10 : tutorial && cardId == "1" ? 0 : draw(24);
                rt::Value cell = card[std::to_string(pick)];
                ++sinceTaken;
                if (!cell.isObject() || !takes(cell)) continue;
                // Cells whose ball is already drawn are passed over for the first ten picks; from
                // the eleventh on such a cell is accepted, so that a card with few undrawn cells
                // still gets its power-up.
                if (ballDrawn(cell["value"].toString()) && sinceTaken < 11) continue;
                card.set(std::to_string(pick), freeCell("1"));
                sinceTaken = 0;
                break;
            }
        }
    }
    rt::Value result = rt::Value::object({{"cards", cards_},
                                          {"availablePowerUps", Framework::user().bingoBoosters().toObject()},
                                          {"correctClickId", ++correctClickId_},
                                          {"powerUpId", 1}});
    // The charge is emptied before coolingTime_ is set, because setCharging does nothing while
    // cooling runs.
    reservedPowerUp_ = -1;
    setCharging(0);
    coolingTime_ = BingoRoomLinks::get().currentHall().coolingTimeout;
    coolingListener_ = true;
    if (!coolingTimer_) {
        coolingTicks_ = 0;
        coolingTimer_ = rt::Runtime::setIntervalOnCurrent(runtime_, COOLING_TIMER_MS, [this] {
            if (coolingListener_) onCoolingTimer();
        });
    }
    updateCards(fields);
    answer(cb, result);
}

// Counts the hall's timeout down by one per tick: a timeout of 3 leaves 2, then 1, then 0, and the
// third tick completes the cooling.
void ServerEmulatorBase::onCoolingTimer() {
    ++coolingTicks_;
    const int timeout = BingoRoomLinks::get().currentHall().coolingTimeout;
    coolingTime_ = timeout - coolingTicks_;
    // The timer repeats `timeout` times (without end for 0).
    if (coolingTime_ <= 0 || (timeout > 0 && coolingTicks_ >= timeout)) onCoolingTimerComplete();
}

// A coolingTime_ of 0 lets setCharging work again.
void ServerEmulatorBase::onCoolingTimerComplete() {
    coolingListener_ = false;
    rt::Runtime::clearTimerOn(runtime_, coolingTimer_);
    coolingTicks_ = 0;
    coolingTime_ = 0;
}

// Accepts a click if the cell is not selected, its ball is drawn and it was not counted before.
// "result" is set only for an accepted click, while the charge is reported in either case.
void ServerEmulatorBase::updateCell(int cardId, int cellId, const rt::Value& fields, int automark, Callback cb) {
    rt::Value result = rt::Value::object(
        {{"cardId", cardId}, {"cellId", cellId}, {"availablePowerUps", Framework::user().bingoBoosters().toObject()}});
    rt::Value cell = cards_[std::to_string(cardId)][std::to_string(cellId)];
    if (cell.isObject() && cell["selected"].toString() == "0" && ballDrawn(cell["value"].toString()) &&
        cell["checked"].toString() != "true") {
        ++correctClickId_;
        result.set("result", 1);
        if (cell["powerUp"].toString() == "5") coins_ += 50;
        // Keeps a second click on the same cell from earning coins or charge again.
        cell.set("checked", "true");
        // Only cells marked by the player charge the power-up.
        if (automark == 0) setCharging(charging_ + 1);
    }
    result.set("charging", charging_);
    updateCards(fields);
    answer(cb, result);
}

// Takes over the marks sent by the client, skipping cards and cells that do not exist. A 1 holds
// only if the ball is drawn and otherwise becomes "0"; 0 and -1 are stored as given, and other
// numbers become "0".
void ServerEmulatorBase::updateCards(const rt::Value& fields) {
    if (count(cards_) == 0 || !fields.isObject()) return;
    for (const auto& cardId : fields.keys()) {
        rt::Value card = cards_[cardId];
        if (!card.isObject() || !fields[cardId].isObject()) continue;
        for (const auto& cellId : fields[cardId].keys()) {
            rt::Value cell = card[cellId];
            if (!cell.isObject()) continue;
            const int v = fields[cardId][cellId].toInt();
            if (v == 1 && ballDrawn(cell["value"].toString()))
                cell.set("selected", "1");
            else if (v == 0 || v == -1)
                cell.set("selected", std::to_string(v));
            else
                cell.set("selected", "0");
        }
    }
}

// Answers with a snapshot of the round, its lists joined by commas: balls 53 and 71 give "53,71".
// "droppedBalls" is left out until getCards has set up a room.
void ServerEmulatorBase::getRoomState(Callback cb) {
    rt::Value room = rt::Value::object();
    if (roomSetUp_) room.set("droppedBalls", join(droppedBalls_));
    room.set("isRoundStarted", isRoundStarted_);
    room.set("isRoundEnded", isRoundEnded_);
    room.set("bingoCount", bingoCount_);
    room.set("bingoCountToStopRound", bingoCountToStopRound_);
    room.set("noobAwards", noobAwards_);
    room.set("rank", "skilled");
    room.set("usersAwards", join(usersAwards_));
    room.set("winners", winners_);
    room.set("userList", join(usersList_));
    room.set("startRoundTimeout", -1);
    room.set("usersCount", static_cast<int>(usersList_.size()));
    room.set("roundId", BingoRoomLinks::get().noobRoundId());
    answer(cb, rt::Value::object({{"cards", cards_},
                                  {"charging", charging_},
                                  {"bingosCards", bingosCards_},
                                  {"coolingTime", coolingTime_},
                                  {"correctClickId", correctClickId_},
                                  {"reservedPowerUp", reservedPowerUp_},
                                  {"room", room}}));
}

// Closes the player's part once: removing the entry from usersList_ makes a second call return at
// the top, so the stored result is not overwritten. The entry comes back with the next clearRoom.
void ServerEmulatorBase::userRoundOver() {
    const std::string entry = ownEntry();
    if (!inRoom(entry)) return;
    const std::string id = externalID();
    if (std::find(usersAwards_.begin(), usersAwards_.end(), id) == usersAwards_.end()) usersAwards_.push_back(id);
    usersList_.erase(std::remove(usersList_.begin(), usersList_.end(), entry), usersList_.end());
    resultData_ = rt::Value::object({{"cardsCount", static_cast<int>(count(cards_))},
                                     {"places", join(places_)},
                                     {"coins", coins_},
                                     {"credits", credits_}});
}

// Closes the player's part, then clears the room if the round is really over: after one bingo in
// the tutorial, otherwise at the limit while the noob round is running.
void ServerEmulatorBase::roundOver() {
    userRoundOver();
    const bool tutorialWon = BingoRoomLinks::get().tutorial() && bingoCount_ >= 1;
    const bool over = bingoCount_ >= bingoCountToStopRound_ && Game::noobRoundRunning && !inRoom(ownEntry());
    if (tutorialWon || over) clearRoom();
}

// Also raises the click id through setCards. resultData_ stays, so the last round's result can
// still be read.
void ServerEmulatorBase::clearUserData() {
    setCards(rt::Value::object());
    usersAwards_.clear();
    bingosCards_.clear();
}
