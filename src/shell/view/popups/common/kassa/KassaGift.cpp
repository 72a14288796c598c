/*
 * Shows up to six tiles of one tab's goods under a gift title. showKassaGift stores the tab and
 * hands the dialog to PopupManager; initialize and show both lead to prepare, which clears the
 * grid and writes the title, and onShowFunction then builds the tiles. The tiles come from the
 * cashier's createElem, so this dialog borrows them and sets their look anew on each build.
 * reveals_ holds the running fades, which are killed before a rebuild, on hide and on destruction.
 */
#include "view/popups/common/kassa/KassaGift.h"

#include <cmath>

#include "controller/kassa/EconomyLinks.h"
#include "engine/billing/DepositsList.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/PopupManager.h"
#include "model/common/Settings.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/kassa/Kassa.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{KassaGift::QUALIFIED_NAME, &KassaGift::instance};

namespace {
using rt::vector::DisplayObjectPtr;

}  // namespace

KassaGift::KassaGift(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

KassaGift::~KassaGift() { cancelReveals(); }

void KassaGift::afterConstruction() {
    PopupDisplayList::afterConstruction();
    movieName = "Kassa";
    sourceClasses = {classReference, Kassa::DIALOG_SYMBOL, Kassa::PAY_BY_MOBILE_SYMBOL, Kassa::ASK_BOOSTER_SYMBOL,
                     Kassa::TILE_SYMBOL};
}

// The art may nest its parts in "KassaPopupMC" or hold them directly; the nested one wins. The
// result can be null, so callers test it.
DisplayObjectPtr KassaGift::element(const std::string& name) const {
    auto look = DialogArt::child(MC.list, "KassaPopupMC");
    auto inside = DialogArt::child(look, name);
    return inside ? inside : DialogArt::child(MC.list, name);
}

// Does nothing until the deposits list is loaded. On the credits tab the first-time buyer's offer
// goes first: if it was shown, the gift dialog stays closed. _currentTab is set before showPopup
// because prepare and fillGrid read it.
void KassaGift::showKassaGift(const std::string& tab) {
    if (!DepositsList::loaded()) return;
    if (tab == Kassa::TYPE_CREDITS && Kassa::getInstance()->showCreditsPromo()) return;
    _currentTab = tab;
    PopupManager::showPopup(*this);
}

void KassaGift::hidePopup() { hide(); }

void KassaGift::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    if (auto bg = element("bgPopupKassa")) bg->setCacheAsBitmap(true);
    if (auto close = element("btnClosed")) {
        MouseManager::addDefaultMouseListenersForButton(close, {rt::vector::MouseEvent::CLICK});
        // A weak handle, so that a button inside the dialog's own art does not keep the dialog
        // alive.
        std::weak_ptr<UIContainer> weak = weak_from_this();
        close->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
            if (auto self = std::static_pointer_cast<KassaGift>(weak.lock())) self->hidePopup();
        });
    }
    // The art may come after show() returned (a cast taken first).
    prepare();
}

void KassaGift::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    if (MC.list) prepare();
}

void KassaGift::prepare() {
    if (auto* c = dynamic_cast<rt::vector::Container*>(element("containerKassaElemPopup").get())) c->removeChildren();
    auto tape = element("SaleTapePage");
    if (tape) tape->setVisible(false);
    // For a tab other than these three the token stays null and the title keeps the text it has.
    const char* token = _currentTab == Kassa::TYPE_COINS      ? "BUY_COINS_GIFT"
                        : _currentTab == Kassa::TYPE_CREDITS  ? "BUY_CREDITS_GIFT"
                        : _currentTab == Kassa::TYPE_BOOSTERS ? "BUY_BOOSTERS_GIFT"
                                                              : nullptr;
    if (token) {
        DialogArt::applyText(element("txtBuyProduct"), Locale::T(token));
        DialogArt::applyText(element("txtBuyProductColor"), Locale::T(token));
    }
    // The tape was hidden above, so it returns only on the credits tab, with the "sale" promotion
    // active and the CURRENCY setting equal to "credits".
    if (_currentTab == Kassa::TYPE_CREDITS && tape)
        tape->setVisible(EconomyLinks::get().promoActive("sale") &&
                         DepositsList::getSetting("CURRENCY").toString() == Kassa::TYPE_CREDITS);
}

void KassaGift::onShowFunction() {
    PopupDisplayList::onShowFunction();
    if (MC.list) fillGrid();
}

void KassaGift::fillGrid() {
    auto container = std::dynamic_pointer_cast<rt::vector::Container>(element("containerKassaElemPopup"));
    if (!container) return;
    cancelReveals();
    const bool boosters = _currentTab == Kassa::TYPE_BOOSTERS;
    const ProductList list = DepositsList::getListByGroupAndType(boosters ? "kassa_popup" : "kassa", _currentTab);
    auto kassa = Kassa::getInstance();
    // Mobile doubles both times, keeping the rhythm: the sixth tile starts at 5 * 0.07 = 0.35 and
    // is full at 0.45, on mobile at 0.70 and 0.90.
    const double step = Settings::MOBILE ? STEP * 2 : STEP;
    const double fade = Settings::MOBILE ? FADE * 2 : FADE;
    for (size_t i = 0; i < list.size() && i < 6; ++i) {
        auto tile = kassa->createElem(list[i], _currentTab);
        // A product without a tile leaves its cell empty, since place, picture and delay all
        // follow i.
        if (!tile) continue;
        // A cached tile may still be opaque from an earlier showing, so it has to be made
        // transparent again before its fade.
        tile->setAlpha(0);
        // Three columns, each tile set at the middle of its cell: i = 4 gives x = 1 * 219 + 109.5
        // = 328.5 and y = 1 * 169 + 84.5 = 253.5.
        tile->setX(static_cast<double>(i % 3) * PITCH_X + PITCH_X / 2);
        tile->setY(std::floor(static_cast<double>(i) / 3) * PITCH_Y + PITCH_Y / 2);
        if (auto image = std::dynamic_pointer_cast<rt::vector::MovieClip>(DialogArt::child(tile, "mcContainerImage")))
            image->gotoAndStop(_currentTab + std::to_string(i));
        tile->setCacheAsBitmap(true);
        container->addChild(tile);
        reveals_.push_back(rt::tween::Tweens::to(
            tile, fade, rt::tween::TweenVars().alpha(1).withDelay(static_cast<double>(i) * step)));
    }
}

// Stops fades that are waiting or running, so that a tile placed again is not driven by an old
// tween as well as a new one.
void KassaGift::cancelReveals() {
    for (auto& t : reveals_)
        if (t) t->kill();
    reveals_.clear();
}

// The fades stop first, then the shared tiles leave the container while the art is still at hand;
// the base's hide comes last.
void KassaGift::hide(bool fromPopupManager) {
    cancelReveals();
    if (MC.list)
        if (auto* c = dynamic_cast<rt::vector::Container*>(element("containerKassaElemPopup").get()))
            c->removeChildren();
    PopupDisplayList::hide(fromPopupManager);
}
