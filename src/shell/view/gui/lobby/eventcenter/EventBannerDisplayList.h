#pragma once
// A plain banner: the promotion's artwork from the "Promos" library, clicked
// as one piece with the hand cursor. Until the library has arrived (it is
// fetched at the banner's first show) or when it lacks the symbol, a near
// invisible 100 x 100 click area stands in its place, and the drawing comes
// inside it. Shown it plays from its
// first frame; hidden it stops there and leaves its parent.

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

    // Whether the library's drawing stands, not the click area.
    bool drawn() const { return drawn_; }

protected:
    // Called once the drawing took the click area's place.
    virtual void artArrived() {}
    // The artwork's "counters", or null.
    rt::vector::DisplayObjectPtr counters() const;
    // The promotion's time left; -1 without a promotion.
    int timeLeft() const;

    rt::vector::DisplayObjectPtr _container;

private:
    void prepare(const rt::vector::DisplayObjectPtr& art);
    void requestArt();
    void onArtLoaded(bool ready);

    std::string className_;
    rt::vector::DisplayObjectPtr art_;  // the library's drawing: the banner itself, or inside the click area
    bool drawn_ = false;
    bool artRequested_ = false;
};
