/*
 * Holds a room's numbers and two loosely typed values, filled by parse or one at a time through
 * the setters. The setters store what they are given without a range check. The line count is the
 * one derived field: parse works it out from the lines.
 */
#pragma once
// The room settings that go with a bingo hall, from the settings of a Rooms row.

#include <string>

#include "rt/core/Value.h"

class RoomData {
public:
    explicit RoomData(const rt::Value& settings = rt::Value());

    // Null settings are logged and change nothing; keys are read only when present.
    void parse(const rt::Value& settings);

    int maxCardsCount() const { return maxCardsCount_; }
    void setMaxCardsCount(int v) { maxCardsCount_ = v; }
    int chargingUpperLimit() const { return chargingUpperLimit_; }
    void setChargingUpperLimit(int v) { chargingUpperLimit_ = v; }
    int coolingTimeout() const { return coolingTimeout_; }
    void setCoolingTimeout(int v) { coolingTimeout_ = v; }
    const rt::Value& bingoLines() const { return bingoLines_; }
    // Replaces the lines alone. The count is worked out in parse, not here, so a caller that
    // changes the lines sets bingoLinesCount_ separately.
    void setBingoLines(rt::Value v) { bingoLines_ = std::move(v); }
    int cardsLowerLimit() const { return cardsLowerLimit_; }
    void setCardsLowerLimit(int v) { cardsLowerLimit_ = v; }
    int ballsCountToStartGame() const { return ballsCountToStartGame_; }
    void setBallsCountToStartGame(int v) { ballsCountToStartGame_ = v; }
    int ballsCount() const { return ballsCount_; }
    void setBallsCount(int v) { ballsCount_ = v; }
    // Null until set.
    const rt::Value& cardSize() const { return cardSize_; }
    void setCardSize(rt::Value v) { cardSize_ = std::move(v); }
    int bingoPointsCount() const { return bingoPointsCount_; }
    void setBingoPointsCount(int v) { bingoPointsCount_ = v; }
    int bingoLinesCount() const { return bingoLinesCount_; }
    void setBingoLinesCount(int v) { bingoLinesCount_ = v; }

private:
    // The numbers stay 0 until parse finds their key or a setter runs, so 0 can also mean that the
    // setting was absent.
    int maxCardsCount_ = 0;
    int chargingUpperLimit_ = 0;
    int coolingTimeout_ = 0;
    // Becomes null again when parse meets lines that are not JSON.
    rt::Value bingoLines_ = rt::Value::null();
    int cardsLowerLimit_ = 0;
    int ballsCountToStartGame_ = 0;
    int ballsCount_ = 0;
    rt::Value cardSize_ = rt::Value::null();
    int bingoPointsCount_ = 0;
    int bingoLinesCount_ = 0;
};
