// The first-purchase offers on the demo content's "Promos" look with a test
// catalogue, the scripted store and the server clock in a time zone two hours
// east of UTC: the group by level and weekday, the tiles, the direct purchase,
// the completions, the close button's first second, the conditions and the
// reward's collect.

#include <gtest/gtest.h>

#include "engine/mobile/Statistic.h"
#include "engine/transport/HttpChecker.h"
#include "rt/vector/MovieClip.h"
#include "support/OfferFixture.h"
#include "support/ReferenceImage.h"
#include "view/popups/promos/ExclusiveStarterPackPromo.h"
#include "view/popups/promos/FirstTimeBuyerSpecialPromo.h"
#include "view/popups/promos/RewardsCollectFirstBuyPromo.h"

namespace {

using rt::Value;

constexpr double DAY = 86400;
constexpr double WEDNESDAY = 1800000000 - 2 * DAY;            // 2027-01-13 08:00 UTC
constexpr double SATURDAY = 1800000000 + DAY;                 // 2027-01-16 08:00 UTC
// 52200 s is 14 h 30 min on top of Sunday 08:00 UTC, so the UTC date and the date in the test's
// zone fall on different weekdays.
constexpr double SUNDAY_LATE = 1800000000 + 2 * DAY + 52200;  // 2027-01-17 22:30 UTC: Monday 00:30 here

// Adds a fixed catalogue and the shared steps (list the records, open, tap, refresh) to the common
// offer fixture. The tests change level, clock and list through these helpers, and read the window
// back by part names.
class FirstPurchaseOffersTest : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        // Four products share first_time_kassa_w, three of type credits and one of type coins, so
        // a lookup by group that ignored the type would bring the coins pack in too. The groups _s
        // and _h hold one product apiece, which makes the chosen group recognisable by its amount,
        // 3000 or 4000.
        catalogue({
            // Codes C > B > A: the list comes as C, B, A.
            product("first_c", "credits", "first_time_kassa_w", "t3", credits(20000, 0.2), {{"tag", "best_deal"}}),
            product("first_b", "credits", "first_time_kassa_w", "t2", credits(5000, 0.2), {{"tag", "most_popular"}}),
            product("first_a", "credits", "first_time_kassa_w", "t1", credits(1200, 0.2), {{"vipPoints", 2}}),
            product("first_coins", "coins", "first_time_kassa_w", "t1",
                    Value::object({{"coins", Value::object({{"amount", 50}})}})),
            product("first_s", "credits", "first_time_kassa_s", "t1", credits(3000)),
            product("first_h", "credits", "first_time_kassa_h", "t1", credits(4000)),
            product("credits_1", "credits", "kassa", "t1", credits(10000)),
            product("kassa_started_pack_1", "pack", "kassa_started_pack", "t2", credits(50000)),
            product("exclusive_starter_pack", "pack", "exclusive_starter_pack", "t3",
                    Value::object({{"credits", Value::object({{"amount", 70000}})},
                                   {"boosters", Value::object({{"amount", 5}})}})),
        });
    }
    std::shared_ptr<FirstTimeBuyerSpecialPromo> first() { return FirstTimeBuyerSpecialPromo::getInstance(); }
    // The server's list: at the start, or reloaded.
    void startWith(std::initializer_list<Value> records) { relist(list(records)); }
    // Works both before and after the manager has started, so a test may call it once per case.
    // The first call starts the manager with the list; later calls replace the server's list and
    // make the client load it again.
    void relist(const Value& promoList) {
        if (!PromoManager::inited()) return start(promoList);
        promos->setPromos(promoList);
        // Counted before the request goes out, so the wait below is for this reload and not for an
        // earlier one.
        const size_t before = sent("loadPromos");
        PromoManager::loadPromos();
        ASSERT_TRUE(answered("loadPromos", before + 1));
    }
    // Thirty frames are half a second. That is enough for the fade, yet still inside the second in
    // which the close button ignores taps; the close button test relies on this.
    void open(IPromoPopup& promo) {
        promo.showPromoPopup();
        frames(30);  // the fade is over
    }
    rt::vector::DisplayObjectPtr part(const UIContainer& popup, const std::string& name) const {
        return OfferPromo::find(popup.MC.list, name);
    }
    // Looked up again on every call, because reopening the window gives it a new look and a tile
    // kept from the earlier show would be stale.
    rt::vector::DisplayObjectPtr tile(int k) { return part(*first(), "buying" + std::to_string(k)); }
    // Moves the server clock through the same "stime" field the client reads, so a case can choose
    // its weekday without any waiting.
    static void at(double unixSeconds) {
        Time::updateTimes(Value::object({{"stime", unixSeconds}}));
        Time::initialize();
    }
    // Tapped, the player read again: the store is asked.
    void buyThrough(const rt::vector::DisplayObjectPtr& button) {
        // The order matters: the tap leaves a purchase pending, and the refresh of the player's
        // data sends it to the store. A refresh before the tap would find nothing to buy.
        tap(button);
        userUpdated();
        frames(1);
    }
};

