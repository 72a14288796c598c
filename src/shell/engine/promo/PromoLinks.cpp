/*
 * Builds the promo scheduler's set of replaceable calls with do-nothing defaults, so the scheduler
 * can call them before the shop, lobby and money box parts are installed. The same defaults are
 * the yardstick for telling which calls are still uninstalled.
 */
#include "engine/promo/PromoLinks.h"

#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"PromoLinks", &PromoLinks::reset};
const SeamList::Join joinSeam{"PromoLinks", &PromoLinks::unfilled};
}  // namespace

PromoLinks::PromoLinks() {
    depositsLoaded = [] { return false; };
    eventCenterInit = [] {};
    eventCenterClear = [] {};
    addEvent = [](const std::shared_ptr<EventBanner>&) {};
    removeEvent = [](const std::shared_ptr<EventBanner>&) {};
    getEventBanner = [](const std::string&, const std::shared_ptr<IPromo>&) { return std::shared_ptr<EventBanner>(); };
    addMoneyBoxCompleteCallback = [](std::function<void(const PayResultPtr&)>) {};
}

std::vector<std::string> PromoLinks::unfilled() {
    // A fresh instance holds the constructor's defaults, so a new member needs a default there and
    // an entry in this chain to be reported.
    const PromoLinks standIn;
    return SeamCheck<PromoLinks>(get(), standIn)("depositsLoaded", &PromoLinks::depositsLoaded)(
               "eventCenterInit", &PromoLinks::eventCenterInit)("eventCenterClear", &PromoLinks::eventCenterClear)(
               "addEvent", &PromoLinks::addEvent)("removeEvent", &PromoLinks::removeEvent)(
               "getEventBanner", &PromoLinks::getEventBanner)("addMoneyBoxCompleteCallback",
                                                              &PromoLinks::addMoneyBoxCompleteCallback)
        .names();
}
