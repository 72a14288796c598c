#pragma once
// The lobby's banner view on the display list: a container that takes the
// banners' display objects as children.

#include "rt/vector/Sprite.h"
#include "view/gui/lobby/eventcenter/IViewBanner.h"

class EventCenterViewDisplayList : public rt::vector::Sprite, public IViewBanner {
public:
    static constexpr const char* NAME = "EventCenterViewDisplayList";
    EventCenterViewDisplayList();

    void setX(double x) override { rt::vector::Sprite::setX(x); }
    void setY(double y) override { rt::vector::Sprite::setY(y); }
    bool visible() const override { return rt::vector::Sprite::visible(); }
    void setVisible(bool on) override { rt::vector::Sprite::setVisible(on); }
    void addBanner(EventBanner& banner) override;
};
