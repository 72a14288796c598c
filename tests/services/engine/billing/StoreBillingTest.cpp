#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "IFwApplication.h"
#include "engine/billing/BillingLinks.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/BillingServiceAndroid.h"
#include "engine/billing/ProductFactory.h"
#include "engine/events/FwEventType.h"
#include "engine/user/User.h"
#include "model/common/SettingsMobile.h"
#include "model/generated/MobileSettingsData.h"
#include "rt/core/Json.h"
#include "rt/io/Storage.h"
#include "rt/platform/DesktopStoreBilling.h"
#include "rt/platform/NativeServices.h"
#include "support/TempDir.h"
#include "support/TransportFixture.h"
#include "testserver/BillingServer.h"
#include "testserver/SpinResultServer.h"

using rt::Value;
using Outcome = rt::DesktopStoreBilling::Outcome;

namespace {

// The phone's purchases on the desktop store stand-in, validated by the test
// server's billing endpoint, which credits its record of the player.
class StoreBillingTest : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        Debug::setEcho(false);
        root.useAsStorageRoot();
        Framework::user().set("authKey", "key-1");
        Settings::MOBILE = true;
        Settings::STANDALONE = false;
        // The store's key is the mobile settings' public key; the server checks with its own copy.
        SettingsMobile::initSettings(MobileSettingsData::mobileSettings(), MobileSettingsData::developerSettings());
        ASSERT_FALSE(SettingsMobile::PUBLIC_KEY().empty());
        spins = std::make_unique<testserver::SpinResultServer>(*api);
        billing = std::make_unique<testserver::BillingServer>(server, *spins);
        billing->setStoreKey(SettingsMobile::PUBLIC_KEY());
        credits = product("credits_2", 2, 1.99);  // 25000 and 10 % on the server
        coins = product("coins_1", 8, 0.99);
        for (auto name : {FwEventType::BILLING_REQUEST_BUY_DONE, FwEventType::BILLING_REQUEST_BUY_FAILED,
                          FwEventType::BILLING_REQUEST_BUY_DISMISSED})
            Framework::addEventListener(name, [this, name](const FwEvent& e) {
                reported.push_back(std::string(name.substr(name.rfind('_') + 1)) + " " +
                                   (e.data["product"].isObject() ? e.data["product"]["code"].toString() : "-") + " x" +
                                   std::to_string(e.data["quantity"].toInt()) + " " +
                                   e.data["error"]["code"].toString());
            });
        startService();
    }
    void TearDown() override {
        BillingProcessor::reset();
        rt::NativeServices::reset();
        billing.reset();
        TransportTest::TearDown();
    }
    static ProductPtr product(const std::string& code, int id, double price) {
        return ProductFactory::createProduct(
            Value::object({{"type", code.substr(0, code.find('_'))}, {"code", code}, {"id", id}, {"price", price}}));
    }
    // The service as the catalogue makes it, up to the store's products loaded.
    void startService() {
        int loaded = 0;
        Framework::addEventListener(FwEventType::DEPOSITS_LOADED, [&loaded](const FwEvent& e) {
            e.removeCurrentListener();
            ++loaded;
        });
        BillingProcessor::updateBillingService();
        ASSERT_TRUE(pumpUntil(run, [&] { return loaded == 1; }));
        service = std::dynamic_pointer_cast<BillingServiceAndroid>(BillingProcessor::billingService());
        ASSERT_TRUE(service);
    }
    rt::DesktopStoreBilling& store() { return *rt::NativeServices::desktopStoreBilling(); }
    bool settled() { return !service->validationInProgress() && service->queued() == 0; }
    void buy(const ProductPtr& p, size_t reports) {
        BillingProcessor::requestBuy(p);
        ASSERT_TRUE(pumpUntil(run, [&] { return reported.size() >= reports && settled(); })) << reported.size();
        settle(200);
    }

    TempDir root;
    std::unique_ptr<testserver::SpinResultServer> spins;
    std::unique_ptr<testserver::BillingServer> billing;
    std::shared_ptr<BillingServiceAndroid> service;
    ProductPtr credits, coins;
    std::vector<std::string> reported;
};

