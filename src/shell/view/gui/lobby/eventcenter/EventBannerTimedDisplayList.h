#pragma once
// A timed promotion's banner: on every tick of the promotion's record it
// writes the time left into "counters" ("h", "m", "s"); when a window ends it
// leaves the rotation and the rotation moves on one more step. It listens for
// the whole run, so each later window of the promotion counts down too.

#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "view/gui/lobby/eventcenter/EventBannerDisplayList.h"
#include "view/gui/lobby/eventcenter/IEventBannerTimed.h"

class EventBannerTimedDisplayList : public EventBannerDisplayList, public IEventBannerTimed {
public:
    EventBannerTimedDisplayList(std::string promoCode, const std::string& className);
    ~EventBannerTimedDisplayList() override;

    PromoTimer* promoTimer() const override { return _timer.get(); }
    void show(const std::shared_ptr<IViewBanner>& view = nullptr) override;
    void updateTimer(const FwEvent& tick);

protected:
    void artArrived() override;

private:
    void writeTime(int seconds);

    std::unique_ptr<PromoTimer> _timer;
    // A window ends once, however many ticks without time follow.
    bool windowEnded_ = false;
};
