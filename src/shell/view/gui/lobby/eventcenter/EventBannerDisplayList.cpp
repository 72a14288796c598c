/*
 * Gives a promotion's banner its picture, at once or later. The constructor tries the library and
 * otherwise draws a click area; the first show then requests the library, and onArtLoaded puts the
 * drawing into that area. _container is what show and hide put on and take off, and it stays the
 * same object for the banner's whole life. art_ is the drawing that plays, null until one is
 * found.
 */
#include "view/gui/lobby/eventcenter/EventBannerDisplayList.h"

#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/scene/Scene.h"
#include "engine/managers/ResourceManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "model/common/Settings.h"
#include "model/promos/PromoData.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"
#include "view/gui/lobby/eventcenter/IViewBanner.h"
#include "view/popups/promos/IPromo.h"

EventBannerDisplayList::EventBannerDisplayList(std::string code, const std::string& className)
    : EventBanner(std::move(code)), className_(className) {
    // Not reported yet: the library may still be on its way (fetched at the first show).
    _container = ResourceManager::getInstance().getSourceByClass(className, LIBRARY, "", false, false);
    drawn_ = _container != nullptr;
    art_ = _container;
    if (!_container) {
        auto area = std::make_shared<rt::vector::Sprite>();
        area->graphics().beginFill(0x000000, 0.01);
        // The faint fill gives the otherwise empty sprite a shape that can be clicked.
        area->graphics().drawRect(0, 0, 100, 100);
        area->graphics().endFill();
        _container = area;
    }
    prepare(_container);
}

void EventBannerDisplayList::prepare(const rt::vector::DisplayObjectPtr& art) {
    art->setName(className_);
    if (auto box = std::dynamic_pointer_cast<rt::vector::Container>(art)) {
        // With its children closed to the mouse, the container itself is the target of a click on
        // any part. This also covers a drawing added to the click area later, which is not
        // prepared again.
        box->setMouseChildren(false);
        box->setMouseEnabled(true);
    }
    if (auto sprite = std::dynamic_pointer_cast<rt::vector::Sprite>(art)) {
        sprite->setButtonMode(true);
        sprite->setUseHandCursor(true);
    }
    listenTo(art);
}

void EventBannerDisplayList::requestArt() {
    // Set before the request and never cleared, so the library is asked for once per banner, even
    // if the load fails.
    artRequested_ = true;
    // The load may finish after the banner is gone. This pointer would still be empty in the
    // constructor, so the request has to come later, from show.
    std::weak_ptr<EventBanner> weak = weak_from_this();
    SourcesManager::getInstance().getMovie(
        LIBRARY, ResourceManager::candidateNames(LIBRARY, className_, ""),
        [weak](const SourceHandlerPtr&, int status) {
            auto self = std::static_pointer_cast<EventBannerDisplayList>(weak.lock());
            if (self) self->onArtLoaded(status == SourceHandler::STATUS_READY);
        },
        Settings::OFFLINE_BEHAVIOR);
}

void EventBannerDisplayList::onArtLoaded(bool ready) {
    auto art = ready ? ResourceManager::getInstance().getSourceByClass(className_, LIBRARY) : nullptr;
    auto area = std::dynamic_pointer_cast<rt::vector::Container>(_container);
    if (!art || !area) {
        // The click area stays in place, so the banner can still be clicked without its drawing.
        Debug::warn("EventBannerDisplayList - no artwork " + className_ + " in the " + LIBRARY + " library");
        return;
    }
    // Drawn inside the click area, which stays the banner: a fade running on
    // it goes on, and clicks on the drawing are its clicks.
    drawn_ = true;
    art_ = art;
    area->addChild(art);
    // A parent means show has already run without a drawing, so its play and counter steps are
    // made up for here. A hidden banner gets them at its next show.
    if (_container->parent()) {
        if (auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(art_)) clip->gotoAndPlay(1);
        if (auto c = counters()) c->setVisible(timeLeft() > 0);
    }
    artArrived();
}

rt::vector::DisplayObjectPtr EventBannerDisplayList::counters() const { return DialogArt::child(art_, COUNTERS); }

// A promotion without data also gives -1, so the callers' test for more than 0 treats it like one
// whose time is up.
int EventBannerDisplayList::timeLeft() const {
    auto promo = promoInstance();
    auto data = promo ? promo->promoData() : nullptr;
    return data ? data->time_left : -1;
}

void EventBannerDisplayList::show(const std::shared_ptr<IViewBanner>& view) {
    if (!drawn_ && !artRequested_) requestArt();
    if (auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(art_)) clip->gotoAndPlay(1);
    if (auto c = counters()) c->setVisible(timeLeft() > 0);
    if (view) {
        view->addBanner(*this);
    } else if (const auto& stage = Scene::stage()) {
        stage->addChild(_container);
    }
}

void EventBannerDisplayList::hide() {
    if (auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(art_)) clip->gotoAndStop(1);
    // A banner that has no parent is left as it is, so hiding twice does no harm. _container still
    // owns the object after the removal.
    if (auto* parent = _container->parent()) parent->removeChild(_container.get());
}
