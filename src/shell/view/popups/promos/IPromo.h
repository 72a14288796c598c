#pragma once
// What the scheduler, the event-center banners and other screens may ask of a
// promotion. Each promotion class has one instance for the whole run.

#include <memory>
#include <string>

class PromoData;

class IPromo {
public:
    virtual ~IPromo() = default;
    // The class's own show condition at the place (condition bit 1).
    virtual bool isConditionsFulfilled(const std::string& place) = 0;
    virtual void showPromo() = 0;
    // The promo code, as it keys the server's list; "" never qualifies.
    virtual std::string code() const = 0;
    virtual std::shared_ptr<PromoData> promoData() const = 0;
    virtual void setPromoData(std::shared_ptr<PromoData> data) = 0;
    virtual std::string placeFromPopupShowed() const = 0;
    virtual void setPlaceFromPopupShowed(const std::string& place) = 0;
    virtual void onBannerClicked() = 0;
    // The code has left the server's list.
    virtual void destruct() = 0;
};

// A promotion with a window of its own.
class IPromoPopup {
public:
    virtual ~IPromoPopup() = default;
    // Shows the window at once.
    virtual void showPromoPopup() = 0;
};
