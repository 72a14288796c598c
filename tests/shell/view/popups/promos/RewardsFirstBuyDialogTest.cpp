// The first purchase's rewards on the demo content's "Popup" look: its buy
// button leads to the first-time buyer's offer while the offer may show, and
// to the cashier's credits once it may not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApplicationLinks.h"
#include "engine/managers/PopupManager.h"
#include "engine/promo/PromoManager.h"
#include "support/DemoLibrary.h"
#include "support/OfferFixture.h"
#include "support/ReferenceImage.h"
#include "view/popups/common/RewardsFirstBuyDialog.h"
#include "view/popups/promos/FirstTimeBuyerSpecialPromo.h"

using rt::Value;

namespace {

// Drives the reward dialog through its one button and follows where the player ends up. SetUp
// registers the dialog and the offer popup and turns cashier openings into entries of the cashier
// list. A test calls listed first, to put the offer in or out of the server's promo list, then
// open, which shows the dialog in one of its two forms. The parts are then read by name with in
// and textOf, and the result is seen in the offer's visibility and the recorded tabs.
class RewardsFirstBuyDialogTest : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        auto lib = testsupport::registerDemoLibrary("Popup");
        ASSERT_TRUE(lib->ok()) << lib->error();
        popupLibrary = lib;
        catalogue({product("first_b", "credits", "first_time_kassa_w", "t2", credits(5000, 0.2)),
                   product("first_a", "credits", "first_time_kassa_w", "t1", credits(1200, 0.2)),
                   product("credits_1", "credits", "kassa", "t1", credits(10000))});
        // Records the tab instead of opening a cashier, so a test can compare the exact list of
        // openings; the table test clears it before each case.
        ApplicationLinks::get().cashier.updateKassa = [this](const std::string& tab) { cashier.push_back(tab); };
        PopupManager::addPopup<RewardsFirstBuyDialog>();
        PopupManager::addPopup(FirstTimeBuyerSpecialPromo::QUALIFIED_NAME,
                               [] { return UIContainer::Ptr(FirstTimeBuyerSpecialPromo::getInstance()); });
        Framework::user().set("level", 10);
    }
    // The server's promo list, with or without the first-time buyer's offer.
    void listed(bool offer) {
        // Without the offer the list still holds one record, rate_us, so that case tests a missing
        // offer and not an empty list.
        Value r = record(offer ? "first_time_buyer_special" : "rate_us",
                         {{"levels_interval", "[0,~]"}, {"audienceExpression", "all"}});
        // The first call starts the promotions with this list; later calls swap the server's list
        // and load it again. The request count is taken before loading, so the wait ends on the
        // answer to this load and not an earlier one.
        if (!PromoManager::inited()) return start(list({r}));
        promos->setPromos(list({r}));
        const size_t before = sent("loadPromos");
        PromoManager::loadPromos();
        ASSERT_TRUE(answered("loadPromos", before + 1));
    }
    std::shared_ptr<RewardsFirstBuyDialog> open(bool withButton) {
        RewardsFirstBuyDialog::showPopupRewardsFirstBuy(withButton);
        frames(30);
        auto dialog = RewardsFirstBuyDialog::getInstance();
        EXPECT_TRUE(dialog->isVisible());
        return dialog;
    }
    // Gives null when the object is null or not a container, so lookups can be chained without a
    // check.
    static rt::vector::DisplayObjectPtr in(const rt::vector::DisplayObjectPtr& o, const std::string& name) {
        auto* c = dynamic_cast<rt::vector::Container*>(o.get());
        return c ? c->getChildByName(name) : nullptr;
    }
    // A missing or differently typed object gives a marker text, so a comparison fails readably
    // instead of dereferencing null.
    static std::string textOf(const rt::vector::DisplayObjectPtr& o) {
        auto t = std::dynamic_pointer_cast<rt::vector::TextField>(o);
        return t ? t->text() : "<no text field>";
    }

    rt::library::ArtworkLibraryPtr popupLibrary;
    std::vector<std::string> cashier;
};

TEST_F(RewardsFirstBuyDialogTest, TheBuyButtonLeadsToTheOfferWhileItMayShowElseToTheCashiersCredits) {
    struct Case {
        const char* name;
        bool offer, withButton;
        bool offerQueued;
        std::vector<std::string> cashier;
        const char* label;
    };
    // In the middle case the offer is listed, yet the press leads nowhere: no offer window and no
    // cashier tab, since that form has a plain OK.
    const Case cases[] = {
        {"the offer active, the buy form", true, true, true, {}, "BUY CREDITS"},
        {"the offer active, the form without the button", true, false, false, {}, "OK"},
        {"the offer no longer active", false, true, false, {"credits"}, "BUY CREDITS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listed(c.offer);
        cashier.clear();
        auto dialog = open(c.withButton);
        EXPECT_EQ(dialog->btnVisible, c.withButton);
        EXPECT_EQ(textOf(in(dialog->MC.list, "txtBuyCredits")), c.label);
        if (c.offer && c.withButton) {
            EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "rewards_first_buy_dialog"));
        }
        tap(in(dialog->MC.list, "btnBuyCredits"));
        frames(30);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(FirstTimeBuyerSpecialPromo::getInstance()->isVisible(), c.offerQueued);
        EXPECT_EQ(cashier, c.cashier);
        // The offer's window is closed after every case, shown or not, so that its visibility in
        // the next case comes from that case's own press.
        FirstTimeBuyerSpecialPromo::getInstance()->hide();
        frames(30);
    }
}

// The first-time buyer's banner opens the dialog with its buy form, whatever form it had before.
TEST_F(RewardsFirstBuyDialogTest, TheOffersBannerOpensTheBuyForm) {
    listed(true);
    // Opened without the button first, so btnVisible is false beforehand and the banner has to
    // change it.
    auto dialog = open(false);
    dialog->hide();
    frames(30);
    FirstTimeBuyerSpecialPromo::getInstance()->onBannerClicked();
    frames(30);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->btnVisible);
    EXPECT_EQ(textOf(in(dialog->MC.list, "txtBuyCredits")), "BUY CREDITS");
}

}  // namespace
