#pragma once
// Hands the one-second ticks of a timed promotion's record to the listeners
// of one banner, in the order they were added. The promotion is held weakly:
// its record keeps the banner that keeps this timer.

#include <functional>
#include <memory>
#include <vector>

#include "engine/events/EventDispatcher.h"

class IPromo;
class PromoData;

class PromoTimer {
public:
    using Listener = std::function<void(const FwEvent&)>;

    explicit PromoTimer(std::shared_ptr<IPromo> promo);
    ~PromoTimer();
    PromoTimer(const PromoTimer&) = delete;
    PromoTimer& operator=(const PromoTimer&) = delete;

    // A promotion is held and its record's window runs.
    bool isActive() const;
    // Returns a handle for removeTickListener.
    int addTickListener(Listener listener);
    void removeTickListener(int handle);
    int getTimeLeft() const;
    // Drops the listeners and the subscription.
    void remove();

private:
    std::shared_ptr<PromoData> data() const;

    std::weak_ptr<IPromo> promo_;
    std::vector<std::pair<int, Listener>> listeners_;
    EventToken token_;
    int nextHandle_ = 1;
};
