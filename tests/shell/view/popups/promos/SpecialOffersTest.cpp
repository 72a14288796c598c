// The single-pack special offers on the demo content's "Promos" look with a
// test catalogue and the scripted store: own conditions at their edges, the
// windows' texts, the countdown, the purchases and the completions by group.

#include <gtest/gtest.h>

#include "controller/kassa/KassaController.h"
#include "support/OfferFixture.h"
#include "support/ReferenceImage.h"
#include "view/popups/promos/SpecialOffers.h"

namespace {

using rt::Value;

// Collects a product's parts, such as credits and coins, under their kind names, so one catalogue
// entry can carry several kinds, unlike the single-kind entries made with credits().
Value pack(std::initializer_list<rt::Member> kinds) {
    Value v = Value::object();
    for (const auto& k : kinds) v.set(k.first, k.second);
    return v;
}

// Each test starts from the same catalogue, built in SetUp. A test first names the running promos
// with relist, sets today's rounds where the conditions matter, and then calls open to get a
// visible window whose parts it reads and taps.
class SpecialOffersTest : public OfferFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, because the catalogue is installed on top of it.
        OfferFixture::SetUp();
        // The last product texts stand for price steps that the tests read back: t1 shows as
        // $0.99, t2 as $1.99, t3 as $4.99 and t4 as $9.99. The third argument is the group, which
        // may differ from the code, as with combo_simple.
        std::vector<Value> entries = {
            product("special_for_all", "pack", "special_for_all", "t4",
                    pack({{"credits", Value::object({{"amount", 200000}, {"percents", 0.1}})},
                          {"boosters", Value::object({{"amount", 4}})}}),
                    {}),
            product(
                "special_non_buyers", "pack", "special_for_non_buyers", "t2",
                pack({{"credits", Value::object({{"amount", 30000}})}, {"coins", Value::object({{"amount", 20}})}})),
            product(
                "combo_simple", "pack", "manual_combo_pack_simple", "t3",
                pack({{"credits", Value::object({{"amount", 80000}})}, {"coins", Value::object({{"amount", 40}})}})),
            product("special_offer_30_days", "credits", "special_offer_30_days", "t3", credits(3000)),
        };
        // Six credit packs for buyers: the first five in the catalogue's order are offered.
        for (int i = 1; i <= 6; ++i)
            entries.push_back(product("buyers_" + std::to_string(i), "credits", "special_for_buyers_2", "t1",
                                      credits(1000 * i, 0.25)));
        // Only i = 4 gets t2, so the fourth cashier pack can be told from the other three by its
        // price.
        for (int i = 1; i <= 4; ++i)
            entries.push_back(
                product("credits_" + std::to_string(i), "credits", "kassa", i < 4 ? "t1" : "t2", credits(10000 * i)));
        catalogue(entries);
    }
    // The first call in a test starts the manager with the list. Later calls swap the list and ask
    // the running manager to load again. A failed assertion here leaves only this helper, not the
    // calling test.
    void relist(std::initializer_list<Value> records) {
        const Value promoList = list(records);
        if (!PromoManager::inited()) return start(promoList);
        promos->setPromos(promoList);
        // Counted before the reload, so the wait below is for the answer to this request and an
        // earlier answer can't satisfy it.
        const size_t before = sent("loadPromos");
        PromoManager::loadPromos();
        ASSERT_TRUE(answered("loadPromos", before + 1));
    }
    // The result of the conditions check is dropped, so a false answer doesn't stop the window
    // from being shown. The cast is by reference, so a promo that is not an IPromoPopup throws
    // instead of giving null. The 30 frames let the window appear before it is checked.
    void open(OfferPromo& promo) {
        promo.isConditionsFulfilled("lobby");
        dynamic_cast<IPromoPopup&>(promo).showPromoPopup();
        frames(30);
        ASSERT_TRUE(promo.isVisible());
    }
    static rt::vector::DisplayObjectPtr part(const UIContainer& popup, const std::string& name) {
        return OfferPromo::find(popup.MC.list, name);
    }
    // Writes to the shared user object, so the number holds for every offer asked afterwards until
    // it is set again.
    static void rounds(int n) { Framework::user().set("playedRoundsCountPerDay", n); }
};

