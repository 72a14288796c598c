/*
 * Ties a promotion's code to the display object that stands for it on the stage. A derived class
 * hands its object to listenTo, whose listeners then drive the click and the stage notices. Both
 * the object and the promotion are held weakly, so the banner keeps neither alive.
 */
#include "view/gui/lobby/eventcenter/EventBanner.h"

#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/promo/PromoManager.h"
#include "rt/event/Event.h"
#include "rt/vector/MouseEvent.h"
#include "view/popups/promos/IPromo.h"

// The promotion is looked up once, here; if none is found, a click still marks the code as shown
// but opens nothing.
EventBanner::EventBanner(std::string code)
    : promoCode(code), name(code), promoInstance_(PromoManager::getPromoInstanceByCode(code)) {}

// The listeners capture a plain this, so they must go before the banner does. An id of 0 means
// that listener is already removed.
EventBanner::~EventBanner() {
    if (auto object = listened_.lock())
        for (rt::ListenerId id : {clickId_, addedId_, removedId_})
            if (id) object->removeEventListener(id);
}

double EventBanner::alpha() const {
    auto c = container();
    return c ? c->alpha() : 0;
}

void EventBanner::setAlpha(double a) {
    if (auto c = container()) c->setAlpha(a);
}

void EventBanner::listenTo(const rt::vector::DisplayObjectPtr& object) {
    if (!object) return;
    listened_ = object;
    clickId_ = object->addEventListener(rt::vector::MouseEvent::CLICK, [this](rt::Event&) { onClick(); });
    addedId_ =
        object->addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { dispatchBannerAddedOnStage(); });
    removedId_ = object->addEventListener(rt::Event::REMOVED_FROM_STAGE,
                                          [this](rt::Event&) { dispatchBannerRemovedFromStage(); });
}

void EventBanner::dispatchBannerAddedOnStage() {
    // Removed before the notice goes out, so later returns to the stage stay silent.
    if (auto object = listened_.lock(); object && addedId_) object->removeEventListener(addedId_);
    addedId_ = 0;
    EventDispatcherFW::dispatchEventWith(FwEventType::EVENT_BANNER_ADDED_ON_STAGE);
}

void EventBanner::dispatchBannerRemovedFromStage() {
    if (auto object = listened_.lock(); object && removedId_) object->removeEventListener(removedId_);
    removedId_ = 0;
    EventDispatcherFW::dispatchEventWith(FwEventType::EVENT_BANNER_REMOVED_FROM_STAGE);
}

void EventBanner::onClick() {
    PromoManager::setPromoAsShowed(promoCode);
    if (auto promo = promoInstance()) promo->onBannerClicked();
}
