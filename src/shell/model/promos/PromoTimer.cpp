/*
 * Relays a promotion record's tick event through a single subscription to a list of listeners, and
 * reports the time left for as long as the promotion exists.
 */
#include "model/promos/PromoTimer.h"

#include <algorithm>

#include "model/promos/PromoData.h"
#include "view/popups/promos/IPromo.h"

PromoTimer::PromoTimer(std::shared_ptr<IPromo> promo) : promo_(promo) {
    auto record = data();
    if (!record) return;
    token_ = record->events().addEventListener(PromoData::EVENT_TIMER_TICK, [this](const FwEvent& e) {
        // A copy: a listener may remove itself or another.
        auto listeners = listeners_;
        for (auto& [handle, fn] : listeners) {
            // Checked against the live list, so a listener removed earlier in this tick is not
            // called; one added during it waits for the next.
            bool still =
                std::any_of(listeners_.begin(), listeners_.end(), [h = handle](const auto& l) { return l.first == h; });
            if (still && fn) fn(e);
        }
    });
}

PromoTimer::~PromoTimer() { remove(); }

std::shared_ptr<PromoData> PromoTimer::data() const {
    auto promo = promo_.lock();
    return promo ? promo->promoData() : nullptr;
}

bool PromoTimer::isActive() const {
    auto record = data();
    return record && record->time_left > 0;
}

int PromoTimer::addTickListener(Listener listener) {
    listeners_.emplace_back(nextHandle_, std::move(listener));
    // Handles count up from 1 and are not reused, so an old one cannot remove a newer listener.
    return nextHandle_++;
}

void PromoTimer::removeTickListener(int handle) {
    std::erase_if(listeners_, [handle](const auto& l) { return l.first == handle; });
}

int PromoTimer::getTimeLeft() const {
    auto record = data();
    return record ? record->time_left : -1;
}

void PromoTimer::remove() {
    listeners_.clear();
    if (auto record = data(); token_ && record)
        record->events().removeEventListener(PromoData::EVENT_TIMER_TICK, token_);
    // Clearing the token makes a second call harmless, as when the destructor follows an explicit
    // remove.
    token_ = {};
}
