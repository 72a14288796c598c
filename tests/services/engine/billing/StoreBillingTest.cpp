#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "IFwApplication.h"
#include "engine/billing/BillingLinks.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/BillingServiceAndroid.h"
#include "engine/billing/DepositsList.h"
#include "engine/billing/ProductFactory.h"
#include "engine/billing/Tiers.h"
#include "engine/classes/Locale.h"
#include "engine/events/FwEventType.h"
#include "engine/user/User.h"
#include "model/common/SettingsMobile.h"
#include "model/generated/BuiltinGameData.h"
#include "model/generated/MobileSettingsData.h"
#include "rt/core/Json.h"
#include "rt/engine/Engine.h"
#include "rt/io/Storage.h"
#include "rt/platform/DesktopStoreBilling.h"
#include "rt/platform/NativeJournal.h"
#include "rt/platform/NativeServices.h"
#include "support/Tap.h"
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
        // The key the play command's server checks with (slots-testserver --allow-test-payments).
        ASSERT_EQ(testserver::BillingServer::fixtureStoreKey(), SettingsMobile::PUBLIC_KEY());
        billing->setStoreKey(testserver::BillingServer::fixtureStoreKey());
        tiers = std::make_shared<Tiers>();
        Value table = Value::object();
        for (int id : {2, 3, 8})
            table.set("t" + std::to_string(id),
                      Value::object({{"USD", id + 0.99}, {"EUR", id + 0.89}, {"RUB", id * 80.0}, {"BYN", id * 3.0}}));
        tiers->parse(table);
        Tiers::setCatalogueTable(tiers);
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
        // Each product has its tier "t<id>", so a change of currency keeps a price.
        return ProductFactory::createProduct(Value::object({{"type", code.substr(0, code.find('_'))},
                                                            {"code", code},
                                                            {"id", id},
                                                            {"price", price},
                                                            {"tier", "t" + std::to_string(id)}}));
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
    // Records the store kept from an earlier run, signed with the store's key.
    void keep(const std::vector<std::string>& codes) {
        Value kept = Value::array();
        for (const auto& code : codes) {
            rt::StoreBillingService::Purchase p;
            p.productId = code;
            p.transactionId = "t-" + std::to_string(++kept_);
            kept.push(Value::object({{"productId", p.productId},
                                     {"transactionId", p.transactionId},
                                     {"quantity", 1},
                                     {"signature", rt::DesktopStoreBilling::sign(p, SettingsMobile::PUBLIC_KEY())}}));
        }
        ASSERT_TRUE(rt::Storage::writeFileAtomic(rt::Storage::root() + "/" + rt::DesktopStoreBilling::FILE_NAME,
                                                 rt::json::stringify(kept), true));
    }
    // A new run: a new store stand-in (which reads what it kept) and a new service.
    void restart(const std::function<void(rt::DesktopStoreBilling&)>& beforeStart = {}) {
        service.reset();
        BillingProcessor::reset();
        rt::NativeServices::reset();
        reported.clear();
        rt::NativeServices::storeBilling();
        if (beforeStart) beforeStart(store());
        startService();
    }
    size_t journalCount(const std::string& line) const {
        const auto& lines = rt::NativeJournal::lines();
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
    void buy(const ProductPtr& p, size_t reports) {
        BillingProcessor::requestBuy(p);
        ASSERT_TRUE(pumpUntil(run, [&] { return reported.size() >= reports && settled(); })) << reported.size();
        settle(200);
    }

    TempDir root;
    std::unique_ptr<testserver::SpinResultServer> spins;
    std::unique_ptr<testserver::BillingServer> billing;
    std::shared_ptr<BillingServiceAndroid> service;
    std::shared_ptr<Tiers> tiers;
    ProductPtr credits, coins;
    std::vector<std::string> reported;
    int kept_ = 0;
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

// Unscripted, the stand-in asks the player on the screen in the game's words
// and language: Buy has the server credit the pack, Cancel dismisses it.
TEST_F(StoreBillingTest, AnUnscriptedPurchaseIsAnsweredOnTheStandInsSheetInThePlayersLanguage) {
    rt::Engine::Options o;
    o.width = 1138;
    o.height = 640;
    rt::Engine engine(run, o);
    engine.start();
    Locale::setGameTokens(BuiltinGameData::gameTokens());
    Settings::setSetting("LANGUAGE", "de");
    struct Case {
        const char* name;
        bool buy;
        std::vector<std::string> expected;
        double creditsAdded;
    };
    const Case cases[] = {
        {"Buy", true, {"DONE credits_2 x1 undefined"}, 27500},
        {"Cancel", false, {"DISMISSED credits_2 x1 101"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reported.clear();
        const double before = spins->player().credits;
        BillingProcessor::requestBuy(credits);
        ASSERT_TRUE(pumpUntil(run, [&] { return store().sheet() != nullptr; }));
        auto sheet = store().sheet();
        EXPECT_EQ(sheet->words().heading, "Kauf bestätigen");
        EXPECT_EQ(sheet->words().buy, "KAUFEN");
        EXPECT_EQ(sheet->words().cancel, "ABBRECHEN");
        EXPECT_EQ(sheet->words().price, "$2.99") << "the catalogue's price, as the shop shows it";
        EXPECT_FALSE(sheet->words().product.empty());
        const rt::Rect r = c.buy ? sheet->buyBounds() : sheet->cancelBounds();
        sheet.reset();
        testsupport::tapScreen(engine, {r.x + r.width / 2, r.y + r.height / 2});
        ASSERT_TRUE(pumpUntil(run, [&] { return reported.size() == c.expected.size() && settled(); }));
        EXPECT_EQ(reported, c.expected);
        EXPECT_DOUBLE_EQ(spins->player().credits, before + c.creditsAdded);
        EXPECT_FALSE(engine.systemLayer().active());
    }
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

    restart();  // the stand-in reads the purchases it kept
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
    restart();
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply) {
            const std::string body = c.reply;
            server.on(testserver::BillingServer::PATH, [body](const httplib::Request&) {
                return testserver::Reply{200, body};
            });
        }
        keep(c.codes);
        restart();
        ASSERT_TRUE(pumpUntil(run, [&] { return reported.size() >= c.expected.size() && settled(); }));
        settle(200);
        EXPECT_EQ(reported, c.expected);
        EXPECT_TRUE(settled());
        EXPECT_EQ(store().unconsumed().size(), c.left);
    }
}

// Each way a record cannot be validated lets the lock go with a log line and
// no report; the record stays with the store and the next one is validated.
TEST_F(StoreBillingTest, TheLockIsLetGoOfflineWithoutAReplyAndAtItsTimeLimit) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* logged;
        std::vector<std::string> expected;
        int requests;
    };
    const Case cases[] = {
        {"offline",
         [] {
             Settings::OFFLINE_BEHAVIOR = true;
             HttpChecker::reset();
         },
         "offline, credits_2 stays with the store",
         {},
         0},
        {"the request fails",
         [this] { server.fault(testserver::BillingServer::PATH, {testserver::Fault::Kind::Drop}); },
         "the validation request failed for credits_2",
         {"DONE coins_1 x1 undefined"},
         2},
        {"no reply in time",
         [this] {
             server.fault(testserver::BillingServer::PATH, {testserver::Fault::Kind::Delay, 1500});
         },
         "no validation reply in time for credits_2",
         {"DONE coins_1 x1 undefined"},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::OFFLINE_BEHAVIOR = false;
        server.clearFaults();
        const size_t before = server.received(testserver::BillingServer::PATH).size();
        keep({"credits_2", "coins_1"});
        c.spoil();
        restart();
        if (std::string(c.name) == "no reply in time") {
            ASSERT_TRUE(pumpUntil(run, [&] { return server.hits(testserver::BillingServer::PATH) > int(before); }));
            EXPECT_TRUE(service->validationInProgress());
            run.advance(BillingServiceNative::VALIDATION_TIMEOUT_MS - 1);
            EXPECT_TRUE(service->validationInProgress()) << "still waiting just before the limit";
            run.advance(1);
        }
        ASSERT_TRUE(pumpUntil(run, [&] { return reported.size() >= c.expected.size() && settled(); }));
        settle(c.requests ? 1700 : 200);  // a late answer would show now
        EXPECT_EQ(reported, c.expected);
        EXPECT_TRUE(settled());
        EXPECT_EQ(server.received(testserver::BillingServer::PATH).size() - before, size_t(c.requests));
        ASSERT_FALSE(store().unconsumed().empty());
        EXPECT_EQ(store().unconsumed().front().productId, "credits_2") << "kept for a later restore";
        EXPECT_NE(Debug::getAllLog().find(c.logged), std::string::npos) << c.logged;
    }
}

