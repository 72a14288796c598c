/*
 * Offers an update and withholds the close button while that update is critical. The flag and both
 * callbacks are stored on the shared instance before it is shown, and the button's visibility is
 * derived from the flag both when artwork is attached and at every show.
 */
#include "view/popups/system/PermissionsTimeForUpdateDialog.h"

#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "rt/vector/Container.h"
#include "view/gui/mobile/MobilePopups.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{PermissionsTimeForUpdateDialog::QUALIFIED_NAME,
                                            &PermissionsTimeForUpdateDialog::instance};

void PermissionsTimeForUpdateDialog::ask(bool critical, std::function<void()> update, std::function<void()> close) {
    auto dialog = getInstance();
    dialog->critical = critical;
    dialog->functionOK = std::move(update);
    dialog->functionNO = std::move(close);
    dialog->showPopup();
}

PermissionsTimeForUpdateDialog::PermissionsTimeForUpdateDialog(bool flag, std::string qualifiedName)
    : DialogOf(flag, std::move(qualifiedName), "UpdateNow") {}

void PermissionsTimeForUpdateDialog::show(bool fromPopupManager) {
    PermissionsDialog::show(fromPopupManager);
    // The instance is reused, so visibility is set in both directions: an optional offer that
    // follows a critical one gets its close button back.
    if (auto close = part("btnClose")) close->setVisible(!critical);
}

rt::vector::DisplayObjectPtr PermissionsTimeForUpdateDialog::part(const char* name) const {
    return DialogArt::child(MC.list, name);
}

void PermissionsTimeForUpdateDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                                const std::shared_ptr<rt::vector::Container>& custom) {
    PermissionsDialog::initialize(mc, custom);
    // Works on the artwork just handed in, and artwork that is no container or has no close button
    // is accepted as it is.
    if (auto* look = dynamic_cast<rt::vector::Container*>(mc.get()))
        if (auto close = look->getChildByName("btnClose")) close->setVisible(!critical);
}
