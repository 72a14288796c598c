/*
 * Decides whether the last win counts as big for its machine.
 */
#include "slots/game/controller/BigWin.h"

#include "model/game/slots/GameModel.h"
#include "model/game/slots/SlotConfigRegistry.h"

double BigWin::factorOf(int gameId) {
    const SlotConfig* c = SlotConfigRegistry::getConfigById(gameId);
    return c ? c->bigWin : 10;
}

// The stake check avoids a division by zero. Reaching the factor is enough: 50 on a stake of 5 is
// big at factor 10.
bool BigWin::is(const GameModel& model) {
    double stake = model.currentBet();
    return stake > 0 && model.lastWin() / stake >= factorOf(model.currentGameId());
}
