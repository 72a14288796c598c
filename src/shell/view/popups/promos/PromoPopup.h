#pragma once
// The base of the promotions with a window: a popup of the artwork library
// "Promos" (symbol "Promos_dialog_" + the class name, and its skins), fetched
// from the folder "promos" when not compiled in. It holds the promotion's
// record, made empty here and updated in place by the scheduler.

#include <memory>
#include <string>

#include "engine/display/PopupDisplayList.h"
#include "view/popups/promos/IPromo.h"

class PromoPopup : public PopupDisplayList, public IPromo, public IPromoPopup {
public:
    PromoPopup(bool flag, std::string qualifiedName);

    std::string MOVIE_LIB_NAME() const override;
    void hide(bool fromPopupManager = false) override;

    // The skin, the queue's head at once, the timer of a timed window.
    void showPromoPopup() override;
    // As showPromoPopup, but queued at the end.
    void showPromo() override;
    bool isConditionsFulfilled(const std::string& place) override;
    std::string code() const override { return ""; }
    std::shared_ptr<PromoData> promoData() const override { return _promoData; }
    void setPromoData(std::shared_ptr<PromoData> data) override { _promoData = std::move(data); }
    std::string placeFromPopupShowed() const override { return _placeFromPopupShowed; }
    void setPlaceFromPopupShowed(const std::string& place) override { _placeFromPopupShowed = place; }
    void onBannerClicked() override { showPromoPopup(); }
    void destruct() override { hide(); }

protected:
    std::shared_ptr<PromoData> _promoData;
    std::string _placeFromPopupShowed;

private:
    void prepareShow();
    void startTimedWindow();
};
