#include "view/popups/system/GameUpdatingDialogTandrimo.h"

#include <algorithm>

#include "engine/display/scene/Scene.h"
#include "engine/events/EventDispatcherFW.h"
#include "model/common/Settings.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{GameUpdatingDialogTandrimo::QUALIFIED_NAME,
                                          &UIContainer::make<GameUpdatingDialogTandrimo>};

GameUpdatingDialogTandrimo::GameUpdatingDialogTandrimo(bool flag) : GameUpdatingDialog(flag, QUALIFIED_NAME) {}

GameUpdatingDialogTandrimo::~GameUpdatingDialogTandrimo() {
    if (listening_) EventDispatcherFW::removeEventListener("fullScreen", fullScreenToken_);
}

void GameUpdatingDialogTandrimo::initialize(const rt::vector::DisplayObjectPtr& mc,
                                            const std::shared_ptr<rt::vector::Container>& custom) {
    GameUpdatingDialog::initialize(mc, custom);
    bgWidth0_ = -1;
}

void GameUpdatingDialogTandrimo::onShowFunction() {
    GameUpdatingDialog::onShowFunction();
    fitToApplication();
    if (!listening_) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        fullScreenToken_ = EventDispatcherFW::addEventListener("fullScreen", [weak](const FwEvent&) {
            if (auto self = std::static_pointer_cast<GameUpdatingDialogTandrimo>(weak.lock())) self->fitToApplication();
        });
        listening_ = true;
    }
}

void GameUpdatingDialogTandrimo::onHide(bool fromPopupManager) {
    if (listening_) EventDispatcherFW::removeEventListener("fullScreen", fullScreenToken_);
    listening_ = false;
    GameUpdatingDialog::onHide(fromPopupManager);
}

void GameUpdatingDialogTandrimo::fitToApplication() {
    realignMCAfterOrientationChanged();
    auto* look = dynamic_cast<rt::vector::Container*>(MC.list.get());
    auto bg = look ? look->getChildByName("bg") : nullptr;
    if (!bg || !MC.list) return;
    double scaleX = MC.list->scaleX() > 0 ? MC.list->scaleX() : 1;
    bg->setWidth(Settings::APP_WIDTH() / scaleX);
    bg->setX(-MC.list->x() / scaleX);
}

void GameUpdatingDialogTandrimo::onResize() {
    GameUpdatingDialog::onResize();
    if (!isVisible()) return;
    auto* look = dynamic_cast<rt::vector::Container*>(MC.list.get());
    auto bg = look ? look->getChildByName("bg") : nullptr;
    if (!bg) return;
    if (bgWidth0_ < 0) {
        bgWidth0_ = bg->width();
        bgX0_ = bg->x();
    }
    double w = std::min(Scene::width(), Scene::WIDTH_169);
    bg->setWidth(w);
    bg->setX(bgX0_ + (bgWidth0_ - w) / 2);
}
