#pragma once
// The state of one red/black gamble: the bank steps of the machine's gamble
// table, the right guesses so far, a loss, whether a card animation runs, and
// the hidden card's colour.

#include <memory>
#include <string>
#include <vector>

#include "rt/core/Random.h"
#include "rt/core/Value.h"

class GambleGameModel {
public:
    static constexpr const char* STATE_RED = "red";
    static constexpr const char* STATE_BLACK = "black";

    // From the machine's gamble configuration {rew, steps} and the win at
    // stake; null (with the reason in error) when the configuration cannot
    // carry a game: no table, fewer than steps + 1 factors, a factor that is
    // not a finite number, or steps below 1.
    static std::unique_ptr<GambleGameModel> create(const rt::Value& config, double startWin, rt::Random& random,
                                                   std::string* error = nullptr);

    int steps = 0;
    int curStep = 0;
    bool isLost = false;
    bool waitEndAnim = false;
    std::string curState;

    bool canGoOn() const { return curStep < steps; }
    // The bank now and after one more right guess, rounded to one decimal (halves up).
    double curWin() const { return bankAt(curStep); }
    double nextWin() const { return bankAt(canGoOn() ? curStep + 1 : curStep); }
    double startWin() const { return startWin_; }
    // The game has been decided: lost, or every step won.
    bool decided() const { return isLost || !canGoOn(); }

    // Draws the hidden colour: black when u >= 0.5, else red.
    void setRandomState();

    // A bank amount as text: no grouping, one decimal at most (37.5, 150).
    static std::string amountText(double v);

private:
    GambleGameModel(std::vector<double> factors, int steps, double startWin, rt::Random& random);
    double bankAt(int step) const;

    std::vector<double> factors_;
    double startWin_;
    rt::Random& random_;
};
