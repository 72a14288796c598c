#include "view/gui/lobby/eventcenter/EventBannerDisplayList.h"

#include "engine/display/scene/Scene.h"
#include "engine/managers/ResourceManager.h"
#include "model/promos/PromoData.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"
#include "view/gui/lobby/eventcenter/IViewBanner.h"
#include "view/popups/promos/IPromo.h"

EventBannerDisplayList::EventBannerDisplayList(std::string code, const std::string& className)
    : EventBanner(std::move(code)) {
    _container = ResourceManager::getInstance().getSourceByClass(className, LIBRARY);
    if (!_container) {
        auto area = std::make_shared<rt::vector::Sprite>();
        area->graphics().beginFill(0x000000, 0.01);
        area->graphics().drawRect(0, 0, 100, 100);
        area->graphics().endFill();
        _container = area;
    }
    _container->setName(className);
    if (auto box = std::dynamic_pointer_cast<rt::vector::Container>(_container)) {
        box->setMouseChildren(false);
        box->setMouseEnabled(true);
    }
    if (auto sprite = std::dynamic_pointer_cast<rt::vector::Sprite>(_container)) {
        sprite->setButtonMode(true);
        sprite->setUseHandCursor(true);
    }
    listenTo(_container);
}

rt::vector::DisplayObjectPtr EventBannerDisplayList::counters() const {
    auto box = std::dynamic_pointer_cast<rt::vector::Container>(_container);
    return box ? box->getChildByName(COUNTERS) : nullptr;
}

int EventBannerDisplayList::timeLeft() const {
    auto promo = promoInstance();
    auto data = promo ? promo->promoData() : nullptr;
    return data ? data->time_left : -1;
}

void EventBannerDisplayList::show(const std::shared_ptr<IViewBanner>& view) {
    if (auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(_container)) clip->gotoAndPlay(1);
    if (auto c = counters()) c->setVisible(timeLeft() > 0);
    if (view) {
        view->addBanner(*this);
    } else if (const auto& stage = Scene::stage()) {
        stage->addChild(_container);
    }
}

void EventBannerDisplayList::hide() {
    if (auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(_container)) clip->gotoAndStop(1);
    if (auto* parent = _container->parent()) parent->removeChild(_container.get());
}
