/*
 * Shows an explanation before a permission request and reports the answer through one of two
 * callbacks. explain stores the callbacks and opens the dialog; the button or the close handler
 * then clears both and calls the matching one, so an answer is delivered at most once.
 */
#include "view/popups/system/PermissionsDialog.h"

#include "controller/social/PermissionsManager.h"
#include "engine/managers/MouseManager.h"
#include "rt/vector/MouseEvent.h"
#include "view/popups/system/PermissionsJoinFriendsDialog.h"
#include "view/popups/system/PermissionsShareFriendsDialog.h"

PermissionsDialog::PermissionsDialog(bool flag, std::string qualifiedName, std::string ok)
    : PopupDisplayList(flag, std::move(qualifiedName), false), ok_(std::move(ok)) {
    addModalSprite(0.85);
}

// The suffix ok_ selects the children: "Yes" would mean "btnYes", "txtYes" and "txtYesColor". The
// labels ignore the mouse so that clicks reach the button.
void PermissionsDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                   const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    auto* look = dynamic_cast<rt::vector::Container*>(mc.get());
    if (!look) return;
    for (const std::string& label : {"txt" + ok_, "txt" + ok_ + "Color"})
        if (auto* t = dynamic_cast<rt::vector::InteractiveObject*>(look->getChildByName(label).get()))
            t->setMouseEnabled(false);
    auto button = look->getChildByName("btn" + ok_);
    if (!button) return;
    makeButton(button, false);
    MouseManager::addDefaultMouseListenersForButton(button, {rt::vector::MouseEvent::CLICK});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    button->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
        if (auto self = std::static_pointer_cast<PermissionsDialog>(weak.lock())) self->okPressed();
    });
}

void PermissionsDialog::okPressed() {
    // Keeps the dialog alive while the callback runs, as it might release the last other owner.
    auto keep = shared_from_this();
    auto ok = std::move(functionOK);
    functionOK = nullptr;
    functionNO = nullptr;
    if (ok) ok();
    hide();
}

void PermissionsDialog::closeBtnHandler(rt::Event& e) {
    auto keep = shared_from_this();
    PopupDisplayList::closeBtnHandler(e);
    // Taken out before clearing, and called last, after the base class has handled the close.
    auto no = std::move(functionNO);
    functionOK = nullptr;
    functionNO = nullptr;
    if (no) no();
}

void PermissionsDialog::explain(PermissionsManager::Explainer which, std::function<void()> ok,
                                std::function<void()> no) {
    std::shared_ptr<PermissionsDialog> d;
    if (which == PermissionsManager::Explainer::ShareFriends)
        d = PermissionsShareFriendsDialog::getInstance();
    else
        d = PermissionsJoinFriendsDialog::getInstance();
    // Set before showing, so an answer finds them. They replace any unanswered pair on that
    // dialog.
    d->functionOK = std::move(ok);
    d->functionNO = std::move(no);
    d->showPopup();
}
