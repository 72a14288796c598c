#pragma once
// The lobby event center's rotation: the banners of the eligible promotions
// in turn, one every UPDATE_INTERVAL ms (the setting
// "EVENT_CENTER_UPDATE_INTERVAL", else 5000); a timed banner whose window
// runs holds the display ahead of all others.

#include <cstdint>
#include <memory>
#include <vector>

class EventBanner;

class EventCenterManager {
public:
    static constexpr int32_t DEFAULT_UPDATE_INTERVAL = 5000;

    static void init();
    // Keeps only the timed banners whose window runs; the one on display stays on screen.
    static void clear();
    static void addEvent(const std::shared_ptr<EventBanner>& banner);
    static void removeEvent(const std::shared_ptr<EventBanner>& banner);
    static void showNextBanner();
    static int getNextBannerIndex();

    static int32_t updateInterval();
    static bool inited();
    static const std::vector<std::shared_ptr<EventBanner>>& banners();
    static void reset();

private:
    static bool isActiveTimed(const EventBanner& banner);
};
