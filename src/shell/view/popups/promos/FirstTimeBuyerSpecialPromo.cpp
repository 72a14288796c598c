/*
 * Shows a row of credit packs and sells the one whose tile is pressed. The packs come from
 * currentList, whose group depends on the player's level and the time; setUp lays them out in
 * reverse order and onClickBuy turns a tile's position back into a list index with the same rule,
 * so the two must change together. Tiles are made once, kept in createdElements_ and refilled at
 * each setUp. A timer blinks the buy button from onShowFunction until hide, the destructor or its
 * step limit stops it.
 */
#include "view/popups/promos/FirstTimeBuyerSpecialPromo.h"

#include <chrono>
#include <cmath>

#include "Framework.h"
#include "engine//billing/DepositsList.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/classes/Locale.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/promo/PromoManager.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "engine/utils/Time.h"
#include "model/common/ResourcesConfig.h"
#include "model/promos/PromoData.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/popups/promos/PromoClasses.h"
#include "view/popups/system/Message.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
const PromoClasses::Join joinFirstTimeBuyerSpecialPromo{"FirstTimeBuyerSpecialPromo",
                                                        &promoInstanceOf<FirstTimeBuyerSpecialPromo>};
}  // namespace

namespace {

void write(const rt::vector::DisplayObjectPtr& tile, const char* name, const std::string& text) {
    // A name that is absent from the tile, or is not a text field, is skipped.
    if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(OfferPromo::find(tile, name))) t->setText(text);
}
}  // namespace

FirstTimeBuyerSpecialPromo::FirstTimeBuyerSpecialPromo(bool flag)
    : DialogOf(flag, QUALIFIED_NAME, {SYMBOL, std::string(ResourcesConfig::LIB_PROMOS) + "_" + TILE_SYMBOL}) {
    armsClosedButton = true;
}

FirstTimeBuyerSpecialPromo::~FirstTimeBuyerSpecialPromo() { stopHot(); }

std::string FirstTimeBuyerSpecialPromo::groupName() {
    double now = Time::serverUnixTime();
    // A server time of 0 counts as not known yet; the device clock, cut to whole seconds, stands
    // in so that a group can still be named.
    if (now == 0)
        now = std::floor(std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
    return std::string(GROUP) +
           DepositsList::offerSuffix(Framework::user().level(), now, Time::deviceTimezoneOffsetMinutes());
}

ProductList FirstTimeBuyerSpecialPromo::currentList() {
    return DepositsList::getListByGroupAndType(groupName(), Product::TYPE_CREDITS);
}

bool FirstTimeBuyerSpecialPromo::isConditionsFulfilled(const std::string&) {
    if (!DepositsList::loaded()) return false;
    if (!_promoData || !_promoData->hasCustomSetting("minBingoCount")) return true;
    // The setting is cut to a whole number and must be exceeded: with 3.7 the limit is 3, and a
    // player with exactly 3 bingos does not qualify yet. Without promotion data or this setting
    // there is no bingo condition.
    const rt::Value min = _promoData->getCustomSetting("minBingoCount");
    return Framework::user().bingoCount() > std::trunc(min.toNumber());
}

bool FirstTimeBuyerSpecialPromo::checkConditions() const {
    if (!PromoManager::isPromoActive(CODE)) return false;
    if (!_promoData) return false;
    // The catalogue has to be loaded only for a monetized promotion. The bingo minimum is not part
    // of this check; isConditionsFulfilled holds it.
    if (_promoData->type == PromoData::TYPE_MONETIZED && !DepositsList::loaded()) return false;
    User& user = Framework::user();
    if (!_promoData->checkLevelCondition(user.level())) return false;
    return _promoData->checkAudienceCondition(user.get("payerInfo"));
}

void FirstTimeBuyerSpecialPromo::onBannerClicked() {
    auto data = std::make_shared<UIContainerData>();
    data->object.set("showBuyButton", true);
    PopupManager::showPopup(REWARDS_DIALOG, data);
}

void FirstTimeBuyerSpecialPromo::setUp() {
    const ProductList list = currentList();
    // An empty group ends the set-up here, because front() and back() below need at least one
    // product.
    if (list.empty()) return;
    setLabel("txtAllAbove", Locale::T("ABOVE_VALUES") + list.front()->currency());
    auto container = std::dynamic_pointer_cast<rt::vector::Container>(part("container"));
    if (container) container->removeChildren();
    const int n = static_cast<int>(list.size());
    std::weak_ptr<UIContainer> weak = weak_from_this();
    for (int i = 0; i < n; ++i) {
        // Positions run against the list order. With four packs, list[0] gets position 4 and x = 3
        // * 155 = 465, while list[3] gets position 1 and x = 0.
        const int k = n - i;
        const std::string name = "buying" + std::to_string(k);
        // This is a reference into the map, so assigning the tile below also stores it. If the
        // tile cannot be made, the entry stays null and the next setUp tries again.
        auto& tile = createdElements_[name];
        if (!tile) {
            tile = ResourceManager::getInstance().getSourceByClass(TILE_SYMBOL, ResourcesConfig::LIB_PROMOS);
            if (!tile) continue;
            tile->setName(name);
            // The listener is added only when the tile is made, so reuse does not double the
            // purchase. It captures the position, not the product, because the product at that
            // position can change between shows.
            tile->addEventListener(rt::vector::MouseEvent::CLICK, [weak, k](rt::Event&) {
                if (auto self = std::static_pointer_cast<FirstTimeBuyerSpecialPromo>(weak.lock())) self->onClickBuy(k);
            });
        }
        // Every show writes the product that stands at the position now, so a press buys what its tile shows.
        fillTile(tile, *list[i], k);
        // The x is set anew each time, since centreRow adds its offset to it; otherwise a reused
        // tile would drift further at every show.
        tile->setX((k - 1) * TILE_PITCH);
        if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(tile.get())) io->setMouseEnabled(true);
        if (auto* s = dynamic_cast<rt::vector::Sprite*>(tile.get())) {
            // With its children deaf to the mouse, the tile itself is the target of the click.
            s->setMouseChildren(false);
            s->setButtonMode(true);
        }
        if (container) container->addChild(tile);
    }
    centreRow(container, n);
    if (auto icon = part("iconCurrency")) BillingProcessor::applyCurrency(icon, list.back()->currency());
}

