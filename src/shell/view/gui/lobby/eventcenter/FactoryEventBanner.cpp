/*
 * Builds a promotion's banner from its code and the source name in its record, timed when
 * active_interval is above zero. Each call makes a new object, and EventCenterManager tells
 * banners apart by pointer.
 */
#include "view/gui/lobby/eventcenter/FactoryEventBanner.h"

#include "model/promos/PromoData.h"
#include "view/gui/lobby/eventcenter/EventBannerDisplayList.h"
#include "view/gui/lobby/eventcenter/EventBannerTimedDisplayList.h"
#include "view/popups/promos/IPromo.h"

std::shared_ptr<EventBanner> FactoryEventBanner::getEventBanner(const std::shared_ptr<IPromo>& promo) {
    if (!promo || !promo->promoData()) return nullptr;
    const PromoData& data = *promo->promoData();
    const std::string source = data.eventBannerSourceName.toString();
    if (data.active_interval > 0) return std::make_shared<EventBannerTimedDisplayList>(promo->code(), source);
    return std::make_shared<EventBannerDisplayList>(promo->code(), source);
}
