/*
 * Sells several packs from one window, using the slot string as the link between a clip, a button
 * and a product. Each show clears the slot map and lets the subclass refill it from the current
 * catalogue while it writes prices and amounts. A press remembers its slot and asks for fresh user
 * data; when that arrives, the slot's product is looked up and sent to billing. A purchase of the
 * offer's group then closes the window and completes the promotion, while other purchases leave
 * the listener waiting.
 */
#include "view/popups/promos/MultiPackOffers.h"

#include <cmath>

#include "controller/kassa/EconomyLinks.h"
#include "controller/kassa/KassaController.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/DepositsList.h"
#include "engine/billing/ProductBoosters.h"
#include "engine/billing/ProductPack.h"
#include "engine/managers/MouseManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/promo/PromoManager.h"
#include "engine/utils/GraphicUtils.h"
#include "model/common/Settings.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/popups/promos/PromoClasses.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
const PromoClasses::Join joinManualComboPackPromo{"ManualComboPackPromo", &promoInstanceOf<ManualComboPackPromo>};
const PromoClasses::Join joinBoostersSuperPackPromo{"BoostersSuperPackPromo", &promoInstanceOf<BoostersSuperPackPromo>};
const PromoClasses::Join joinHumpDaySalePromo{"HumpDaySalePromo", &promoInstanceOf<HumpDaySalePromo>};
}  // namespace

namespace {

constexpr const char* PACK = "pack_";
constexpr const char* TAG = "tag_";

std::string symbolOf(const std::string& qualifiedName) {
    // Keeps what follows the last "::", so "view.popups.promos::HumpDaySalePromo" gives
    // "Promos_dialog_HumpDaySalePromo". The name must contain that separator.
    return "Promos_dialog_" + qualifiedName.substr(qualifiedName.rfind("::") + 2);
}

void write(const rt::vector::DisplayObjectPtr& in, const std::string& name, const std::string& text) {
    // A name that is missing or is not a text field is passed over, so windows may leave out
    // fields.
    if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(OfferPromo::find(in, name))) t->setText(text);
}

// The total of one booster of a pack's per-booster records (none without them).
const Product* booster(const Product& boosters, const std::string& code) {
    auto* b = dynamic_cast<const ProductBoosters*>(&boosters);
    if (!b || !b->notRandom()) return nullptr;
    auto it = b->notRandom()->find(code);
    // The pointer is borrowed from the product's own records; callers use it at once and must not
    // keep it beyond the product.
    return it == b->notRandom()->end() ? nullptr : it->second.get();
}
}  // namespace

MultiPackOffer::MultiPackOffer(bool flag, std::string qualifiedName, std::string group, std::string type,
                               std::string busyAction)
    : OfferPromo(flag, qualifiedName, {symbolOf(qualifiedName)}),
      group_(std::move(group)),
      type_(std::move(type)),
      busyAction_(std::move(busyAction)) {}

ProductList MultiPackOffer::currentList() const { return DepositsList::getListByGroupAndType(group_, type_); }

void MultiPackOffer::setUp() {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The first missing number ends the search, so slots must be numbered from 1 without gaps:
    // with pack_1, pack_2 and pack_4, the last would get no handler.
    for (int n = 1;; ++n) {
        const std::string name = PACK + std::to_string(n);
        auto pack = part(name);
        if (!pack) break;
        // Labels over the buttons let presses through.
        for (const char* label : {"txtBuy", "txtBuy1", "txtBuy2", "amountCredits", "amountBoosters",
                                  "amount_instant_win", "amount_credits", "priceSave"})
            if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(find(pack, label).get()))
                io->setMouseEnabled(false);
        auto button = find(pack, "btnBuy");
        // A pack without a button is just shown; the search goes on to the next one.
        if (!button) continue;
        if (auto* s = dynamic_cast<rt::vector::Sprite*>(button.get())) s->setButtonMode(true);
        MouseManager::addDefaultMouseListenersForButton(button, {rt::vector::MouseEvent::CLICK});
        // The handler keeps the slot's name rather than a product, so a press buys what the map
        // holds for that slot at purchase time.
        button->addEventListener(rt::vector::MouseEvent::CLICK, [weak, name](rt::Event&) {
            if (auto self = std::static_pointer_cast<MultiPackOffer>(weak.lock())) self->pressed(name);
        });
    }
    // The tags lie over the packs' corners.
    for (int n = 1; n <= 9; ++n)
        if (auto* s = dynamic_cast<rt::vector::Sprite*>(part(TAG + std::to_string(n)).get())) s->setMouseEnabled(false);
    // Filling comes after the wiring, so that greyIfBought has the last word on the buttons of
    // bought packs.
    updatePacks();
}

