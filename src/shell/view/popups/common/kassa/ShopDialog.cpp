/*
 * Builds a column of offer packs when the dialog's art arrives and starts a purchase when one is
 * tapped. initialize does the whole setup: the close listener, the offers, the VIP line and one
 * tile per pack. makeTile fills a tile and gives its button to buyButton, whose listener carries
 * the product to buyOnline and hides the dialog once the purchase is handed over. The offers in
 * dpList_ are read on initialize and dropped on hide.
 */
#include "view/popups/common/kassa/ShopDialog.h"

#include <algorithm>
#include <cmath>

#include "ApplicationLinks.h"
#include "Framework.h"
#include "GameFacade.h"
#include "controller/kassa/KassaController.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/sound/SoundManager.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "framework/LibraryClasses.h"
#include "model/common/Settings.h"
#include "model/game/slots/vips/VipsModel.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/kassa/ShopTexts.h"
#include "view/popups/system/Message.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{ShopDialog::QUALIFIED_NAME, &ShopDialog::instance};

ShopDialog::ShopDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {
    // The tiles come with the dialog's movie where the library is fetched one popup at a time.
    for (const char* symbol : {TILE, "Popup_dialog_best_icon", "Popup_dialog_popular_icon"})
        sourceClasses.push_back(symbol);
}

void ShopDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                            const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    auto* look = dynamic_cast<rt::vector::Container*>(MC.list.get());
    if (!look) return;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    if (auto close = look->getChildByName("closeBtn"))
        close->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
            if (auto self = std::static_pointer_cast<ShopDialog>(weak.lock())) self->onClose();
        });
    dpList_ = shoptexts::offerList("kassa");
    // An empty list leaves the art with just its close listener; past this point front() is valid.
    if (dpList_.empty()) return;
    fillVip(*look);
    DialogArt::applyText(look->getChildByName("txtAllAbove"), Locale::T("ABOVE_VALUES") + dpList_.front()->currency());
    auto container = std::dynamic_pointer_cast<rt::vector::Container>(look->getChildByName("container"));
    if (!container) return;
    size_t shown = 0;
    // Ends at the first tile that cannot be made, so the column has no gaps and shown equals the
    // number of tiles added. The index is also the tile's name and its row: the third is "2", at
    // TILE_TOP + 2 * TILE_STEP.
    for (; shown < dpList_.size() && shown < static_cast<size_t>(MAX_TILES); ++shown) {
        auto tile = makeTile(dpList_[shown]);
        if (!tile) break;
        tile->setName(std::to_string(shown));
        tile->setY(TILE_TOP + TILE_STEP * static_cast<double>(shown));
        container->addChild(tile);
    }
    Debug::log("ShopDialog - showing " + std::to_string(shown) + " packs");
}

// Writes the player's VIP level on the flag and the points missing to the next one below it. The
// description starts hidden and returns only if a row exists for status + 1, so a player on the
// last level sees none. The clip is stopped first, so that it does not play through its frames
// when no row matches the status.
void ShopDialog::fillVip(rt::vector::Container& look) {
    auto flag = look.getChildByName("vipFlag");
    DialogArt::show(flag, Settings::VIP_ALLOWED);
    DialogArt::show(look.getChildByName("vipDescription"), false);
    auto* clip = dynamic_cast<rt::vector::MovieClip*>(flag.get());
    if (clip) clip->stop();
    if (!Settings::VIP_ALLOWED) return;
    VipsModel* vips = GameFacade::vips();
    if (!vips) return;
    const int status = Framework::user().vipStatus();
    if (const VipVO* row = vips->getVip(status)) {
        if (clip) clip->gotoAndStop(row->id());
        DialogArt::applyText(DialogArt::child(flag, "tf"), Locale::T(row->code()));
    }
    if (const VipVO* next = vips->getVip(status + 1)) {
        auto description = look.getChildByName("vipDescription");
        DialogArt::show(description, true);
        DialogArt::applyText(description, Locale::TEx("shop_vip_description",
                                                      std::vector<rt::Value>{rt::Value(vips->pointsToNextLevel()),
                                                                             rt::Value(Locale::T(next->code()))}));
    }
}

