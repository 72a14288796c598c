/*
 * Sets up a popup with a single button that hides it.
 */
#include "view/popups/common/ExcellentDialog.h"

#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "view/popups/common/FriendGrid.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{ExcellentDialog::QUALIFIED_NAME, &ExcellentDialog::instance};

void ExcellentDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                 const std::shared_ptr<rt::vector::Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The handler holds the dialog weakly, so the button in its look does not keep it alive, and a
    // press after its destruction does nothing.
    DialogArt::tap(DialogArt::find(MC.list, "btnContinue"), [weak] {
        if (auto self = weak.lock()) self->hide();
    });
}
