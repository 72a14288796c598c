#pragma once
// Chooses a promotion's banner class: timed when its record has an active window length.

#include <memory>

class EventBanner;
class IPromo;

class FactoryEventBanner {
public:
    // Null without a promotion or record.
    static std::shared_ptr<EventBanner> getEventBanner(const std::shared_ptr<IPromo>& promo);
};
