/*
 * Checks the path of a purchase from the billing processor through the service to its result. The
 * fixture writes what the busy indicator, the application hook and the event bus report into one
 * log, so a test can compare the order across all three. Requests without a product, offline
 * requests and unusable replies must end in a reported failure. The later tests choose the
 * desktop's debug service through the settings, answer its question in place of the player, and
 * check what reaches the test billing server. Settings that choose a service have to be set before
 * updateBillingService.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "engine/billing/BillingLinks.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/BillingService.h"
#include "engine/billing/BillingServiceDebug.h"
#include "engine/billing/ProductFactory.h"
#include "engine/classes/Locale.h"
#include "engine/events/FwEventType.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/engine/RuntimeStage.h"
#include "support/TestApplication.h"
#include "support/TransportFixture.h"
#include "testserver/BillingServer.h"
#include "testserver/SpinResultServer.h"

using rt::Value;

namespace {

class BillingProcessorTest : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        Debug::setEcho(false);
        Framework::user().set("authKey", "key-1");
        // The application notes the purchase hooks it hears.
        app.onPurchase = [this](const std::string& result, const PayResult& r) {
            // A result may come without a product, which is logged as "-".
            log.push_back("app." + result + " " + (r.product() ? r.product()->code() : "-") + " " + r.status);
        };
        Framework::init(&app);
        // Replacing the two links lets the indicator's calls be logged without a real one on
        // screen.
        BillingLinks::get().showBusy = [this](const std::string& a) { log.push_back("busy.show " + a); };
        BillingLinks::get().hideBusy = [this](const std::string& a) { log.push_back("busy.hide " + a); };
        for (auto name : {FwEventType::BILLING_REQUEST_BUY_DONE, FwEventType::BILLING_REQUEST_BUY_FAILED,
                          FwEventType::BILLING_REQUEST_BUY_DISMISSED})
            Framework::addEventListener(name, [this, name](const FwEvent& e) {
                // Only the part after the last underscore is logged: DONE, FAILED or DISMISSED.
                // The capitals tell a bus entry from the application's own.
                log.push_back(std::string(name.substr(name.rfind('_') + 1)) + " " +
                              e.data["product"]["code"].toString() + " " + e.data["status"].toString());
            });
        product = ProductFactory::createProduct(
            Value::object({{"type", "credits"}, {"code", "credits_1"}, {"id", 41}, {"price", 0.99}}));
        // The built-in tokens, as the program starts with.
        Settings::GAME_TOKENS = BuiltinGameData::gameTokens();
        Locale::setGameTokens(Settings::GAME_TOKENS);
    }
    void TearDown() override {
        // init was given a pointer to app, and the listeners capture this fixture, so the
        // framework is reset while both still exist.
        Framework::reset();
        TransportTest::TearDown();
    }
    std::vector<std::string> log;
    testsupport::TestApplication app;
    ProductPtr product;
};

TEST_F(BillingProcessorTest, EachResultGoesToTheIndicatorTheApplicationAndTheBusInThatOrder) {
    struct Case {
        // A plain function pointer is enough, since the three reports are static.
        void (*report)(const PayResultPtr&);
        const char* status;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {&BillingProcessor::requestBuyDone,
         PayResult::STATUS_COMPLETED,
         {"busy.hide BILLING", "app.done credits_1 completed", "DONE credits_1 completed"}},
        {&BillingProcessor::requestBuyFailed,
         PayResult::STATUS_FAILED,
         {"busy.hide BILLING", "app.failed credits_1 failed", "FAILED credits_1 failed"}},
        {&BillingProcessor::requestBuyDismissed,
         PayResult::STATUS_DISMISSED,
         {"busy.hide BILLING", "app.dismissed credits_1 dismissed", "DISMISSED credits_1 dismissed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        log.clear();
        // Made anew in each round, so that no status carries over from the case before.
        auto result = std::make_shared<PayResult>(product, 2);
        result->status = c.status;
        c.report(result);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(BillingProcessorTest, RequestsWithoutProductAndOfflineEachFailOnce) {
    BillingProcessor::requestBuy(nullptr, 3);
    // The same missing product reads "-" from the hook and "undefined" from the bus, where the
    // code is looked up in the event's data.
    EXPECT_EQ(log, (std::vector<std::string>{"busy.hide BILLING", "app.failed - failed", "FAILED undefined failed"}));
    for (auto request : {&BillingProcessor::requestPromo, &BillingProcessor::requestRedeemGiftCard}) {
        log.clear();
        request(nullptr, 1);
        // Three entries are one complete report: indicator, application, bus. More would mean that
        // the failure was reported twice.
        EXPECT_EQ(log.size(), 3u);
        EXPECT_EQ(log[1], "app.failed - failed");
    }

    log.clear();
    // With this setting on and the checker's state cleared, the request is turned away as
    // no_internet before any service is asked.
    Settings::OFFLINE_BEHAVIOR = true;
    HttpChecker::reset();
    BillingProcessor::requestBuy(product);
    EXPECT_EQ(log, (std::vector<std::string>{"busy.hide BILLING", "app.failed credits_1 no_internet",
                                             "FAILED credits_1 no_internet"}))
        << "no indicator shown offline";

    // Pay by mobile with a code the catalogue lacks: nothing at all.
    log.clear();
    BillingProcessor::requestBuyMobile("pp", "no_such_code");
    EXPECT_TRUE(log.empty());
}

TEST_F(BillingProcessorTest, TheServiceIsMadeOnceAndAReadyServiceAnnouncesOnEveryUpdate) {
    int loaded = 0;
    Framework::addEventListener(FwEventType::DEPOSITS_LOADED, [&](const FwEvent&) { ++loaded; });
    // Nothing makes the service in advance; it comes with the first update.
    EXPECT_FALSE(BillingProcessor::billingService());
    EXPECT_FALSE(Framework::billingService());
    Settings::MOBILE = false;  // the web's stand-in, built on the base (the store's service is never ready)
    BillingProcessor::updateBillingService();
    const auto first = BillingProcessor::billingService();
    ASSERT_TRUE(first);
    EXPECT_EQ(Framework::billingService(), first) << "the facade answers the processor's service";
    EXPECT_TRUE(first->ready());
    EXPECT_EQ(loaded, 1);
    BillingProcessor::updateBillingService();
    EXPECT_EQ(BillingProcessor::billingService(), first);
    // The object is reused, but the event is raised again, so listeners must cope with hearing it
    // more than once.
    EXPECT_EQ(loaded, 2);
}

TEST_F(BillingProcessorTest, AReplyIsValidOnlyAsAnObjectOrTextOpeningOne) {
    BillingProcessor::updateBillingService();
    BillingService& service = *BillingProcessor::billingService();
    struct Case {
        Value reply;
        bool valid;
        const char* message;
    };
    // Text has to open an object to pass. "OK" and true are repeated in the message, while an
    // empty text and a missing value leave nothing after the prefix.
    const Case cases[] = {
        {Value("OK"), false, "Wrong response. OK"},    {Value(""), false, "Wrong response. "},
        {Value(), false, "Wrong response. "},          {Value(true), false, "Wrong response. true"},
        {Value("{\"status\":\"success\"}"), true, ""}, {Value::object({{"status", "success"}}), true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        log.clear();
        // This check has an effect: on an unusable reply it fills in the pay result and reports
        // the failure itself. A caller must not report it again.
        EXPECT_EQ(service.isServerResponseValid(c.reply), c.valid);
        if (c.valid) {
            EXPECT_TRUE(log.empty());
            continue;
        }
        EXPECT_EQ(service.payResult()->message, c.message);
        EXPECT_EQ(service.payResult()->status, PayResult::STATUS_FAILED);
        EXPECT_EQ(log.size(), 3u) << "reported failed";
    }
}

TEST_F(BillingProcessorTest, CheckDepositSendsTheProductsIdAndHandsTheReplyOn) {
    api->answer("game", "checkDeposit", R"({"status":"ok"})");
    // It starts undefined, which the wait below takes to mean that no answer has come.
    Value reply;
    BillingProcessor::checkDeposit(product, [&](const Value& r) { reply = r; });
    ASSERT_TRUE(pumpUntil(run, [&] { return !reply.isUndefined(); }));
    auto calls = api->calls("game", "checkDeposit");
    ASSERT_EQ(calls.size(), 1u);
    // The product's numeric id from the fixture, sent as text.
    EXPECT_EQ(calls[0].param("productId"), "41");
    EXPECT_FALSE(calls[0].param("vendor").empty());
    EXPECT_NE(reply.toString().find("status"), std::string::npos);
}

// The desktop's test payments: the question stands for the store, the billing
// endpoint credits the server's record.
TEST_F(BillingProcessorTest, TestPaymentsAnsweredNoOrYesWithAndWithoutTestPaymentsAllowed) {
    // The billing server credits the player held by spins, so spins is made first and destroyed
    // last.
    testserver::SpinResultServer spins(*api);
    testserver::BillingServer billing(server, spins);
    // Set before the update, because this is what makes the processor choose the debug service.
    Settings::STANDALONE = true;
    BillingProcessor::updateBillingService();
    ASSERT_TRUE(std::dynamic_pointer_cast<BillingServiceDebug>(BillingProcessor::billingService()));
    ProductPtr credits = ProductFactory::createProduct(Value::object(
        {{"type", "credits"}, {"code", "credits_2"}, {"id", 2}, {"price", 1.99}}));  // 25000 and 10 % on the server
    bool yes = false;
    std::vector<std::string> asked;
    // Answers at once from within the call. It reads yes by reference, so each case can set its
    // own answer first.
    BillingLinks::get().askYesNo = [&](const std::string& text, const std::string& title, const std::string& y,
                                       const std::string& n, std::function<void()> onYes, std::function<void()> onNo) {
        asked.push_back(text + "/" + title + "/" + y + "/" + n);
        (yes ? onYes : onNo)();
    };
    // Asked in the player's language.
    Locale::setGameTokens(BuiltinGameData::gameTokens());
    Settings::setSetting("LANGUAGE", "en");
    struct Case {
        const char* name;
        bool yes, allowed;
        std::vector<std::string> reported;
        double credits;
        // A running total for the whole test, not a count per case. A "no" sends nothing; a
        // refused payment still reaches the server.
        size_t sent;
    };
    const double start = spins.player().credits;
    // One unit is 25000 plus 10 %, so 27500, and buying two adds 55000. The first two cases must
    // leave the balance as it was.
    const Case cases[] = {
        {"no", false, true, {"app.dismissed credits_2 dismissed", "DISMISSED credits_2 dismissed"}, start, 0},
        {"yes, test payments off", true, false, {"app.failed credits_2 failed", "FAILED credits_2 failed"}, start, 1},
        {"yes", true, true, {"app.done credits_2 completed", "DONE credits_2 completed"}, start + 2 * 27500, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        yes = c.yes;
        billing.allowTestPayments(c.allowed);
        log.clear();
        BillingProcessor::requestBuy(credits, 2);
        // Waits for the three indicator entries plus the two of the result, five in all.
        ASSERT_TRUE(pumpUntil(run, [&] { return log.size() >= 3 + c.reported.size(); })) << log.size();
        // Shown, then hidden at once for the question, then the result.
        std::vector<std::string> expected{"busy.show BILLING", "busy.hide BILLING", "busy.hide BILLING"};
        expected.insert(expected.end(), c.reported.begin(), c.reported.end());
        EXPECT_EQ(log, expected);
        EXPECT_DOUBLE_EQ(spins.player().credits, c.credits);
        EXPECT_EQ(server.received(testserver::BillingServer::PATH).size(), c.sent);
    }
    EXPECT_EQ(asked.back(), "Do you really want to make a test payment?/Test payment/YES/NO");
    const auto sent = server.received(testserver::BillingServer::PATH).back();
    EXPECT_EQ(sent.param("product_id"), "2");
    EXPECT_EQ(sent.param("quantity"), "2");
    // The key the fixture gave the user, sent so that the endpoint knows whom to credit.
    EXPECT_EQ(sent.param("ak"), "key-1");
    // Looks at the last case, a success, after an earlier one had failed.
    EXPECT_EQ(BillingProcessor::billingService()->payResult()->error.isUndefined(), true);
}

// The test payment's question is asked in the player's language.
TEST_F(BillingProcessorTest, TheTestPaymentsQuestionIsInThePlayersLanguage) {
    Settings::STANDALONE = true;
    BillingProcessor::updateBillingService();
    ProductPtr credits = ProductFactory::createProduct(
        Value::object({{"type", "credits"}, {"code", "credits_2"}, {"id", 2}, {"price", 1.99}}));
    std::string asked;
    BillingLinks::get().askYesNo = [&](const std::string& text, const std::string& title, const std::string& y,
                                       const std::string& n, std::function<void()>, std::function<void()> onNo) {
        asked = text + "/" + title + "/" + y + "/" + n;
        // Declining ends the purchase without a request to the server, so the question can be
        // checked straight after requestBuy.
        onNo();
    };
    struct Case {
        const char* language;
        const char* asked;
    };
    const Case cases[] = {
        {"en", "Do you really want to make a test payment?/Test payment/YES/NO"},
        {"de", "Möchtest du wirklich eine Testzahlung ausführen?/Testzahlung/JA/NEIN"},
        {"ru", "Вы действительно хотите совершить тестовый платёж?/Тестовый платёж/ДА/НЕТ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The service stays the same through the loop, so the texts must be looked up when the
        // question is asked and not when the service is made.
        Settings::setSetting("LANGUAGE", c.language);
        // Cleared so that a question left from the previous language cannot pass for a new one.
        asked.clear();
        BillingProcessor::requestBuy(credits);
        EXPECT_EQ(asked, c.asked);
    }
}

}  // namespace
