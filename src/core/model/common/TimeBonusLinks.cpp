#include "model/common/TimeBonusLinks.h"

#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"TimeBonusLinks", &TimeBonusLinks::reset};
}

void TimeBonusLinks::reset() {
    playerField = nullptr;
    setPlayerField = nullptr;
    updatePlayer = nullptr;
    updateUserData = nullptr;
    callGame = nullptr;
    addEventToQueue = nullptr;
    showMessage = nullptr;
    showNextPromo = nullptr;
}