TEST_F(SpecialOffersTest, OwnConditionsCountTodaysRounds) {
    struct Case {
        const char* name;
        Value settings;
        int rounds;
        bool all, nonBuyers, buyers;
    };
    // The minimum itself is not enough: with a minimum of 10, ten rounds fail and eleven pass.
    // With no minimum the for-all and buyers offers still need one round, while the non-buyers
    // offer accepts zero.
    const Case cases[] = {
        {"no minimum, no round today", Value::object(), 0, false, true, false},
        {"no minimum, one round", Value::object(), 1, true, true, true},
        {"minimum 10, ten rounds", Value::object({{"minPlayedRoundsCountPerDay", "10"}}), 10, false, false, false},
        {"minimum 10, eleven rounds", Value::object({{"minPlayedRoundsCountPerDay", "10"}}), 11, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        relist({record("special_for_all", {{"custom_settings", c.settings}}),
                record("special_for_non_buyers", {{"custom_settings", c.settings}}),
                record("special_for_buyers_2", {{"custom_settings", c.settings}})});
        rounds(c.rounds);
        EXPECT_EQ(SpecialForAllPromo::getInstance()->isConditionsFulfilled("lobby"), c.all);
        EXPECT_EQ(SpecialForNonBuyersPromo::getInstance()->isConditionsFulfilled("lobby"), c.nonBuyers);
        EXPECT_EQ(SpecialForBuyers2Promo::getInstance()->isConditionsFulfilled("lobby"), c.buyers);
    }
    // The combo has no record in the lists above, yet its conditions hold, and it finds its
    // product by group: manual_combo_pack_simple leads to the code combo_simple.
    EXPECT_TRUE(ManualComboPackSimplePromo::getInstance()->isConditionsFulfilled("lobby"));
    EXPECT_EQ(ManualComboPackSimplePromo::getInstance()->specialProduct()->code(), "combo_simple");
}

TEST_F(SpecialOffersTest, TheCountdownShowsEveryHourAndHidesAtTheEnd) {
    struct Case {
        int left;
        const char *h, *m, *s;
    };
    // Hours are not wrapped into days: 90061 = 25 * 3600 + 60 + 1, shown as 25, 01, 01. Each field
    // is padded to two digits.
    const Case cases[] = {{3600, "01", "00", "00"}, {90061, "25", "01", "01"}, {59, "00", "00", "59"}};
    relist({record("special_for_all")});
    rounds(1);
    auto all = SpecialForAllPromo::getInstance();
    open(*all);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        // The remaining time is set by hand and the tick sent directly, so no case waits for a
        // real clock.
        all->promoData()->time_left = c.left;
        all->promoData()->events().dispatchEventWith(PromoData::EVENT_TIMER_TICK);
        auto counters = part(*all, "counters");
        EXPECT_EQ(textOf(OfferPromo::find(counters, "h")), c.h);
        EXPECT_EQ(textOf(OfferPromo::find(counters, "m")), c.m);
        EXPECT_EQ(textOf(OfferPromo::find(counters, "s")), c.s);
    }
    // The bonus is included in the number: 200000 plus 10 percent is 220000.
    EXPECT_EQ(textOf(part(*all, "countCredits")), "220000");
    EXPECT_EQ(textOf(part(*all, "countCreditsColor")), "220000");
    EXPECT_EQ(textOf(part(*all, "countBoosters")), "4");
    EXPECT_EQ(textOf(part(*all, "countCoins")), "0");  // as the artwork has it
    EXPECT_EQ(textOf(part(*all, "specialPriceCount")), "$9.99");
    // The last case left 59 seconds on the counters. A fixed hour is put back so that the picture
    // is compared with a known countdown.
    all->promoData()->time_left = 3600;
    all->promoData()->events().dispatchEventWith(PromoData::EVENT_TIMER_TICK);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_special_for_all"));
    // Zero takes effect on the tick, and the frames after it give the window time to hide.
    all->promoData()->time_left = 0;
    all->promoData()->events().dispatchEventWith(PromoData::EVENT_TIMER_TICK);
    frames(30);
    EXPECT_FALSE(all->isVisible());
}