// groupName() is static and reads the level and the clock at the moment of the call, so no window
// has to be open here.
TEST_F(FirstPurchaseOffersTest, TheGroupGoesByLevelAndTheLocalWeekday) {
    struct Case {
        const char* name;
        int level;
        double now;
        const char* group;
    };
    // Level 4 gets _s and level 5 is past that limit, where the weekday decides: _h on Saturday,
    // _w on Friday. In the last row it is still Sunday in UTC, so taking the weekday from UTC
    // would answer _h instead of _w.
    const Case cases[] = {
        {"level 4 on a Wednesday", 4, WEDNESDAY, "first_time_kassa_s"},
        {"level 5 on a Saturday", 5, SATURDAY, "first_time_kassa_h"},
        {"level 5 on a Friday", 5, NOW, "first_time_kassa_w"},
        {"late on Sunday in UTC is Monday here", 5, SUNDAY_LATE, "first_time_kassa_w"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Framework::user().set("level", c.level);
        at(c.now);
        EXPECT_EQ(FirstTimeBuyerSpecialPromo::groupName(), c.group);
    }
}

// Checks the whole row for a player in the _w group: order, texts, badges and placement, then the
// picture.
TEST_F(FirstPurchaseOffersTest, TilesStandByPositionWithTheirTexts) {
    startWith({record("first_time_buyer_special")});
    open(*first());
    ASSERT_TRUE(first()->isVisible());
    struct Tile {
        int k;
        const char* value;
        const char* price;
        const char* frame;
        const char* percent;  // null: hidden
        bool best, popular;
    };
    // The tiles run opposite to the catalogue's list: C, B, A there, A, B, C here. Values are the
    // plain amounts with a dot between thousands; the 0.2 given to credits() appears nowhere. The
    // "percent" field is seen on the first tile alone, where it carries the product's vipPoints of
    // 2.
    const Tile tiles[] = {
        {1, "1.200", "$0.99", "coins1", "+2 VIP", false, false},
        {2, "5.000", "$1.99", "coins2", nullptr, false, true},
        {3, "20.000", "$4.99", "coins3", nullptr, true, false},
    };
    for (const auto& t : tiles) {
        SCOPED_TRACE(t.k);
        auto mc = tile(t.k);
        ASSERT_TRUE(mc);
        // Measured from the first tile, so the check does not depend on where the row begins: tile
        // 3 must stand two pitches to the right of tile 1.
        EXPECT_DOUBLE_EQ(mc->x() - tile(1)->x(), (t.k - 1) * FirstTimeBuyerSpecialPromo::TILE_PITCH);
        EXPECT_EQ(textOf(OfferPromo::find(mc, "value")), t.value);
        EXPECT_EQ(textOf(OfferPromo::find(mc, "price")), t.price);
        // The frame label can be read from a MovieClip but not from the general display object,
        // hence the cast. The frame follows the tile's position, not its product code.
        auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(OfferPromo::find(mc, "mcContainerImage"));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->currentFrameLabel(), t.frame);
        EXPECT_EQ(seen(OfferPromo::find(mc, "percent")), t.percent != nullptr);
        if (t.percent) {
            EXPECT_EQ(textOf(OfferPromo::find(mc, "percent")), t.percent);
        }
        EXPECT_FALSE(seen(OfferPromo::find(mc, "oldValue")));
        EXPECT_EQ(seen(OfferPromo::find(mc, "bestValue")), t.best);
        EXPECT_EQ(seen(OfferPromo::find(mc, "mostPopular")), t.popular);
    }
    EXPECT_EQ(textOf(part(*first(), "txtAllAbove")), Locale::T("ABOVE_VALUES") + "USD");
    // The row stands centred in the window.
    auto window = part(*first(), "bg");
    auto container = part(*first(), "container");
    ASSERT_TRUE(window && container);
    // Tile coordinates are relative to the container, so its x is added before comparing with the
    // window's background. The right edge also needs the width of the last tile.
    const double left = container->x() + tile(1)->x(), right = container->x() + tile(3)->x() + tile(3)->width();
    EXPECT_NEAR((left + right) / 2, window->x() + window->width() / 2, 0.5);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_first_time_buyer"));
}

