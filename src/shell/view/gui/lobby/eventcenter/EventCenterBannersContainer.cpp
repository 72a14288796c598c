/*
 * Keeps one lobby-wide holder, built on first use, of the banner view and the banner chosen last.
 * EventCenterManager passes its choice to update, which fades the previous banner out, shows the
 * new one in the registered view and fades it in. Fade-outs still running are kept per banner, so
 * that a banner returning in time can cancel the hide waiting at the end of its own fade.
 */
#include "view/gui/lobby/eventcenter/EventCenterBannersContainer.h"

#include "engine/debug/Debug.h"
#include "rt/core/StaticState.h"
#include "rt/tween/Tweens.h"
#include "view/gui/lobby/eventcenter/EventBanner.h"
#include "view/gui/lobby/eventcenter/IViewBanner.h"

namespace {
std::unique_ptr<EventCenterBannersContainer>& instance() {
    static std::unique_ptr<EventCenterBannersContainer> s;
    return s;
}
const rt::StaticState::Join joinReset{"EventCenterBannersContainer", &EventCenterBannersContainer::reset};
}  // namespace

EventCenterBannersContainer& EventCenterBannersContainer::getInstance() {
    if (!instance()) instance().reset(new EventCenterBannersContainer());
    return *instance();
}

// The end callbacks of the fades hold a raw `this`, so the fades are killed before the container
// is destroyed.
void EventCenterBannersContainer::reset() {
    if (instance())
        for (auto& [banner, tween] : instance()->fadingOut_)
            if (tween) tween->kill();
    instance().reset();
}

void EventCenterBannersContainer::registrationView(const std::shared_ptr<IViewBanner>& view) {
    _view = view;
    if (_isShow)
        show();
    else
        hide();
}

void EventCenterBannersContainer::show() {
    _isShow = true;
    if (_view) _view->setVisible(true);
}

void EventCenterBannersContainer::hide() {
    _isShow = false;
    if (_view) _view->setVisible(false);
}

void EventCenterBannersContainer::update(const std::shared_ptr<EventBanner>& banner) {
    if (!banner) return;
    auto object = banner->container();
    // One taken out of the rotation is hidden although still the last one chosen.
    const bool onDisplay = object && object->parent();
    if (banner == currentBanner_ && onDisplay) return;
    // Skipped when the same banner comes back after being taken off display: there is nothing to
    // fade out, only a new show.
    if (currentBanner_ && currentBanner_ != banner) {
        auto old = currentBanner_;
        if (auto oldObject = old->container()) {
            rt::tween::TweenVars out;
            // The callback holds `old`, which keeps the banner alive, and so its raw key in
            // fadingOut_ valid, until the fade ends.
            out.alpha(0).then([this, old] {
                fadingOut_.erase(old.get());
                if (old != currentBanner_) old->hide();
            });
            if (auto running = fadingOut_.find(old.get()); running != fadingOut_.end() && running->second)
                running->second->kill();
            fadingOut_[old.get()] = rt::tween::Tweens::to(oldObject, FADE_SECONDS, out);
        }
    }
    // Chosen again while fading out: that fade's hide goes.
    if (auto fading = fadingOut_.find(banner.get()); fading != fadingOut_.end()) {
        if (fading->second) fading->second->kill();
        fadingOut_.erase(fading);
    }
    currentBanner_ = banner;
    Debug::log("EventCenterBannersContainer - showing the banner of " + banner->promoCode);
    banner->show(_view);
    banner->setAlpha(0);
    if (object) {
        rt::tween::TweenVars in;
        in.alpha(1);
        rt::tween::Tweens::to(object, FADE_SECONDS, in);
    }
}

void EventCenterBannersContainer::showView(const std::shared_ptr<rt::vector::DisplayObject>& view) {
    auto& container = getInstance();
    // The cast gives null for an object that is no IViewBanner; show() then only records the flag,
    // and a view registered later turns visible.
    container.registrationView(std::dynamic_pointer_cast<IViewBanner>(view));
    container.show();
}
