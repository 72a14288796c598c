#pragma once
// What the promo scheduler needs of parts it does not own: the shop
// catalogue's `loaded` flag (its "FwEventType::DEPOSITS_LOADED_AND_UPDATED"
// comes on the bus) and the lobby's event center with its banner factory.
// and the money box dialog's completion callback. Until those are installed:
// the catalogue counts as not loaded (a monetized promotion is never
// eligible), there are no banners and the money box completes nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/billing/PayResult.h"
#include "framework/SeamInstance.h"

class EventBanner;
class IPromo;

class PromoLinks : public SeamInstance<PromoLinks> {
public:
    std::function<bool()> depositsLoaded;
    // `init`, `clear` (all but the running timed banners), `addEvent`, `removeEvent` of the event center.
    std::function<void()> eventCenterInit;
    std::function<void()> eventCenterClear;
    std::function<void(const std::shared_ptr<EventBanner>& banner)> addEvent;
    std::function<void(const std::shared_ptr<EventBanner>& banner)> removeEvent;
    // `getEventBanner` of the banner factory: the banner of that artwork class for the promotion, or null.
    std::function<std::shared_ptr<EventBanner>(const std::string& sourceName, const std::shared_ptr<IPromo>& promo)>
        getEventBanner;
    // `addCompleteCallback` of the money box dialog: it keeps one callback (a later one replaces it) and
    // calls it with the result of every purchase completed while it is open.
    std::function<void(std::function<void(const PayResultPtr& result)> callback)> addMoneyBoxCompleteCallback;

    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<PromoLinks>;
    PromoLinks();
};