// One event with two records: the second is sent only after the first's consume ends.
TEST_F(StoreBillingTest, TwoRecordsOfOneEventAreValidatedInTurn) {
    keep({"credits_2", "coins_1"});
    restart([](rt::DesktopStoreBilling& s) { s.answerConsumes(false); });
    ASSERT_TRUE(pumpUntil(run, [&] { return reported.size() == 1; }));
    settle(200);
    EXPECT_EQ(reported, std::vector<std::string>{"DONE credits_2 x1 undefined"});
    EXPECT_EQ(server.hits(testserver::BillingServer::PATH), 1);
    EXPECT_EQ(journalCount("storeBilling.consumePurchase credits_2"), 1u);
    EXPECT_TRUE(service->validationInProgress());
    EXPECT_EQ(service->queued(), 1u);

    // The store answers the consume late.
    store().answerConsumes(true);
    store().consumePurchase("credits_2");
    ASSERT_TRUE(pumpUntil(run, [&] { return reported.size() == 2 && settled(); }));
    EXPECT_EQ(reported, (std::vector<std::string>{"DONE credits_2 x1 undefined", "DONE coins_1 x1 undefined"}));
    EXPECT_EQ(server.hits(testserver::BillingServer::PATH), 2);
    EXPECT_TRUE(store().unconsumed().empty());
}

