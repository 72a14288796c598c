#pragma once
// A plain banner: the promotion's artwork from the "Promos" library (a near
// invisible 100 x 100 click area when the library lacks it), clicked as one
// piece with the hand cursor. Shown it plays from its first frame; hidden it
// stops there and leaves its parent.

#include <string>

#include "view/gui/lobby/eventcenter/EventBanner.h"

class EventBannerDisplayList : public EventBanner {
public:
    static constexpr const char* LIBRARY = "Promos";
    static constexpr const char* COUNTERS = "counters";

    EventBannerDisplayList(std::string promoCode, const std::string& className);

    rt::vector::DisplayObjectPtr container() const override { return _container; }
    void show(const std::shared_ptr<IViewBanner>& view = nullptr) override;
    void hide() override;

protected:
    // The artwork's "counters", or null.
    rt::vector::DisplayObjectPtr counters() const;
    // The promotion's time left; -1 without a promotion.
    int timeLeft() const;

    rt::vector::DisplayObjectPtr _container;
};
