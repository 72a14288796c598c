#include "view/popups/common/kassa/KassaTandrimo.h"

#include <cmath>

#include "Framework.h"
#include "engine/billing/DepositsList.h"
#include "engine/classes/Locale.h"
#include "engine/managers/MouseManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/utils/StringUtils.h"
#include "framework/ApplicationDimensions.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{KassaTandrimo::QUALIFIED_NAME, &UIContainer::make<KassaTandrimo>};

namespace {
using rt::vector::DisplayObjectPtr;

DisplayObjectPtr childOf(const DisplayObjectPtr& o, const std::string& name) {
    auto* c = dynamic_cast<rt::vector::Container*>(o.get());
    return c ? c->getChildByName(name) : nullptr;
}

void visible(const DisplayObjectPtr& o, bool on) {
    if (o) o->setVisible(on);
}

void setText(const DisplayObjectPtr& o, const std::string& text, bool styles = true, bool keepEnglishFont = false) {
    if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(o))
        Locale::applyText(t, rt::Value(text), styles, true, keepEnglishFont);
}
}  // namespace

std::shared_ptr<KassaTandrimo> KassaTandrimo::getInstance() { return UIContainer::getInstance<KassaTandrimo>(); }

KassaTandrimo::KassaTandrimo(bool flag) : Kassa(flag, QUALIFIED_NAME) {
    applyLayout();
    boosterChanceHidden = false;
}

void KassaTandrimo::applyLayout() {
    WIDTH_ELEM_KASSA = 248;
    HEIGHT_ELEM_KASSA = 180;
    ELEMS_OFFSET = 10;
    REDEEM_GUFT_CARD_X = 302;
}

void KassaTandrimo::prepareDefaults() {
    applyLayout();
    for (const char* name : {"bgKassa", "homePage.btnCredits", "homePage.btnCoins", "homePage.btnBoosters"})
        if (auto o = element(name)) o->setCacheAsBitmap(true);
    hideAll();
}

void KassaTandrimo::initListeners() {
    auto self = weakSelf();
    if (auto home = element("btnHome")) {
        MouseManager::addDefaultMouseListenersForButton(home, {rt::vector::MouseEvent::CLICK});
        home->addEventListener(rt::vector::MouseEvent::CLICK, [self](rt::Event&) {
            if (auto k = self()) k->goHome();
        });
    }
    struct Tab {
        const char* button;
        const char* tab;
        const char* code;
    };
    for (const Tab& t : {Tab{"homePage.btnCredits", TYPE_CREDITS, "kassa_credits"},
                         Tab{"homePage.btnCoins", TYPE_COINS, "kassa_coins"},
                         Tab{"homePage.btnBoosters", TYPE_BOOSTERS, "kassa_chips"}}) {
        const std::string tab = t.tab, code = t.code;
        addStateListeners(element(t.button), [self, tab, code] {
            auto k = self();
            if (!k || !DepositsList::loaded()) return;
            k->updateKassa(tab);
            Statistic::registerDepositRequestElementCode(code);
        });
    }
    if (auto pay = element("payMobile.btnPayMobile"))
        pay->addEventListener(rt::vector::MouseEvent::CLICK, [self](rt::Event&) {
            if (auto k = self()) k->onPayMobileClicked();
        });
    if (auto card = element("redeemGiftCard.btnRedeemGiftCard"))
        card->addEventListener(rt::vector::MouseEvent::CLICK, [self](rt::Event&) {
            if (auto k = self()) k->onRedeemGiftCardClicked();
        });
    initPageFreeCredits();
}

void KassaTandrimo::createUsersBoosters() { Kassa::createUsersBoosters(); }

DisplayObjectPtr KassaTandrimo::createElem(const ProductPtr& p, const std::string& tab, const std::string& kind,
                                           int position) {
    if (!p) return nullptr;
    if (auto cached = createdElements.find(p->code()); cached != createdElements.end()) return cached->second;
    auto tile = tileBase(p);
    if (!tile) return nullptr;
    const std::string total = StringUtils::formatInt(p->total());
    if (p->percents() == 0) {
        for (const char* name : {"redLine", "priceSale", "priceRealSale"}) visible(childOf(tile, name), false);
        visible(childOf(tile, "count"), true);
        setText(childOf(tile, "count"), total, false, true);
    } else {
        for (const char* name : {"redLine", "priceSale", "priceRealSale", "freeCount"})
            visible(childOf(tile, name), true);
        visible(childOf(tile, "count"), false);
        setText(childOf(tile, "priceSale"), StringUtils::formatInt(p->amount()));
        setText(childOf(tile, "priceRealSale"), total);
        auto sale = std::dynamic_pointer_cast<rt::vector::TextField>(childOf(tile, "priceSale"));
        if (auto line = childOf(tile, "redLine"); line && sale) {
            const double w = sale->textWidth();
            line->setWidth(w);
            line->setX(92 - (w + 4) / 2);
        }
    }
    setText(childOf(childOf(tile, "freeCount"), "free"), Locale::T("free"));
    writeTilePrice(tile, *p, kind);
    finishTile(tile, p, tab, position);
    return tile;
}

void KassaTandrimo::showInfoPowerUp(const std::string& code, bool show, double x, double y) {
    auto hint = element("HintPowerUp");
    auto look = MC.list;
    if (show && hint && look) {
        const double stageWidth = Framework::dimensions().stageWidth();
        const rt::Point at = look->localToGlobal(rt::Point(x, y));
        const rt::Point right = look->localToGlobal(rt::Point(x + hint->width(), y));
        if (at.x < STAGE_MARGIN)
            x = look->globalToLocal(rt::Point(STAGE_MARGIN, at.y)).x;
        else if (right.x > stageWidth - STAGE_MARGIN)
            x = look->globalToLocal(rt::Point(stageWidth - STAGE_MARGIN, at.y)).x - hint->width();
    }
    Kassa::showInfoPowerUp(code, show, x, y);
    visible(childOf(hint, "chance"), false);
}
