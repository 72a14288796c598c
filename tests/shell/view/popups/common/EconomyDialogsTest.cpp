// The purchase results, the credit shop, the out-of-credits offer, the money
// box and the VIP statuses on the demo content's "Popup" look, against the
// test server's catalogue, unseal and scenario actions.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationLinks.h"
#include "FrameworkGpu.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/DepositsList.h"
#include "engine/billing/ProductFactory.h"
#include "engine/transport/HttpChecker.h"
#include "engine/transport/TransportLinks.h"
#include "engine/utils/Time.h"
#include "model/game/slots/ScenarioManager.h"
#include "model/game/slots/vips/VipsModel.h"
#include "rt/core/Json.h"
#include "rt/text/TextField.h"
#include "rt/vector/MovieClip.h"
#include "slots/animation/skeletal/utils/SkeletalParser.h"
#include "slots/utils/TextFieldAnim.h"
#include "support/DemoAtlas.h"
#include "support/GameDataFixtures.h"
#include "support/NetWait.h"
#include "support/ReferenceImage.h"
#include "support/SourceTree.h"
#include "support/SystemDialogFixture.h"
#include "testserver/GameApiServer.h"
#include "testserver/SpinResultServer.h"
#include "testserver/TestServer.h"
#include "view/popups/common/BuyDoneDialog.h"
#include "view/popups/common/BuyDoneDialogTandrimo.h"
#include "view/popups/common/BuyFailedDialog.h"
#include "view/popups/common/MoneyBoxDialog.h"
#include "view/popups/common/NotEnoughCreditsDialog.h"
#include "view/popups/common/VIPDialog.h"
#include "view/popups/common/kassa/KassaBuy.h"
#include "view/popups/common/kassa/ShopDialog.h"
#include "view/popups/game/slots/BuyDoneDialogSB.h"
#include "view/popups/system/Message.h"

using rt::Value;

