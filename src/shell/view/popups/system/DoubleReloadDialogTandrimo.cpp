#include "view/popups/system/DoubleReloadDialogTandrimo.h"

#include <algorithm>

#include "engine/classes/Locale.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/EventDispatcherFW.h"
#include "model/common/Settings.h"
#include "rt/vector/TextField.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{DoubleReloadDialogTandrimo::QUALIFIED_NAME,
                                          &UIContainer::make<DoubleReloadDialogTandrimo>};

DoubleReloadDialogTandrimo::DoubleReloadDialogTandrimo(bool flag) : DoubleReloadDialog(flag, QUALIFIED_NAME) {}

DoubleReloadDialogTandrimo::~DoubleReloadDialogTandrimo() {
    if (listening_) EventDispatcherFW::removeEventListener("fullScreen", fullScreenToken_);
}

void DoubleReloadDialogTandrimo::initialize(const rt::vector::DisplayObjectPtr& mc,
                                            const std::shared_ptr<rt::vector::Container>& custom) {
    DoubleReloadDialog::initialize(mc, custom);
    auto* look = dynamic_cast<rt::vector::Container*>(mc.get());
    if (!look) return;
    Locale::applyText(std::dynamic_pointer_cast<rt::vector::TextField>(look->getChildByName("reloadText")),
                      rt::Value(Locale::T("play")));
    bgWidth0_ = -1;
}

void DoubleReloadDialogTandrimo::onShowFunction() {
    DoubleReloadDialog::onShowFunction();
    fitToApplication();
    if (!listening_) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        fullScreenToken_ = EventDispatcherFW::addEventListener("fullScreen", [weak](const FwEvent&) {
            if (auto self = std::static_pointer_cast<DoubleReloadDialogTandrimo>(weak.lock())) self->fitToApplication();
        });
        listening_ = true;
    }
}

void DoubleReloadDialogTandrimo::onHide(bool fromPopupManager) {
    if (listening_) EventDispatcherFW::removeEventListener("fullScreen", fullScreenToken_);
    listening_ = false;
    DoubleReloadDialog::onHide(fromPopupManager);
}

void DoubleReloadDialogTandrimo::fitToApplication() {
    realignMCAfterOrientationChanged();
    auto* look = dynamic_cast<rt::vector::Container*>(MC.list.get());
    auto bg = look ? look->getChildByName("bg") : nullptr;
    if (!bg || !MC.list) return;
    double scaleX = MC.list->scaleX() > 0 ? MC.list->scaleX() : 1;
    bg->setWidth(Settings::APP_WIDTH() / scaleX);
    bg->setX(-MC.list->x() / scaleX);
}

void DoubleReloadDialogTandrimo::onResize() {
    DoubleReloadDialog::onResize();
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
