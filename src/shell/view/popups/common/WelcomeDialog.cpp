/*
 * Wires the button and label of the welcome art when it arrives, and hands over to the promotions
 * once the base class has finished hiding. Art without the button or the label still works,
 * because each is looked up and wired on its own.
 */
#include "view/popups/common/WelcomeDialog.h"

#include "ApplicationLinks.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/MouseManager.h"
#include "rt/vector/Container.h"
#include "rt/vector/InteractiveObject.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{WelcomeDialog::QUALIFIED_NAME, &WelcomeDialog::instance};

WelcomeDialog::WelcomeDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

void WelcomeDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                               const std::shared_ptr<rt::vector::Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    auto* look = dynamic_cast<rt::vector::Container*>(mc.get());
    // Art that is not a container has no children to look up, so nothing is wired and the dialog
    // stays as the base class set it up.
    if (!look) return;
    if (auto btn = look->getChildByName("btn")) {
        MouseManager::addDefaultMouseListenersForButton(btn, {rt::vector::MouseEvent::CLICK});
        makeButton(btn);
    }
    if (auto label = std::dynamic_pointer_cast<rt::vector::TextField>(look->getChildByName("btnTf"))) {
        Locale::applyText(label, rt::Value::array({rt::Value("t|PLAY_NOW!")}));
        label->setMouseEnabled(false);
    }
}

void WelcomeDialog::onHide(bool fromPopupManager) {
    PopupDisplayList::onHide(fromPopupManager);
    auto& promotions = ApplicationLinks::get().promotions;
    // The promotions are set up before the next one is asked for, and both follow the base class's
    // own hiding.
    promotions.initPromos();
    promotions.showNextPromo("login");
}
