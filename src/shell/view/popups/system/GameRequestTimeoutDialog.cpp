/*
 * Opens the timeout dialog through PopupManager and acts on its one button. open() adds the popup
 * and then asks for it to be shown; initialize() binds btnConnect to press(), which hides the
 * dialog or calls the host page, depending on the platform.
 */
#include "view/popups/system/GameRequestTimeoutDialog.h"

#include "controller/game/slots/server/ServerUiLinks.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/PopupManager.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "model/common/Settings.h"
#include "view/gui/common/GamePreloader.h"
#include "view/popups/system/DoubleReloadDialog.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{GameRequestTimeoutDialog::QUALIFIED_NAME,
                                            &GameRequestTimeoutDialog::instance};

GameRequestTimeoutDialog::GameRequestTimeoutDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

void GameRequestTimeoutDialog::open() {
    PopupManager::addPopup<GameRequestTimeoutDialog>(false);
    PopupManager::showPopup(*getInstance());
}

void GameRequestTimeoutDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                          const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    // Artwork that is not a container makes this cast null; the lookup is then skipped and
    // pressButton gets null.
    auto* look = dynamic_cast<rt::vector::Container*>(mc.get());
    pressButton(look ? look->getChildByName("btnConnect") : nullptr, &GameRequestTimeoutDialog::press);
}

void GameRequestTimeoutDialog::press() {
    // A press that takePress refuses ends here, so it neither hides the dialog nor asks the page
    // to reload.
    if (!DialogArt::takePress(DialogArt::child(MC.list, "btnConnect"))) return;
    if (Settings::MOBILE)
        hide();
    else
        ExternalInterfaceManager::call("reloadApp");
}
