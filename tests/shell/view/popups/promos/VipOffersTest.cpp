// The life-time, VIP and network pack offers on the demo content's "Promos"
// look with a test catalogue: the life-time countdown and the status bar's
// buttons it sets, its completion from anywhere once, the VIP window's
// bonuses, the network pack's claim and completion.

#include <gtest/gtest.h>

#include "controller/kassa/KassaController.h"
#include "model/game/slots/vips/VipsModel.h"
#include "support/OfferFixture.h"
#include "support/ReferenceImage.h"
#include "view/popups/promos/VipOffers.h"

namespace {

using rt::Value;

// Checks what three offer windows show, when they may show and which purchase completes them.
// relist() puts the records on the test server and loads them, and the test then works on the
// offer's singleton. Neither time nor payment is real: tick() writes the seconds left and raises
// the timer event, and bought() hands a completed result to the billing processor. What follows is
// read from the window's texts or from the count of completions.
class VipOffersTest : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        // The fixture's test classes of these two codes give way to the offers.
        PromoClasses::join("LifeTimePromo", [] { return promoInstanceOf<LifeTimePromo>(); });
        PromoClasses::join("VipBecomePromo", [] { return promoInstanceOf<VipBecomePromo>(); });
        // The expected texts come from here: tier t3 shows as 4.99 and t4 as 9.99, and the amounts
        // reappear in the windows. credits_1 belongs to none of the offers and plays the unrelated
        // purchase.
        catalogue({
            product("life_time_pack", "credits", "life_time_pack", "t3",
                    Value::object({{"credits", Value::object({{"amount", 60000}})},
                                   {"deferred", Value::object({{"credits", 5000}, {"days", 30}})}}),
                    {{"vipPoints", 300}}),
            product("vip_pack", "credits", "vip_pack", "t4", credits(1200000)),
            product("promo_pack", "pack", "promo_pack", "t2",
                    Value::object(
                        {{"credits", Value::object({{"amount", 40000}})}, {"coins", Value::object({{"amount", 30}})}})),
            product("credits_1", "credits", "kassa", "t1", credits(10000)),
        });
    }
    void relist(std::initializer_list<Value> records) {
        const Value promoList = list(records);
        // Before the manager has started, start() does the whole job. Later calls swap the list on
        // the running server and must wait for a new load, or the test would work on the old
        // records.
        if (!PromoManager::inited()) return start(promoList);
        promos->setPromos(promoList);
        const size_t before = sent("loadPromos");
        PromoManager::loadPromos();
        ASSERT_TRUE(answered("loadPromos", before + 1));
    }
    void open(OfferPromo& promo) {
        // The reference form of dynamic_cast throws std::bad_cast for a promo without this
        // interface, so a wrong type ends the test here.
        dynamic_cast<IPromoPopup&>(promo).showPromoPopup();
        frames(30);
    }
    static rt::vector::DisplayObjectPtr part(const UIContainer& popup, const std::string& name) {
        return OfferPromo::find(popup.MC.list, name);
    }
    static void tick(LifeTimePromo& promo, int left) {
        // The time is written before the event goes out: the event carries no value, so a listener
        // can only read the seconds from the promo data.
        promo.promoData()->time_left = left;
        promo.promoData()->events().dispatchEventWith(PromoData::EVENT_TIMER_TICK);
    }
    static void bought(const char* code) {
        // The code has to be in the catalogue from SetUp, because the result is built from the
        // looked-up product. No window takes part, which is how a purchase made elsewhere is
        // played.
        auto result = std::make_shared<PayResult>(DepositsList::getProductByCode(code));
        result->status = PayResult::STATUS_COMPLETED;
        BillingProcessor::requestBuyDone(result);
    }
};

