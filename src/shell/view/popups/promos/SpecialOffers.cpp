/*
 * Sells single products through promotion windows, most of the work being shared in PackOffer. Its
 * condition check picks the first product of the offer's group and type, setUp fills the window
 * from that choice, buy sends it to the purchase, and onPurchaseDone closes and completes the
 * offer. A window set up without a product hides its buying controls instead of failing.
 * SpecialForBuyers2Promo departs from this by choosing the product at the press, and
 * SpecialOffer30DaysPromo by looking up one fixed product code and handling its own purchase.
 */
#include "view/popups/promos/SpecialOffers.h"

#include <cmath>

#include "Framework.h"
#include "controller/kassa/KassaController.h"
#include "engine/billing/DepositsList.h"
#include "engine/billing/ProductPack.h"
#include "engine/classes/Locale.h"
#include "engine/promo/PromoManager.h"
#include "engine/user/User.h"
#include "engine/utils/MathUtils.h"
#include "model/promos/PromoData.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/popups/promos/PromoClasses.h"
#include "view/popups/system/Message.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
const PromoClasses::Join joinSpecialForAllPromo{"SpecialForAllPromo", &promoInstanceOf<SpecialForAllPromo>};
const PromoClasses::Join joinSpecialForNonBuyersPromo{"SpecialForNonBuyersPromo",
                                                      &promoInstanceOf<SpecialForNonBuyersPromo>};
const PromoClasses::Join joinManualComboPackSimplePromo{"ManualComboPackSimplePromo",
                                                        &promoInstanceOf<ManualComboPackSimplePromo>};
const PromoClasses::Join joinSpecialForBuyers2Promo{"SpecialForBuyers2Promo", &promoInstanceOf<SpecialForBuyers2Promo>};
const PromoClasses::Join joinSpecialOffer30DaysPromo{"SpecialOffer30DaysPromo",
                                                     &promoInstanceOf<SpecialOffer30DaysPromo>};
}  // namespace

namespace {

// Takes what follows the last "::": for "a.b::Name" rfind gives 3, and the text from 5 on gives
// "Promos_dialog_Name". The name must contain "::"; without it the sum wraps round to 1 and the
// first letter is lost.
std::string symbolOf(const std::string& qualifiedName) {
    return "Promos_dialog_" + qualifiedName.substr(qualifiedName.rfind("::") + 2);
}
}  // namespace

// The group given here serves twice: currentList reads the products by it, and onPurchaseDone
// recognises a purchase by it.
PackOffer::PackOffer(bool flag, std::string qualifiedName, std::string symbol, std::string group, std::string type,
                     std::string busyAction)
    : OfferPromo(flag, std::move(qualifiedName), {std::move(symbol)}),
      group_(std::move(group)),
      type_(std::move(type)),
      busyAction_(std::move(busyAction)) {
    armsClosedButton = true;
}

ProductList PackOffer::currentList() const { return DepositsList::getListByGroupAndType(group_, type_); }

// This check has a side effect the window relies on: it chooses the product that setUp shows and
// buy sends. The choice is made before ownCondition runs, so a subclass can look at it there, and
// it stays set even if that condition refuses. An empty list returns before the assignment and
// leaves an earlier choice untouched.
bool PackOffer::isConditionsFulfilled(const std::string&) {
    const ProductList list = currentList();
    if (list.empty()) return false;
    specialProduct_ = list.front();
    return ownCondition();
}

// The comparison is strict, so the minimum itself is not enough: a default of 0 asks for at least
// one round today, and a setting of 5.9 is cut to 5 and asks for six. If either number is NaN the
// comparison is false and the offer is refused.
bool PackOffer::playedEnough(int defaultMinimum) const {
    double minimum = defaultMinimum;
    if (_promoData && _promoData->hasCustomSetting("minPlayedRoundsCountPerDay"))
        minimum = std::trunc(_promoData->getCustomSetting("minPlayedRoundsCountPerDay").toNumber());
    return Framework::user().get("playedRoundsCountPerDay").toNumber() > minimum;
}

void PackOffer::buy() {
    if (!specialProduct_) return;
    buyDirect(specialProduct_, busyAction_);
}

// The match is by group, not by the product chosen, so buying any product of the group completes
// the offer, while a null product or one from another group leaves the window open. Listening ends
// before completion is reported, and the bought product's record goes along with it.
void PackOffer::onPurchaseDone(const ProductPtr& bought) {
    if (!bought || bought->group() != group_) return;
    hide();
    stopListeningForCompletion();
    PromoManager::setPromoAsCompleted(code(), {}, bought->record());
}

SpecialForAllPromo::SpecialForAllPromo(bool flag)
    : DialogOf(flag, QUALIFIED_NAME, symbolOf(QUALIFIED_NAME), "special_for_all", Product::TYPE_PACK,
               "SPECIAL_PROMO_FOR_ALL") {
    // The handler holds a plain this, so the registration carries this as its owner and the
    // destructor removes it by the same owner. Without that removal a tick could reach a destroyed
    // window.
    _promoData->events().addEventListener(
        PromoData::EVENT_TIMER_TICK, [this](const FwEvent&) { updateTimer(); }, this);
}

