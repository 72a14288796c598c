// The double-pack, booster and double-credits offers with a test catalogue:
// the double-value time at its edges, the types it covers, one pick per run,
// the cashier's tabs, the booster limit and the completions by type.

#include <gtest/gtest.h>

#include "SaleOfferFixture.h"
#include "engine/user/FwUserItems.h"
#include "engine/user/User.h"
#include "rt/vector/MovieClip.h"
#include "support/ReferenceImage.h"

namespace {

using rt::Value;

class BoosterOffersTest : public SaleOfferFixture {
protected:
    // One product of each type in play. The types decide which offers apply and which purchases
    // complete them; the codes are how the tests pick a product.
    void SetUp() override {
        SaleOfferFixture::SetUp();
        serve(
            {product("credits_1", "credits", "kassa", "t1", credits(10000)),
             product("boosters_1", "boosters", "kassa", "t2",
                     Value::object({{"boosters", Value::object({{"amount", 5}})}})),
             product("coins_1", "coins", "kassa", "t1", Value::object({{"coins", Value::object({{"amount", 50}})}}))});
    }
    // Parses a list with a single "powerup" item, which sets the number of boosters the player
    // owns.
    static void boosters(int n) {
        Framework::user().items().parse(Value::array({Value::object({{"id", 1}, {"code", "powerup"}, {"amount", n}})}));
    }
    // Announces a completed payment directly on the event bus, for purchases that do not go
    // through bought(), such as boosters paid with coins.
    static void result(std::string_view event, const std::string& code) {
        PayResult r(DepositsList::getProductByCode(code), 1);
        r.status = PayResult::STATUS_COMPLETED;
        EventDispatcherFW::dispatchEventWith(event, r.record());
    }
};

TEST_F(BoosterOffersTest, TheDoubleValueTimeRunsInclusiveAndEndsForTheRun) {
    relist({record("buy_double_pack",
                   {{"active_interval", 3600}, {"custom_settings", Value::object({{"types", "credits,boosters"}})}})});
    // The last show lies exactly 3600 seconds back, the full length of the interval, so the first
    // checks stand on its last valid second.
    setHistory(Value::object({{"buy_double_pack", entry(NOW - 3600)}}));
    auto offer = BuyDoublePackPromo::getInstance();
    const auto credits = DepositsList::getProductByCode("credits_1");
    // Being within the time is not enough: the double value applies only once the offer has been
    // started in this run.
    EXPECT_FALSE(offer->isActive(*credits)) << "not started";
    offer->showPromo();
    frames(30);
    ASSERT_TRUE(offer->isStarted);
    EXPECT_TRUE(offer->isActive(*credits)) << "3600 s after the last show";
    EXPECT_TRUE(offer->isActive(Value::object({{"type", "boosters"}})));
    EXPECT_FALSE(offer->isActive(*DepositsList::getProductByCode("coins_1")));
    // One second more makes 3601 against an interval of 3600, which ends the double value and
    // marks the offer completed.
    seconds(1);
    EXPECT_FALSE(offer->isActive(*credits)) << "3601 s";
    EXPECT_TRUE(offer->isCompleted());
    // A last show of right now would put the offer well within its interval again; the end reached
    // before must outweigh it.
    setHistory(Value::object({{"buy_double_pack", entry(PromoData::now())}}));
    EXPECT_FALSE(offer->isActive(*credits)) << "until the application restarts";
    EXPECT_FALSE(offer->isConditionsFulfilled("lobby"));
    const size_t before = recordBus(FwEventType::BUY_DOUBLE_PACK_PROMO_FINISH)->size();
    auto finished = recordBus(FwEventType::BUY_DOUBLE_PACK_PROMO_FINISH);
    offer->onPromoFinish();
    EXPECT_EQ(finished->size(), before + 1);
}

TEST_F(BoosterOffersTest, AvailableForTheListedTypesOfTheCashierOnly) {
    auto offer = BuyDoublePackPromo::getInstance();
    struct Case {
        const char* type;
        const char* group;
        bool available;
    };
    // An empty group is treated like the cashier's own group. The other group is refused even for
    // a listed type, and a type that is not listed is refused without looking further.
    const Case cases[] = {{"credits", "", true},
                          {"credits", "kassa", true},
                          {"credits", "first_time_kassa", false},
                          {"coins", "", false}};
    // The list of types may come as a text or as an array, and both must give the same results.
    for (const Value& types : {Value("credits"), Value::array({Value("credits"), Value("boosters")})}) {
        offer->promoData()->update(Value::object({{"custom_settings", Value::object({{"types", types}})}}));
        for (const auto& c : cases)
            EXPECT_EQ(offer->isAvailableFor(c.type, c.group), c.available) << c.type << " " << c.group;
    }
    // Settings without a list of types cover nothing, not everything.
    offer->promoData()->update(Value::object({{"custom_settings", Value::object()}}));
    EXPECT_FALSE(offer->isAvailableFor("credits"));
}

TEST_F(BoosterOffersTest, TheDoublePackIsPickedOncePerRunAndItsGoShopCompletesByType) {
    // The short interval of 60 seconds lets the end of the test step past it and show that the
    // interval is not what keeps the offer from being picked again.
    relist({record("buy_double_pack",
                   {{"active_interval", 60}, {"custom_settings", Value::object({{"types", "credits"}})}})});
    Framework::user().set("gameNickname", "Ann");
    EXPECT_EQ(PromoManager::showNextPromo("win_x10"), std::optional<std::string>("buy_double_pack"));
    settle();
    auto offer = BuyDoublePackPromo::getInstance();
    ASSERT_TRUE(offer->isVisible());
    EXPECT_EQ(textOf(part(*offer, "txtHello")), Locale::TEx("helloUser", "Ann"));
    EXPECT_EQ(textOf(partOf(*offer, "onlyNow", "txtColor")), Locale::T("now_only"));
    EXPECT_EQ(textOf(part(*offer, "txtToAllPositionColor")), Locale::T("txtAllPosition"));
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_buy_double_pack"));
    tap(part(*offer, "btnGoShop"));
    // The button first has the player read again; the cashier opens after userUpdated() and a
    // frame.
    EXPECT_TRUE(kassaTabs.empty()) << "the player is read again first";
    userUpdated();
    frames(1);
    EXPECT_EQ(kassaTabs, (std::vector<std::string>{"boosters"}));
    EXPECT_TRUE(offer->startedBuying);
    // A dismissed payment undoes what the button set up: the buying flag and the completion
    // listener both go, so the button has to be pressed again before a purchase can count.
    auto dismissed = std::make_shared<PayResult>(DepositsList::getProductByCode("credits_1"));
    dismissed->status = PayResult::STATUS_DISMISSED;
    BillingProcessor::requestBuyDismissed(dismissed);
    EXPECT_FALSE(offer->startedBuying);
    EXPECT_FALSE(offer->isCompleteListenerAdded());
    tap(part(*offer, "btnGoShop"));
    userUpdated();
    frames(1);
    // The product is of type credits, which the offer lists, so the purchase completes it and is
    // reported to the server once.
    bought("credits_1");
    ASSERT_TRUE(answered("promoForUserCompleted", 1));
    frames(30);
    EXPECT_FALSE(offer->isVisible());
    EXPECT_TRUE(offer->isCompleted());
    // Past its interval it is still not picked again in this run.
    seconds(61);
    EXPECT_NE(PromoManager::showNextPromo("win_x10"), std::optional<std::string>("buy_double_pack"));
}

TEST_F(BoosterOffersTest, TheBoosterLimit) {
    struct Case {
        const char* name;
        Value settings;
        int boosters;
        bool shows;
    };
    // Without a limit the offer shows below 10 boosters: 9 passes and 10 does not. A limit given
    // as text is read as a number, so 10 is below "12". A limit that cannot be read refuses even a
    // player with none.
    const Case cases[] = {{"9, no limit set", Value::object(), 9, true},
                          {"10, no limit set", Value::object(), 10, false},
                          {"10 of \"12\"", Value::object({{"maxBoostersCount", "12"}}), 10, true},
                          {"unreadable limit", Value::object({{"maxBoostersCount", "many"}}), 0, false}};
    auto offer = BuyBoostersPromo::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same offer object serves all cases, so both its settings and the player's boosters
        // are replaced each time.
        offer->promoData()->update(Value::object({{"custom_settings", c.settings}}));
        boosters(c.boosters);
        EXPECT_EQ(offer->isConditionsFulfilled("lobby"), c.shows);
    }
}