// The row stands centred in the window, however many packs the group holds.
void FirstTimeBuyerSpecialPromo::centreRow(const std::shared_ptr<rt::vector::Container>& container, int n) const {
    auto window = part("bg");
    if (!container || !window || n <= 0 || container->numChildren() == 0) return;
    const double tileWidth = container->getChildAt(0)->width();
    // Four tiles 150 wide span 3 * 155 + 150 = 615. In a window at x 0 and 800 wide, with the
    // container at x 50, the offset is (800 - 615) / 2 - 50 = 42.5. The container's x is
    // subtracted because tile positions are relative to it.
    const double row = (n - 1) * TILE_PITCH + tileWidth;
    const double offset = window->x() + (window->width() - row) / 2 - container->x();
    for (int i = 0; i < container->numChildren(); ++i) {
        auto tile = container->getChildAt(i);
        tile->setX(tile->x() + offset);
    }
}

void FirstTimeBuyerSpecialPromo::fillTile(const rt::vector::DisplayObjectPtr& tile, const Product& product,
                                          int position) const {
    // Tiles are reused, so the badges of the product shown before are hidden first and then only
    // those that fit this one come back.
    for (const char* hidden : {"mostPopular", "bestValue", "percent", "oldValue"})
        if (auto p = find(tile, hidden)) p->setVisible(false);
    if (product.tag() == "best_deal")
        if (auto p = find(tile, "bestValue")) p->setVisible(true);
    if (product.tag() == "most_popular")
        if (auto p = find(tile, "mostPopular")) p->setVisible(true);
    if (product.vipPoints() > 0) {
        if (auto p = find(tile, "percent")) p->setVisible(true);
        write(tile, "percent", "+" + std::to_string(product.vipPoints()) + " VIP");
    }
    write(tile, "value", Locale::formatAmount(product.amount()));
    write(tile, "price", priceText(product));
    write(tile, "oldPrice", priceText(product, true));
    if (auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(find(tile, "mcContainerImage")))
        clip->gotoAndStop("coins" + std::to_string(position));
}

void FirstTimeBuyerSpecialPromo::onShowFunction() {
    OfferPromo::onShowFunction();
    // A repeated show starts the blinking over from step 0 instead of continuing the earlier
    // count.
    stopHot();
    auto hot = std::dynamic_pointer_cast<rt::vector::MovieClip>(find(part("btnHot"), "btnBuy"));
    if (!hot || !rt::Runtime::hasCurrent()) return;
    hotSteps_ = 0;
    std::weak_ptr<rt::vector::MovieClip> weakHot = hot;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    hotTimer_.every(HOT_STEP_MS, [weak, weakHot] {
        auto self = std::static_pointer_cast<FirstTimeBuyerSpecialPromo>(weak.lock());
        auto clip = weakHot.lock();
        if (!self) return;
        // The count rises before the test, so ticks 1 to 999 switch between frames 1 and 2, and
        // tick 1000 stops the timer. A vanished clip stops it too.
        if (!clip || ++self->hotSteps_ > HOT_STEPS) return self->stopHot();
        clip->gotoAndStop(clip->currentFrame() == 1 ? 2 : 1);
    });
}

void FirstTimeBuyerSpecialPromo::stopHot() { hotTimer_.stop(); }

void FirstTimeBuyerSpecialPromo::hide(bool fromPopupManager) {
    stopHot();
    OfferPromo::hide(fromPopupManager);
}

void FirstTimeBuyerSpecialPromo::onClickBuy(int position) {
    if (!Message::onlineOrSay()) return;
    const ProductList list = currentList();
    const int n = static_cast<int>(list.size());
    // The list is read again at the press and may be shorter than when the tiles were laid out, so
    // a position outside 1..n buys nothing.
    if (position < 1 || position > n) return;
    specialProduct_ = list[n - position];
    buyDirect(specialProduct_, BUSY_ACTION);
}

void FirstTimeBuyerSpecialPromo::onPurchaseDone(const ProductPtr& bought) {
    hide();
    if (!bought) return;
    const std::string& group = bought->group();
    const std::string base = GROUP;
    // The known group names are compared instead of groupName(), so a pack still counts when the
    // level or day has changed since it was offered.
    const bool firstGroup = group == base || group == base + "_s" || group == base + "_h" || group == base + "_w";
    if (group != STARTER_GROUP && !(bought->type() == Product::TYPE_CREDITS && firstGroup)) return;
    // Listening ends before the completion is recorded, so later purchases do not complete the
    // offer again.
    stopListeningForCompletion();
    PromoManager::setPromoAsCompleted(CODE, {}, bought->record());
}

bool FirstTimeBuyerSpecialPromo::applies() {
    if (!PromoManager::isPromoActive(CODE)) return false;
    auto promo = std::dynamic_pointer_cast<FirstTimeBuyerSpecialPromo>(PromoManager::getPromoInstanceByCode(CODE));
    return promo && promo->checkConditions();
}
