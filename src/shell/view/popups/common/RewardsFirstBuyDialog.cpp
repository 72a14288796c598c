/*
 * Queues a popup whose single button either sells or confirms, depending on a flag carried in the
 * popup's data. Initialization reads the flag, wires the button and labels it to match. A click
 * closes the dialog first and then chooses between the first-purchase promo and the cashier.
 */
#include "view/popups/common/RewardsFirstBuyDialog.h"

#include "ApplicationLinks.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/display/UIContainerData.h"
#include "engine/managers/PopupManager.h"
#include "engine/promo/PromoManager.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"
#include "view/popups/promos/FirstTimeBuyerSpecialPromo.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{RewardsFirstBuyDialog::QUALIFIED_NAME, &RewardsFirstBuyDialog::instance};

RewardsFirstBuyDialog::RewardsFirstBuyDialog(bool flag, std::string qualifiedName)
    : DialogOf(flag, std::move(qualifiedName)) {
    sourceClasses = {SYMBOL};
}

void RewardsFirstBuyDialog::showPopupRewardsFirstBuy(bool needShowBtn) {
    auto data = std::make_shared<UIContainerData>();
    // The flag travels with the queued popup and is read back in initialize(), which may run later
    // than this call.
    data->object.set(SHOW_BUY_BUTTON, needShowBtn);
    PopupManager::showPopup(*getInstance(), data);
}

void RewardsFirstBuyDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                       const std::shared_ptr<rt::vector::Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    // The first-time buyer's banner asks for the form with the dialog's data.
    if (dialogData && dialogData->object.has(SHOW_BUY_BUTTON))
        needShowBtnBuy = dialogData->object.get(SHOW_BUY_BUTTON).toBool();
    // The label must not take the mouse, or it would catch clicks meant for the button.
    if (auto* label = dynamic_cast<rt::vector::InteractiveObject*>(DialogArt::child(MC.list, "txtBuyCredits").get()))
        label->setMouseEnabled(false);
    if (auto btn = DialogArt::child(MC.list, "btnBuyCredits")) {
        makeButton(btn, false);
        // A weak pointer, so the button's listener does not keep the dialog alive.
        std::weak_ptr<UIContainer> weak = weak_from_this();
        btn->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
            if (auto self = std::static_pointer_cast<RewardsFirstBuyDialog>(weak.lock())) self->buy();
        });
    }
    updateContainer();
    // Copied after updateContainer(), so an override that changes needShowBtnBuy still decides the
    // form, the label and what a click does.
    btnVisible = needShowBtnBuy;
    const std::string text = Locale::T(btnVisible ? "BUY_CREDITS" : "ok");
    for (const char* name : {"txtBuyCredits", "txtBuyCreditsColor"})
        if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(MC.list, name)))
            t->setText(text);
}

void RewardsFirstBuyDialog::buy() {
    hide();
    auto promo =
        std::dynamic_pointer_cast<FirstTimeBuyerSpecialPromo>(PromoManager::getPromoInstanceByCode(PROMO_CODE));
    // While the promo's conditions hold the cashier stays closed: the buy form shows the promo,
    // the "ok" form just closes.
    if (promo && promo->checkConditions()) {
        if (btnVisible) promo->showPromo();
        return;
    }
    // The cashier link may be unset; then the click does no more than close the dialog.
    if (const auto& open = ApplicationLinks::get().cashier.updateKassa) open("credits");
}
