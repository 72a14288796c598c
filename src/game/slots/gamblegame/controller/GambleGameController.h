#pragma once
// Plays one gamble on its view: takes the win at stake out of the balance,
// turns the card on each guess, moves right colours into the history, shows
// the final win, and on collect, close or the close timer pays the bank (0
// once lost) as the last win and the gamble win and raises
// "ApplicationEventType::GAMBLE_GAME_OVER". The game is local: nothing goes to
// the server, so the next balance the server sends replaces what it paid.
//
// Once the game is decided (lost, or the last step won) further guesses do
// nothing, and once it has closed no button does anything.

#include <memory>
#include <string>

#include "rt/core/Runtime.h"
#include "rt/time/FrameClock.h"

class GambleGameView;
class GambleGameModel;
class GambleGameSymbol;
class GameModel;

class GambleGameController {
public:
    static constexpr const char* RED_OR_BLACK_CLICK = "RED_OR_BLACK_CLICK";
    static constexpr const char* COLLECT_CLICK = "COLLECT_CLICK";
    static constexpr const char* CLOSE_CLICK = "CLOSE_CLICK";
    static constexpr const char* STATE_RED = "red";
    static constexpr const char* STATE_BLACK = "black";
    static constexpr double CLOSE_DELAY_MS = 1000;
    static constexpr double HISTORY_PAUSE = 0.5, HISTORY_MOVE = 0.5;

    GambleGameController(std::shared_ptr<GambleGameView> view, std::shared_ptr<GambleGameModel> model, GameModel& game);
    ~GambleGameController();
    GambleGameController(const GambleGameController&) = delete;
    GambleGameController& operator=(const GambleGameController&) = delete;

    void destroy();
    bool closed() const { return closed_; }
    GambleGameSymbol* card() const { return card_.get(); }
    const GambleGameModel& model() const { return *model_; }

private:
    void onGuess(const std::string& state);
    void moveToHistory();
    void finish();
    void close();

    std::shared_ptr<GambleGameView> view_;
    std::shared_ptr<GambleGameModel> model_;
    GameModel& game_;
    std::unique_ptr<GambleGameSymbol> card_;
    std::shared_ptr<rt::FrameClock> clock_;
    rt::TimerId closeTimer_ = 0;
    double cardX_ = 0, cardY_ = 0, cardScaleX_ = 1, cardScaleY_ = 1;
    bool closed_ = false;
    bool destroyed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
