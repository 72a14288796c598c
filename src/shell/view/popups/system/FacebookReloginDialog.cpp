/*
 * Offers a player two ways on: log in to the social network again, or go to support. show()
 * without the manager's flag only queues the dialog; the manager's own call, show(true), puts it
 * on screen, and onShowFunction() starts fitting the background. dialogShowed and the fit last
 * from the request until a real close, also while another popup stands in front.
 */
#include "view/popups/system/FacebookReloginDialog.h"

#include <algorithm>

#include "SocialNetwork.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/PopupManager.h"
#include "engine/social/SNProcessor.h"
#include "model/common/Settings.h"
#include "rt/vector/MouseEvent.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{FacebookReloginDialog::QUALIFIED_NAME, &FacebookReloginDialog::instance};

FacebookReloginDialog::FacebookReloginDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

FacebookReloginDialog::~FacebookReloginDialog() = default;

void FacebookReloginDialog::show(bool fromPopupManager) {
    // The manager's call goes straight to the base; queueing again from here would lead back to
    // the manager.
    if (fromPopupManager) return PopupDisplayList::show(true);
    // A second request while the dialog is open or queued is dropped.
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
    // Reached by hide(false), or by hide(true) once the dialog is out of the queue. Without
    // clearing the flag, show() would refuse to open it again.
    dialogShowed = false;
    fit_.stop();
}

rt::vector::DisplayObjectPtr FacebookReloginDialog::part(const char* name) const {
    return DialogArt::child(MC.list, name);
}

void FacebookReloginDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                       const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    // A new look brings a new "bg", so the place remembered from the former one must not be used
    // for centring.
    fit_.forget();
    auto* look = dynamic_cast<rt::vector::Container*>(mc.get());
    if (!look) return;
    for (const char* text : {"txtTitle", "txtBasic1", "txtBasic2", "txtContinue", "txtSupport"})
        if (auto* t = dynamic_cast<rt::vector::InteractiveObject*>(look->getChildByName(text).get()))
            t->setMouseEnabled(false);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // Ties a named button to a method; a look without that button is accepted. The listener holds
    // the dialog weakly, as the dialog keeps the button.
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
    // When the dialog returns after being displaced, this fits it again but adds no second
    // listener, as the first was kept.
    fit_.follow(*this);
}

void FacebookReloginDialog::continuePressed() {
    // hide() may drop the last other reference, so this one keeps the object alive until the
    // method ends.
    auto keep = shared_from_this();
    hide();
    // Without a processor for the current network the press just closes the dialog.
    if (auto processor = SocialNetwork::getSNProcesor()) processor->relogin();
}

void FacebookReloginDialog::supportPressed() {
    auto keep = shared_from_this();
    // The support dialog takes its place for good: it leaves the queue.
    PopupManager::removePopupFromDisplayList(*this);
    // Closes fully before the support dialog is asked for, so the flag and the "fullScreen"
    // listener are already cleared.
    hide();
    PopupManager::showPopup(SUPPORT_DIALOG, nullptr, true);
}

void FacebookReloginDialog::onResize() {
    PopupDisplayList::onResize();
    // The first call after initialize() remembers the place "bg" has at that moment, which may
    // already be the one set by fit_.follow().
    if (isVisible()) fit_.toStage(MC.list);
}
