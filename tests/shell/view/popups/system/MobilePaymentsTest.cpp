/*
 * Checks how price points for paying by mobile become credit offers, how the dialog hands them to
 * the host page, and how purchases and offer wall results come back. The tests play the page
 * themselves: they call the callbacks registered on the recording page and read the calls it
 * noted, while a local server answers for the game. SetUp works in a fixed order: server,
 * settings, page, framework, then the deposit answer and the request for the product list. A test
 * body starts once the catalogue has arrived, because offers and purchases look their product up
 * in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApplicationLinks.h"
#include "ApplicationListeners.h"
#include "GameApi.h"
#include "IFwApplication.h"
#include "ProductVariants.h"
#include "engine/billing/Advertisement.h"
#include "engine/billing/BillingLinks.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/BillingServiceFB.h"
#include "engine/billing/DepositsList.h"
#include "engine/classes/Countries.h"
#include "engine/events/FwEventType.h"
#include "engine/social/FacebookFixture.h"
#include "engine/transport/TransportLinks.h"
#include "rt/core/Json.h"
#include "support/NetWait.h"
#include "support/SystemDialogFixture.h"
#include "support/TempDir.h"
#include "support/TestApplication.h"
#include "testserver/GameApiServer.h"
#include "testserver/TestServer.h"
#include "view/popups/system/Message.h"
#include "view/popups/system/MobilePaymentsDialog.h"
#include "wiring/CoreWiring.h"
#include "wiring/EconomyWiring.h"
#include "wiring/SystemDialogsWiring.h"

using rt::Value;

namespace {

// The web build on Facebook with a recording host page, a catalogue holding
// the pay-by-mobile product (100 credits for 1, one dollar) and the offer
// wall's product, and the game server's deposit check.
class MobilePaymentsTest : public SystemDialogFixture {
protected:
    void SetUp() override {
        SystemDialogFixture::SetUp();
        engine->start();
        dir.useAsStorageRoot();
        SystemDialogsWiring::message();
        ProductVariants::install(Message::QUALIFIED_NAME);
        // The country names, as the game data's start adds them.
        Settings::COUNTRIES_TOKENS = BuiltinGameData::countries();
        // The offers take country names such as "Germany" from these tokens.
        Countries::addTokensCountries();
        ASSERT_TRUE(server.start());
        CoreWiring::gameApi();
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        api = std::make_unique<testserver::GameApiServer>(server);
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        Settings::setSetting("NETWORK", "fb");
        Settings::MOBILE = false;
        Framework::user().set("authKey", "key-1");
        Framework::user().set("currencyCode", "USD");
        api->answer("general", "exception", R"({"CONFIG":{},"SRV_PARAMS":""})");
        page = std::make_shared<RecordingPage>();
        // In place before the framework starts, so that what is registered with the page or called
        // on it from then on is recorded here.
        rt::HostPage::install(page);
        Framework::init(&app);
        BillingLinks::get().updateBillingService = [] { BillingProcessor::updateBillingService(); };
        // Builds one catalogue row. The id, code and price vary; each row grants 100 credits and
        // belongs to tier t1, which the answer below sets to 1 USD.
        auto entry = [](int id, const char* code, double price) {
            return Value::object({{"id", id},
                                  {"code", code},
                                  {"type", "credits"},
                                  {"group", "custom"},
                                  {"tier", "t1"},
                                  {"price", price},
                                  {"currency", "USD"},
                                  {"title", Value::object({{"en", "Credits"}, {"fr", "Crédits"}})},
                                  {"data", Value::object({{"credits", Value::object({{"amount", 100}})}})}});
        };
        // The answer has to be ready before DepositsList::init() asks for it.
        api->answer(
            "game", "depositData",
            rt::json::stringify(Value::object(
                {{"depositsList", Value::array({entry(70, "custom_credits", 1), entry(71, "offers_credits", 0)})},
                 {"depositsSettings", Value::object({{"VERSION_DEPOSIT", "1"}})},
                 {"tiers", Value::object({{"t1", Value::object({{"USD", 1}})}})}})));
        DepositsList::init();
        // The list arrives over the network, so the loop runs until the product can be found;
        // without it no offer could be worked out.
        ASSERT_TRUE(pumpUntil(run, [] { return DepositsList::getProductByCode("custom_credits") != nullptr; }));
        registered<MobilePaymentsDialog>();
        dialog = MobilePaymentsDialog::getInstance();
    }
    void TearDown() override {
        // The framework was given the address of app, a member of this fixture, so it is reset
        // while app still exists. The server stops after the static state is gone.
        Framework::reset();
        rt::StaticState::resetAll();
        server.stop();
        SystemDialogFixture::TearDown();
    }
    // Builds one price point. The amounts are Values so that a row can pass a number or a text, as
    // "250" does. An undefined dollar price leaves the key out altogether instead of storing an
    // empty one.
    static Value point(const char* country, const Value& usd, const Value& payer) {
        Value p = Value::object({{"country", country}, {"payer_amount", payer}, {"currency", "EUR"}});
        if (!usd.isUndefined()) p.set("USD_price", usd);
        return p;
    }
    // The page's last "showMobilePaymentsDialog", or undefined.
    const RecordingPage::PageCall* shown() const {
        // Searches from the end, so the latest call wins; null means there was none. The pointer
        // leads into page->calls, so read it before the page records more.
        for (auto it = page->calls.rbegin(); it != page->calls.rend(); ++it)
            if (it->function == "showMobilePaymentsDialog") return &*it;
        return nullptr;
    }

    TempDir dir;
    testserver::TestServer server;
    // Built on server and declared after it: members are destroyed in reverse order, so this one
    // goes first.
    std::unique_ptr<testserver::GameApiServer> api;
    std::shared_ptr<RecordingPage> page;
    testsupport::TestApplication app;
    std::shared_ptr<MobilePaymentsDialog> dialog;
};

TEST_F(MobilePaymentsTest, EachPricePointBecomesAnOfferWhenItPaysForItsQuantity) {
    struct Case {
        const char* what;
        Value point;
        bool offered;
        int quantity;
        const char* title;
        const char* countryName;
    };
    // The quantity is 100 credits for each whole dollar: 2.5 counts as 3 and gives 300, while
    // 2.004 is first cut to 2.00 and gives 200. A missing dollar price gives 0. A point is offered
    // when payer_amount is at least the quantity: 300 against 300 passes, 299 against 300 does
    // not, and -1 fails against 0.
    const Case cases[] = {
        {"two and a half dollars", point("US", 2.5, 300), true, 300, "300 credits for 300 EUR", "United States"},
        {"cut to hundredths", point("de", 2.004, "250"), true, 200, "200 credits for 250 EUR", "Germany"},
        {"no dollar price", point("FR", Value(), 5), true, 0, "0 credits for 5 EUR", "France"},
        {"too little for its quantity", point("US", 2.5, 299), false, 0, "", ""},
        {"a negative price without dollars", point("US", Value(), -1), false, 0, "", ""},
        {"an unknown country", point("ZZ", 1, 1000), true, 100, "100 credits for 1000 EUR", "ZZ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Value offers =
            MobilePaymentsDialog::offers("credits", Value::object({{"pricepoints", Value::array({c.point})}}));
        // A refused point keeps its place in the list, so index 0 is right for both outcomes; the
        // missing title tells them apart.
        const Value e = offers["pricepoints"][0];
        EXPECT_EQ(e.has("title"), c.offered);
        if (!c.offered) {
            EXPECT_EQ(e, c.point) << "passed on unchanged";
            continue;
        }
        EXPECT_EQ(e["quantity"].toInt(), c.quantity);
        EXPECT_EQ(e["title"].toString(), c.title);
        // The lower-case "de" still finds its country, and a code without a name is shown as
        // itself.
        EXPECT_EQ(e["countryName"].toString(), c.countryName);
        EXPECT_EQ(e["productCode"].toString(), "custom_credits");
    }
}

TEST_F(MobilePaymentsTest, TheDialogHandsItsOffersToThePageOnlyWithPricePointsAndTheProduct) {
    // The points are already stored on the user, but the loaded flag is not set yet, and that
    // alone has to keep the popup closed.
    Framework::user().set("paymentMobilePricepoints",
                          Value::object({{"pricepoints", Value::array({point("US", 2.5, 300)})}}));
    PopupManager::showPopup(MobilePaymentsDialog::QUALIFIED_NAME);
    settle();
    EXPECT_FALSE(dialog->isVisible()) << "no price points loaded yet";
    EXPECT_FALSE(shown());

    EconomyWiring::advertisement();
    ApplicationListeners::addListeners();
    // Sent after the wiring and the listeners are in place, since handling this event is what sets
    // the loaded flag.
    EventDispatcherFW::dispatchEventWith(FwEventType::BILLING_MOBILE_PRICEPOINTS_LOADED);
    EXPECT_TRUE(MobilePaymentsDialog::isMobilePricepointsLoaded);
    PopupManager::showPopup(MobilePaymentsDialog::QUALIFIED_NAME);
    settle();
    EXPECT_TRUE(dialog->isVisible());
    const auto* call = shown();
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args.at(0),
              Value::object({{"title", "Buy Credits"}, {"choose_country_text", "Choose your country"}}));
    // The stored point had no quantity, so finding 300 here shows that the points went through
    // offers() on their way to the page.
    EXPECT_EQ(call->args.at(1)["pricepoints"][0]["quantity"].toInt(), 300);
    // The page closes its dialog: ours follows and says so with false.
    ASSERT_TRUE(page->callbacks.count("hideMobilePaymentsDialog"));
    page->callbacks["hideMobilePaymentsDialog"]({});
    settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(page->calls.back().function, "hideMobilePaymentsDialog");
    EXPECT_EQ(page->calls.back().args, (std::vector<Value>{Value(false)}));

    // Calls from earlier shows stay in the record, and shown() would still find the old one. A
    // refused popup is therefore told by a count that doesn't change.
    const size_t offersShown = std::count_if(page->calls.begin(), page->calls.end(),
                                             [](const auto& c) { return c.function == "showMobilePaymentsDialog"; });
    MobilePaymentsDialog::currency = "coins";  // no "custom_coins" in the catalogue
    PopupManager::showPopup(MobilePaymentsDialog::QUALIFIED_NAME);
    settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(std::count_if(page->calls.begin(), page->calls.end(),
                            [](const auto& c) { return c.function == "showMobilePaymentsDialog"; }),
              static_cast<long>(offersShown));
}

TEST_F(MobilePaymentsTest, AChosenOfferIsPaidAtItsPricePointAndAnUnknownProductDoesNothing) {
    // SetUp chose the "fb" network and a build that is not mobile; the purchase below needs the
    // Facebook service that follows from this.
    ASSERT_TRUE(std::dynamic_pointer_cast<BillingServiceFB>(BillingProcessor::billingService()));
    ASSERT_TRUE(page->callbacks.count("requestBuyMobile"));
    // The page passes the price point's id, the product code and the quantity, in that order. A
    // code the catalogue doesn't hold must end here, with no purchase waiting on the page.
    page->callbacks["requestBuyMobile"]({Value("pp-3"), Value("nothing_here"), Value(2)});
    EXPECT_FALSE(page->waiting());
    page->callbacks["requestBuyMobile"]({Value("pp-3"), Value("custom_credits"), Value(300)});
    ASSERT_TRUE(page->waiting());
    const Value asked = page->waiting()->args.at(1);
    EXPECT_EQ(asked["pricepoint_id"].toString(), "pp-3");
    EXPECT_EQ(asked["quantity"].toInt(), 300);
    // The page is given the product as an address built from its catalogue id, 70 for
    // "custom_credits", and not by its code.
    EXPECT_EQ(asked["product"].toString(), Urls::API_FB() + "?product_id=70");
}

TEST_F(MobilePaymentsTest, TheOfferWallCreditsOnlyACompleteOffer) {
    struct Case {
        const char* what;
        Value data;
        bool credited;
    };
    // One completion together with an amount and a name is credited. Two completions, a missing
    // name, an empty text and an undefined value each have to be turned away without a message or
    // a refresh.
    const Case cases[] = {
        {"complete", Value::object({{"completions", 1}, {"vc_amount", 500}, {"vc_name", "credits"}}), true},
        {"two completions", Value::object({{"completions", 2}, {"vc_amount", 500}, {"vc_name", "credits"}}), false},
        {"no name", Value::object({{"completions", 1}, {"vc_amount", 500}}), false},
        {"empty text", Value(""), false},
        {"nothing", Value(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The refresh count grows over the rows, so each row compares with its own starting value.
        const int before = app.refreshes;
        Advertisement::onTransactTrialpay(c.data);
        settle();
        EXPECT_EQ(Message::getInstance()->isVisible(), c.credited);
        EXPECT_EQ(app.refreshes, before + (c.credited ? 1 : 0));
        // The message box is shared; left open, it would make the next row look credited.
        Message::getInstance()->hide();
        settle();
    }
}

TEST_F(MobilePaymentsTest, ClosingTheWallAsksTheDepositCheckForTheOffersProduct) {
    struct Case {
        const char* check;
        bool credited;
    };
    // An answer with an error object doesn't credit, even though its code is "0".
    for (const Case c : {Case{R"({"status":"completed"})", true}, Case{R"({"error":{"code":"0"}})", false}}) {
        SCOPED_TRACE(c.check);
        api->answer("game", "checkDeposit", c.check);
        // The server keeps the requests of earlier rows, so the wait below looks for exactly one
        // more.
        const size_t asked = api->calls("game", "checkDeposit").size();
        const int before = app.refreshes;
        Advertisement::onCloseTrialpay();
        ASSERT_TRUE(pumpUntil(run, [&] { return api->calls("game", "checkDeposit").size() == asked + 1; }));
        // The server has the request; its answer reaches the client when it does.
        if (c.credited) {
            // A credited check ends in a refresh that can be waited for; a refused one gives no
            // such sign and is judged after settle().
            EXPECT_TRUE(pumpUntil(run, [&] { return app.refreshes == before + 1; }));
        }
        settle();
        // 71 is the catalogue id of "offers_credits", the offer wall's product, and not the 70 of
        // the product sold by mobile.
        EXPECT_EQ(api->calls("game", "checkDeposit").back().params.find("productId")->second, "71");
        EXPECT_EQ(app.refreshes, before + (c.credited ? 1 : 0));
        Message::getInstance()->hide();
        settle();
    }
}

}  // namespace
