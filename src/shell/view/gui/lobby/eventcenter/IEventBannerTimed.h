#pragma once
// A banner that counts down its promotion's window.

class PromoTimer;

class IEventBannerTimed {
public:
    virtual ~IEventBannerTimed() = default;
    virtual PromoTimer* promoTimer() const = 0;
};
