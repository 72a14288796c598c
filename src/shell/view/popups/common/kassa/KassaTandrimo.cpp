/*
 * Varies the base cashier through its layout fields, its flags and a few overridden hooks, while
 * the pages and the purchase stay with Kassa. The constructor and prepareDefaults both apply the
 * same layout values. The hint override corrects the position and then passes the call on to the
 * base.
 */
#include "view/popups/common/kassa/KassaTandrimo.h"

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "framework/ApplicationDimensions.h"
#include "rt/vector/TextField.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{KassaTandrimo::QUALIFIED_NAME, &UIContainer::make<KassaTandrimo>};
using rt::vector::DisplayObjectPtr;

std::shared_ptr<KassaTandrimo> KassaTandrimo::getInstance() { return UIContainer::getInstance<KassaTandrimo>(); }

KassaTandrimo::KassaTandrimo(bool flag) : Kassa(flag, QUALIFIED_NAME) {
    applyLayout();
    boosterChanceHidden = false;
    colourLayers = false;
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
    wireHome(false);
    wireTabs();
    wirePayments();
    initPageFreeCredits();
}

void KassaTandrimo::dressTile(const DisplayObjectPtr& tile) {
    DialogArt::applyText(DialogArt::child(DialogArt::child(tile, "freeCount"), "free"), Locale::T("free"));
}

// Keeps the hint STAGE_MARGIN away from the stage's left and right edges; y is untouched. Edges
// are compared in stage coordinates, then x is converted back, as the base takes it in the art's
// space. With unscaled art at the origin, a stage 1000 wide and a hint 200 wide, x = 900 ends at
// 1100, past 995, so x becomes 795.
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
    // Done after the base call, so that this has the last word on "chance".
    DialogArt::show(DialogArt::child(hint, "chance"), false);
}
