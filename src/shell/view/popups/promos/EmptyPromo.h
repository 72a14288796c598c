#pragma once
// The base of the promotions without a window of their own: they open another
// dialog, call a service or wait for an event. A container without artwork.

#include <memory>
#include <string>

#include "engine/display/EmptyUIContainerDisplayList.h"
#include "view/popups/promos/IPromo.h"

class EmptyPromo : public EmptyUIContainerDisplayList, public IPromo {
public:
    EmptyPromo(bool flag, std::string qualifiedName);

    void hide(bool fromPopupManager = false) override;
    // Starts the timer of a timed window; nothing else.
    void showPromo() override;
    bool isConditionsFulfilled(const std::string&) override { return true; }
    std::string code() const override { return ""; }
    std::shared_ptr<PromoData> promoData() const override { return _promoData; }
    void setPromoData(std::shared_ptr<PromoData> data) override { _promoData = std::move(data); }
    std::string placeFromPopupShowed() const override { return _placeFromPopupShowed; }
    void setPlaceFromPopupShowed(const std::string& place) override { _placeFromPopupShowed = place; }
    void onBannerClicked() override { showPromo(); }
    void destruct() override {}

protected:
    std::shared_ptr<PromoData> _promoData;
    std::string _placeFromPopupShowed;
};