TEST_F(VipOffersTest, TheLifeTimeCountdownShowsEveryHourAndHidesAtTheEnd) {
    relist({record("life_time", {{"active_interval", 100000}})});
    auto life = LifeTimePromo::getInstance();
    tick(*life, 3600);
    open(*life);
    ASSERT_TRUE(life->isVisible());
    struct Case {
        int left;
        const char *h, *m, *s;
    };
    // 90000 s is 25 hours and stays 25, so hours do not turn into days. 61 s gives one minute and
    // one second, each padded to two digits.
    const Case cases[] = {{3600, "01", "00", "00"}, {90000, "25", "00", "00"}, {61, "00", "01", "01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        tick(*life, c.left);
        EXPECT_EQ(textOf(part(*life, "timerH")), c.h);
        EXPECT_EQ(textOf(part(*life, "timerM")), c.m);
        EXPECT_EQ(textOf(part(*life, "timerS")), c.s);
    }
    EXPECT_EQ(textOf(part(*life, "vip1")), Locale::TEx("LifeTimePromoVip1", 300));
    EXPECT_EQ(textOf(part(*life, "vip2Value")), "5000");
    EXPECT_EQ(textOf(part(*life, "btnTf")), "4.99");
    tick(*life, 3600);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_life_time"));
    tick(*life, 0);
    frames(30);
    EXPECT_FALSE(life->isVisible());
}

TEST_F(VipOffersTest, CanShowFollowsTheWindowAndTheScheduler) {
    relist({record("life_time", {{"active_interval", 100000}})});
    auto life = LifeTimePromo::getInstance();
    struct Case {
        const char* name;
        int left;
        int level;
        bool canShow;
    };
    // The first row meets both conditions; the second takes away the time and the third the level,
    // so each refusal has one cause.
    const Case cases[] = {
        {"the window runs", 10, 10, true},
        {"the window ended", 0, 10, false},
        {"a level the record excludes", 10, 2000000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Framework::user().set("level", c.level);
        // No tick event follows, so canShow() has to look at the value itself and not at something
        // noted on the last tick.
        life->promoData()->time_left = c.left;
        EXPECT_EQ(life->canShow(), c.canShow);
    }
}

TEST_F(VipOffersTest, ALifeTimePackBoughtAnywhereCompletesOnce) {
    relist({record("life_time")});
    auto life = LifeTimePromo::getInstance();
    bought("credits_1");
    EXPECT_EQ(completions(), 0u);
    bought("life_time_pack");  // from the cashier, the window closed
    ASSERT_TRUE(answered("promoForUserCompleted", 1));
    bought("life_time_pack");
    // The result is left unchecked on purpose: no second completion is expected, and the wait only
    // gives a wrong one time to arrive before the count.
    answered("promoForUserCompleted", 2);
    EXPECT_EQ(completions(), 1u);
}

TEST_F(VipOffersTest, TheLifeTimeBuyGoesThroughTheCashier) {
    relist({record("life_time", {{"active_interval", 100000}})});
    auto life = LifeTimePromo::getInstance();
    tick(*life, 3600);
    open(*life);
    tap(part(*life, "btn"));
    EXPECT_TRUE(KassaController::buyPending());
    EXPECT_EQ(KassaController::requestedProduct()->code(), "life_time_pack");
    EXPECT_TRUE(life->isVisible());
}

TEST_F(VipOffersTest, TheVipWindowShowsTheNextStatusAndSellsOnlyWhatItNames) {
    relist({record("vip_become")});
    auto vip = VipBecomePromo::getInstance();
    struct Case {
        int status;
        bool own;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{0, false}}) {
        Framework::user().setVipStatus(c.status);
        EXPECT_EQ(vip->isConditionsFulfilled("lobby"), c.own) << c.status;
    }
    // The loop above ended on status 0. With status 1 the window describes the next one, hence
    // getVip(2) below.
    Framework::user().setVipStatus(1);
    open(*vip);
    const VipVO* two = VipsModel::getInstance().getVip(2);
    // A model without status 2 gives null here, and then the right outcome is a hidden buy button.
    if (two) {
        EXPECT_EQ(textOf(part(*vip, "tf1")), "+" + std::to_string(two->dailyBonus()) + "%");
        EXPECT_EQ(textOf(part(*vip, "tf3")), "+" + std::to_string(two->purchaseBonus()) + "%");
        EXPECT_TRUE(seen(part(*vip, "btn")));
    } else {
        EXPECT_FALSE(seen(part(*vip, "btn")));  // no status to lead to: nothing to buy
    }
    EXPECT_EQ(textOf(part(*vip, "tf5")), "+1.200.000");
    EXPECT_EQ(textOf(part(*vip, "tf7")), Locale::TEx("vipBecome7", "9.99"));
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_vip_become"));
}

TEST_F(VipOffersTest, TheNetworkPackClaimsAndAnyPurchaseEndsTheListening) {
    relist({record("facebook_own")});
    auto own = FacebookOwnPromo::getInstance();
    Framework::user().set("isEligiblePromo", 0);
    EXPECT_FALSE(own->isConditionsFulfilled("lobby"));
    Framework::user().set("isEligiblePromo", 1);
    ASSERT_TRUE(own->isConditionsFulfilled("lobby"));
    open(*own);
    EXPECT_EQ(textOf(part(*own, "countCredits")), "40000");
    EXPECT_EQ(textOf(part(*own, "countCoins")), "30");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_facebook_own"));
    // Another purchase first: the window hides, the listening ends, a later claim listens again.
    tap(part(*own, "btnClaim"));
    // The listener is looked at only after the user update that follows the claim; the second
    // claim below takes the same steps.
    userUpdated();
    EXPECT_TRUE(own->isCompleteListenerAdded());
    bought("credits_1");
    frames(30);
    EXPECT_FALSE(own->isVisible());
    EXPECT_FALSE(own->isCompleteListenerAdded());
    open(*own);
    tap(part(*own, "btnClaim"));
    userUpdated();
    EXPECT_TRUE(own->isCompleteListenerAdded());
    bought("promo_pack");
    ASSERT_TRUE(answered("promoForUserCompleted", 1));
}

}  // namespace
