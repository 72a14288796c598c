#include "model/common/TimeBonusLinks.h"

#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"TimeBonusLinks", &TimeBonusLinks::reset};
const SeamList::Join joinSeam{"TimeBonusLinks", &TimeBonusLinks::unfilled};
}  // namespace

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

std::vector<std::string> TimeBonusLinks::unfilled() {
    return StaticSeamCheck()("playerField", playerField)("setPlayerField", setPlayerField)(
               "updatePlayer", updatePlayer)("updateUserData", updateUserData)("callGame", callGame)(
               "addEventToQueue", addEventToQueue)("showMessage", showMessage)("showNextPromo", showNextPromo)
        .names();
}
