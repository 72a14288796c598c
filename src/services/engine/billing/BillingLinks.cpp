/*
 * Gives every billing hook a default that can be called before a real one is installed, and
 * registers reset and unfilled under one name during static initialisation. To find hooks still at
 * their default, unfilled compares the ones it names with those of a freshly built object.
 */
#include "engine/billing/BillingLinks.h"

#include <memory>

#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"BillingLinks", &BillingLinks::reset};
const SeamList::Join joinSeam{"BillingLinks", &BillingLinks::unfilled};
}  // namespace

BillingLinks::BillingLinks() {
    // The event is raised inside the call itself, so a caller must be ready for it before calling.
    updateBillingService = [] { EventDispatcherFW::dispatchEventWith(FwEventType::DEPOSITS_LOADED); };
    applyPrice = [](const rt::vector::DisplayObjectPtr&, Product&, const std::optional<PriceLabelOptions>&) {};
    showBusy = [](const std::string&) {};
    hideBusy = [](const std::string&) {};
    askYesNo = [](const std::string&, const std::string& title, const std::string&, const std::string&,
                  std::function<void()>, std::function<void()> onNo) {
        Debug::error("BillingLinks: no message box to ask \"" + title + "\"");
        // The No handler runs before askYesNo returns, and the Yes handler is never called; an
        // empty No handler is skipped.
        if (onNo) onNo();
    };
}

std::vector<std::string> BillingLinks::unfilled() {
    const BillingLinks standIn;
    return SeamCheck<BillingLinks>(get(), standIn)("updateBillingService", &BillingLinks::updateBillingService)(
               "applyPrice", &BillingLinks::applyPrice)("showBusy", &BillingLinks::showBusy)("hideBusy",
                                                                                             &BillingLinks::hideBusy)
        .names();
}
