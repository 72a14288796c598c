#include "view/popups/system/ReconnectDialog.h"

#include "engine/display/DialogClasses.h"
#include "engine/managers/PopupManager.h"
#include "slots/core/tasks/SpinServices.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{ReconnectDialog::QUALIFIED_NAME, &ReconnectDialog::instance};

ReconnectDialog::ReconnectDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

void ReconnectDialog::open(std::function<void()> retry) {
    // Registered by the lobby; a start without it still gets the dialog.
    PopupManager::addPopup<ReconnectDialog>(false);
    auto dialog = getInstance();
    dialog->setReconnectFunction(std::move(retry));
    PopupManager::showPopup(*dialog);
}

void ReconnectDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                 const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    auto* look = dynamic_cast<rt::vector::Container*>(mc.get());
    if (!look) return;
    if (auto* label = dynamic_cast<rt::vector::InteractiveObject*>(look->getChildByName("btnTf").get()))
        label->setMouseEnabled(false);
    pressButton(look->getChildByName("btn"), &ReconnectDialog::press);
}

void ReconnectDialog::press() {
    auto keep = shared_from_this();
    hide();
    if (retry_) {
        auto retry = retry_;  // a retry that opens the dialog again stores its own
        retry();
    }
}

void ReconnectDialog::doAction(const std::string& actionType, const rt::Value& event) {
    if (actionType == "hide" && isVisible()) {
        press();
        return;
    }
    PopupDisplayList::doAction(actionType, event);
}