// The billing endpoint's answer to the first of two records decides its
// report and whether it is consumed; the second is validated after it.
TEST_F(StoreBillingTest, TheValidationReplyDecidesTheReportAndTheConsume) {
    struct Case {
        const char* name;
        const char* reply;
        const char* first;
        const char* message;
        bool consumed;
    };
    const Case cases[] = {
        {"a product the catalogue lacks", R"({"status":"success","productCode":"no_such","quantity":1})",
         "FAILED - x1 100", "The validation reply of credits_2 names no_such", false},
        {"another product of the catalogue", R"({"status":"success","productCode":"coins_1","quantity":1})",
         "FAILED - x1 100", "The validation reply of credits_2 names coins_1", false},
        {"a repeat of another product", R"({"error":{"code":"106"},"productCode":"coins_1","quantity":1})",
         "FAILED - x1 100", "The validation reply of credits_2 names coins_1", false},
        {"no product named", R"({"status":"success","quantity":1})", "FAILED - x1 100",
         "The validation reply of credits_2 names no product", false},
        {"no quantity", R"({"status":"success","productCode":"credits_2"})", "DONE credits_2 x0 undefined", "", true},
        {"repeat with its product", R"({"error":{"code":"106"},"productCode":"credits_2","quantity":2})",
         "DONE credits_2 x2 undefined", "", true},
        {"the text OK", "OK", "FAILED - x1 undefined", "Wrong response. ", false},
        {"a refusal", R"({"error":{"code":"100","message":"no"}})", "FAILED - x1 100", "", false},
        {"a cancel", R"({"error":{"code":"101"}})", "DISMISSED - x1 101", "", false},
    };
    std::string message;
    Framework::addEventListener(FwEventType::BILLING_REQUEST_BUY_FAILED,
                                [&message](const FwEvent& e) { message = e.data["message"].toString(); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        message.clear();
        auto calls = std::make_shared<std::atomic<int>>(0);
        const std::string body = c.reply;
        server.on(testserver::BillingServer::PATH, [calls, body](const httplib::Request&) {
            if ((*calls)++ == 0) return testserver::Reply{200, body};
            return testserver::Reply{200, R"({"status":"success","productCode":"coins_1","quantity":1})"};
        });
        keep({"credits_2", "coins_1"});
        rt::NativeJournal::clear();
        restart();
        ASSERT_TRUE(pumpUntil(run, [&] { return reported.size() == 2 && settled(); }));
        settle(100);
        EXPECT_EQ(reported, (std::vector<std::string>{c.first, "DONE coins_1 x1 undefined"}));
        // The transport reads a body that is base64 as its decoded text ("OK" is "8").
        if (*c.message) {
            EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
        }
        EXPECT_EQ(journalCount("storeBilling.consumePurchase credits_2"), c.consumed ? 1u : 0u);
        EXPECT_EQ(journalCount("storeBilling.consumePurchase coins_1"), 1u) << "consumed once, by its own reply";
        EXPECT_EQ(store().unconsumed().size(), c.consumed ? 0u : 1u);
    }
}

// A reply naming another product than the purchase sent consumes nothing:
// the purchase is reported failed, stays with the store, and the next start
// validates and credits it.
TEST_F(StoreBillingTest, AReplyNamingAnotherProductConsumesNothingAndThePurchaseIsRetried) {
    server.on(testserver::BillingServer::PATH, [](const httplib::Request&) {
        return testserver::Reply{200, R"({"status":"success","productCode":"coins_1","quantity":1})"};
    });
    store().script({Outcome::Approve});
    buy(credits, 1);
    EXPECT_EQ(reported, std::vector<std::string>{"FAILED credits_2 x1 100"});
    EXPECT_EQ(journalCount("storeBilling.consumePurchase coins_1"), 0u);
    EXPECT_EQ(journalCount("storeBilling.consumePurchase credits_2"), 0u);
    ASSERT_EQ(store().unconsumed().size(), 1u);
    EXPECT_NE(Debug::getAllLog().find("the validation reply names coins_1 for credits_2"), std::string::npos);

    // The real endpoint again.
    billing.reset();
    billing = std::make_unique<testserver::BillingServer>(server, *spins);
    billing->setStoreKey(SettingsMobile::PUBLIC_KEY());
    const double before = spins->player().credits;
    restart();
    ASSERT_TRUE(pumpUntil(run, [&] { return reported.size() == 1 && settled(); }));
    EXPECT_EQ(reported, std::vector<std::string>{"DONE credits_2 x1 undefined"});
    EXPECT_DOUBLE_EQ(spins->player().credits, before + 27500);
    EXPECT_TRUE(store().unconsumed().empty());
}

// Store ids are the catalogue's codes behind the prefix; the validation
// request carries the record and the catalogue product's currency and price.
TEST_F(StoreBillingTest, StoreIdsCarryThePrefixAndTheValidationItsFields) {
    for (const std::string prefix : {"", "com.example.slots."}) {
        SCOPED_TRACE(prefix);
        Settings::setSetting("DEPOSITS_PREFIX", prefix);
        restart();
        for (const auto& id : service->productIds()) EXPECT_EQ(id.rfind(prefix, 0), 0u) << id;
        EXPECT_EQ(service->productIds().size(), DepositsList::list().size());
        store().script({Outcome::Approve});
        buy(credits, 1);
        EXPECT_EQ(reported, std::vector<std::string>{"DONE credits_2 x1 undefined"});
        EXPECT_EQ(journalCount("storeBilling.makePurchase " + prefix + "credits_2"), 1u);
        EXPECT_EQ(journalCount("storeBilling.consumePurchase " + prefix + "credits_2"), 1u);
        const auto sent = server.received(testserver::BillingServer::PATH);
        ASSERT_FALSE(sent.empty());
        const testserver::Received& r = sent.back();
        EXPECT_EQ(r.param("ak"), "key-1");
        EXPECT_EQ(r.param("user_currency"), credits->currency());
        EXPECT_EQ(r.param("native"), "true");
        EXPECT_TRUE(r.hasParam("real_price"));
        const rt::json::ParseResult record = rt::json::parse(r.param("purchase"));
        ASSERT_TRUE(record.ok);
        EXPECT_EQ(record.value.get("productId").toString(), prefix + "credits_2");
        EXPECT_FALSE(record.value.get("signature").toString().empty());
    }
}

// The store's products bring their currencies: each catalogue product takes
// its own, and the player's is the last one taken (kept when none matches).
TEST_F(StoreBillingTest, CurrenciesComeFromTheStore) {
    const ProductPtr more = product("credits_3", 3, 4.99);
    struct Case {
        const char* name;
        std::vector<rt::StoreBillingService::Product> products;
        std::vector<std::string> currencies;  // coins_1, credits_2, credits_3
        const char* player;
    };
    const Case cases[] = {
        {"three currencies",
         {{"coins_1", 0.99, "RUB"}, {"credits_2", 1.99, "EUR"}, {"credits_3", 4.99, "BYN"}},
         {"RUB", "EUR", "BYN"},
         "BYN"},
        {"none of them", {{"other", 1, "EUR"}}, {"USD", "USD", "USD"}, "USD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& p : {coins, credits, more}) p->setCurrency("USD");
        Framework::user().set("currencyCode", "USD");
        restart([&c](rt::DesktopStoreBilling& s) { s.setProducts(c.products); });
        EXPECT_EQ((std::vector<std::string>{coins->currency(), credits->currency(), more->currency()}), c.currencies);
        EXPECT_EQ(Framework::user().get("currencyCode").toString(), c.player);
    }
}

// The store's products are asked again after a failure, with a doubling delay
// that goes back to 10 s once it passes 1000 s.
TEST_F(StoreBillingTest, ProductReloadsWaitLongerEachTime) {
    const std::string load = "storeBilling.loadProducts " + std::to_string(service->productIds().size());
    for (int delay : {10000, 20000, 40000, 80000, 160000, 320000, 640000, 10000, 20000}) {
        SCOPED_TRACE(delay);
        const size_t before = journalCount(load);
        Framework::dispatchEventWith(FwEventType::BILLING_MOBILE_PRODUCTS_FAILED);
        run.advance(delay - 1);
        EXPECT_EQ(journalCount(load), before);
        run.advance(1);
        EXPECT_EQ(journalCount(load), before + 1);
    }
}

}  // namespace
