#pragma once
// The offline round emulator's own operations.

#include "rt/core/Value.h"

class IServerEmulator {
public:
    virtual ~IServerEmulator() = default;
    // {cardsCount, places, coins, credits} of the player's last round, or undefined.
    virtual rt::Value resultData() const = 0;
    // Whether ticks of the ball timer draw balls.
    virtual void dropNextBall(bool value) = 0;
    virtual void clearUserData() = 0;
    virtual void roundOver() = 0;
    // One ball-timer tick; direct = true draws a ball even while drawing is off.
    virtual void onBallTimer(bool direct = false) = 0;
};