TEST_F(StoreBillingTest, EachStoreOutcomeEndsInItsReport) {
    struct Case {
        const char* name;
        Outcome outcome;
        std::vector<std::string> expected;
        double creditsAdded;
    };
    const Case cases[] = {
        {"approved", Outcome::Approve, {"DONE credits_2 x1 undefined"}, 27500},
        {"cancelled", Outcome::Cancel, {"DISMISSED credits_2 x1 101"}, 0},
        {"failed", Outcome::Fail, {"FAILED credits_2 x1 100"}, 0},
        {"refused start", Outcome::RefuseStart, {"FAILED credits_2 x1 100"}, 0},
        {"deferred", Outcome::Deferred, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reported.clear();
        const double before = spins->player().credits;
        store().script({c.outcome});
        buy(credits, c.expected.size());
        EXPECT_EQ(reported, c.expected);
        EXPECT_DOUBLE_EQ(spins->player().credits, before + c.creditsAdded);
        EXPECT_TRUE(store().unconsumed().empty()) << "consumed once credited";
    }
    EXPECT_EQ(billing->storeCredited(), 1);
}

// The store service is never ready: a later catalogue parse does not reach it.
TEST_F(StoreBillingTest, OnlyTheStoresProductsAnnounceTheCatalogue) {
    int loaded = 0;
    Framework::addEventListener(FwEventType::DEPOSITS_LOADED, [&loaded](const FwEvent&) { ++loaded; });
    EXPECT_FALSE(service->ready());
    EXPECT_TRUE(service->isSetup());
    BillingProcessor::updateBillingService();
    settle(200);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(BillingProcessor::billingService(), service);
}

// Paid, credited, but the consume never came: the next start restores it,
// the server answers "106" and credits nothing more, and it is consumed then.
TEST_F(StoreBillingTest, APurchaseLeftUnconsumedIsCreditedOnceAcrossARestart) {
    store().answerConsumes(false);
    store().script({Outcome::Approve});
    BillingProcessor::requestBuy(credits);
    ASSERT_TRUE(pumpUntil(run, [&] { return reported.size() == 1; }));
    EXPECT_EQ(reported, std::vector<std::string>{"DONE credits_2 x1 undefined"});
    EXPECT_TRUE(service->validationInProgress()) << "locked until the consume's end";
    ASSERT_EQ(store().unconsumed().size(), 1u);
    const double credited = spins->player().credits;

    // A new run: the stand-in reads the purchases it kept.
    service.reset();
    BillingProcessor::reset();
    rt::NativeServices::reset();
    reported.clear();
    startService();
    ASSERT_TRUE(pumpUntil(run, [&] { return reported.size() == 1 && settled(); }));
    // The server's "106" counts as done; the result is made anew from its product and quantity.
    EXPECT_EQ(reported, std::vector<std::string>{"DONE credits_2 x1 undefined"});
    EXPECT_EQ(server.received(testserver::BillingServer::PATH).size(), 2u);
    EXPECT_DOUBLE_EQ(spins->player().credits, credited);
    EXPECT_TRUE(store().unconsumed().empty());
    EXPECT_EQ(billing->storeCredited(), 1);
}

// A restored record's failure is its own: the purchase in flight keeps its
// result, and the failure carries no product, so no dialog asks to pay again.
TEST_F(StoreBillingTest, ARestoredFailureNeverTouchesThePurchaseInFlight) {
    billing->setStoreKey("another key");  // the restored record's signature fails
    store().answerConsumes(false);
    store().script({Outcome::Approve});
    BillingProcessor::requestBuy(coins);
    ASSERT_TRUE(pumpUntil(run, [&] { return reported.size() == 1 && settled(); }));
    EXPECT_EQ(reported, std::vector<std::string>{"FAILED coins_1 x1 100"});

    // Next run: the kept record comes back while a new purchase is on its way.
    service.reset();
    BillingProcessor::reset();
    rt::NativeServices::reset();
    reported.clear();
    startService();
    store().script({Outcome::Deferred});
    BillingProcessor::requestBuy(credits);
    ASSERT_TRUE(pumpUntil(run, [&] { return reported.size() == 1 && settled(); }));
    EXPECT_EQ(reported, std::vector<std::string>{"FAILED - x1 100"});
    EXPECT_EQ(service->payResult()->product(), credits);
    EXPECT_EQ(service->payResult()->status, PayResult::STATUS_DEFAULT);
}

// The lock never stays taken: a record the catalogue lacks and a reply that
// is no JSON let it go with no report and the record stays with the store;
// the next record is validated after it.
TEST_F(StoreBillingTest, TheValidationLockIsLetGoWhenARecordCannotBeValidated) {
    struct Case {
        const char* name;
        const char* reply;  // the billing endpoint's scripted answer, or null for its own
        std::vector<std::string> codes;
        std::vector<std::string> expected;
        size_t left;
    };
    const Case cases[] = {
        {"a product the catalogue lacks, then one it has",
         nullptr,
         {"no_such_product", "credits_2"},
         {"DONE credits_2 x1 undefined"},
         1},
        {"a reply that is no JSON", "{not json", {"coins_1"}, {}, 1},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply) {
            const std::string body = c.reply;
            server.on(testserver::BillingServer::PATH, [body](const httplib::Request&) {
                return testserver::Reply{200, body};
            });
        }
        // The store kept these from an earlier run.
        Value kept = Value::array();
        for (const auto& code : c.codes) {
            rt::StoreBillingService::Purchase p;
            p.productId = code;
            p.transactionId = "t-" + std::to_string(++n);
            kept.push(Value::object({{"productId", p.productId},
                                     {"transactionId", p.transactionId},
                                     {"quantity", 1},
                                     {"signature", rt::DesktopStoreBilling::sign(p, SettingsMobile::PUBLIC_KEY())}}));
        }
        ASSERT_TRUE(rt::Storage::writeFileAtomic(rt::Storage::root() + "/" + rt::DesktopStoreBilling::FILE_NAME,
                                                 rt::json::stringify(kept), true));
        service.reset();
        BillingProcessor::reset();
        rt::NativeServices::reset();
        reported.clear();
        startService();
        ASSERT_TRUE(pumpUntil(run, [&] { return reported.size() >= c.expected.size() && settled(); }));
        settle(200);
        EXPECT_EQ(reported, c.expected);
        EXPECT_TRUE(settled());
        EXPECT_EQ(store().unconsumed().size(), c.left);
    }
}

}  // namespace