TEST_F(BoosterOffersTest, ACreditsPurchaseHidesTheBoosterOfferAndBoostersBoughtWithCoinsComplete) {
    relist({record("buy_boosters")});
    auto offer = BuyBoostersPromo::getInstance();
    open(*offer);
    EXPECT_FALSE(seen(part(*offer, "icon_social"))) << "a guest is asked nothing of a network";
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_buy_boosters"));
    tap(part(*offer, "btnBuy"));
    EXPECT_EQ(kassaTabs, (std::vector<std::string>{"boosters"}));
    EXPECT_TRUE(offer->listening());
    // A purchase of another type closes the window but is not this offer's purchase: nothing is
    // reported, and the listeners stay for a later one.
    bought("credits_1");
    frames(30);
    EXPECT_FALSE(offer->isVisible());
    EXPECT_EQ(completions(), 0u);
    EXPECT_TRUE(offer->listening()) << "the listeners stay across hides";
    // Boosters paid with coins arrive as an event of their own. It completes the offer although
    // the window is already hidden, and only then are the listeners removed.
    result(FwEventType::BUY_BOOSTERS_BY_COINS_DONE, "boosters_1");
    ASSERT_TRUE(answered("promoForUserCompleted", 1));
    EXPECT_FALSE(offer->listening());

    // On the network's build its icon shows the network; Ask hides the window.
    Settings::setSetting("NETWORK", "fb");
    open(*offer);
    auto social = std::dynamic_pointer_cast<rt::vector::MovieClip>(part(*offer, "icon_social"));
    ASSERT_TRUE(social);
    EXPECT_EQ(social->currentLabel(), "fb");
    frames(70);
    tap(part(*offer, "btnAsk"));
    frames(30);
    EXPECT_FALSE(offer->isVisible());
}

TEST_F(BoosterOffersTest, DoubleCreditsOpensTheCreditsTabAndAnyPurchaseHidesIt) {
    relist({record("double_credits_and_unlimited_boosters")});
    auto offer = DoubleCreditsAndUnlimitedBoostersPromo::getInstance();
    EXPECT_TRUE(offer->isConditionsFulfilled("lobby"));
    open(*offer);
    // The coloured text lies over the plain one, so both must carry the same words.
    EXPECT_EQ(textOf(part(*offer, "txtBuyColor")), textOf(part(*offer, "txtBuy")));
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_double_credits_and_unlimited_boosters"));
    // The first tap leaves the window open and the button working: each tap opens the credits tab
    // once more.
    tap(part(*offer, "btnBuy"));
    tap(part(*offer, "btnBuy"));
    EXPECT_EQ(kassaTabs, (std::vector<std::string>{"credits", "credits"}));
    // Coins are neither credits nor boosters, yet the purchase hides the offer. It does so without
    // reporting a completion and with its listener removed.
    bought("coins_1");
    frames(30);
    EXPECT_FALSE(offer->isVisible());
    EXPECT_FALSE(offer->isCompleteListenerAdded());
    EXPECT_EQ(completions(), 0u);
}

}  // namespace
