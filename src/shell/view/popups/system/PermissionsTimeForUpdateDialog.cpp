#include "view/popups/system/PermissionsTimeForUpdateDialog.h"

#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/MouseManager.h"
#include "rt/vector/MouseEvent.h"
#include "view/gui/mobile/MobilePopups.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{PermissionsTimeForUpdateDialog::QUALIFIED_NAME,
                                            [] { return UIContainer::getInstance<PermissionsTimeForUpdateDialog>(); }};

void PermissionsTimeForUpdateDialog::ask(bool critical, std::function<void()> update, std::function<void()> close) {
    auto dialog = getInstance();
    dialog->critical = critical;
    dialog->functionOK = std::move(update);
    dialog->functionNO = std::move(close);
    dialog->showPopup();
}

PermissionsTimeForUpdateDialog::PermissionsTimeForUpdateDialog(bool flag, std::string qualifiedName)
    : PopupDisplayList(flag, std::move(qualifiedName), false) {
    addModalSprite(0.85);
}

void PermissionsTimeForUpdateDialog::showPopup(int) { show(); }

void PermissionsTimeForUpdateDialog::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    if (auto close = part("btnClose")) close->setVisible(!critical);
}

rt::vector::DisplayObjectPtr PermissionsTimeForUpdateDialog::part(const char* name) const {
    return DialogArt::child(MC.list, name);
}

void PermissionsTimeForUpdateDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                                const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    auto* look = dynamic_cast<rt::vector::Container*>(mc.get());
    if (!look) return;
    for (const char* label : {"txtUpdateNow", "txtUpdateNowColor"})
        if (auto* t = dynamic_cast<rt::vector::InteractiveObject*>(look->getChildByName(label).get()))
            t->setMouseEnabled(false);
    if (auto close = look->getChildByName("btnClose")) close->setVisible(!critical);
    auto button = look->getChildByName("btnUpdateNow");
    if (!button) return;
    makeButton(button, false);
    MouseManager::addDefaultMouseListenersForButton(button, {rt::vector::MouseEvent::CLICK});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    button->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
        if (auto self = std::static_pointer_cast<PermissionsTimeForUpdateDialog>(weak.lock())) self->okPressed();
    });
}

void PermissionsTimeForUpdateDialog::okPressed() {
    auto keep = shared_from_this();
    auto ok = std::move(functionOK);
    functionOK = nullptr;
    functionNO = nullptr;
    if (ok) ok();
    hide();
}

void PermissionsTimeForUpdateDialog::closeBtnHandler(rt::Event& e) {
    auto keep = shared_from_this();
    PopupDisplayList::closeBtnHandler(e);
    auto no = std::move(functionNO);
    functionOK = nullptr;
    functionNO = nullptr;
    if (no) no();
}