// Returns null when the tile symbol cannot be made, which ends the loop in initialize.
rt::vector::DisplayObjectPtr ShopDialog::makeTile(const ProductPtr& p) {
    auto tile = shoptexts::localized(TILE);
    if (!tile) return nullptr;
    auto el = [&](const char* name) { return DialogArt::child(tile, name); };
    DialogArt::applyText(el("coins"), shoptexts::blanks(p->amount()));
    DialogArt::applyText(el("price"), shoptexts::shortest(p->price()));
    DialogArt::applyText(el("oldPrice"), shoptexts::shortest(p->priceOld()));
    DialogArt::applyText(el("currency"), p->currency());
    DialogArt::applyText(el("btnTf"), Locale::T("BUY"));
    // The caption must not take the mouse, or a tap on the text would miss the button.
    if (auto* label = dynamic_cast<rt::vector::InteractiveObject*>(el("btnTf").get())) label->setMouseEnabled(false);
    // An old price of 0 or NaN means there is nothing to cross out. NaN needs its own test because
    // NaN != 0 is true.
    if (!(p->priceOld() != 0) || std::isnan(p->priceOld())) {
        DialogArt::show(el("oldPrice"), false);
        DialogArt::show(el("redline"), false);
    }
    const std::string& tag = p->tag();
    // Exactly one background fits each tag; an empty or unknown tag gets the normal one.
    DialogArt::show(el("normalBg"), tag != "best_deal" && tag != "most_popular");
    DialogArt::show(el("popularBg"), tag == "most_popular");
    DialogArt::show(el("bestBg"), tag == "best_deal");
    const char* badge = tag == "best_deal"      ? "Popup_dialog_best_icon"
                        : tag == "most_popular" ? "Popup_dialog_popular_icon"
                                                : nullptr;
    // Added after the tile's own parts, the badge lies on top of them. The dynamic_cast in the
    // condition is what makes the static_cast below valid.
    if (badge)
        if (auto b = shoptexts::localized(badge); b && dynamic_cast<rt::vector::Container*>(tile.get())) {
            b->setY(BADGE_Y);
            static_cast<rt::vector::Container*>(tile.get())->addChild(b);
        }
    DialogArt::show(el("vipBonus"), p->vipPoints() > 0);
    if (p->vipPoints() > 0)
        DialogArt::applyText(el("vipBonus"), "+ " + Locale::formatAmount(static_cast<double>(p->vipPoints())) + " VIP");
    // The third part of the code picks the picture: "a_b_3" shows icon_3. It must be one or two
    // digits, which also keeps std::stoi from throwing. A code with fewer parts leaves picture at
    // 0, and "a_b_12" gives 12; in both cases all six icons are hidden.
    const std::vector<std::string> parts = StringUtils::split(p->code(), '_');
    int picture = 0;
    if (parts.size() > 2 && !parts[2].empty() && parts[2].find_first_not_of("0123456789") == std::string::npos &&
        parts[2].size() < 3)
        picture = std::stoi(parts[2]);
    for (int i = 1; i <= 6; ++i) DialogArt::show(el(("icon_" + std::to_string(i)).c_str()), i == picture);
    buyButton(*this, el("btn"), p);
    return tile;
}

// True means the purchase was handed to the controller, not that it succeeded; false means the
// online check refused and nothing was asked for.
bool ShopDialog::buyOnline(const ProductPtr& product) {
    if (!Message::onlineOrSay()) return false;
    KassaController::buyProduct(product);
    return true;
}

// Works for any display-list dialog, not just this one. The listener holds the dialog weakly, so
// the button does not keep it alive, but owns a share of the product, which therefore outlasts the
// offer list. If buyOnline refuses, the dialog stays open and the player can tap again.
void ShopDialog::buyButton(UIContainerDisplayList& dialog, const rt::vector::DisplayObjectPtr& button,
                           const ProductPtr& product) {
    if (!button) return;
    dialog.makeButton(button, false);
    std::weak_ptr<UIContainer> weak = dialog.weak_from_this();
    button->addEventListener(rt::vector::MouseEvent::CLICK, [weak, product](rt::Event&) {
        if (auto self = weak.lock(); self && buyOnline(product)) self->hide();
    });
}

void ShopDialog::onClose() {
    // The base's handler has closed the dialog already.
    SoundManager::play(SoundManager::COLLECTION_SOUNDS, "click");
    // Asked for from the close button's click; the hide() that follows a buy tap does not come
    // through here.
    ApplicationLinks::get().promotions.showNextPromo("kassa_close_without_purchase");
}

// The list can go at once, since the buy listeners hold their own products; the next initialize
// fills it again.
void ShopDialog::hide(bool fromPopupManager) {
    PopupDisplayList::hide(fromPopupManager);
    dpList_.clear();
}
