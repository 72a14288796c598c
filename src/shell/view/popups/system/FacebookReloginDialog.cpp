#include "view/popups/system/FacebookReloginDialog.h"

#include <algorithm>

#include "SocialNetwork.h"
#include "engine/display/DialogClasses.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/PopupManager.h"
#include "engine/social/SNProcessor.h"
#include "model/common/Settings.h"
#include "rt/vector/MouseEvent.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{FacebookReloginDialog::QUALIFIED_NAME,
                                            [] { return UIContainer::getInstance<FacebookReloginDialog>(); }};

FacebookReloginDialog::FacebookReloginDialog(bool flag) : PopupDisplayList(flag, QUALIFIED_NAME) {}

FacebookReloginDialog::~FacebookReloginDialog() {
    if (listening_) EventDispatcherFW::removeEventListener("fullScreen", fullScreenToken_);
}

void FacebookReloginDialog::show(bool fromPopupManager) {
    if (fromPopupManager) return PopupDisplayList::show(true);
    if (dialogShowed) return;
    dialogShowed = true;
    // Registered by the lobby; a start without it still gets the dialog.
    PopupManager::addPopup<FacebookReloginDialog>(false);
    PopupManager::showPopup(*this);
}

void FacebookReloginDialog::hide(bool fromPopupManager) {
    PopupDisplayList::hide(fromPopupManager);
    // Displaced by another popup it stays open, queued behind it.
    if (fromPopupManager && PopupManager::getIndex(*this) >= 0) return;
    dialogShowed = false;
    if (listening_) EventDispatcherFW::removeEventListener("fullScreen", fullScreenToken_);
    listening_ = false;
}

rt::vector::DisplayObjectPtr FacebookReloginDialog::part(const char* name) const {
    auto* look = dynamic_cast<rt::vector::Container*>(MC.list.get());
    return look ? look->getChildByName(name) : nullptr;
}

void FacebookReloginDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                       const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    bgWidth0_ = -1;
    auto* look = dynamic_cast<rt::vector::Container*>(mc.get());
    if (!look) return;
    for (const char* text : {"txtTitle", "txtBasic1", "txtBasic2", "txtContinue", "txtSupport"})
        if (auto* t = dynamic_cast<rt::vector::InteractiveObject*>(look->getChildByName(text).get()))
            t->setMouseEnabled(false);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto wire = [&](const char* name, void (FacebookReloginDialog::*press)()) {
        auto button = look->getChildByName(name);
        if (!button) return;
        makeButton(button, false);
        MouseManager::addDefaultMouseListenersForButton(button, {rt::vector::MouseEvent::CLICK});
        button->addEventListener(rt::vector::MouseEvent::CLICK, [weak, press](rt::Event&) {
            if (auto self = std::static_pointer_cast<FacebookReloginDialog>(weak.lock())) ((*self).*press)();
        });
    };
    wire("btnContinue", &FacebookReloginDialog::continuePressed);
    wire("btnSupport", &FacebookReloginDialog::supportPressed);
}

void FacebookReloginDialog::onShowFunction() {
    PopupDisplayList::onShowFunction();
    fitToApplication();
    if (listening_) return;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    fullScreenToken_ = EventDispatcherFW::addEventListener("fullScreen", [weak](const FwEvent&) {
        if (auto self = std::static_pointer_cast<FacebookReloginDialog>(weak.lock())) self->fitToApplication();
    });
    listening_ = true;
}

void FacebookReloginDialog::continuePressed() {
    auto keep = shared_from_this();
    hide();
    if (auto processor = SocialNetwork::getSNProcesor()) processor->relogin();
}

void FacebookReloginDialog::supportPressed() {
    auto keep = shared_from_this();
    // The support dialog takes its place for good: it leaves the queue.
    PopupManager::removePopupFromDisplayList(*this);
    hide();
    PopupManager::showPopup(SUPPORT_DIALOG, nullptr, true);
}

void FacebookReloginDialog::fitToApplication() {
    realignMCAfterOrientationChanged();
    auto bg = part("bg");
    if (!bg || !MC.list) return;
    const double scaleX = MC.list->scaleX() > 0 ? MC.list->scaleX() : 1;
    bg->setWidth(Settings::APP_WIDTH() / scaleX);
    bg->setX(-MC.list->x() / scaleX);
}

void FacebookReloginDialog::onResize() {
    PopupDisplayList::onResize();
    if (!isVisible()) return;
    auto bg = part("bg");
    if (!bg) return;
    if (bgWidth0_ < 0) {
        bgWidth0_ = bg->width();
        bgX0_ = bg->x();
    }
    const double w = std::min(Scene::width(), Scene::WIDTH_169);
    bg->setWidth(w);
    bg->setX(bgX0_ + (bgWidth0_ - w) / 2);
}
