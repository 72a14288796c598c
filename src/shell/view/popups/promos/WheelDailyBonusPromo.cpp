#include "view/popups/promos/WheelDailyBonusPromo.h"

#include <cmath>

#include "Dialogs/WheelOfFortuneDialogSB.h"
#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/managers/PopupManager.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/FwUser.h"
#include "engine/utils/Time.h"
#include "view/popups/promos/PromoClasses.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
const PromoClasses::Join joinWheelDailyBonusPromo{"WheelDailyBonusPromo", &promoInstanceOf<WheelDailyBonusPromo>};
}  // namespace

bool WheelDailyBonusPromo::isConditionsFulfilled(const std::string&) {
    // The device clock in whole seconds stands in while the server clock reads 0.
    const double now = Time::serverUnixTime();
    const double last = Framework::user().get("lastDailyBonusTime").toNumber();
    Debug::log("WheelDailyBonusPromo::isConditionsFulfilled lastDailyBonusTime " + rt::Value(last).toString() +
               " now " + rt::Value(now).toString());
    return HttpChecker::connectionAvailable() && now - (std::isfinite(last) ? last : 0) > WAIT_SECONDS;
}

void WheelDailyBonusPromo::showPromo() {
    Debug::log("WheelDailyBonusPromo::showPromo");
    PopupManager::showPopup(WheelOfFortuneDialogSB::QUALIFIED_NAME);
    EmptyPromo::showPromo();
}
