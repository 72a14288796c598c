#pragma once
// Holds the lobby's banner view and cross-fades from the banner on display
// to the next one (0.5 s each way). A banner chosen again while it fades out
// stays: the hide at the end of that fade is cancelled.

#include <map>
#include <memory>

#include "rt/tween/TweenEngine.h"

namespace rt::vector {
class DisplayObject;
}
class EventBanner;
class IViewBanner;

class EventCenterBannersContainer {
public:
    static constexpr double FADE_SECONDS = 0.5;

    static EventCenterBannersContainer& getInstance();
    static void reset();
    // The lobby's banner view, registered with the one container and shown.
    static void showView(const std::shared_ptr<rt::vector::DisplayObject>& view);

    const std::shared_ptr<IViewBanner>& view() const { return _view; }
    const std::shared_ptr<EventBanner>& currentBanner() const { return currentBanner_; }
    // Keeps the view and applies the visibility asked for last.
    void registrationView(const std::shared_ptr<IViewBanner>& view);
    void show();
    void hide();
    bool isShow() const { return _isShow; }
    void update(const std::shared_ptr<EventBanner>& banner);

private:
    EventCenterBannersContainer() = default;

    std::shared_ptr<EventBanner> currentBanner_;
    bool _isShow = false;
    std::shared_ptr<IViewBanner> _view;
    std::map<EventBanner*, rt::tween::TweenPtr> fadingOut_;
};
