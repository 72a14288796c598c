#include "view/popups/common/UnlockNewGameDialog.h"

#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/PopupManager.h"
#include "rt/vector/TextField.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{UnlockNewGameDialog::QUALIFIED_NAME, &UnlockNewGameDialog::instance};

UnlockNewGameDialog::UnlockNewGameDialog(bool flag, std::string qualifiedName)
    : DialogOf(flag, std::move(qualifiedName)) {
    sourceClasses = {SYMBOL};
}

void UnlockNewGameDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                     const std::shared_ptr<rt::vector::Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(MC.list, "title")))
        t->setText(Locale::T("SHOP"));
    if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(MC.list, "text")))
        t->setText(Locale::T("refillCoins"));
    for (const char* name : {"yesText", "noText"})
        if (auto* label = dynamic_cast<rt::vector::InteractiveObject*>(DialogArt::child(MC.list, name).get()))
            label->setMouseEnabled(false);
    for (const char* name : {"yesBtn", "noBtn"}) makeButton(DialogArt::child(MC.list, name));
}

void UnlockNewGameDialog::hide(bool fromPopupManager) {
    PopupDisplayList::hide(fromPopupManager);
    // Also when the queue hid it for a popup in front: that popup's close must not bring it back.
    if (PopupManager::check(*this)) PopupManager::removePopupFromDisplayList(*this);
}
