#pragma once
// A promotion's banner in the lobby's event center: the promotion's artwork,
// a click that shows the promotion, and the two bus notices of its first
// arrival on the stage and its first removal (the slot chooser makes room).

#include <memory>
#include <string>

#include "rt/event/EventDispatcher.h"
#include "rt/vector/DisplayObject.h"

class IPromo;
class IViewBanner;

class EventBanner : public std::enable_shared_from_this<EventBanner> {
public:
    explicit EventBanner(std::string promoCode);
    virtual ~EventBanner();
    EventBanner(const EventBanner&) = delete;
    EventBanner& operator=(const EventBanner&) = delete;

    const std::string promoCode;
    const std::string name;
    // Held weakly: the promotion's record holds its banner.
    std::shared_ptr<IPromo> promoInstance() const { return promoInstance_.lock(); }

    virtual rt::vector::DisplayObjectPtr container() const { return nullptr; }
    double alpha() const;
    void setAlpha(double a);
    virtual void hide() {}
    virtual void show(const std::shared_ptr<IViewBanner>& view = nullptr) { (void)view; }

    void dispatchBannerAddedOnStage();
    void dispatchBannerRemovedFromStage();
    // Marks the promotion as shown, then lets it show itself.
    void onClick();

protected:
    // Listens on the display object: the click and the two stage notices.
    void listenTo(const rt::vector::DisplayObjectPtr& object);

private:
    std::weak_ptr<IPromo> promoInstance_;
    std::weak_ptr<rt::vector::DisplayObject> listened_;
    rt::ListenerId clickId_ = 0, addedId_ = 0, removedId_ = 0;
};