SpecialForAllPromo::~SpecialForAllPromo() {
    if (_promoData) _promoData->events().removeEventListeners(this);
}

void SpecialForAllPromo::setUp() {
    passPresses({"txtLocaleBuyNow"});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress("btnBuyNow", [weak] {
        if (auto self = std::static_pointer_cast<SpecialForAllPromo>(weak.lock())) self->buy();
    });
    // Without its pack the window sells nothing.
    showPart("btnBuyNow", specialProduct_ != nullptr);
    showPart("txtLocaleBuyNow", specialProduct_ != nullptr);
    // Everything below dereferences the product, so this return must stay ahead of the labels.
    if (!specialProduct_) return;
    setLabel("regularPriceCount", priceText(*specialProduct_, true));
    setLabel("specialPriceCount", priceText(*specialProduct_));
    showContents(specialProduct_, "count");
    // Fills the counters at once, so the window does not show the artwork's own digits until the
    // next tick.
    updateTimer();
}

// Runs on each timer tick as well as from setUp, so it must cope with a window whose parts are
// absent. While time is left it only writes the counters; at 0 or below it hides the window if it
// is visible, without completing the promotion itself.
void SpecialForAllPromo::updateTimer() {
    if (!_promoData) return;
    if (_promoData->time_left > 0) {
        auto counters = part("counters");
        if (!counters) return;
        const auto hms = countdown(_promoData->time_left);
        // The order must match the values from countdown: index 0 goes to "h", 1 to "m" and 2 to
        // "s". A field that is missing or is no text field is skipped.
        const char* names[] = {"h", "m", "s"};
        for (int i = 0; i < 3; ++i)
            if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(find(counters, names[i]))) t->setText(hms[i]);
        return;
    }
    if (isVisible()) hide();
}

SpecialForNonBuyersPromo::SpecialForNonBuyersPromo(bool flag)
    : DialogOf(flag, QUALIFIED_NAME, symbolOf(QUALIFIED_NAME), "special_for_non_buyers", Product::TYPE_PACK,
               "SPECIAL_PROMO_FOR_NON_BUYERS") {}

void SpecialForNonBuyersPromo::setUp() {
    passPresses({"txtBuy", "txtBuyColor"});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress("btnBuy", [weak] {
        if (auto self = std::static_pointer_cast<SpecialForNonBuyersPromo>(weak.lock())) self->buy();
    });
    // The captions are parts separate from the button, so all three are switched together;
    // otherwise a caption would remain with no button under it.
    showPart("btnBuy", specialProduct_ != nullptr);
    showPart("txtBuy", specialProduct_ != nullptr);
    showPart("txtBuyColor", specialProduct_ != nullptr);
    if (!specialProduct_) return;
    showContents(specialProduct_, "value");
    // The regular price to compare with: the cashier's fourth credits pack; without one, none is shown.
    const ProductList kassa = DepositsList::getListByGroupAndType("kassa", Product::TYPE_CREDITS);
    showPart("price1", kassa.size() >= 4);
    if (kassa.size() >= 4) setLabel("price1", priceText(*kassa[3]));
    setLabel("price2", priceText(*specialProduct_));
}

ManualComboPackSimplePromo::ManualComboPackSimplePromo(bool flag)
    : DialogOf(flag, QUALIFIED_NAME, symbolOf(QUALIFIED_NAME), "manual_combo_pack_simple", Product::TYPE_PACK,
               "MANUAL_COMBO_PACK_SIMPLE_PROMO") {}

void ManualComboPackSimplePromo::setUp() {
    passPresses({"txtBuyNow", "txtLater", "txtLaterColor"});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress("btnBuyNow", [weak] {
        if (auto self = std::static_pointer_cast<ManualComboPackSimplePromo>(weak.lock())) self->buy();
    });
    // Later just closes the window: this handler neither buys nor reports completion. The base
    // pointer is enough for hide, so no cast is needed.
    onPress("btnLater", [weak] {
        if (auto self = weak.lock()) self->hide();
    });
    // Without a product the buying parts go, but Later was wired above and still closes the
    // window.
    showPart("btnBuyNow", specialProduct_ != nullptr);
    showPart("txtBuyNow", specialProduct_ != nullptr);
    if (!specialProduct_) return;
    setLabel("regularPriceValue", priceText(*specialProduct_, true));
    setLabel("specialPriceValue", priceText(*specialProduct_));
    if (auto icon = std::dynamic_pointer_cast<rt::vector::TextField>(part("iconCurrency")))
        icon->setText(specialProduct_->currency());
    showContents(specialProduct_, "count");
}

