/*
 * Checks web purchases made through the Facebook pay dialog, from the request to the reported
 * verdict. A recording page takes the dialog request and holds it until the test answers. A
 * payment is then confirmed with the billing endpoint, an error is sorted into a message box or a
 * dismissal, and a promotion goes to the deposit check. The application hook writes the verdicts
 * to a log; message boxes and the hiding of the busy indicator are noted apart. A test clears the
 * log before it waits for the next verdict.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "engine/billing/BillingLinks.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/BillingServiceFB.h"
#include "engine/billing/ProductFactory.h"
#include "engine/debug/Exception.h"
#include "engine/events/FwEventType.h"
#include "engine/social/FacebookFixture.h"
#include "model/common/Urls.h"
#include "rt/engine/RuntimeStage.h"
#include "support/TestApplication.h"
#include "support/TransportFixture.h"
#include "testserver/BillingServer.h"
#include "testserver/SpinResultServer.h"

using rt::Value;

namespace {

// The web build on Facebook: the processor's choice, a host page that records
// its calls and answers the pay dialog as the test says, the billing endpoint
// and the deposit check on the test server.
class WebPaymentsTest : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        Debug::setEcho(false);
        Framework::user().set("authKey", "key-1");
        // This and the network setting must come before initBillingService, which uses them to
        // choose the Facebook service.
        Settings::MOBILE = false;
        Settings::setSetting("NETWORK", "fb");
        // Gives the error reports an answer, as the dialog's errors are reported to the server
        // too.
        api->answer("general", "exception", R"({"CONFIG":{},"SRV_PARAMS":""})");
        page = std::make_shared<RecordingPage>();
        rt::HostPage::install(page);
        // The application notes the purchase hooks it hears, with the quantity.
        app.onPurchase = [this](const std::string& result, const PayResult& r) {
            std::string line =
                result + " " + (r.product() ? r.product()->code() : "-") + " x" + std::to_string(r.quantity);
            // Added only when the result carries an error object, so a failure without one shows
            // as a shorter line.
            if (r.error.isObject()) line += " error " + r.error["code"].toString();
            log.push_back(line);
        };
        Framework::init(&app);
        BillingLinks::get().hideBusy = [this](const std::string&) { ++busyHidden; };
        // A static hook, replaced so that message boxes end up in a list.
        BillingServiceFB::showMessage = [this](const std::string& text) { boxes.push_back(text); };
        spins = std::make_unique<testserver::SpinResultServer>(*api);
        billing = std::make_unique<testserver::BillingServer>(server, *spins);
        BillingProcessor::initBillingService();
        ASSERT_TRUE(std::dynamic_pointer_cast<BillingServiceFB>(BillingProcessor::billingService()));
        product = ProductFactory::createProduct(
            Value::object({{"type", "credits"}, {"code", "credits_1"}, {"id", 41}, {"price", 0.99}}));
    }
    void TearDown() override {
        // The billing server was built on the transport's server, so it goes before the base class
        // takes that down.
        billing.reset();
        Framework::reset();
        TransportTest::TearDown();
    }
    // The pay dialog the page was asked for.
    Value asked() const {
        const auto* w = page->waiting();
        // The second argument of the page call holds the dialog's parameters. With no call waiting
        // the result is an undefined value, which equals none of the expected requests.
        return w ? w->args.at(1) : Value();
    }
    // Sent and still queued reports are added up, so a report counts the same whether or not it
    // has already left.
    static size_t reports() { return static_cast<size_t>(Exception::sentCount()) + Exception::QUEUE().size(); }
    bool reported() {
        // Returns at once if the log still holds an old entry, so the log must be empty before the
        // request.
        return pumpUntil(run, [&] { return !log.empty(); });
    }

    std::shared_ptr<RecordingPage> page;
    testsupport::TestApplication app;
    std::unique_ptr<testserver::SpinResultServer> spins;
    std::unique_ptr<testserver::BillingServer> billing;
    std::vector<std::string> log, boxes;
    int busyHidden = 0;
    ProductPtr product;
};

TEST_F(WebPaymentsTest, EachRequestAsksThePayDialogForItsOwnForm) {
    const std::string link = Urls::API_FB() + "?product_id=41";
    BillingProcessor::requestBuy(product);
    EXPECT_EQ(page->waitingFunction(), "ui");
    EXPECT_EQ(asked(), Value::object({{"method", "pay"}, {"action", "purchaseitem"}, {"product", link}}));
    // Dropped unanswered, so that asked() sees the next request and not this one.
    page->pending.clear();
    // Called on the service directly, since the processor's version takes a product code where
    // this one takes the product.
    BillingProcessor::billingService()->requestBuyMobile("pp-7", product, 4);
    // Only here does a purchase carry a quantity and a price point; the plain request above has
    // neither.
    EXPECT_EQ(asked(), Value::object({{"method", "pay"},
                                      {"action", "purchaseitem"},
                                      {"product", link},
                                      {"quantity", 4},
                                      {"pricepoint_id", "pp-7"}}));
    page->pending.clear();
    BillingProcessor::requestRedeemGiftCard(product);
    // Neither product nor quantity is sent: the page says how many were redeemed.
    EXPECT_EQ(asked(), Value::object({{"method", "pay"}, {"action", "redeem"}}));
    page->pending.clear();
    BillingProcessor::requestPromo(product, 3);
    EXPECT_EQ(asked(),
              Value::object({{"method", "fbpromotion"}, {"display", "popup"}, {"quantity", 3}, {"product", link}}));
}

TEST_F(WebPaymentsTest, APayDialogErrorShowsItsGroupsBoxOrIsADismissalAndIsReportedOnce) {
    struct Case {
        long long code;
        const char* box;  // "" for none
        const char* verdict;
    };
    // Three groups have a box of their own and end as failed. A code outside them, such as 1383010
    // or the made-up 42, ends as dismissed without a box.
    const Case cases[] = {
        {1383001, BillingServiceFB::FACEBOOK_ERROR, "failed"},
        {1383014, BillingServiceFB::FACEBOOK_ERROR, "failed"},
        {1383008, BillingServiceFB::APP_NO_RESPONSE, "failed"},
        {1383002, BillingServiceFB::SERVER_ERROR, "failed"},
        {1383051, BillingServiceFB::SERVER_ERROR, "failed"},
        {1383017, BillingServiceFB::DAILY_LIMIT, "failed"},
        {1383018, BillingServiceFB::DAILY_LIMIT, "failed"},
        {1383010, "", "dismissed"},
        {42, "", "dismissed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        log.clear();
        boxes.clear();
        // Reports pile up over the loop, so the count is compared with its value before this case.
        const size_t before = reports();
        BillingProcessor::requestBuy(product);
        ASSERT_TRUE(
            page->answer(Value::object({{"error_code", static_cast<double>(c.code)}, {"error_message", "No"}})));
        // Read without waiting: an error is settled inside the page's answer, with no trip to the
        // billing endpoint.
        EXPECT_EQ(log, (std::vector<std::string>{std::string(c.verdict) + " credits_1 x1"}));
        EXPECT_EQ(boxes, std::string(c.box).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        EXPECT_EQ(reports(), before + 1);
        EXPECT_NE(Debug::getAllLog().find("Facebook Error Code: " + std::to_string(c.code) +
                                          ".\nFacebook Error Message: No."),
                  std::string::npos);
    }
}

// The endpoint's word decides: a success or the code of a payment already
// credited is done; another status is the endpoint's refusal.
TEST_F(WebPaymentsTest, APaidItemIsDoneOnlyWhenTheEndpointConfirmsIt) {
    struct Case {
        const char* reply;  // "" for the test server's own answer
        const char* verdict;
    };
    // Code 106 counts as done although the reply is an error, because the payment has already been
    // credited. A refusal passes its error on to the result; "pending" and the bare "OK" fail
    // without one.
    const Case cases[] = {
        {"", "done credits_1 x1"},
        {R"({"error":{"code":"106","message":"Already credited"}})", "done credits_1 x1"},
        {R"({"status":"failed","error":{"code":"100","message":"Refused"}})", "failed credits_1 x1 error 100"},
        {R"({"status":"pending"})", "failed credits_1 x1"},
        {"OK", "failed credits_1 x1"},
    };
    size_t confirmations = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        log.clear();
        billing->answerWebConfirmations(c.reply);
        BillingProcessor::requestBuy(product);
        // The page says "completed" in every round, so the different verdicts can only come from
        // the endpoint.
        ASSERT_TRUE(page->answer(Value::object(
            {{"payment_id", "p-1"}, {"quantity", 1}, {"status", "completed"}, {"signed_request", "sr.1"}})));
        ASSERT_TRUE(reported());
        EXPECT_EQ(log, (std::vector<std::string>{c.verdict}));
        const auto sent = billing->webConfirmations();
        // One confirmation per payment, counted over the whole loop; a refused one is not sent
        // again.
        ASSERT_EQ(sent.size(), ++confirmations);
        // The payment's id and signed request are passed on just as the page gave them.
        EXPECT_EQ(sent.back().find("payment_id")->second, "p-1");
        EXPECT_EQ(sent.back().find("signed_request")->second, "sr.1");
    }
}

TEST_F(WebPaymentsTest, ARedemptionTakesTheQuantityThePageAnswers) {
    BillingProcessor::requestRedeemGiftCard(product);
    ASSERT_TRUE(page->answer(Value::object({{"payment_id", "g-1"}, {"quantity", 5}, {"status", "completed"}})));
    ASSERT_TRUE(reported());
    // The request named no quantity, so the 5 can only be the page's.
    EXPECT_EQ(log, (std::vector<std::string>{"done credits_1 x5"}));
}

TEST_F(WebPaymentsTest, AnAnswerThatIsNeitherAPaymentNorAnErrorEndsNothing) {
    // One answer has a status but no payment id, the other is no object at all.
    for (const Value& answer : {Value::object({{"status", "initiated"}}), Value()}) {
        BillingProcessor::requestBuy(product);
        ASSERT_TRUE(page->answer(answer));
        // Leaves time for a late verdict, so that the empty log below means something.
        settle();
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(busyHidden, 0) << "the busy indicator waits for its time-out";
    }
    // Without a payment id there is nothing to confirm, so the endpoint is not called.
    EXPECT_TRUE(billing->webConfirmations().empty());
}

TEST_F(WebPaymentsTest, ThePromotionAsksTheDepositCheckWhateverThePageAnswers) {
    struct Case {
        const char* check;
        const char* verdict;
    };
    // Any status will do for success; it is the error in the reply that makes the second case
    // fail.
    const Case cases[] = {{R"({"status":"anything"})", "done credits_1 x3"},
                          {R"({"error":{"code":"0","message":"No deposit"}})", "failed credits_1 x3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.check);
        log.clear();
        api->answer("game", "checkDeposit", c.check);
        BillingProcessor::requestPromo(product, 3);
        // In a purchase this code would bring up the Facebook error box and a failure. Here the
        // first case still ends as done.
        ASSERT_TRUE(page->answer(Value::object({{"error_code", 1383001}})));
        ASSERT_TRUE(reported());
        EXPECT_EQ(log, (std::vector<std::string>{c.verdict}));
        EXPECT_TRUE(boxes.empty()) << "the promotion's answer is not read";
        // The calls of both rounds are kept, so the last one belongs to this case.
        EXPECT_EQ(api->calls("game", "checkDeposit").back().params.find("productId")->second, "41");
    }
}

}  // namespace
