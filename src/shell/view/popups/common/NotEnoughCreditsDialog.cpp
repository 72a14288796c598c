/*
 * Offers a few credit packs to a player who has run out and leads on to the shop or a promotion.
 * Initialize fetches the offers and builds one tile for each, with its own buy button. Hiding
 * empties the offer list and, if the dialog was on screen, takes it off the queue and lets the
 * promotions follow, so the closing steps belong in hide and not in the buttons.
 */
#include "view/popups/common/NotEnoughCreditsDialog.h"

#include "ApplicationLinks.h"
#include "Framework.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/PopupManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/user/User.h"
#include "framework/LibraryClasses.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/kassa/ShopDialog.h"
#include "view/popups/common/kassa/ShopTexts.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{NotEnoughCreditsDialog::QUALIFIED_NAME, &NotEnoughCreditsDialog::instance};

namespace {

// A null or non-interactive object fails the cast and is skipped, so callers can pass a child
// lookup unchecked.
void noTouch(const rt::vector::DisplayObjectPtr& o) {
    if (auto* i = dynamic_cast<rt::vector::InteractiveObject*>(o.get())) i->setMouseEnabled(false);
}
}  // namespace

NotEnoughCreditsDialog::NotEnoughCreditsDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {
    // The tiles come with the dialog's movie where the library is fetched one popup at a time.
    sourceClasses.push_back(TILE);
}

void NotEnoughCreditsDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                        const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    auto* look = dynamic_cast<rt::vector::Container*>(MC.list.get());
    if (!look) return;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // Wired before the offers are fetched, so See more works even when there are none.
    if (auto more = look->getChildByName("moreBtn")) {
        makeButton(more, false);
        more->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
            if (auto self = std::static_pointer_cast<NotEnoughCreditsDialog>(weak.lock())) self->seeMore();
        });
    }
    noTouch(look->getChildByName("btnTf"));
    // The empty check must come before the currency line, which reads the first offer.
    dpList_ = shoptexts::offerList("out_of_credits");
    if (dpList_.empty()) return;
    DialogArt::applyText(look->getChildByName("description"), Locale::T("NotEnoughCreditsDialog_desc"));
    DialogArt::applyText(look->getChildByName("description2"), Locale::T("ABOVE_VALUES") + dpList_.front()->currency());
    size_t shown = 0;
    // Stops at MAX_TILES, at the end of the list or at the first tile that can't be made. Two
    // offers become children "0" and "1" at heights 145 and 145 + 180 = 325.
    for (; shown < dpList_.size() && shown < static_cast<size_t>(MAX_TILES); ++shown) {
        auto tile = makeTile(dpList_[shown], shown);
        if (!tile) break;
        tile->setName(std::to_string(shown));
        tile->setX(TILE_X);
        tile->setY(TILE_TOP + TILE_STEP * static_cast<double>(shown));
        look->addChild(tile);
    }
    Debug::log("NotEnoughCreditsDialog - showing " + std::to_string(shown) + " offers");
}

// Null means the tile's art could not be had, and the caller then stops adding tiles.
rt::vector::DisplayObjectPtr NotEnoughCreditsDialog::makeTile(const ProductPtr& p, size_t index) {
    auto tile = shoptexts::localized(TILE);
    if (!tile) return nullptr;
    auto el = [&](const char* name) { return DialogArt::child(tile, name); };
    if (auto best = el("best")) best->setVisible(p->tag() == "best_deal");
    DialogArt::applyText(el("coins"), shoptexts::blanks(p->amount()));
    DialogArt::applyText(el("btnTf"), BillingProcessor::stringCurrencyUSD(p->price(), p->currency()), false, false,
                         true);
    DialogArt::applyText(el("oldPrice"), BillingProcessor::stringCurrencyUSD(p->priceOld(), p->currency()), false,
                         false, true);
    DialogArt::applyText(el("saleTf"), Locale::T("SALE"));
    noTouch(el("btnTf"));
    // The first tile shows "icon2" and hides "icon1"; later ones do the reverse.
    if (auto icon = el(index == 0 ? "icon2" : "icon1")) icon->setVisible(true);
    if (auto other = el(index == 0 ? "icon1" : "icon2")) other->setVisible(false);
    ShopDialog::buyButton(*this, el("buyBtn"), p);
    return tile;
}

void NotEnoughCreditsDialog::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    Statistic::registerDepositRequestElementCode("out_of_credits_for_spin");
}

void NotEnoughCreditsDialog::hide(bool fromPopupManager) {
    // A hide of an offer not on screen asks nothing.
    const bool shown = MC.list != nullptr;
    PopupDisplayList::hide(fromPopupManager);
    dpList_.clear();
    if (!shown) return;
    // The dialog may already have left the queue by now, so its index is checked before it is
    // removed.
    if (PopupManager::getIndex(*this) >= 0) PopupManager::removePopupFromDisplayList(*this);
    ApplicationLinks::get().promotions.showNextPromo("out_of_credits_close");
}

// Hides first, so the offer is off the queue before the next popup is asked for. That hide also
// makes its own promotion request. Only the exact status "not_payer" leads to the first-purchase
// promotion; any other value opens the shop.
void NotEnoughCreditsDialog::seeMore() {
    hide();
    if (Framework::user().get("payerStatus").toString() == "not_payer")
        ApplicationLinks::get().promotions.showPromoPopup("first_time_buyer_special");
    else
        PopupManager::showPopup(ShopDialog::QUALIFIED_NAME);
}
