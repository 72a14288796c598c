// The multi-pack offers on the demo content's windows with a test catalogue
// and the scripted store: slots by position and by suffix, the grey bought
// packs, the savings, one purchase for presses before the refresh, and the
// completion by the offer's own group only.

#include <gtest/gtest.h>

#include "SaleOfferFixture.h"
#include "support/ReferenceImage.h"

namespace {

using rt::Value;

// A win of 0 leaves the whole boosters entry out, the daub count included: combo(10000, 0, 1) is a
// pack of credits alone.
Value combo(int credits, int win, int daub) {
    Value data = Value::object({{"credits", Value::object({{"amount", credits}})}});
    if (win) data.set("boosters", Value::object({{"instant_win", win}, {"double_daub", daub}}));
    return data;
}

// Serves one catalogue for the three multi-pack offers, built so that the order of entries, the
// price order and the code suffixes disagree where a test needs to tell them apart.
class MultiPackOffersTest : public SaleOfferFixture {
protected:
    void SetUp() override {
        SaleOfferFixture::SetUp();
        // Four combo packs, one more than the window has buttons for.
        serve(entries(4));
    }
    // Takes the number of combo packs as a parameter so that a test can serve a shorter catalogue
    // later and see a slot lose its product. The other groups stay the same.
    static std::vector<Value> entries(int combos) {
        std::vector<Value> out;
        for (int i = 1; i <= combos; ++i)
            out.push_back(product("manual_combo_pack_" + std::to_string(i), "pack", "manual_combo_pack",
                                  i == 4 ? "t4" : "t" + std::to_string(i), combo(10000 * i, i - 1, i),
                                  {{"tierOld", "t4"}, {"priceOld", 9.99}}));
        // The catalogue keeps boosters by price, descending: slot 1 comes last.
        for (int i = 3; i >= 1; --i)
            out.push_back(product(
                "boosters_super_pack_" + std::to_string(i), "boosters", "boosters_super_pack", "t" + std::to_string(i),
                Value::object({{"boosters", Value::object({{"instant_win", 2 * i}, {"double_daub", i}})}})));
        // Suffix 2 is pushed before suffix 1 and is also the cheaper one, so neither entry order
        // nor rising price gives the right slots. The extra fields replace tier and price: 2.49 is
        // sold, not the price of t1. With its 0.2 bonus the pack would total 60000 credits.
        out.push_back(product("hump_day_sale_2", "pack", "hump_day_sale", "t1",
                              Value::object({{"credits", Value::object({{"amount", 50000}, {"percents", 0.2}})},
                                             {"boosters", Value::object({{"instant_win", 4}})}}),
                              {{"tier", "t5"}, {"price", 2.49}, {"tierOld", "t3"}, {"priceOld", 4.99}}));
        out.push_back(product("hump_day_sale_1", "pack", "hump_day_sale", "t3",
                              Value::object({{"credits", Value::object({{"amount", 20000}})}}),
                              {{"tierOld", "t4"}, {"priceOld", 9.99}}));
        // Belongs to none of the three offers; the tests use it as a purchase made elsewhere.
        out.push_back(product("credits_1", "credits", "kassa", "t1", credits(10000)));
        return out;
    }
    static std::string slotCode(const MultiPackOffer& offer, const std::string& slot) {
        auto it = offer.packsProducts().find(slot);
        return it == offer.packsProducts().end() || !it->second ? "<none>" : it->second->code();
    }
    void pressBuy(const UIContainer& offer, int slot) { tap(partOf(offer, "pack_" + std::to_string(slot), "btnBuy")); }
};

// Opens the three windows one after another. The combo and booster slots are filled in code order,
// the hump day slots by the number at the end of the code.
TEST_F(MultiPackOffersTest, SlotsByPositionAndBySuffixAndTheWindowsTexts) {
    relist({record("manual_combo_pack"), record("boosters_super_pack"), record("hump_day_sale")});
    auto combo = ManualComboPackPromo::getInstance();
    ASSERT_TRUE(combo->isConditionsFulfilled("lobby"));
    open(*combo);
    // Four in the group: three shown in code order, the fourth recorded under "4" with no button.
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(slotCode(*combo, std::to_string(slot)), "manual_combo_pack_" + std::to_string(slot));
    EXPECT_FALSE(part(*combo, "pack_4"));
    EXPECT_EQ(textOf(partOf(*combo, "pack_1", "amountCredits")), "10000");
    EXPECT_EQ(textOf(partOf(*combo, "pack_1", "price")), "0.99 USD");
    EXPECT_EQ(textOf(partOf(*combo, "pack_1", "priceOld")), "9.99 USD");
    // The total over both kinds: pack 3 is combo(30000, 2, 3), so 2 + 3 = 5. The tag beside it
    // lists the kinds separately.
    EXPECT_EQ(textOf(partOf(*combo, "pack_3", "amountBoosters")), "5");
    EXPECT_EQ(textOf(partOf(*combo, "tag_3", "amount_instant_win")), "2");
    EXPECT_EQ(textOf(partOf(*combo, "tag_3", "amount_instant_winColor")), "2");
    EXPECT_EQ(textOf(partOf(*combo, "tag_3", "amount_double_daub")), "3");
    EXPECT_EQ(textOf(partOf(*combo, "iconCurrency", "currency")), "USD");
    EXPECT_TRUE(part(*combo, "background")->cacheAsBitmap());
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_manual_combo_pack"));
    combo->hide();
    // The hide has to finish before the next offer is opened, since the later checks and the
    // picture expect that window alone.
    frames(30);

    auto boosters = BoostersSuperPackPromo::getInstance();
    // Confirms the premise of the loop below: the catalogue's list starts with pack 3, so taking
    // slots straight from it would put pack 3 into slot 1.
    EXPECT_EQ(DepositsList::getListByGroupAndType("boosters_super_pack", "boosters").front()->code(),
              "boosters_super_pack_3");
    open(*boosters);
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(slotCode(*boosters, std::to_string(slot)), "boosters_super_pack_" + std::to_string(slot));
    // Pack 2 holds 4 instant_win and 2 double_daub, 6 together.
    EXPECT_EQ(textOf(partOf(*boosters, "pack_2", "amountBoosters")), "6");
    EXPECT_EQ(textOf(partOf(*boosters, "pack_2", "price")), "1.99 USD");
    EXPECT_EQ(textOf(partOf(*boosters, "tag_3", "amount_instant_win")), "6");
    EXPECT_EQ(textOf(partOf(*boosters, "tag_3", "amount_double_daub")), "3");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_boosters_super_pack"));
    boosters->hide();
    frames(30);

    auto hump = HumpDaySalePromo::getInstance();
    open(*hump);
    EXPECT_EQ(slotCode(*hump, "1"), "hump_day_sale_1");
    EXPECT_EQ(slotCode(*hump, "2"), "hump_day_sale_2");
    // The savings: 9.99 - 4.99 and 4.99 - 2.49, without trailing zeros.
    EXPECT_EQ(textOf(OfferPromo::find(partOf(*hump, "pack_1", "priceSave"), "price")), "5");
    EXPECT_EQ(textOf(OfferPromo::find(partOf(*hump, "pack_2", "priceSave"), "price")), "2.5");
    EXPECT_EQ(textOf(OfferPromo::find(partOf(*hump, "pack_2", "priceSave"), "currency")), "USD");
    // The raw amounts, not the totals with the bonus.
    EXPECT_EQ(textOf(partOf(*hump, "pack_2", "amount_credits")), "50000");
    EXPECT_EQ(textOf(partOf(*hump, "pack_2", "amount_instant_win")), "4");
    // The price given in the extra fields, where t1 alone would read 0.99 USD.
    EXPECT_EQ(textOf(partOf(*hump, "pack_2", "price")), "2.49 USD");
    EXPECT_EQ(textOf(partOf(*hump, "pack_2", "oldPrice")), "4.99 USD");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_hump_day_sale"));
}

// Covers when the combo offer may appear and how packs already bought look and behave inside it.
TEST_F(MultiPackOffersTest, OwnConditionsAndGreyBoughtPacks) {
    relist({record("manual_combo_pack"), record("boosters_super_pack")});
    auto combo = ManualComboPackPromo::getInstance();
    auto boosters = BoostersSuperPackPromo::getInstance();
    // The bought list holds product ids, neither codes nor slot numbers, so the id is taken from
    // the catalogue.
    const int second = DepositsList::getProductByCode("manual_combo_pack_2")->id();
    struct Case {
        std::vector<int> bought;
        bool shows;
    };
    // One bought pack of the group leaves the offer on show; a list of three, as many as the
    // window has buttons, ends it.
    for (const Case& c : {Case{{}, true}, Case{{second}, true}, Case{{1, 2, 3}, false}}) {
        combo->setBuyedPacks(c.bought);
        EXPECT_EQ(combo->isConditionsFulfilled("lobby"), c.shows) << c.bought.size();
    }
    EXPECT_TRUE(boosters->isConditionsFulfilled("lobby")) << "its bought list stays empty";
    // Set before the window opens, so the look is built with the second pack already grey.
    combo->setBuyedPacks({second});
    open(*combo);
    // The grey is a display filter on both the pack and its tag; a pack still for sale carries
    // none.
    EXPECT_FALSE(part(*combo, "pack_2")->filters().empty());
    EXPECT_FALSE(part(*combo, "tag_2")->filters().empty());
    EXPECT_TRUE(part(*combo, "pack_1")->filters().empty());
    frames(70);
    pressBuy(*combo, 2);
    EXPECT_EQ(combo->currentPackId(), "") << "a grey pack's Buy takes no presses";
    pressBuy(*combo, 1);
    // The press on the first pack is the control: it shows that the empty id above came from the
    // grey state and not from a tap that missed.
    EXPECT_EQ(combo->currentPackId(), "1");
    combo->hide();
    frames(30);
    // Without packs of its group the combo offer is not shown.
    serve({product("credits_1", "credits", "kassa", "t1", credits(10000))});
    // With the bought list emptied, the absence of packs is the one reason left for the refusal
    // below. The hump day offer has no such condition and still agrees to show.
    combo->setBuyedPacks({});
    EXPECT_FALSE(combo->isConditionsFulfilled("lobby"));
    EXPECT_TRUE(HumpDaySalePromo::getInstance()->isConditionsFulfilled("lobby"));
}

// For each offer: begin a purchase, dismiss it, report a foreign purchase, close the window, then
// report the offer's own. Unlike the first-purchase offer, these windows stay open after a foreign
// purchase.
TEST_F(MultiPackOffersTest, OnlyTheOwnGroupCompletesAndTheListenerStaysAcrossHides) {
    relist({record("manual_combo_pack"), record("boosters_super_pack"), record("hump_day_sale")});
    struct Case {
        const char* name;
        std::shared_ptr<MultiPackOffer> offer;
        const char* close;
        const char* own;
    };
    // The hump day window names its close button btnClose, the other two btnClosed, so the name is
    // part of the case.
    const Case cases[] = {
        {"combo", ManualComboPackPromo::getInstance(), "btnClosed", "manual_combo_pack_1"},
        {"boosters", BoostersSuperPackPromo::getInstance(), "btnClosed", "boosters_super_pack_1"},
        {"hump day", HumpDaySalePromo::getInstance(), "btnClose", "hump_day_sale_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(*c.offer);
        frames(70);  // past the close button's first second
        const int asked = storeAsked;
        pressBuy(*c.offer, 1);
        userUpdated();
        frames(1);
        EXPECT_EQ(storeAsked, asked + 1);
        // The listener is attached by the time the store has been asked, and the steps below must
        // not remove it until the own pack is bought.
        ASSERT_TRUE(c.offer->isCompleteListenerAdded());
        storeDismissed();
        frames(1);
        EXPECT_TRUE(c.offer->isVisible()) << "a dismissed purchase leaves the window";
        const size_t before = completions();
        bought("credits_1");
        frames(30);
        EXPECT_TRUE(c.offer->isVisible()) << "a cashier pack neither hides nor completes it";
        EXPECT_TRUE(c.offer->isCompleteListenerAdded());
        tap(part(*c.offer, c.close));
        frames(30);
        EXPECT_FALSE(c.offer->isVisible());
        // The window is closed at this point, so the completion can come from the listener alone.
        bought(c.own);
        ASSERT_TRUE(answered("promoForUserCompleted", before + 1));
        EXPECT_FALSE(c.offer->isCompleteListenerAdded());
    }
}

// Two presses while the player's data is still being read must not become two purchases. The later
// press replaces the earlier one.
TEST_F(MultiPackOffersTest, PressesBeforeTheRefreshBuyTheLastSlotOnce) {
    relist({record("boosters_super_pack")});
    auto boosters = BoostersSuperPackPromo::getInstance();
    open(*boosters);
    frames(70);
    pressBuy(*boosters, 1);
    pressBuy(*boosters, 3);
    userUpdated();
    frames(1);
    // A second refresh would send a purchase that had been queued behind the first; the store
    // count of 1 shows there was none.
    userUpdated();
    frames(1);
    EXPECT_EQ(storeAsked, 1);
    storeDismissed();
    frames(1);
    EXPECT_EQ(purchases, (std::vector<std::string>{"BILLING_REQUEST_BUY_DISMISSED boosters_super_pack_3 dismissed"}));
}

// The window may outlive the catalogue it was filled from. A slot without a product must end in a
// failed purchase and not in a request to the store.
TEST_F(MultiPackOffersTest, ASlotWhosePackLeftTheCatalogueBuysNothing) {
    relist({record("manual_combo_pack")});
    auto combo = ManualComboPackPromo::getInstance();
    open(*combo);
    EXPECT_EQ(slotCode(*combo, "3"), "manual_combo_pack_3");
    combo->hide();
    frames(30);
    serve(entries(2));
    // Opening again refills the slots. Pack 3 from the first show must be gone, although its
    // button is still part of the window.
    open(*combo);
    EXPECT_EQ(slotCode(*combo, "3"), "<none>");
    frames(70);
    pressBuy(*combo, 3);
    userUpdated();
    frames(1);
    EXPECT_EQ(storeAsked, 0);
    ASSERT_EQ(purchases.size(), 1u);
    // rfind with position 0 is a prefix test. The rest of the text describes the product, and
    // there is none here.
    EXPECT_EQ(purchases[0].rfind("BILLING_REQUEST_BUY_FAILED", 0), 0u) << purchases[0];
    EXPECT_TRUE(combo->isVisible());
}

}  // namespace
