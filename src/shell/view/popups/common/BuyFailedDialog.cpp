/*
 * Reports a failed purchase and lets the player repeat it with the same product and quantity.
 * showFailed() stores both, initialize() wires the buttons, and tryAgain() hands the stored pair
 * to billing. hide() clears the pair, so whatever needs it must read it first.
 */
#include "view/popups/common/BuyFailedDialog.h"

#include "engine/billing/BillingProcessor.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogClasses.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{BuyFailedDialog::QUALIFIED_NAME, &BuyFailedDialog::instance};

BuyFailedDialog::BuyFailedDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

void BuyFailedDialog::showFailed(const ProductPtr& product, int quantity) {
    currentProduct_ = product;
    currentQuantity_ = quantity;
    // The product is stored even when nothing is shown. The match is anywhere in the code, so
    // "custom_500" and "pack_custom_500" are both kept quiet.
    if (!product || product->code().find("custom_") != std::string::npos) return;
    showPopup();
}

void BuyFailedDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                 const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    auto* look = dynamic_cast<rt::vector::Container*>(MC.list.get());
    if (!look) return;
    for (const char* name : {"txtFailed", "txtFailedColor"})
        if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(look->getChildByName(name)))
            Locale::applyText(t, rt::Value(Locale::T("txtFailed")));
    if (auto* label = dynamic_cast<rt::vector::InteractiveObject*>(look->getChildByName("txtTryAgain").get())) {
        // The caption gives up the mouse, its children included, so that it does not catch the
        // clicks meant for the button.
        label->setMouseEnabled(false);
        if (auto* c = dynamic_cast<rt::vector::Container*>(label)) c->setMouseChildren(false);
    }
    if (auto close = look->getChildByName("btnClose")) makeButton(close, true);
    if (auto item = std::dynamic_pointer_cast<rt::vector::MovieClip>(look->getChildByName("mcSuccessItem")))
        item->gotoAndStop("credits");
    if (auto again = look->getChildByName("btnTryAgain")) {
        makeButton(again, false);
        // The button belongs to the dialog's own art, so a strong pointer in its listener would
        // form a cycle and keep the dialog alive.
        std::weak_ptr<UIContainer> weak = weak_from_this();
        again->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
            if (auto self = std::static_pointer_cast<BuyFailedDialog>(weak.lock())) self->tryAgain();
        });
    }
}

void BuyFailedDialog::tryAgain() {
    // The new purchase starts before the dialog closes; offline it fails at once and shows this dialog again.
    if (currentProduct_) BillingProcessor::requestBuy(currentProduct_, currentQuantity_);
    hide();
}

void BuyFailedDialog::hide(bool fromPopupManager) {
    PopupDisplayList::hide(fromPopupManager);
    // Cleared after the base has hidden the dialog, so a later retry cannot repeat an old
    // purchase; tryAgain() then finds no product and just closes.
    currentProduct_.reset();
    currentQuantity_ = 1;
}
