/*
 * Exercises the promotion scheduler from its record list and history up to the pick, the show and
 * the requests that report it. The tests feed records through start() or the test server's list,
 * move the clock with seconds(), and read the outcome from the returned code, the test promotions,
 * the server's call list and the statistics rows. The scheduler is reached through static calls,
 * so the steps of a test act on one shared state and their order matters. A server list has to be
 * set before loadPromos(), and answered() has to come before reading anything that an answer
 * changes.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/utils/StringUtils.h"
#include "support/PromoFixture.h"

using rt::Value;
using namespace promofx;

namespace {

using Names = std::vector<std::string>;

// picks() relies on getNextPromoCode() only choosing: a pick leaves no stamp, so a thousand draws
// in a row see the same candidates. An empty answer is counted under "none", which keeps the
// counts adding up to `draws`.
class PromoManagerTest : public PromoFixture {
protected:
    // How often each code comes out of `draws` picks at the place.
    std::map<std::string, int> picks(const std::string& place, int draws = 1000) {
        std::map<std::string, int> out;
        for (int i = 0; i < draws; ++i) {
            auto code = PromoManager::getNextPromoCode(place);
            ++out[code ? *code : "none"];
        }
        return out;
    }
};

// The order of `priorities` matters, because the expected share depends on a code's position
// within its group. `shares` must name every code that may come out, "none" included.
struct PickCase {
    const char* name;
    std::vector<std::pair<const char*, Value>> priorities;  // code, priority
    std::map<std::string, double> shares;                   // expected share of each code picked
};

class PromoPick : public PromoManagerTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PromoPick, SharesWithinTheHighestGroup) {
    const auto& c = GetParam();
    // The fixed seed makes the draws repeatable, so a share close to the tolerance cannot pass on
    // one run and fail on the next.
    PromoManager::random().seed(7);
    Value l = Value::object();
    for (const auto& [code, priority] : c.priorities) l.set(code, record(code, {{"priority", priority}}));
    start(l);
    const int draws = 2000;
    auto got = picks("lobby", draws);
    // The two loops check opposite directions. This one rejects a code the row does not name, such
    // as one of a lower priority. The next goes through the expected codes, where got[code] yields
    // 0 for a code never drawn, which then misses its share.
    for (const auto& [code, n] : got) EXPECT_TRUE(c.shares.count(code)) << code << " picked " << n << " times";
    // With 2000 draws a share of 0.5 has a standard deviation of about 0.011, so 0.04 leaves room
    // for more than three of them and still tells 1/6 from 2/6.
    for (const auto& [code, share] : c.shares) EXPECT_NEAR(got[code] / double(draws), share, 0.04) << code;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PromoPick,
    ::testing::Values(PickCase{"twoOf3AndOneOf1",
                               {{"rate_us", 3}, {"sale", 1}, {"vip_become", 3}},
                               {{"rate_us", 0.5}, {"vip_become", 0.5}}},
                      PickCase{"threeOf2",
                               {{"rate_us", 2}, {"sale", 2}, {"vip_become", 2}, {"remind", 0}},
                               {{"rate_us", 0.25}, {"sale", 0.5}, {"vip_become", 0.25}}},
                      PickCase{
                          "fourOf0",
                          {{"rate_us", 0}, {"sale", 0}, {"vip_become", 0}, {"life_time", 0}},
                          {{"rate_us", 1.0 / 6}, {"sale", 2.0 / 6}, {"vip_become", 2.0 / 6}, {"life_time", 1.0 / 6}}},
                      PickCase{"oneAloneAsText", {{"remind", "1"}}, {{"remind", 1}}},
                      PickCase{"outside0To3Never", {{"rate_us", 4}, {"sale", -1}}, {{"none", 1}}},
                      PickCase{"above3DoesNotBeat0", {{"rate_us", 7}, {"get_email", 0}}, {{"get_email", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A blocked row differs from "allHold" just in what makes one condition fail, so a wrong result
// points at that condition.
struct BitCase {
    const char* name;
    Value record;
    Value history;  // the entry of "sale"
    // The answer the test window gives when the scheduler asks for its own condition.
    bool own;
    bool picked;
};

class PromoBit : public PromoManagerTest, public ::testing::WithParamInterface<BitCase> {};

TEST_P(PromoBit, BlocksThePick) {
    const auto& c = GetParam();
    // An undefined history stands for no entry at all, which is a different input from an entry
    // full of zeros.
    if (!c.history.isUndefined()) setHistory(Value::object({{"sale", c.history}}));
    start(Value::object({{"sale", c.record}}));
    // Set between start() and the pick, because the pick is what asks the window.
    instance<WindowPromo<1>>()->own = c.own;
    EXPECT_EQ(PromoManager::getNextPromoCode("win_x10"), c.picked ? std::optional<std::string>("sale") : std::nullopt);
    // This holds for the blocked rows too. The promotion's own condition is asked exactly once per
    // pick, even when the place, the weekday or the history already rules it out, so the
    // evaluation must not stop at the first failure.
    EXPECT_EQ(instance<WindowPromo<1>>()->places, Names{"win_x10"}) << "its own condition hears the place";
}

// History values arrive as numbers or as text, and "1" counts like 1. In "completeCount" the entry
// has dontShowAgain 0, so it is the one completion against max_complete_count 1 that blocks. In
// "period" the same 0 leaves the recent show as the only reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, PromoBit,
    ::testing::Values(
        BitCase{"allHold", PromoFixture::record("sale"), Value(), true, true},
        BitCase{"ownCondition", PromoFixture::record("sale"), Value(), false, false},
        BitCase{"place", PromoFixture::record("sale", {{"place_to_show", "lobby"}}), Value(), true, false},
        BitCase{"weekday", PromoFixture::record("sale", {{"weekdays", "1,2"}}), Value(), true, false},
        BitCase{"level", PromoFixture::record("sale", {{"levels_interval", "[11,~)"}}), Value(), true, false},
        BitCase{"audience", PromoFixture::record("sale", {{"audienceExpression", "active_payer"}}), Value(), true,
                false},
        BitCase{"neverAgain", PromoFixture::record("sale"), Value::object({{"dontShowAgain", "1"}}), true, false},
        BitCase{"completeCount", PromoFixture::record("sale", {{"max_complete_count", 1}}),
                Value::object({{"dontShowAgain", 0}, {"completeCount", "1"}}), true, false},
        BitCase{"period", PromoFixture::record("sale", {{"show_period", 1}}),
                Value::object({{"dontShowAgain", 0}, {"last_showed_date", 1800000000 - 60}}), true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// While the window of "sale" runs, no promotion is picked, not even "rate_us" at the three places
// its record names.
TEST_F(PromoManagerTest, ARunningTimedWindowBlocksEveryPlace) {
    setHistory(Value::object({{"sale", entry(NOW - 600)}}));
    start(list({record("sale", {{"show_period", 24}, {"active_interval", 3600}, {"priority", 3}}),
                record("rate_us", {{"place_to_show", "login,lobby,level_up"}})}));
    for (const char* place : {"lobby", "login", "level_up", "win_x10"})
        EXPECT_EQ(PromoManager::getNextPromoCode(place), std::nullopt) << place;
    // The window's length less its age: 3600 - 600 = 3000.
    EXPECT_EQ(PromoManager::getPromoInstanceByCode("sale")->promoData()->time_left, 3000);
    // Once the window is over the other one is picked again.
    seconds(3001);
    EXPECT_EQ(PromoManager::getNextPromoCode("level_up"), std::string("rate_us"));
}

// Both kinds of show stamp the promotion, and the stamp holds showNextPromo() back for 900 s:
// refused at 899, allowed one second later. showPromo() ignores the stamp but renews it, so the
// second wait counts from the named show and not from the first one.
TEST_F(PromoManagerTest, AShownPromotionWaitsTheFrequencyButANamedShowDoesNot) {
    Settings::OFFLINE_BEHAVIOR = true;  // offline: the server's history does not move
    start(list({record("remind", {{"place_to_show", "win_x10"}})}));
    ASSERT_EQ(PromoManager::showNextPromo("win_x10"), std::string("remind"));
    EXPECT_EQ(instance<QuietPromo<0>>()->shows, 1);
    EXPECT_EQ(instance<QuietPromo<0>>()->placeFromPopupShowed(), "win_x10");
    seconds(899);
    EXPECT_EQ(PromoManager::showNextPromo("win_x10"), std::nullopt);
    // The third argument names the condition bits to check. A list without the failing one answers
    // yes, leaving the argument out answers no, and an empty list has nothing to check and so
    // answers yes.
    EXPECT_TRUE(PromoManager::isPromoCanShow("remind", "win_x10", std::vector<unsigned>{1, 2, 256}));
    EXPECT_FALSE(PromoManager::isPromoCanShow("remind", "win_x10"));
    EXPECT_TRUE(PromoManager::isPromoCanShow("remind", "win_x10", std::vector<unsigned>{}));
    EXPECT_TRUE(PromoManager::showPromo("remind")) << "any place, within the frequency";
    EXPECT_EQ(instance<QuietPromo<0>>()->shows, 2);
    seconds(899);
    EXPECT_EQ(PromoManager::showNextPromo("win_x10"), std::nullopt) << "the named show stamped it too";
    // Now 899 + 1 = 900 s have passed since the named show, and 1799 s since the first.
    seconds(1);
    EXPECT_EQ(PromoManager::showNextPromo("win_x10"), std::string("remind"));
    EXPECT_FALSE(PromoManager::showPromo("sale")) << "not in the list";
}

// Without the catalogue a monetized record gets no condition bit at all, not merely one less. With
// it all ten are set, 1023 being 2^10 - 1.
TEST_F(PromoManagerTest, AMonetizedPromotionWaitsForTheCatalogue) {
    start(list({record("sale", {{"type", "monetized"}})}));
    EXPECT_EQ(PromoManager::conditionsOf("sale", "lobby"), 0u);
    EXPECT_EQ(PromoManager::getNextPromoCode("lobby"), std::nullopt);
    // Replacing the hook is enough: the scheduler asks it again at the next evaluation, without a
    // new start or a reload.
    PromoLinks::get().depositsLoaded = [] { return true; };
    EXPECT_EQ(PromoManager::conditionsOf("sale", "lobby"), 1023u);
    EXPECT_EQ(PromoManager::getNextPromoCode("lobby"), std::string("sale"));
}

TEST_F(PromoManagerTest, NothingWhileTheTutorialRunsAndNothingBeforeTheStart) {
    // The list is put in place without start(), so there are records to read but the scheduler is
    // not initialized. The call must then log its complaint and return nothing.
    CommonVariables::Promo = list({record("remind")});
    EXPECT_EQ(PromoManager::showNextPromo("win_x10"), std::nullopt);
    EXPECT_NE(Debug::getAllLog("\n").find("PromoManager.showNextPromo called before PromoManager initialized!"),
              std::string::npos);
    PromoManager::initPromos();
    Framework::user().set("tutorialRunning", true);
    EXPECT_EQ(PromoManager::showNextPromo("win_x10"), std::nullopt);
    // The refused request still leaves its place behind, and a later reload goes by that place.
    EXPECT_EQ(PromoManager::place(), "win_x10");
    Framework::user().set("tutorialRunning", false);
    EXPECT_EQ(PromoManager::showNextPromo("win_x10"), std::string("remind"));
}

// "no_such_thing" and "lobby" are dropped because no promotion class is found for them. The codes
// that remain keep the order of the list.
TEST_F(PromoManagerTest, OnlyPromotionClassesAreMadeFromTheList) {
    Value l = list({record("remind"), record("no_such_thing"), record("lobby"), record("rate_us")});
    // A code naming a dialog class that is no promotion ("BlackList" has a placement row).
    l.set("black_list", record("black_list"));
    start(l);
    EXPECT_EQ(PromoManager::activeCodes(), (Names{"remind", "rate_us"}));
    EXPECT_FALSE(PromoManager::isPromoExists("black_list"));
    // A class name is the code with its words capitalized, its underscores removed and "Promo"
    // added. Digits pass through, so "special_offer_30_days" becomes SpecialOffer30Days plus the
    // ending. A class has to be joined under exactly this name to be found.
    EXPECT_EQ(PromoClasses::classNameOf("first_time_buyer_special"), "FirstTimeBuyerSpecialPromo");
    EXPECT_EQ(PromoClasses::classNameOf("special_offer_30_days"), "SpecialOffer30DaysPromo");
    EXPECT_EQ(PromoClasses::classNameOf("cross_pdr"), "CrossPdrPromo");
    // A class that cannot make its instance is logged and skipped.
    PromoClasses::join("BrokenPromo",
                       []() -> std::shared_ptr<IPromo> { throw std::runtime_error("no placement row"); });
    // The exception is caught per code: the log receives the code and the message, and "remind",
    // which comes after it, is still made. "rate_us" disappears because the new list replaces the
    // old one.
    promos->setPromos(list({record("broken"), record("remind")}));
    PromoManager::loadPromos();
    ASSERT_TRUE(answered("loadPromos", 1));
    EXPECT_EQ(PromoManager::activeCodes(), (Names{"remind"}));
    EXPECT_NE(Debug::getAllLog("\n").find("PromoManager.updatePromos [broken] no placement row"), std::string::npos);
}

// The client takes its history from the server's reply to each of the three requests, so history()
// is read only after answered() has seen the request through.
TEST_F(PromoManagerTest, EachAnswerReplacesTheHistory) {
    start(list({record("remind"), record("rate_us", {{"max_complete_count", 1}})}));
    PromoManager::setPromoAsShowed("remind");
    ASSERT_TRUE(answered("promoForUserShowed", 1));
    EXPECT_EQ(history()["remind"]["last_showed_date"].toNumber(), NOW);
    EXPECT_EQ(history()["remind"]["showCount"].toNumber(), 1);
    EXPECT_EQ(api->calls("game", "promoForUserShowed")[0].param("promoCode"), "remind");

    std::vector<Value> replies;
    // The recorder has to be in place first, since the completion event is dispatched inside
    // setPromoAsCompleted(), ahead of the server's answer.
    auto completed = recordBus(PromoManager::EVENT_COMPLETE_PROMO);
    PromoManager::setPromoAsCompleted(
        "rate_us", [&](const Value& r) { replies.push_back(r); },
        Value::object({{"currency", "USD"}, {"price", 4.99}, {"priceCoins", 0}, {"code", "pack1"}}));
    EXPECT_EQ(*completed, Names{"rate_us"}) << "at once, not after the answer";
    ASSERT_TRUE(answered("promoForUserCompleted", 1));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(history()["rate_us"]["completeCount"].toNumber(), 1);
    // The answer about "rate_us" has to carry the entry of "remind" as well. The history is
    // replaced and not merged, so a reply with a single entry would wipe the others.
    EXPECT_TRUE(history().has("remind")) << "the whole history";
    auto rows = statistics("promo.complit");
    ASSERT_EQ(rows.size(), 1u);
    Value row = JsonUtil::decode(rows[0]);
    EXPECT_EQ(row["code"], Value("rate_us"));
    EXPECT_EQ(row["eid"], Value(Framework::user().externalID()));
    // The statistic keeps currency, price and priceCoins and leaves out the product's "code"; the
    // row's outer "code" is the promotion's. The JSON text travels in base64, and comparing it as
    // a string also pins the order of its keys.
    EXPECT_EQ(StringUtils::B64Decode(row["data"].toString()), R"({"currency":"USD","price":4.99,"priceCoins":0})");
    // One completion reaches max_complete_count 1.
    EXPECT_FALSE(PromoManager::isPromoCanShow("rate_us", "lobby"));

    PromoManager::setPromoDontShowAgain("remind");
    ASSERT_TRUE(answered("promoDontShowAgain", 1));
    EXPECT_EQ(history()["remind"]["dontShowAgain"].toNumber(), 1);
    EXPECT_EQ(statistics("promo.complit").size(), 1u) << "no statistic for a never-again choice";
    EXPECT_EQ(*completed, Names{"rate_us"});

    PromoManager::sendCompleteStatistic("remind");
    EXPECT_EQ(JsonUtil::decode(statistics("promo.complit")[1])["data"], Value(""));
}

// An error answer and a dropped request must both leave the history and the list as they were.
// Client and server begin with the same history, so `before` is the right value on either side.
TEST_F(PromoManagerTest, AnErrorAnswerOrADroppedRequestChangesNothing) {
    start(list({record("remind"), record("rate_us")}));
    const Value before = Value::object({{"remind", entry(NOW - 5000)}});
    setHistory(before);
    promos->setHistory(KEY, before);
    const char* actions[] = {"promoForUserShowed", "promoForUserCompleted", "promoDontShowAgain"};
    // The three calls take the same kind of callback, so one lambda chooses the call by action
    // name. The reply is ignored; what counts is that the callback ran.
    auto runAction = [](const std::string& action, std::function<void()> done) {
        auto cb = [done](const Value&) { done(); };
        if (action == "promoForUserShowed") PromoManager::setPromoAsShowed("remind", cb);
        if (action == "promoForUserCompleted") PromoManager::setPromoAsCompleted("remind", cb);
        if (action == "promoDontShowAgain") PromoManager::setPromoDontShowAgain("remind", cb);
    };
    size_t n = 0;
    for (const char* action : actions) {
        // The refusal is lifted before the fault is set, so the second round tests the drop alone.
        // answered() counts the requests of an action from the beginning of the test, hence 1 and
        // then 2.
        promos->refuse(action);
        int callbacks = 0;
        runAction(action, [&] { ++callbacks; });
        ASSERT_TRUE(answered(action, 1));
        EXPECT_EQ(callbacks, 1) << action << ": the callback runs after an answer not taken";
        EXPECT_EQ(history(), before) << action;
        promos->refuse(action, false);
        api->fault("game", action, testserver::Fault{testserver::Fault::Kind::Drop});
        runAction(action, [&] { ++callbacks; });
        ASSERT_TRUE(answered(action, 2));
        EXPECT_EQ(history(), before) << action << " dropped";
        ++n;
    }
    // The list: an error stays out, an empty object empties it.
    promos->refuse("loadPromos");
    PromoManager::loadPromos();
    ASSERT_TRUE(answered("loadPromos", 1));
    EXPECT_EQ(PromoManager::activeCodes(), (Names{"remind", "rate_us"}));
    api->fault("game", "loadPromos", testserver::Fault{testserver::Fault::Kind::Drop});
    PromoManager::loadPromos();
    ASSERT_TRUE(answered("loadPromos", 2));
    EXPECT_EQ(PromoManager::activeCodes(), (Names{"remind", "rate_us"}));
    promos->refuse("loadPromos", false);
    // An empty object is a valid answer, unlike the error and the drop before it, so it removes
    // both promotions.
    promos->setPromos(Value::object());
    PromoManager::loadPromos();
    ASSERT_TRUE(answered("loadPromos", 3));
    EXPECT_TRUE(PromoManager::activeCodes().empty());
    // Confirms that the loop got to its end for all three actions.
    EXPECT_EQ(n, 3u);
}

// Offline, a show keeps its local stamp and its statistics row, while a completion, a never-again
// choice and a reload end without a request, an event or a row.
TEST_F(PromoManagerTest, OfflineAShowIsStampedAndCountedAndNothingElseHappens) {
    Settings::OFFLINE_BEHAVIOR = true;
    ASSERT_FALSE(HttpChecker::connectionAvailable());
    start(list({record("remind", {{"place_to_show", "win_x10"}})}));
    auto completed = recordBus(PromoManager::EVENT_COMPLETE_PROMO);
    EXPECT_EQ(PromoManager::showNextPromo("win_x10"), std::string("remind"));
    PromoManager::setPromoAsCompleted("remind");
    PromoManager::setPromoDontShowAgain("remind");
    PromoManager::loadPromos();
    seconds(31);  // a reload period
    // The predicate is never true, so the pump runs to its limit and gives a stray request time to
    // turn up before the call list is checked.
    pumpUntil(
        run, [] { return false; }, 50);
    EXPECT_EQ(statistics("promo.show"),
              Names{R"({"eid":")" + Framework::user().externalID() + R"(","code":"remind"})"});
    EXPECT_TRUE(statistics("promo.complit").empty());
    EXPECT_TRUE(completed->empty());
    EXPECT_TRUE(api->calls("game").empty());
    EXPECT_EQ(PromoManager::showNextPromo("win_x10"), std::nullopt) << "stamped";
}

// Dropping a code closes its open window but keeps the instance for a possible return. "remind" is
// limited to "login", which leaves "rate_us" as the only candidate at "win_x10".
TEST_F(PromoManagerTest, AReloadThatDropsACodeHidesItsWindowAndForgetsItsStamp) {
    start(list({record("rate_us", {{"place_to_show", "win_x10"}}), record("remind", {{"place_to_show", "login"}})}));
    ASSERT_EQ(PromoManager::showNextPromo("win_x10"), std::string("rate_us"));
    auto window = instance<WindowPromo<0>>();
    // Lets the popup open before its visibility is read.
    settle();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->placeFromPopupShowed(), "win_x10");
    EXPECT_EQ(PromoManager::showNextPromo("win_x10"), std::nullopt);

    promos->setPromos(list({record("remind", {{"place_to_show", "login"}})}));
    PromoManager::loadPromos();
    ASSERT_TRUE(answered("loadPromos", 1));
    settle();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->placeFromPopupShowed(), "");
    EXPECT_EQ(PromoManager::activeCodes(), Names{"remind"});

    // Back in the list: the same instance, no stamp, the record updated in place.
    auto data = window->promoData();
    promos->setPromos(list({record("remind"), record("rate_us", {{"place_to_show", "win_x10"}, {"priority", 2}})}));
    PromoManager::loadPromos();
    ASSERT_TRUE(answered("loadPromos", 2));
    EXPECT_EQ(PromoManager::getPromoInstanceByCode("rate_us"), std::static_pointer_cast<IPromo>(window));
    // The pointers are compared, not the contents: code that still holds the old promoData() sees
    // the new priority through it.
    EXPECT_EQ(window->promoData(), data);
    EXPECT_EQ(data->priority, 2);
    // Far less than 900 s have passed since the show, so a stamp that had survived the reload
    // would refuse this pick.
    EXPECT_EQ(PromoManager::getNextPromoCode("win_x10"), std::string("rate_us"));
}

// When the current place is "login", the answer to a reload asks for the next promotion by itself.
// "get_email" arrives with that very list and is shown at once.
TEST_F(PromoManagerTest, AReloadAtLoginShowsTheNextPromotionAgain) {
    start(list({record("remind", {{"place_to_show", "login"}})}));
    PromoManager::setPlace("login");
    promos->setPromos(list({record("remind", {{"place_to_show", "login"}}),
                            record("get_email", {{"place_to_show", "login"}, {"priority", 3}})}));
    PromoManager::loadPromos();
    ASSERT_TRUE(answered("loadPromos", 1));
    EXPECT_EQ(instance<QuietPromo<1>>()->shows, 1);
    EXPECT_EQ(instance<QuietPromo<1>>()->placeFromPopupShowed(), "login");
    // The game model's state names never match.
    PromoManager::setPlace("Lobby");
    PromoManager::loadPromos();
    ASSERT_TRUE(answered("loadPromos", 2));
    EXPECT_EQ(instance<QuietPromo<0>>()->shows, 0);
    // The timer reloads every 30 s outside production.
    seconds(30);
    // The first two requests were made by hand; the third comes from the timer.
    ASSERT_TRUE(answered("loadPromos", 3));
}

TEST_F(PromoManagerTest, ThePurchaseEventsAskTheirPlaces) {
    // The record names the failed and the successful purchase but not the dismissed one, so a
    // dismissal changes the place and shows nothing.
    start(list({record("remind", {{"place_to_show", "purchase_failed,purchase_success"}})}));
    std::vector<Value> infos;
    EventDispatcherFW::addEventListener(PromoManager::EVENT_INFO_OF_PRODUCT,
                                        [&](const FwEvent& e) { infos.push_back(e.data); });
    EventDispatcherFW::dispatchEventWith(FwEventType::BILLING_REQUEST_BUY_DISMISSED, Value::object());
    EXPECT_EQ(PromoManager::place(), "purchase_dismissed");
    EXPECT_EQ(instance<QuietPromo<0>>()->shows, 0);
    // A failed purchase also announces its product: the code becomes "product" and the tier
    // becomes "price", here 3. One entry in `infos` means that the dismissal before it announced
    // nothing.
    EventDispatcherFW::dispatchEventWith(
        FwEventType::BILLING_REQUEST_BUY_FAILED,
        Value::object({{"product", Value::object({{"code", "pack_5"}, {"tier", 3}})}}));
    EXPECT_EQ(instance<QuietPromo<0>>()->shows, 1);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0], Value::object({{"product", "pack_5"}, {"price", 3}}));
    EventDispatcherFW::dispatchEventWith(FwEventType::BILLING_REQUEST_BUY_DONE, Value::object());
    EXPECT_EQ(PromoManager::place(), "purchase_success");
}

}  // namespace