// The window is shown twice with different groups. The second press must sell what is on screen
// now, first_s, and not first_a, which stood in the same place during the first show.
TEST_F(FirstPurchaseOffersTest, APressBuysWhatItsTileShowsAfterTheListChanged) {
    startWith({record("first_time_buyer_special")});
    open(*first());
    first()->hide();
    frames(30);
    Framework::user().set("level", 3);  // now the group "_s" of one product
    open(*first());
    ASSERT_TRUE(tile(1));
    EXPECT_EQ(textOf(OfferPromo::find(tile(1), "value")), "3.000");
    // The second tile may be either absent or present but hidden; both are accepted.
    EXPECT_FALSE(tile(2) && seen(tile(2)));
    Statistic::getInstance();
    // The count is compared after the purchase: a press on a tile buys directly and adds no
    // deposit.clicked event, while the request still carries the offer's entry point.
    const size_t clicksBefore = statistics("deposit.clicked").size();
    buyThrough(tile(1));
    EXPECT_EQ(first()->specialProduct()->code(), "first_s");
    EXPECT_EQ(storeAsked, 1);
    EXPECT_EQ(Statistic::depositRequestElementCode(), OfferPromo::ENTRY_POINT);
    EXPECT_EQ(statistics("deposit.clicked").size(), clicksBefore);
    storeSays(R"({"status":"success"})");
    ASSERT_TRUE(answered("promoForUserCompleted", 1));
    // One entry in the list also shows that the press led to a single result.
    EXPECT_EQ(purchases, std::vector<std::string>{"BILLING_REQUEST_BUY_DONE first_s completed"});
    frames(30);
    EXPECT_FALSE(first()->isVisible());
    // Completion takes the listener off, so a later purchase cannot complete the offer a second
    // time.
    EXPECT_FALSE(first()->isCompleteListenerAdded());
}