void MultiPackOffer::updatePacks() {
    // Only this show's catalogue sells: a slot whose pack has gone buys nothing.
    packsProducts_.clear();
    fillPacks(currentList());
}

std::string MultiPackOffer::slotBySuffix(const Product& p) const {
    // The underscore belongs to the prefix: in group "hump_day_sale", the code "hump_day_sale_2"
    // gives slot "2". A code that does not start with the prefix is returned whole.
    const std::string prefix = group_ + "_";
    const std::string& c = p.code();
    return c.rfind(prefix, 0) == 0 ? c.substr(prefix.size()) : c;
}

void MultiPackOffer::greyIfBought(const Product& p, const std::string& slot) const {
    bool bought = false;
    for (int id : buyedPacks_) bought = bought || id == p.id();
    if (!bought) return;
    for (const std::string& name : {PACK + slot, TAG + slot})
        if (auto clip = part(name)) clip->setFilters({GraphicUtils::filterDesaturation(1, 20)});
    // Turning off the button alone would still let clips inside it take the press, so its children
    // are turned off too.
    if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(find(part(PACK + slot), "btnBuy").get())) {
        io->setMouseEnabled(false);
        if (auto* s = dynamic_cast<rt::vector::Sprite*>(io)) s->setMouseChildren(false);
    }
}

void MultiPackOffer::pressed(const std::string& packName) {
    // The busy sign stays up until buyCurrent takes it down under the same action name.
    EconomyLinks::get().showBusy(busyAction_);
    // "pack_3" becomes "3", the form in which packsProducts_ is keyed.
    currentPackId_ = packName.substr(std::string(PACK).size());
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // One refresh listener: presses before it answers buy the slot pressed last, once.
    onceUserUpdated([weak] {
        if (auto self = std::static_pointer_cast<MultiPackOffer>(weak.lock())) self->buyCurrent();
    });
    // Requested after the listener is set, so even an immediate answer reaches it.
    KassaController::reloadUser();
}

void MultiPackOffer::buyCurrent() {
    EconomyLinks::get().hideBusy(busyAction_);
    // Must come before the request, or a purchase that completes at once could go unnoticed.
    listenForCompletion();
    Statistic::setDepositRequestElementCode(ENTRY_POINT);
    // A lookup by find adds no empty entry for an unknown slot, as the index operator would.
    auto it = packsProducts_.find(currentPackId_);
    // An empty slot: the billing reports the purchase failed.
    BillingProcessor::requestBuy(it == packsProducts_.end() ? nullptr : it->second, 1);
}

void MultiPackOffer::onPurchaseDone(const ProductPtr& bought) {
    // An empty result or another group's product changes nothing here: the window stays as it is
    // and the listening goes on.
    if (!bought || bought->group() != group_) return;
    hide();
    PromoManager::setPromoAsCompleted(code(), {}, bought->record());
    stopListeningForCompletion();
}

ManualComboPackPromo::ManualComboPackPromo(bool flag)
    : DialogOf(flag, QUALIFIED_NAME, "manual_combo_pack", Product::TYPE_PACK, "BUY_ACTION_PACK_NEW") {
    armsClosedButton = true;
}

bool ManualComboPackPromo::isConditionsFulfilled(const std::string&) {
    // Shown while fewer than three packs are bought and the catalogue has something to sell.
    return buyedPacks_.size() < 3 && !currentList().empty();
}

void ManualComboPackPromo::fillPacks(const ProductList& list) {
    if (auto bg = part("background")) bg->setCacheAsBitmap(true);
    int n = 0;
    for (const auto& p : list) {
        // The slot is the position in the list, counted from 1, so the catalogue's order decides
        // which clip shows which product.
        const std::string slot = std::to_string(++n);
        // Recorded before the clips are looked up, so the map covers the whole list even where the
        // window has no clip.
        packsProducts_[slot] = p;
        auto pack = part(PACK + slot);
        auto tag = part(TAG + slot);
        if (pack) {
            BillingProcessor::applyPrice(find(pack, "price"), *p);
            BillingProcessor::applyPrice(find(pack, "priceOld"), *p, true);
        }
        // Contents exist just for a real pack; for another kind of product the prices are filled
        // in and the amounts stay as drawn.
        if (auto* contents = dynamic_cast<ProductPack*>(p.get()))
            for (const auto& item : contents->products()) {
                if (item->type() == Product::TYPE_CREDITS) {
                    if (pack) write(pack, "amountCredits", std::to_string(item->total()));
                } else if (item->type() == Product::TYPE_BOOSTERS && tag) {
                    write(pack, "amountBoosters", std::to_string(item->total()));
                    if (const Product* b = booster(*item, "instant_win")) {
                        // The number is drawn by two fields, the second with the suffix "Color",
                        // and both must be written or they would disagree.
                        write(tag, "amount_instant_win", std::to_string(b->total()));
                        write(tag, "amount_instant_winColor", std::to_string(b->total()));
                    }
                    if (const Product* b = booster(*item, "double_daub")) {
                        write(tag, "amount_double_daub", std::to_string(b->total()));
                        write(tag, "amount_double_daubColor", std::to_string(b->total()));
                    }
                }
            }
        greyIfBought(*p, slot);
    }
    // The window has one currency icon, set from the last product. The check matters because an
    // empty list has no last element.
    if (!list.empty())
        if (auto icon = part("iconCurrency")) BillingProcessor::applyCurrency(icon, list.back()->currency());
}