SpecialForBuyers2Promo::SpecialForBuyers2Promo(bool flag)
    : DialogOf(flag, QUALIFIED_NAME, symbolOf(QUALIFIED_NAME), "special_for_buyers_2", Product::TYPE_CREDITS,
               "SPECIAL_FOR_BUYERS_2_PROMO") {}

// Replaces the base check, so specialProduct_ is not chosen here; onClickItem does that. All five
// items need a product, and without a setting at least one round must have been played today.
bool SpecialForBuyers2Promo::isConditionsFulfilled(const std::string&) {
    return currentList().size() >= ITEMS && playedEnough(0);
}

void SpecialForBuyers2Promo::setUp() {
    const ProductList list = currentList();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The items run against the list: with ITEMS at 5, item 1 takes index 4 and item 5 takes index
    // 0. onClickItem uses the same formula, and the two must change together or a press would buy
    // something other than what the item shows.
    for (int n = 1; n <= ITEMS; ++n) {
        const std::string name = "item" + std::to_string(n);
        auto item = part(name);
        if (!item) continue;
        // Makes the item a single mouse target, so its texts do not take the press themselves.
        if (auto* s = dynamic_cast<rt::vector::Sprite*>(item.get())) s->setMouseChildren(false);
        item->addEventListener(rt::vector::MouseEvent::CLICK, [weak, n](rt::Event&) {
            if (auto self = std::static_pointer_cast<SpecialForBuyers2Promo>(weak.lock())) self->onClickItem(n);
        });
        // Item n shows the product a press on it buys (five or more in the group: the first five).
        if (static_cast<int>(list.size()) < ITEMS) continue;
        const Product& p = *list[ITEMS - n];
        if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(find(item, "price"))) t->setText(priceText(p));
        // percents is used as a fraction, with no division by 100: an amount of 990 at 0.25 gives
        // 247.5, shown as 248 free. The total further down comes from the product itself, not from
        // this sum.
        const double free = MathUtils::integerCeil(p.amount() * p.percents());
        if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(find(item, "countFree")))
            t->setText(Locale::formatAmount(static_cast<double>(p.amount())) + " + " + Locale::formatAmount(free) +
                       " " + Locale::T("free"));
        if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(find(item, "countTotal")))
            t->setText(Locale::formatAmount(static_cast<double>(p.total())));
    }
    if (!list.empty())
        if (auto icon = std::dynamic_pointer_cast<rt::vector::TextField>(part("iconCurrency")))
            icon->setText(list.front()->currency());
}

// The list is read again at the press, so it may be shorter than when the items were filled. With
// three products left, item 1 maps to index 4 and the press is ignored. The chosen product goes
// into specialProduct_ because buy takes it from there.
void SpecialForBuyers2Promo::onClickItem(int n) {
    const ProductList list = currentList();
    const int at = ITEMS - n;
    if (at < 0 || at >= static_cast<int>(list.size())) return;
    specialProduct_ = list[at];
    buy();
}

SpecialOffer30DaysPromo::SpecialOffer30DaysPromo(bool flag)
    : DialogOf(flag, QUALIFIED_NAME, {symbolOf(QUALIFIED_NAME)}) {}

void SpecialOffer30DaysPromo::setUp() {
    showPart("sale", false);
    // The product is looked up by its fixed code each time the window is set up, so neither a
    // group list nor the condition check has to supply it.
    product_ = DepositsList::getProductByCode(PRODUCT);
    passPresses({"btnTf", "btnTfOld"});
    // Without the product the window names no price and sells nothing.
    showPart("btn", product_ != nullptr);
    showPart("btnTf", product_ != nullptr);
    showPart("btnTfOld", product_ != nullptr);
    if (!product_) return;
    setLabel("btnTf", Locale::TEx("BUY_1", plainNumber(product_->price())));
    setLabel("btnTfOld", plainNumber(product_->priceOld()));
    // The currency is joined on directly, so any space between the two must come from the locale
    // text.
    setLabel("txtAllAbove", Locale::T("ABOVE_VALUES") + product_->currency());
    // Listening starts before the button is wired, so a purchase begun here can reach
    // onPurchaseDone, which ends the listening once it recognises the product.
    listenForCompletion();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress(
        "btn",
        [weak] {
            // The product is taken from the window at the press instead of being captured, so it
            // is checked again for null. When offline, the press ends at the message and no
            // purchase starts.
            auto self = std::static_pointer_cast<SpecialOffer30DaysPromo>(weak.lock());
            if (!self || !self->product_) return;
            if (!Message::onlineOrSay()) return;
            KassaController::buyProduct(self->product_);
        },
        false);
}

// Matches by product code, where PackOffer matches by group: a purchase of anything else leaves
// the window open and still listening.
void SpecialOffer30DaysPromo::onPurchaseDone(const ProductPtr& bought) {
    if (!bought || bought->code() != PRODUCT) return;
    hide();
    stopListeningForCompletion();
    PromoManager::setPromoAsCompleted(CODE, {}, bought->record());
}
