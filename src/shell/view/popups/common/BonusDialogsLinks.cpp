/*
 * Gives both hooks a default that logs and does nothing else, and can list the hooks nobody has
 * replaced yet; static joins register the reset and that list during static initialisation.
 */
#include "view/popups/common/BonusDialogsLinks.h"

#include <memory>

#include "engine/debug/Debug.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"BonusDialogsLinks", &BonusDialogsLinks::reset};
const SeamList::Join joinSeam{"BonusDialogsLinks", &BonusDialogsLinks::unfilled};
}  // namespace

BonusDialogsLinks::BonusDialogsLinks() {
    earnCredits = [] { Debug::log("BonusDialogsLinks - no offer wall in this build"); };
    publishCollectDailyBonus = [](const std::string&) {
        Debug::log("BonusDialogsLinks - no virality to publish the daily bonus");
    };
}

std::vector<std::string> BonusDialogsLinks::unfilled() {
    // A newly built object carries the defaults, so it serves as the pattern the live instance is
    // checked against.
    const BonusDialogsLinks standIn;
    return SeamCheck<BonusDialogsLinks>(get(), standIn)("earnCredits", &BonusDialogsLinks::earnCredits)(
               "publishCollectDailyBonus", &BonusDialogsLinks::publishCollectDailyBonus)
        .names();
}
