/*
 * Wires a prompt whose buttons all lead to hide(). The download and later buttons go through
 * pressButton, while the close button gets a listener of its own, whose id is kept so that onHide
 * can take it off again.
 */
#include "view/popups/common/DownloadSlotDialog.h"

#include "engine/display/DialogClasses.h"
#include "rt/vector/MouseEvent.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{DownloadSlotDialog::QUALIFIED_NAME, &DownloadSlotDialog::instance};

DownloadSlotDialog::DownloadSlotDialog(bool flag, std::string qualifiedName)
    : DialogOf(flag, std::move(qualifiedName)) {}

void DownloadSlotDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                    const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    auto look = std::dynamic_pointer_cast<rt::vector::Container>(mc);
    if (!look) return;
    // The captions let the mouse through, so that they do not catch presses meant for the buttons.
    for (const char* name : {"downloadTf", "laterTf"})
        if (auto* o = dynamic_cast<rt::vector::InteractiveObject*>(look->getChildByName(name).get()))
            o->setMouseEnabled(false);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto closes = [weak](rt::Event&) {
        if (auto self = weak.lock()) self->hide();
    };
    for (const char* name : {"downloadBtn", "laterBtn"})
        pressButton(look->getChildByName(name), &DownloadSlotDialog::hideDialog);
    closeBtn_ = look->getChildByName("closeBtn");
    if (closeBtn_) closeListener_ = closeBtn_->addEventListener(rt::vector::MouseEvent::CLICK, closes);
}

// Removes the close listener while the button is still held, then clears both fields, so a second
// call finds nothing to remove.
void DownloadSlotDialog::onHide(bool fromPopupManager) {
    if (closeBtn_ && closeListener_) closeBtn_->removeEventListener(closeListener_);
    closeBtn_.reset();
    closeListener_ = 0;
    PopupDisplayList::onHide(fromPopupManager);
}
