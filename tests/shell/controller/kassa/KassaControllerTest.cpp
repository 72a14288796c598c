/*
 * Checks how KassaController spends a player's coins and credits, by comparing what it sends to
 * the test server with what it reports back to the program. A purchase or conversion is called,
 * waits for a refresh of the player's data, and then sends a game action, goes to the billing or
 * stops. The fixture puts recorders into EconomyLinks and listens to the purchase events, and both
 * write to one log, so the expected lists also fix the order of indicators, messages and events.
 * Balances are set on the server's record before a call, and the tests let virtual time pass
 * before they read the log and the server's calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameFacade.h"
#include "application/StartFixture.h"
#include "controller/game/slots/server/HttpServerProvider.h"
#include "controller/kassa/EconomyLinks.h"
#include "controller/kassa/KassaController.h"
#include "engine/billing/DepositsList.h"
#include "engine/billing/ProductFactory.h"
#include "engine/classes/Locale.h"
#include "engine/user/User.h"
#include "model/game/slots/GameModel.h"
#include "rt/platform/DesktopStoreBilling.h"
#include "rt/platform/NativeServices.h"
#include "testserver/BillingServer.h"
#include "testserver/SpinResultServer.h"

namespace {

using rt::Value;

// The controller on an application that reached the ready lobby online; the
// game server keeps the player's coins and credits and sells for coins.
class KassaControllerTest : public StartFixture {
protected:
    // The broker made by the base set-up is replaced by one that shares the spin server's player
    // record, and this has to happen before the start, while nothing is connected yet. The base's
    // getGameData handler reads the broker member when it is called, so the application is given
    // the new broker's table. The recorders go in after the start, so the log holds nothing of
    // what the start itself reports.
    void SetUp() override {
        StartFixture::SetUp();
        spins = std::make_unique<testserver::SpinResultServer>(*api);
        billing = std::make_unique<testserver::BillingServer>(server, *spins);
        billing->serveGameActions(*api);
        broker = std::make_unique<testserver::BrokerServer>(server, *api, spins.get());
        broker->addBroker(1, "/broker1/");
        startToReady(true);
        testsupport::ApplicationJournal::record().clear();
        EconomyLinks& links = EconomyLinks::get();
        links.showBusy = [this](const std::string& a) { note("busy.show " + a); };
        links.hideBusy = [this](const std::string& a) { note("busy.hide " + a); };
        links.toast = [this](const std::string& t) { note("toast " + t); };
        links.messageBox = [this](const std::string& t) { note("messageBox " + t); };
        links.updateStatusBar = [this] { note("statusBar"); };
        links.updateSpotterCounters = [this] { note("spotterCounters"); };
        links.showBuyDone = [this](const ProductPtr& p, int quantity, const Value&) {
            note("buyDone " + p->code() + " x" + std::to_string(quantity));
        };
        // The one recorder that keeps its data as well as its name; a later statistic overwrites
        // the earlier one.
        links.sendStatistic = [this](const std::string& method, const Value& data) {
            note("statistic " + method);
            statistic = data;
        };
        links.queueStatistic = [this](const std::string& method, const Value&) { note("queued " + method); };
        for (auto type : {FwEventType::BUY_BOOSTERS_BY_COINS_DONE, FwEventType::BUY_SPOTTERS_BY_COINS_DONE,
                          FwEventType::BUY_DAUBER_BY_COINS_DONE, FwEventType::BILLING_REQUEST_BUY_FAILED,
                          FwEventType::BILLING_REQUEST_BUY_DISMISSED})
            Framework::addEventListener(type, [this, type](const FwEvent& e) {
                // Keeps the part of the event's name after "::", so the lines read like
                // "BUY_DAUBER_BY_COINS_DONE dauber_1 x1 completed". A name without "::" would lose
                // its first letter, because npos + 2 wraps round to 1.
                note(std::string(type.substr(type.find("::") + 2)) + " " + e.data["product"]["code"].toString() + " x" +
                     std::to_string(e.data["quantity"].toInt()) + " " + e.data["status"].toString());
            });
    }
    // The broker and the billing were built on the spin server, so they go before it. The spin
    // server is released last, after the base has taken down the application and stopped the test
    // server.
    void TearDown() override {
        broker.reset();
        billing.reset();
        StartFixture::TearDown();
        spins.reset();
    }
    void note(const std::string& what) { log.push_back(what); }
    // Changes the server's record and leaves its other fields as they were. The application's own
    // user is not touched here: it learns the new balance from a refresh.
    void setBalance(double credits, double coins) {
        testserver::SpinResultServer::Player p = spins->player();
        p.credits = credits;
        p.coins = coins;
        spins->setPlayer(p);
    }
    // Waits for the controller's refresh and what follows it on the sockets.
    void settle() { pass(2000); }
    static ProductPtr product(Value record) { return ProductFactory::createProduct(record); }

    std::unique_ptr<testserver::SpinResultServer> spins;
    std::unique_ptr<testserver::BillingServer> billing;
    // Links and events in the order they came; the tests clear it just before the call they
    // examine.
    std::vector<std::string> log;
    // The data of the last statistic sent, not of those queued.
    Value statistic;
};

// Sends products of different types through buyProduct and checks for each the game action that
// reaches the server and the lines logged on the way.
TEST_F(KassaControllerTest, AfterTheRefreshEachProductTakesItsRoute) {
    struct Case {
        const char* name;
        Value product;
        // The number asked for, which is not always the number bought: the rows that reach the
        // billing ask for 4 and 3 and are reported as x1.
        int quantity;
        // The coins on the server when the purchase is called. The controller has to refresh first
        // to judge by this figure, since the previous row left another one.
        double coins;
        const char* action;  // the game action sent, or null
        // What the billing reports: the desktop store, whose sheet the player cancels.
        std::vector<std::string> reported;
    };
    // The coin price matters even where there is a real one: boosters at 500 coins with 100 in
    // hand stop, while those at 250 with 400 in hand go on to the billing for real money. For
    // spotters the quantity counts too: three at 100 take 300 of the 400 coins, and one at 200 is
    // too dear for 150.
    const Case cases[] = {
        {"boosters the player cannot pay in coins: nothing, not even real money",
         Value::object({{"type", "boosters"}, {"code", "boosters_1"}, {"price", 2.99}, {"priceCoins", 500}}),
         1,
         100,
         nullptr,
         {}},
        {"boosters with no price at all go for coins",
         Value::object({{"type", "boosters"}, {"code", "boosters_3"}, {"price", 0}, {"priceCoins", 0}}),
         1,
         400,
         "buyBoosterByCoins",
         {"busy.show BUY_BOOSTERS", "buyDone boosters_3 x1", "queued deposit.buyBoostersByCoins",
          "BUY_BOOSTERS_BY_COINS_DONE boosters_3 x1 completed", "busy.hide BUY_BOOSTERS"}},
        // Real money goes to the billing, which has no service before the catalogue.
        {"boosters with a real price go to the billing with one unit",
         Value::object({{"type", "boosters"}, {"code", "boosters_2"}, {"price", 4.99}, {"priceCoins", 250}}),
         4,
         400,
         nullptr,
         {"BILLING_REQUEST_BUY_DISMISSED boosters_2 x1 dismissed"}},
        {"credits bought three times go to the billing with one unit",
         Value::object({{"type", "credits"}, {"code", "credits_2"}, {"price", 1.99}}),
         3,
         0,
         nullptr,
         {"BILLING_REQUEST_BUY_DISMISSED credits_2 x1 dismissed"}},
        {"three spotters with enough coins",
         Value::object({{"type", "item"}, {"group", "spotter"}, {"code", "spotter_simple"}, {"priceCoins", 100}}),
         3,
         400,
         "buyProductByCoins",
         {"busy.show BUY_SPOTTER", "buyDone spotter_simple x3",
          "BUY_SPOTTERS_BY_COINS_DONE spotter_simple x3 completed", "busy.hide BUY_SPOTTER"}},
        {"spotters short of coins",
         Value::object({{"type", "item"}, {"group", "spotter"}, {"code", "spotter_super"}, {"priceCoins", 200}}),
         1,
         150,
         nullptr,
         {}},
        {"a dauber",
         Value::object({{"type", "item"}, {"group", "daubers"}, {"code", "dauber_1"}, {"priceCoins", 120}}),
         1,
         400,
         "buyDauberByCoins",
         {"busy.show BUY_DAUBER", "buyDone dauber_1 x1", "BUY_DAUBER_BY_COINS_DONE dauber_1 x1 completed",
          "busy.hide BUY_DAUBER"}},
        {"a dauber short of coins",
         Value::object({{"type", "item"}, {"group", "daubers"}, {"code", "dauber_1"}, {"priceCoins", 120}}),
         1,
         100,
         nullptr,
         {}},
        {"no price and no coin route: a log line only",
         Value::object({{"type", "coins"}, {"code", "coins_free"}, {"price", 0}}),
         1,
         400,
         nullptr,
         {}},
    };
    // One application serves all the rows, so the balance, the log and the count of earlier calls
    // are taken afresh for each.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setBalance(25000, c.coins);
        // The server's list of calls grows through the whole test; this index marks where the
        // row's own calls begin.
        const size_t before = api->calls("game").size();
        log.clear();
        // The desktop store's stand-in asks the player; here the player cancels.
        if (auto* store = rt::NativeServices::desktopStoreBilling())
            store->script({rt::DesktopStoreBilling::Outcome::Cancel});
        // Returns before the outcome is known: the purchase waits for the refresh, so nothing can
        // be checked until time has passed.
        KassaController::buyProduct(product(c.product), c.quantity);
        settle();
        std::vector<std::string> sentNow;
        const auto calls = api->calls("game");
        // The catalogue's own refreshes come on their timer.
        for (size_t i = before; i < calls.size(); ++i)
            if (calls[i].param("action") != "depositData") sentNow.push_back(calls[i].param("action"));
        // A null action leaves the list empty, which makes the comparison prove that nothing was
        // sent.
        std::vector<std::string> expected;
        if (c.action) expected.push_back(c.action);
        EXPECT_EQ(sentNow, expected);
        // What happens after a coin purchase's own refresh (the status bar, the counters) is left out here.
        std::vector<std::string> reported;
        for (const auto& l : log)
            if (l != "statusBar" && l != "spotterCounters") reported.push_back(l);
        EXPECT_EQ(reported, c.reported);
    }
    // Counted over all the rows: the single call belongs to the three spotters, so the row short
    // of coins sent none. The quantity travels as text, in one request for all three.
    const auto spotters = api->calls("game", "buyProductByCoins");
    ASSERT_EQ(spotters.size(), 1u);
    EXPECT_EQ(spotters[0].param("quantity"), "3");
    EXPECT_EQ(spotters[0].param("product_code"), "spotter_simple");
}

// Boosters for coins in the lobby and in an open machine, and a refusal of the server.
TEST_F(KassaControllerTest, BoostersForCoinsSayDoneByTheirPlaceAndARefusalSaysNothing) {
    // With no real price and 150 coins to pay, 400 coins become 250, and 100 are too few.
    const ProductPtr boosters =
        product(Value::object({{"type", "boosters"}, {"code", "boosters_3"}, {"price", 0}, {"priceCoins", 150}}));
    struct Case {
        const char* name;
        // The model's state when the purchase is called; it decides between the busy indicator
        // with the done window and a plain toast.
        const char* state;
        double coinsOnServer;
        std::vector<std::string> expected;
        double coinsLeft;
    };
    // In a machine the indicator is still hidden at the end although it was never shown, so a hide
    // without a show is expected there.
    const Case cases[] = {
        {"lobby",
         "Lobby",
         400,
         {"busy.show BUY_BOOSTERS", "buyDone boosters_3 x1", "queued deposit.buyBoostersByCoins",
          "BUY_BOOSTERS_BY_COINS_DONE boosters_3 x1 completed", "busy.hide BUY_BOOSTERS"},
         250},
        {"in a machine: no indicator, a toast",
         "Game",
         400,
         {"toast " + Locale::T("Boosters_successfully_refilled"), "queued deposit.buyBoostersByCoins",
          "BUY_BOOSTERS_BY_COINS_DONE boosters_3 x1 completed", "busy.hide BUY_BOOSTERS"},
         250},
        // The server's error record is a refusal, not a purchase.
        {"refused by the server", "Lobby", 100, {"busy.show BUY_BOOSTERS", "busy.hide BUY_BOOSTERS"}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setBalance(25000, c.coinsOnServer);
        GameFacade::model()->setState(c.state);
        log.clear();
        // Called directly and not through buyProduct, so the request goes out even with 100 coins
        // and the refusal comes from the server.
        KassaController::buyBoosterByCoins(boosters);
        settle();
        EXPECT_EQ(log, c.expected);
        EXPECT_DOUBLE_EQ(spins->player().coins, c.coinsLeft);
        // The next refresh redraws the status bar only after a purchase.
        log.clear();
        // Asks for another refresh by hand, to see whether the purchase left a status bar update
        // waiting for it.
        app->updateUserData(0);
        settle();
        // A changed balance stands for a purchase made: 250 against 400 expects one update, 100
        // against 100 expects none.
        EXPECT_EQ(log,
                  c.coinsLeft != c.coinsOnServer ? std::vector<std::string>{"statusBar"} : std::vector<std::string>{});
    }
    GameFacade::model()->setState("Lobby");
}

// Two spotters at 200 use up exactly the 400 coins, so a price equal to the balance is still
// accepted.
TEST_F(KassaControllerTest, SpottersRefreshTheProfilesCountersOnceBought) {
    setBalance(25000, 400);
    KassaController::buySpotterByCoins(
        product(
            Value::object({{"type", "item"}, {"group", "spotter"}, {"code", "spotter_super"}, {"priceCoins", 200}})),
        2);
    settle();
    // Bought, and the refresh it asked for reached the counters.
    EXPECT_EQ(log, (std::vector<std::string>{"busy.show BUY_SPOTTER", "buyDone spotter_super x2",
                                             "BUY_SPOTTERS_BY_COINS_DONE spotter_super x2 completed",
                                             "busy.hide BUY_SPOTTER", "spotterCounters"}));
    EXPECT_DOUBLE_EQ(spins->player().coins, 0);
    // The server's zero has also arrived in the application's own user, which takes a refresh
    // after the purchase.
    EXPECT_DOUBLE_EQ(Framework::user().coins(), 0);
}

// Runs a conversion of credits into 5 coins that is stopped before sending, made, and turned down
// in two forms, and checks that the toast and the statistic follow the successful one alone.
TEST_F(KassaControllerTest, AConversionIsCountedOnlyWhenTheServerMadeIt) {
    struct Case {
        const char* name;
        double credits;  // on the server's record
        int convert;
        const char* reply;  // scripted, or null for the server's own
        std::vector<std::string> expected;
        // Compared only in the rows the server answers itself; in the scripted rows it is not
        // read.
        double creditsLeft;
    };
    // Built with the same tokens and plural forms the player sees, for 5 coins and 500 credits, so
    // the test does not depend on the wording.
    const std::string done = Locale::TEx("convert_success", "5 " + Locale::declOfNum(5, {"coin", "coins", "coins"}),
                                         "500 " + Locale::declOfNum(500, {"credit", "credits", "credits"}));
    // Scripted answers last: they stay for the cases after them.
    const Case cases[] = {
        {"short of credits", 100, 110, nullptr, {"toast " + Locale::T("no_credits_for_coins")}, 100},
        {"made",
         25000,
         500,
         nullptr,
         {"busy.show CONVERT_CREDITS_TO_BOOSTERS", "busy.hide CONVERT_CREDITS_TO_BOOSTERS", "toast " + done,
          "statistic deposit.completed", "statusBar"},
         24500},
        {"refused",
         25000,
         500,
         "false",
         {"busy.show CONVERT_CREDITS_TO_BOOSTERS", "busy.hide CONVERT_CREDITS_TO_BOOSTERS"},
         25000},
        {"an error record",
         25000,
         500,
         R"({"error":{"code":"1","message":"no"}})",
         {"busy.show CONVERT_CREDITS_TO_BOOSTERS", "busy.hide CONVERT_CREDITS_TO_BOOSTERS"},
         25000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setBalance(c.credits, 0);
        // Replaces the server's own handling of the action, which is why the rows with a null
        // reply have to stand first.
        if (c.reply) api->answer("game", "convertCreditsToCoins", c.reply);
        const size_t before = api->calls("game", "convertCreditsToCoins").size();
        log.clear();
        KassaController::convertCreditsToCoins(5, c.convert);
        settle();
        EXPECT_EQ(log, c.expected);
        // With 100 credits against 110 the controller stops by itself and sends nothing. The
        // refused rows do send their one request, so there it is the reply that keeps the toast
        // and the statistic away.
        EXPECT_EQ(api->calls("game", "convertCreditsToCoins").size() - before, c.credits < c.convert ? 0u : 1u);
        if (!c.reply) {
            EXPECT_DOUBLE_EQ(spins->player().credits, c.creditsLeft);
        }
    }
    // The last call is that of the error record row, and it carries the credits to give up, not
    // the coins to receive.
    EXPECT_EQ(api->calls("game", "convertCreditsToCoins").back().param("credits"), "500");
    // The statistics of the one conversion made.
    EXPECT_EQ(statistic["code"].toString(), "converted");
    // These values come from the "made" row: the refused rows after it send no statistic, so the
    // record is still the one kept then.
    EXPECT_EQ(statistic["cost"].toNumber(), 500);
    EXPECT_EQ(statistic["amount"].toNumber(), 5);
    EXPECT_EQ(statistic["subCode"].toNumber(), 500);
    // The figure is 25000 and not 24500, so it has to be taken before the 500 credits are
    // deducted.
    EXPECT_EQ(statistic["ihcua"].toNumber(), 25000) << "the balance as the conversion was sent";
    // rfind with position 0 matches at the very start only, so this asks for one of two prefixes
    // and leaves the rest of the description open.
    EXPECT_EQ(statistic["description"].toString().rfind("action_", 0) == 0 ||
                  statistic["description"].toString().rfind("base_", 0) == 0,
              true);
}

// A refresh that never comes: the broker's watchdog gives up, and a later
// refresh starts neither the purchase nor the conversion.
TEST_F(KassaControllerTest, APurchaseWhoseRefreshNeverComesIsDropped) {
    // Enough for both requests, 120 coins and 500 credits, so a lack of money cannot be what stops
    // them.
    setBalance(25000, 400);
    broker->silence("getUserData");
    KassaController::buyProduct(
        product(Value::object({{"type", "item"}, {"group", "daubers"}, {"code", "dauber_1"}, {"priceCoins", 120}})));
    KassaController::convertCreditsToCoins(5, 500);
    // Both wait side by side for the same refresh; neither replaces the other.
    EXPECT_TRUE(KassaController::buyPending());
    EXPECT_TRUE(KassaController::conversionPending());
    // Goes 2000 ms of virtual time beyond the watchdog's interval, so that it has surely fired
    // before the flags are read.
    pass(HttpServerProvider::TIMEOUT_INTERVAL + 2000);
    EXPECT_FALSE(KassaController::buyPending());
    EXPECT_FALSE(KassaController::conversionPending());
    broker->silence("getUserData", false);
    // The event is sent by hand, as a late refresh would send it. A purchase or conversion still
    // held would start now and show up in the server's calls.
    Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    settle();
    EXPECT_TRUE(api->calls("game", "buyDauberByCoins").empty());
    EXPECT_TRUE(api->calls("game", "convertCreditsToCoins").empty());
}

TEST_F(KassaControllerTest, TheOfferWallIsClosedOnAPhone) {
    struct Case {
        const char* name;
        bool catalogued;
    };
    // The order matters: a product once created stays in the catalogue, so the row without it has
    // to come first.
    for (const auto& c : {Case{"without the offer product", false}, Case{"with it", true}}) {
        SCOPED_TRACE(c.name);
        if (c.catalogued)
            ProductFactory::createProduct(Value::object({{"type", "credits"}, {"code", "offers_credits"}, {"id", 90}}));
        // Makes sure the row really has the catalogue it claims, as the message expected below is
        // the same in both.
        ASSERT_EQ(DepositsList::getProductByCode("offers_credits") != nullptr, c.catalogued);
        log.clear();
        KassaController::earnCredits();
        EXPECT_EQ(log, std::vector<std::string>{"messageBox no_offers"});
    }
    EXPECT_FALSE(KassaController::isOffersAllowed());
    EXPECT_FALSE(KassaController::isGiftCardAllowed());
    EXPECT_FALSE(KassaController::isMobilePaymentsAllowed());
}

}  // namespace