BoostersSuperPackPromo::BoostersSuperPackPromo(bool flag)
    : DialogOf(flag, QUALIFIED_NAME, "boosters_super_pack", Product::TYPE_BOOSTERS, "BUY_BOOSTERS_PACK") {
    armsClosedButton = true;
}

bool BoostersSuperPackPromo::isConditionsFulfilled(const std::string&) { return buyedPacks_.size() < 3; }

void BoostersSuperPackPromo::fillPacks(const ProductList& list) {
    // Without the window's clip nothing is recorded either, so the map stays empty after
    // updatePacks has cleared it.
    if (!MC.list) return;
    if (auto bg = part("background")) bg->setCacheAsBitmap(true);
    for (const auto& p : list) {
        // The slot comes from the code, so the catalogue's order does not matter:
        // "boosters_super_pack_2" fills pack_2 wherever it stands in the list.
        const std::string slot = slotBySuffix(*p);
        packsProducts_[slot] = p;
        if (auto pack = part(PACK + slot)) {
            BillingProcessor::applyPrice(find(pack, "price"), *p);
            // The product is itself the boosters, so its own total is shown, with no contents to
            // walk through as in the combo pack.
            write(pack, "amountBoosters", std::to_string(p->total()));
        }
        if (auto tag = part(TAG + slot)) {
            // Without a record for this booster, the field keeps the text it had.
            if (const Product* b = booster(*p, "instant_win"))
                write(tag, "amount_instant_win", std::to_string(b->total()));
            if (const Product* b = booster(*p, "double_daub"))
                write(tag, "amount_double_daub", std::to_string(b->total()));
        }
        greyIfBought(*p, slot);
    }
    if (!list.empty())
        if (auto icon = part("iconCurrency")) BillingProcessor::applyCurrency(icon, list.back()->currency());
}

HumpDaySalePromo::HumpDaySalePromo(bool flag)
    : DialogOf(flag, QUALIFIED_NAME, "hump_day_sale", Product::TYPE_PACK, "BUY_HUMP_DAY_PACK") {}

// Rounding to whole cents removes binary remainders: 0.3 minus 0.1 gives slightly under 0.2, about
// 19.99 repeating when multiplied by 100, which rounds to 20 and gives 0.2. A price above the old
// one gives a negative result.
double HumpDaySalePromo::saving(const Product& p) { return std::round((p.priceOld() - p.price()) * 100) / 100; }

void HumpDaySalePromo::fillPacks(const ProductList& list) {
    for (const auto& p : list) {
        const std::string slot = slotBySuffix(*p);
        // If two products share a suffix, the later one in the list takes the slot.
        packsProducts_[slot] = p;
        auto pack = part(PACK + slot);
        if (!pack) continue;
        if (auto save = find(pack, "priceSave")) {
            write(save, "price", plainNumber(saving(*p)));
            BillingProcessor::applyCurrency(find(save, "iconCurrency"), p->currency());
            // Called last, once both the number and the currency icon are in place.
            BillingProcessor::correctText(save);
        }
        BillingProcessor::applyPrice(find(pack, "price"), *p, false, true);
        BillingProcessor::applyPrice(find(pack, "oldPrice"), *p, true, true);
        // The raw amounts, without the bonus percents.
        const rt::Value& data = p->data();
        // The type is tested before the key, and a pack without this booster leaves its field
        // untouched.
        if (data["boosters"].isObject() && data["boosters"].has("instant_win"))
            write(pack, "amount_instant_win", data["boosters"]["instant_win"].toString());
        if (data["credits"].isObject()) write(pack, "amount_credits", data["credits"]["amount"].toString());
    }
}