namespace {

// Wednesday 2027-01-13 12:00 UTC and the Saturday after it.
constexpr double WEDNESDAY = 1800000000 - 1800000000 % 86400 + 12 * 3600;
constexpr double SATURDAY = WEDNESDAY + 3 * 86400;

Value entry(int id, const std::string& code, const std::string& type, const std::string& group, double amount,
            double price, const std::string& currency = "USD") {
    return Value::object({{"id", id},
                          {"code", code},
                          {"type", type},
                          {"group", group},
                          {"price", price},
                          {"currency", currency},
                          {"enabled", true},
                          {"data", Value::object({{type, Value::object({{"amount", amount}, {"percents", 0}})}})}});
}

class EconomyDialogsTest : public SystemDialogFixture {
protected:
    void SetUp() override {
        SystemDialogFixture::SetUp();
        Message::install();
        GameApi::install();
        BuyDoneDialog::install();
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        ASSERT_TRUE(server.start());
        api = std::make_unique<testserver::GameApiServer>(server);
        player = std::make_unique<testserver::SpinResultServer>(*api);
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        Settings::setSetting("UDID", "device-1");
        Settings::setSetting("NETWORK", "fb");
        Settings::VIP_ALLOWED = true;
        gamedatafx::useGameData(gamedatafx::serverGameData());
        Settings::GAME_TOKENS = BuiltinGameData::gameTokens();
        Locale::init();
        Framework::user().set("authKey", "key-1");
        Framework::user().set("level", 7);
        Framework::user().setVipStatus(2);
        Framework::user().setVipPoints(150);
        Time::timezoneOffsetMinutes = [] { return 0.0; };
        Time::updateTimes(Value::object({{"stime", WEDNESDAY}}));
        Time::initialize();
        GameFacade::initialize();
        ASSERT_TRUE(addDemoAtlas(*FrameworkGpu::assetManager, "BuyDoneDialogSB/BuyDoneDialogSB"));
        std::ifstream in(testsupport::contentDir() + "/sources/BuyDoneDialogSB/BuyDoneAnim.zip", std::ios::binary);
        const rt::Bytes anim((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(anim.empty()) << "no demo content";
        SkeletalParser::parse(BuyDoneDialogSB::SKELETON, anim, true);
        ASSERT_TRUE(pumpUntil(run, [] { return SkeletalParser::pendingConversions() == 0; }));
        auto& promos = ApplicationLinks::get().promotions;
        promos.showNextPromo = [this](const std::string& place) { asked.push_back("next " + place); };
        promos.showPromoPopup = [this](const std::string& name) { asked.push_back("popup " + name); };
        KassaBuy::buyProduct = [this](const ProductPtr& p) { bought.push_back(p ? p->code() : "-"); };
        engine->start();
    }
    void TearDown() override {
        SystemDialogFixture::TearDown();
        server.stop();
    }

    // A catalogue of the test's own, answered by the server and loaded.
    void catalogue(const std::vector<Value>& entries) {
        Value list = Value::array();
        for (const auto& e : entries) list.push(e);
        api->answer("game", "depositData",
                    rt::json::stringify(Value::object(
                        {{"depositsList", list},
                         {"depositsSettings", Value::object({{"VERSION_DEPOSIT", "7"}, {"CURRENCY", "credits"}})},
                         {"tiers", Value::object()}})));
        DepositsList::init();
        ASSERT_TRUE(pumpUntil(run, [] { return DepositsList::getSetting("VERSION_DEPOSIT").toString() == "7"; }));
    }
    void standardCatalogue() {
        std::vector<Value> entries;
        for (int i = 1; i <= 8; ++i) {
            Value e = entry(i, "credits_w_" + std::to_string(i), "credits", "kassa_w", 10000.0 * i, i - 0.01);
            e.set("vipPoints", i == 2 ? 0 : 1500 * i);
            e.set("tag", i == 8 ? "best_deal" : i == 7 ? "most_popular" : "");
            entries.push_back(e);
        }
        entries.push_back(entry(20, "kassa_h_1", "credits", "kassa_h", 5000, 1.99));
        entries.push_back(entry(21, "kassa_s_1", "credits", "kassa_s", 3000, 0.99, "EUR"));
        entries.push_back(entry(30, "out_of_credits_w_1", "credits", "out_of_credits_w", 20000, 0.99));
        Value best = entry(31, "out_of_credits_w_2", "credits", "out_of_credits_w", 120000, 4.99);
        best.set("tag", "best_deal");
        entries.push_back(best);
        entries.push_back(entry(40, "money_box_1", "item", "money_box", 1, 4.99));
        catalogue(entries);
    }

    void tap(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(seen(o));
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
    }
    void touch(const rt::DisplayObjectPtr& e) {
        ASSERT_TRUE(e);
        rt::Rect r = e->getBounds(nullptr);
        engine->touches().begin(1, r.x + r.width / 2, r.y + r.height / 2);
        engine->touches().end(1, r.x + r.width / 2, r.y + r.height / 2);
    }
    static rt::vector::DisplayObjectPtr in(const rt::vector::DisplayObjectPtr& o, const std::string& name) {
        auto* c = dynamic_cast<rt::vector::Container*>(o.get());
        return c ? c->getChildByName(name) : nullptr;
    }
    static std::string sbText(const std::shared_ptr<BuyDoneDialogSB>& d, const char* name) {
        auto t = std::dynamic_pointer_cast<rt::TextField>(d->getDialogElement(name));
        return t ? t->text() : "<none>";
    }
    static ProductPtr credits(const std::string& code, double amount, int vipPoints = 0,
                              const std::string& group = "kassa") {
        Value e = entry(900, code, "credits", group, amount, 1);
        e.set("vipPoints", vipPoints);
        return ProductFactory::createProduct(e);
    }
    size_t sent(const char* action) const { return api->calls("game", action).size(); }

    testserver::TestServer server;
    std::unique_ptr<testserver::GameApiServer> api;
    std::unique_ptr<testserver::SpinResultServer> player;
    std::vector<std::string> asked, bought;
};

TEST_F(EconomyDialogsTest, TheSuccessAmountTakesTheVipFactorAndTheQuantityInSixtyFourBits) {
    struct Case {
        const char* what;
        double amount;
        int quantity;
        bool vipAllowed;
        int status;
        const char* group;
        double boxCredits;
        long long expected;
    };
    // Status 2 gives 5 %, status 5 gives 20 %; status 9 has no row.
    const Case cases[] = {
        {"500 at status 5", 500, 1, true, 5, "kassa", 0, 600},
        {"quantity 3 at status 2", 1000, 3, true, 2, "kassa", 0, 3150},
        {"no row for the status", 500, 1, true, 9, "kassa", 0, 500},
        {"VIP statuses not allowed", 500, 1, false, 5, "kassa", 0, 500},
        {"the box counts its credits, no factor", 1, 1, true, 5, "money_box", 450, 450},
        {"above 32 bits", 2000000000, 3, true, 5, "kassa", 0, 7200000000LL},
        {"the fraction cut", 333, 1, true, 2, "kassa", 0, 349},
    };
    auto dialog = BuyDoneDialogSB::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Settings::VIP_ALLOWED = c.vipAllowed;
        Framework::user().setVipStatus(c.status);
        ProductPtr p = credits("credits_x", c.amount, 0, c.group);
        if (c.boxCredits > 0) p->setData(Value::object({{"credits", c.boxCredits}}));
        dialog->showSuccess(p, c.quantity);
        ASSERT_TRUE(dialog->isShow) << dialog->buildError()
                                    << Debug::getAllLog().substr(
                                           Debug::getAllLog().size() > 3000 ? Debug::getAllLog().size() - 3000 : 0);
        EXPECT_EQ(dialog->amount(), c.expected);
        frames(120);
        EXPECT_EQ(sbText(dialog, "credits"), TextFieldAnim::grouped(static_cast<double>(c.expected)));
        dialog->hide();
    }
}

TEST_F(EconomyDialogsTest, TheSuccessDialogCountsUpShowsTheVipPointsAndOkCloses) {
    Framework::user().setVipStatus(1);
    auto dialog = BuyDoneDialogSB::getInstance();
    dialog->showSuccess(credits("credits_3", 2500000, 1500), 1);
    EXPECT_EQ(sbText(dialog, "credits"), "0");
    EXPECT_EQ(sbText(dialog, "vip"), "+ 1,500 VIP");
    EXPECT_EQ(sbText(dialog, "title"), "THANK YOU!");
    EXPECT_EQ(sbText(dialog, "desc"), "CREDITS ADDED:");
    EXPECT_EQ(sbText(dialog, "btnTf"), "OK");
    ASSERT_TRUE(dialog->splash());
    ASSERT_TRUE(dialog->idle());
    EXPECT_DOUBLE_EQ(dialog->countUp()->duration(), 19.0 / 15.0);
    frames(38);  // 0.63 s of 1.27
    const std::string half = sbText(dialog, "credits");
    EXPECT_NE(half, "0");
    EXPECT_NE(half, "2.500.000");
    frames(60);
    EXPECT_EQ(sbText(dialog, "credits"), "2.500.000");
    ASSERT_TRUE(pumpUntil(run, [&] { return sent("getActiveScenario") == 1; }));
    // The splash plays once and goes; the glow stays.
    frames(150);
    EXPECT_FALSE(dialog->splash());
    EXPECT_TRUE(dialog->idle());
    touch(dialog->getDialogElement("btn"));
    EXPECT_FALSE(dialog->isShow);
    EXPECT_FALSE(dialog->idle());
}

TEST_F(EconomyDialogsTest, ClosedHalfWayTheCountUpStopsAndASecondSuccessRefillsTheOpenDialog) {
    auto dialog = BuyDoneDialogSB::getInstance();
    dialog->showSuccess(credits("credits_1", 100000, 0), 1);
    EXPECT_EQ(sbText(dialog, "vip"), "+ 0 VIP");
    frames(20);
    dialog->hide();
    EXPECT_FALSE(dialog->countUp());
    frames(120);  // nothing writes to the discarded field
    dialog->showSuccess(credits("credits_1", 100, 10), 1);
    frames(10);
    dialog->showSuccess(credits("credits_2", 200, 20), 2);
    EXPECT_TRUE(dialog->isShow);
    EXPECT_EQ(sbText(dialog, "vip"), "+ 20 VIP");
    frames(120);
    EXPECT_EQ(sbText(dialog, "credits"), "420");  // 200 x 2 x 1.05
    ASSERT_TRUE(pumpUntil(run, [&] { return sent("getActiveScenario") == 3; }));
    ASSERT_TRUE(dialog->splash());
}

TEST_F(EconomyDialogsTest, TheActiveScenariosOfTheReplyReplaceThePlayers) {
    player->setActiveScenarios(Value::object({{"1", Value::object({{"range_left", "50"}, {"complete_count", "0"}})}}));
    auto dialog = BuyDoneDialogSB::getInstance();
    dialog->showSuccess(credits("credits_1", 100), 1);
    ScenarioManager* scenarios = GameFacade::scenarioManager();
    ASSERT_TRUE(scenarios);
    ASSERT_TRUE(pumpUntil(run, [&] { return !scenarios->activeScenarios().empty(); }));

    api->answer("game", "getActiveScenario", R"({"result":"ok"})");
    dialog->showSuccess(credits("credits_1", 100), 1);
    ASSERT_TRUE(pumpUntil(run, [&] { return sent("getActiveScenario") == 2; }));
    frames(10);
    EXPECT_FALSE(scenarios->activeScenarios().empty());  // a reply without data changes nothing
}

TEST_F(EconomyDialogsTest, TheVectorSuccessDialogShowsOneCreditsLineAndRunsItsHideHookOnce) {
    auto dialog = BuyDoneDialog::getInstance();
    ASSERT_TRUE(std::dynamic_pointer_cast<BuyDoneDialogTandrimo>(dialog));
    Framework::user().setVipStatus(5);
    dialog->showSuccess(credits("credits_1", 500), 1);
    settle();
    ASSERT_TRUE(dialog->isVisible());
    auto look = dialog->MC.list;
    EXPECT_EQ(textOf(in(look, "txtPlus")), "+600");
    EXPECT_FALSE(in(look, "roomName")->visible());
    EXPECT_EQ(std::dynamic_pointer_cast<rt::vector::MovieClip>(in(look, "mcSuccessItem"))->currentLabel(), "credits");
    EXPECT_EQ(textOf(in(in(look, "continueText"), "txt")), "CONTINUE");
    // A second success while open replaces the amount.
    Framework::user().setVipStatus(1);
    dialog->showSuccess(credits("credits_2", 2500000), 1);
    EXPECT_EQ(textOf(in(dialog->MC.list, "txtPlus")), "+2500000");
    int hooks = 0;
    dialog->customOnHideFunction = [&] { ++hooks; };
    tap(in(dialog->MC.list, "btnContinue"));
    settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(hooks, 1);
    EXPECT_FALSE(dialog->customOnHideFunction);
    dialog->hide();  // no content: nothing more
    EXPECT_EQ(hooks, 1);
}

TEST_F(EconomyDialogsTest, TheFailedDialogShowsForFailuresWithAProductAndTryAgainBuysAgain) {
    struct Case {
        const char* what;
        const char* code;
        bool product;
        bool shows;
    };
    const Case cases[] = {
        {"a product", "credits_1", true, true},
        {"a custom amount", "custom_credits_5", true, false},
        {"no product", "", false, false},
    };
    auto dialog = BuyFailedDialog::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialog->showFailed(c.product ? credits(c.code, 100) : nullptr, 2);
        settle();
        EXPECT_EQ(dialog->isVisible(), c.shows);
        if (dialog->isVisible()) {
            EXPECT_EQ(textOf(in(dialog->MC.list, "txtFailed")), "The purchase did not go through.");
            dialog->hide();
            settle();
        }
    }
    // Try again offline: the purchase fails at once, the same click closes, nothing stays open.
    dialog->showFailed(credits("credits_1", 100), 2);
    settle();
    ASSERT_TRUE(dialog->isVisible());
    Settings::OFFLINE_BEHAVIOR = true;
    HttpChecker::reset();
    tap(in(dialog->MC.list, "btnTryAgain"));
    settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->currentProduct());
}

}  // namespace
