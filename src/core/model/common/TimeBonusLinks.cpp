/*
 * Clears the hooks and reports the unset ones, both by way of the list in members.
 */
#include "model/common/TimeBonusLinks.h"

#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"TimeBonusLinks", &TimeBonusLinks::reset};
const SeamList::Join joinSeam{"TimeBonusLinks", &TimeBonusLinks::unfilled};

// The single list behind reset and unfilled: a hook left out of it would be neither cleared nor
// reported, so a new hook must be added here.
StaticSeamCheck members() {
    using L = TimeBonusLinks;
    return StaticSeamCheck()("playerField", L::playerField)("setPlayerField", L::setPlayerField)(
        "updatePlayer", L::updatePlayer)("updateUserData", L::updateUserData)("callGame", L::callGame)(
        "addEventToQueue", L::addEventToQueue)("showMessage", L::showMessage)("showNextPromo", L::showNextPromo);
}
}  // namespace

void TimeBonusLinks::reset() { members().clear(); }

std::vector<std::string> TimeBonusLinks::unfilled() { return members().names(); }