TEST_F(SpecialOffersTest, OwnGroupCompletesOthersKeepListeningAcrossHides) {
    relist({record("special_for_all"), record("special_for_non_buyers"), record("manual_combo_pack_simple"),
            record("special_for_buyers_2")});
    rounds(1);
    struct Case {
        const char* name;
        std::shared_ptr<OfferPromo> promo;
        const char* button;
        const char* own;
    };
    // The instances are fetched after relist, when the manager is running. The buyers' window
    // sells buyers_5 through item1, since the five offered packs run backwards over the items.
    const Case cases[] = {
        {"for all", SpecialForAllPromo::getInstance(), "btnBuyNow", "special_for_all"},
        {"for non-buyers", SpecialForNonBuyersPromo::getInstance(), "btnBuy", "special_non_buyers"},
        {"combo", ManualComboPackSimplePromo::getInstance(), "btnBuyNow", "combo_simple"},
        {"for buyers", SpecialForBuyers2Promo::getInstance(), "item1", "buyers_5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(*c.promo);
        frames(70);  // past the close button's first second
        tap(part(*c.promo, c.button));
        userUpdated();
        frames(1);
        ASSERT_TRUE(c.promo->isCompleteListenerAdded());
        storeDismissed();
        frames(1);
        EXPECT_TRUE(c.promo->isVisible());
        // A cashier pack neither hides nor completes it.
        const size_t before = completions();
        auto other = std::make_shared<PayResult>(DepositsList::getProductByCode("credits_1"));
        other->status = PayResult::STATUS_COMPLETED;
        BillingProcessor::requestBuyDone(other);
        frames(30);
        EXPECT_TRUE(c.promo->isVisible());
        // Closing comes before the own purchase is reported, so the completion below can only come
        // from a listener that outlived the hide. Once it has completed, the listener is gone.
        tap(part(*c.promo, "btnClosed"));
        frames(30);
        EXPECT_FALSE(c.promo->isVisible());
        auto own = std::make_shared<PayResult>(DepositsList::getProductByCode(c.own));
        own->status = PayResult::STATUS_COMPLETED;
        BillingProcessor::requestBuyDone(own);
        ASSERT_TRUE(answered("promoForUserCompleted", before + 1));
        EXPECT_FALSE(c.promo->isCompleteListenerAdded());
    }
}

TEST_F(SpecialOffersTest, TheBuyersItemsShowWhatTheirPressesBuy) {
    relist({record("special_for_buyers_2")});
    rounds(1);
    auto buyers = SpecialForBuyers2Promo::getInstance();
    open(*buyers);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_special_for_buyers_2"));
    // Six in the group: the catalogue's first five are offered, item1 shows the fifth of them, item5 the first.
    struct Case {
        int item;
        const char* code;
        const char* free;
        const char* total;
    };
    // Thousands are split by a dot, and smaller numbers have none: 1000 with a 0.25 bonus reads
    // 1.000 + 250, total 1.250. The localized word for free follows the trailing space.
    const Case cases[] = {{1, "buyers_5", "5.000 + 1.250 ", "6.250"}, {5, "buyers_1", "1.000 + 250 ", "1.250"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto item = part(*buyers, "item" + std::to_string(c.item));
        EXPECT_EQ(textOf(OfferPromo::find(item, "countFree")), c.free + Locale::T("free"));
        EXPECT_EQ(textOf(OfferPromo::find(item, "countTotal")), c.total);
        EXPECT_EQ(textOf(OfferPromo::find(item, "price")), "$0.99");
        // The press selects the product, so specialProduct() is read after it. The second case
        // taps in the same open window and must replace the first choice.
        tap(item);
        EXPECT_EQ(buyers->specialProduct()->code(), c.code);
    }
}

TEST_F(SpecialOffersTest, NonBuyersCompareWithTheFourthCashierPack) {
    relist({record("special_for_non_buyers")});
    auto offer = SpecialForNonBuyersPromo::getInstance();
    open(*offer);
    // The fourth in the catalogue's order, credits_4, is the only one at $1.99.
    EXPECT_EQ(textOf(part(*offer, "price1")), "$1.99");
    EXPECT_EQ(textOf(part(*offer, "price2")), "$1.99");
    EXPECT_EQ(textOf(part(*offer, "valueCredits")), "30000");
    // The two captions are compared with each other, which keeps the check independent of the
    // wording.
    EXPECT_EQ(textOf(part(*offer, "txtBuyColor")), textOf(part(*offer, "txtBuy")));
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_special_for_non_buyers"));
}

TEST_F(SpecialOffersTest, TheThirtyDayOfferBuysThroughTheCashierAndCompletesFromAnywhere) {
    relist({record("special_offer_30_days")});
    auto offer = SpecialOffer30DaysPromo::getInstance();
    open(*offer);
    EXPECT_FALSE(seen(part(*offer, "sale")));
    EXPECT_EQ(textOf(part(*offer, "btnTf")), Locale::TEx("BUY_1", "4.99"));
    EXPECT_EQ(textOf(part(*offer, "txtAllAbove")), Locale::T("ABOVE_VALUES") + "USD");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_special_offer_30_days"));
    // The purchase goes to the cashier as a pending request for this product, and the window stays
    // open meanwhile.
    tap(part(*offer, "btn"));
    EXPECT_TRUE(KassaController::buyPending());
    EXPECT_EQ(KassaController::requestedProduct()->code(), "special_offer_30_days");
    EXPECT_TRUE(offer->isVisible());
    // The window is hidden before the purchase is reported, so completion must not depend on it
    // being on screen. It is the first completion in this test, hence the count of 1.
    offer->hide();
    frames(30);
    auto bought = std::make_shared<PayResult>(DepositsList::getProductByCode("special_offer_30_days"));
    bought->status = PayResult::STATUS_COMPLETED;
    BillingProcessor::requestBuyDone(bought);
    ASSERT_TRUE(answered("promoForUserCompleted", 1));
}

TEST_F(SpecialOffersTest, TheComboWindow) {
    relist({record("manual_combo_pack_simple")});
    auto combo = ManualComboPackSimplePromo::getInstance();
    open(*combo);
    EXPECT_EQ(textOf(part(*combo, "countCoinsColor")), "40");
    EXPECT_EQ(textOf(part(*combo, "specialPriceValue")), "$4.99");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_manual_combo_pack_simple"));
    // Leaving through this button closes the window with no purchase made.
    tap(part(*combo, "btnLater"));
    frames(30);
    EXPECT_FALSE(combo->isVisible());
}

}  // namespace
