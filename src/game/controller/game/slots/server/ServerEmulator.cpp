/*
 * Marks the round ended before the base stores the player's result.
 */
#include "controller/game/slots/server/ServerEmulator.h"

void ServerEmulator::userRoundOver() {
    isRoundStarted_ = false;
    isRoundEnded_ = true;
    ServerEmulatorBase::userRoundOver();
}