// Separates two reactions to a finished purchase, hiding the window and completing the promotion.
// An offer that has not completed must go on listening even after its window is gone.
TEST_F(FirstPurchaseOffersTest, OnlyOwnPurchasesCompleteAndOthersKeepTheOfferListening) {
    startWith({record("first_time_buyer_special"), record("exclusive_starter_pack")});
    struct Case {
        const char* name;
        bool starter;        // the starter pack's window, else the first-purchase offer's
        const char* bought;  // a product of the catalogue
        bool hides, completes;
    };
    // The first-purchase offer hides after every purchase listed here, but completes just for
    // credits packs of a first_time_kassa group, whatever the suffix, and for
    // kassa_started_pack_1. The coins pack fails by its type and credits_1 by its group. The
    // starter pack reacts to its own code and to nothing else in the table.
    const Case cases[] = {
        {"first purchase: a credits pack of its group", false, "first_b", true, true},
        {"first purchase: the cashier's starter pack", false, "kassa_started_pack_1", true, true},
        {"first purchase: a credits pack of another suffix", false, "first_h", true, true},
        {"first purchase: a coins pack of its group", false, "first_coins", true, false},
        {"first purchase: the cashier's credits", false, "credits_1", true, false},
        {"starter pack: the pack itself", true, "exclusive_starter_pack", true, true},
        {"starter pack: a cashier pack bought later", true, "credits_1", false, false},
        {"starter pack: a first-purchase pack", true, "first_a", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<OfferPromo> promo;
        if (c.starter)
            promo = ExclusiveStarterPackPromo::getInstance();
        else
            promo = first();
        // The two offers are held by their common type, while open() takes an IPromoPopup, so a
        // cast between the bases is needed.
        open(*std::dynamic_pointer_cast<IPromoPopup>(promo));
        ASSERT_TRUE(promo->isVisible());
        // Completions add up over the cases, so each case compares with its own starting count.
        const size_t before = completions();
        buyThrough(c.starter ? part(*promo, "btnBuy") : tile(1));
        storeDismissed();  // a dismissal changes nothing
        frames(1);
        EXPECT_TRUE(promo->isVisible());
        ASSERT_TRUE(promo->isCompleteListenerAdded());
        // The result is built by hand and handed to billing directly. This way any product of the
        // catalogue can be reported as bought, including those the open window has no button for.
        auto result = std::make_shared<PayResult>(DepositsList::getProductByCode(c.bought));
        result->status = PayResult::STATUS_COMPLETED;
        BillingProcessor::requestBuyDone(result);
        // For a case without completion the awaited count is already reached. The real comparison
        // comes below, after the frames have given a late completion time to show.
        answered("promoForUserCompleted", before + (c.completes ? 1 : 0));
        frames(30);
        EXPECT_EQ(promo->isVisible(), !c.hides);
        EXPECT_EQ(completions(), before + (c.completes ? 1 : 0));
        EXPECT_EQ(promo->isCompleteListenerAdded(), !c.completes);
        // Besides proving that the listener survived, this completes the offer, so the next case
        // does not start with a listener left over from this one.
        if (!c.completes) {
            // Still listening across the hide: its own purchase completes it later.
            promo->hide();
            frames(30);
            auto own = std::make_shared<PayResult>(
                DepositsList::getProductByCode(c.starter ? "exclusive_starter_pack" : "first_a"));
            own->status = PayResult::STATUS_COMPLETED;
            BillingProcessor::requestBuyDone(own);
            ASSERT_TRUE(answered("promoForUserCompleted", before + 1));
            EXPECT_FALSE(promo->isCompleteListenerAdded());
        }
    }
}

// Three ways for a purchase to end without a sale: the store's error, the player's dismissal and
// no connection. None may hide the window or complete the offer.
TEST_F(FirstPurchaseOffersTest, FailedDismissedAndOfflinePurchasesChangeNothing) {
    startWith({record("first_time_buyer_special")});
    open(*first());
    buyThrough(tile(2));
    storeSays(R"({"error":{"code":"100"}})");
    frames(1);
    EXPECT_TRUE(first()->isVisible());
    EXPECT_TRUE(first()->isCompleteListenerAdded());
    // The same tile is pressed again, which shows that a failed attempt does not block the next
    // one.
    buyThrough(tile(2));
    storeDismissed();
    frames(1);
    EXPECT_TRUE(first()->isVisible());
    EXPECT_EQ(purchases, (std::vector<std::string>{"BILLING_REQUEST_BUY_FAILED first_b failed",
                                                   "BILLING_REQUEST_BUY_DISMISSED first_b dismissed"}));
    EXPECT_EQ(completions(), 0u);
    // Offline the offer tells so and asks nobody.
    Settings::OFFLINE_BEHAVIOR = true;
    // The checker is reset after the flag changes, so that the next press is judged by the new
    // setting.
    HttpChecker::reset();
    tap(tile(1));
    userUpdated();
    frames(1);
    // Still the two requests from the presses on tile 2. The offline press reached neither the
    // store nor the list of purchase results.
    EXPECT_EQ(storeAsked, 2);
    EXPECT_EQ(purchases.size(), 2u);
}

TEST_F(FirstPurchaseOffersTest, TheCloseButtonIsInertForTheFirstSecond) {
    startWith({record("first_time_buyer_special")});
    open(*first());  // half a second after it appeared
    tap(part(*first(), "btnClosed"));
    // These frames leave time for a hide to finish, so a window still visible afterwards means the
    // tap was ignored rather than still taking effect.
    frames(30);
    EXPECT_TRUE(first()->isVisible());
    // Now 30 + 30 + 40 = 100 frames have passed, about 1.7 s, and the button is live.
    frames(40);
    tap(part(*first(), "btnClosed"));
    frames(30);
    EXPECT_FALSE(first()->isVisible());
    // Shown again, the new look's button waits its second again.
    open(*first());
    // Half a second into the second show the tap is ignored again: the time is counted per show,
    // not once per instance.
    tap(part(*first(), "btnClosed"));
    frames(30);
    EXPECT_TRUE(first()->isVisible());
}

// Two separate gates are tested. checkConditions() looks at the server's list, the level window
// and the audience; isConditionsFulfilled() holds the offer's own rule on the bingo count.
TEST_F(FirstPurchaseOffersTest, CheckConditionsAndTheOwnConditionAtTheirEdges) {
    struct Case {
        const char* name;
        bool listed;
        Value extra;
        int level;
        double bingoCount;
        bool check, own;
    };
    // The minimum must be exceeded, not merely reached: with minBingoCount "5" a count of 5 fails
    // the own condition and 6 passes it, while checkConditions() is true for both. The setting
    // comes as a string.
    const Case cases[] = {
        {"not in the server's list", false, Value::object(), 10, 0, false, true},
        {"listed", true, Value::object(), 10, 0, true, true},
        {"below the level window", true, Value::object({{"levels_interval", "[11,20]"}}), 10, 0, false, true},
        {"another audience", true, Value::object({{"audienceExpression", "payer"}}), 10, 0, false, true},
        {"bingo count at the minimum", true,
         Value::object({{"custom_settings", Value::object({{"minBingoCount", "5"}})}}), 10, 5, true, false},
        {"bingo count above the minimum", true,
         Value::object({{"custom_settings", Value::object({{"minBingoCount", "5"}})}}), 10, 6, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An unlisted case still sends a list, holding a different promotion, so the offer is
        // missed by its code and not because the list is empty. The three defaults admit every
        // player.
        Value r =
            record(c.listed ? "first_time_buyer_special" : "rate_us",
                   {{"levels_interval", "[0,~]"}, {"audienceExpression", "all"}, {"custom_settings", Value::object()}});
        // The case's own fields replace the defaults. Since the record names all three fields
        // anyway, nothing set by the previous case can stand in for a missing one.
        for (const auto& key : c.extra.keys()) r.set(key, c.extra[key]);
        Framework::user().set("level", c.level);
        Framework::user().setBingoCount(c.bingoCount);
        relist(list({r}));
        if (!c.listed) {  // the record alone does not make it listed
            Value own = record("first_time_buyer_special");
            first()->promoData()->update(own);
        }
        EXPECT_EQ(first()->checkConditions(), c.check);
        // The own condition is compared just for listed cases; without a listing the gate above
        // has already refused.
        if (c.listed) {
            EXPECT_EQ(first()->isConditionsFulfilled("lobby"), c.own);
        }
    }
}

// Here the amounts are printed without a thousands separator, 70000, unlike the tiles of the
// first-purchase offer.
TEST_F(FirstPurchaseOffersTest, TheStarterPackShowsItsPackAndSellsNothingWithoutIt) {
    startWith({record("exclusive_starter_pack")});
    auto starter = ExclusiveStarterPackPromo::getInstance();
    EXPECT_TRUE(starter->isConditionsFulfilled("lobby"));
    open(*starter);
    EXPECT_EQ(textOf(part(*starter, "amount_credits")), "70000");
    EXPECT_EQ(textOf(part(*starter, "amount_boosters")), "5");
    EXPECT_EQ(textOf(part(*starter, "price")), "$4.99");
    // The label is drawn as two text fields, and both must carry the same string.
    EXPECT_EQ(textOf(part(*starter, "txtLaterColor")), textOf(part(*starter, "txtLater")));
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_exclusive_starter_pack"));
    // Half a second after the show this button already works; the wait of the close button does
    // not apply to it.
    tap(part(*starter, "btnLater"));
    frames(30);
    EXPECT_FALSE(starter->isVisible());
}

class RewardCollectTest : public FirstPurchaseOffersTest {
protected:
    std::shared_ptr<RewardsCollectFirstBuyPromo> reward() { return RewardsCollectFirstBuyPromo::getInstance(); }
};

// Walks the four outcomes of the collect request. Hiding, completing and reloading the player are
// independent columns, because no two outcomes share the same combination.
TEST_F(RewardCollectTest, TheAnswerDecidesTheCompletion) {
    struct Case {
        const char* name;
        const char* reply;  // null: the fixture's true
        bool drop;          // no answer at all
        bool hides, completes, reloads;
    };
    // A plain false still completes the promotion, whereas an error hides the window and leaves
    // the promotion open for another try. With no answer at all the window stays.
    const Case cases[] = {
        {"granted: the flights, the reload, then the completion", nullptr, false, true, true, true},
        {"false: completed without a reload", "false", false, true, true, false},
        {"a refusal: hidden, still on offer", R"({"error":{"code":"7"}})", false, true, false, false},
        {"silence: the window waits", nullptr, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case starts the manager with this record; the later ones go through the
        // reload, which lists the reward again after a case that completed it.
        startWith({record(
            "rewards_collect_first_buy",
            {{"custom_settings", Value::object({{"bonus", Value::object({{"credits", 20}, {"coins", 1000}})}})}})});
        open(*reward());
        EXPECT_EQ(textOf(OfferPromo::find(part(*reward(), "credits"), "value")), "20");
        EXPECT_EQ(textOf(OfferPromo::find(part(*reward(), "coins"), "value")), "1000");
        // The bonus has no boosters entry, and the window shows that as 0 rather than leaving the
        // text as it was.
        EXPECT_EQ(textOf(OfferPromo::find(part(*reward(), "boosters"), "value")), "0");
        if (&c == &cases[0]) {
            EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_rewards_collect_first_buy"));
        }
        if (c.reply) api->answer("game", "rewards_first_buy", c.reply);
        // The fault is set once the window is open, so the list reload at the top of the case is
        // not affected by it.
        if (c.drop) server.fault(testserver::GameApiServer::pathOf("game"), {testserver::Fault::Kind::Drop});
        const size_t before = completions(), asked = sent("rewards_first_buy");
        int reloads = 0;
        // The lambda refers to the local counter, so the listener has to be removed before this
        // pass of the loop ends.
        auto token =
            EventDispatcherFW::addEventListener(FwEventType::USER_DATA_UPDATED, [&](const FwEvent&) { ++reloads; });
        tap(part(*reward(), "btnCollectReward"));
        ASSERT_TRUE(answered("rewards_first_buy", asked + 1));
        if (c.reloads) {
            // The server has already granted the reward, but the window must not go before the
            // refreshed player data arrives.
            EXPECT_TRUE(reward()->isVisible());  // waits for the player's data
            userUpdated();
            EXPECT_EQ(reloads, 1);
        }
        answered("promoForUserCompleted", before + (c.completes ? 1 : 0));
        frames(30);
        EXPECT_EQ(reward()->isVisible(), !c.hides);
        EXPECT_EQ(completions(), before + (c.completes ? 1 : 0));
        EXPECT_FALSE(reward()->showedFlyAnimation());
        EventDispatcherFW::removeEventListener(FwEventType::USER_DATA_UPDATED, token);
        // The silent case leaves the window open, and the next case needs it closed. The fault and
        // the reply are then put back for the same reason.
        reward()->hide();
        frames(30);
        server.clearFaults();
        api->answer("game", "rewards_first_buy", "true");
    }
}

}  // namespace
