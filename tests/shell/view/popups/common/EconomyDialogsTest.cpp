// The purchase results, the credit shop, the out-of-credits offer, the money
// box and the VIP statuses on the demo content's "Popup" look, against the
// test server's catalogue, unseal and scenario actions.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationLinks.h"
#include "FrameworkGpu.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "ProductVariants.h"
#include "controller/kassa/KassaController.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/BillingServiceNative.h"
#include "engine/billing/DepositsList.h"
#include "engine/billing/PayResult.h"
#include "engine/billing/ProductFactory.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/promo/PromoLinks.h"
#include "engine/transport/HttpChecker.h"
#include "engine/transport/TransportLinks.h"
#include "engine/utils/Time.h"
#include "model/game/slots/ScenarioManager.h"
#include "model/game/slots/vips/VipsModel.h"
#include "rt/core/Json.h"
#include "rt/platform/StoreSheet.h"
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
#include "support/TempDir.h"
#include "testserver/GameApiServer.h"
#include "testserver/SpinResultServer.h"
#include "testserver/TestServer.h"
#include "view/popups/common/BuyDoneDialog.h"
#include "view/popups/common/BuyDoneDialogTandrimo.h"
#include "view/popups/common/BuyFailedDialog.h"
#include "view/popups/common/MoneyBoxDialog.h"
#include "view/popups/common/NotEnoughCreditsDialog.h"
#include "view/popups/common/VIPDialog.h"
#include "view/popups/common/kassa/ShopDialog.h"
#include "view/popups/game/slots/BuyDoneDialogSB.h"
#include "view/popups/system/Message.h"
#include "wiring/CoreWiring.h"
#include "wiring/PromotionsWiring.h"
#include "wiring/SystemDialogsWiring.h"

using rt::Value;

namespace {

// Wednesday 2027-01-20 12:00 UTC (day 20838 after a Thursday) and the Saturday after it.
constexpr double WEDNESDAY = 20838.0 * 86400 + 12 * 3600;
// Day 0 of Unix time is a Thursday and 20838 = 2976 x 7 + 6, which makes WEDNESDAY six weekdays
// later. Three more days leave a remainder of 2, a Saturday. Both are in seconds, as the server
// time "stime" is given.
constexpr double SATURDAY = WEDNESDAY + 3 * 86400;

// Builds one catalogue row. The amount sits under a key equal to the type, so a "credits" row has
// it at data.credits.amount. Fields that only some packs have, such as "tag", "tier" and
// "vipPoints", are set on the returned value by the caller.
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

// Puts the purchase dialogs on a stage backed by a local game server, with a fixed clock, player
// and catalogue. Tests hand a product straight to a result dialog, tap through the shop and the
// offers, or dispatch the billing events that a store would cause. Effects are read in three
// places: the texts on screen, the calls the server counted, and the promotion requests recorded
// in "asked".
class EconomyDialogsTest : public SystemDialogFixture {
protected:
    void SetUp() override {
        SystemDialogFixture::SetUp();
        // A storage of its own: the catalogue's device copy of another test
        // running at the same time would lend its products old prices.
        storage.useAsStorageRoot();
        SystemDialogsWiring::message();
        ProductVariants::install(Message::QUALIFIED_NAME);
        CoreWiring::gameApi();
        ProductVariants::install(BuyDoneDialog::QUALIFIED_NAME);
        // The key is read from the user at each call, so it does not matter that the user gets it
        // only further down.
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        ASSERT_TRUE(server.start());
        // The server has to be running first: the settings below take their address from the API
        // built on it.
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
        // These are the defaults that later numbers rest on: 150 points at status 2 leave 350 to
        // the next row, which starts at 500.
        Framework::user().setVipStatus(2);
        Framework::user().setVipPoints(150);
        // A zone offset of zero keeps the weekday, and with it the shop's group, the same on
        // machines in different time zones.
        Time::timezoneOffsetMinutes = [] { return 0.0; };
        Time::updateTimes(Value::object({{"stime", WEDNESDAY}}));
        Time::initialize();
        CoreWiring::engines();
        GameFacade::initialize();
        // The GPU dialog draws from its own atlas and skeleton, not from the "Popup" art, so both
        // are loaded before a test can show it.
        ASSERT_TRUE(addDemoAtlas(*FrameworkGpu::assetManager, "BuyDoneDialogSB/BuyDoneDialogSB"));
        std::ifstream in(testsupport::contentDir() + "/sources/BuyDoneDialogSB/BuyDoneAnim.zip", std::ios::binary);
        const rt::Bytes anim((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(anim.empty()) << "no demo content";
        SkeletalParser::parse(BuyDoneDialogSB::SKELETON, anim, true);
        // The parsed skeleton is converted in the background. Without this wait a dialog shown
        // early could lack its splash and glow.
        ASSERT_TRUE(pumpUntil(run, [] { return SkeletalParser::pendingConversions() == 0; }));
        // The promotion hooks only write down what they were asked, as "next " plus the place or
        // "popup " plus the name. No promotion opens over the dialog under test, and the order of
        // requests can be compared as a list.
        auto& promos = ApplicationLinks::get().promotions;
        promos.showNextPromo = [this](const std::string& place) { asked.push_back("next " + place); };
        promos.showPromoPopup = [this](const std::string& name) { asked.push_back("popup " + name); };
        engine->start();
    }
    void TearDown() override {
        // The base fixture is torn down while the server still runs; the server stops last.
        SystemDialogFixture::TearDown();
        server.stop();
    }

    TempDir storage;

    // A catalogue of the test's own, answered by the server and loaded (its
    // own version, as the device copy of an earlier run may be read first).
    void catalogue(const std::vector<Value>& entries) {
        static int version = 0;
        // The process id keeps parallel runs apart and the counter keeps catalogues within one run
        // apart, for example "4711.2" for the second one of process 4711.
        const std::string v = std::to_string(::getpid()) + "." + std::to_string(++version);
        Value list = Value::array();
        for (const auto& e : entries) list.push(e);
        api->answer("game", "depositData",
                    rt::json::stringify(Value::object(
                        {{"depositsList", list},
                         {"depositsSettings", Value::object({{"VERSION_DEPOSIT", v}, {"CURRENCY", "credits"}})},
                         {"tiers", Value::object({{"t8", Value::object({{"USD", 0.99}})},
                                                  {"t9", Value::object({{"USD", 4.99}})}})}})));
        DepositsList::init();
        // Waiting for exactly this version is what tells the new catalogue from a stored one,
        // which would also report a version.
        ASSERT_TRUE(pumpUntil(run, [&] { return DepositsList::getSetting("VERSION_DEPOSIT").toString() == v; }));
    }
    // Many expected values come from these rows, so a change here reaches several tests. The eight
    // "kassa_w" packs grow with their number: pack 7 has 70000 credits, costs 6.99 and gives 10500
    // VIP points, while pack 2 gives none. The other groups hold one row each, apart from the
    // out-of-credits offer, which has two.
    void standardCatalogue() {
        std::vector<Value> entries;
        for (int i = 8; i >= 1; --i) {
            Value e = entry(i, "credits_w_" + std::to_string(i), "credits", "kassa_w", 10000.0 * i, i - 0.01);
            e.set("vipPoints", i == 2 ? 0 : 1500 * i);
            e.set("tag", i == 8 ? "best_deal" : i == 7 ? "most_popular" : "");
            entries.push_back(e);
        }
        entries.push_back(entry(20, "kassa_h_1", "credits", "kassa_h", 5000, 1.99));
        entries.push_back(entry(21, "kassa_s_1", "credits", "kassa_s", 3000, 0.99, "EUR"));
        Value best = entry(31, "out_of_credits_w_2", "credits", "out_of_credits_w", 120000, 4.99);
        best.set("tag", "best_deal");
        // The tiers agree with the prices in the rows: t9 stands for 4.99 and t8 for 0.99.
        best.set("tier", "t9");
        entries.push_back(best);
        Value small = entry(30, "out_of_credits_w_1", "credits", "out_of_credits_w", 20000, 0.99);
        small.set("tier", "t8");
        entries.push_back(small);
        entries.push_back(entry(40, "money_box_1", "item", "money_box", 1, 4.99));
        catalogue(entries);
    }

    // For the vector dialogs: a full mouse click on the centre of the object, which must be
    // visible. The ASSERTs end this helper and not the test, so the checks after a failed tap
    // still run.
    void tap(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(seen(o));
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
    }
    // For the GPU dialog, whose elements are not in the vector list and take touches, not the
    // mouse. The touch begins and ends on the same point, so it counts as a tap and not a drag.
    void touch(const rt::DisplayObjectPtr& e) {
        ASSERT_TRUE(e);
        rt::Rect r = e->getBounds(nullptr);
        engine->touches().begin(1, r.x + r.width / 2, r.y + r.height / 2);
        engine->touches().end(1, r.x + r.width / 2, r.y + r.height / 2);
    }
    // Accepts null and objects that are not containers and returns null for both. Lookups can
    // therefore be nested: a missing outer part makes the whole chain null.
    static rt::vector::DisplayObjectPtr in(const rt::vector::DisplayObjectPtr& o, const std::string& name) {
        auto* c = dynamic_cast<rt::vector::Container*>(o.get());
        return c ? c->getChildByName(name) : nullptr;
    }
    static std::string sbText(const std::shared_ptr<BuyDoneDialogSB>& d, const char* name) {
        auto t = std::dynamic_pointer_cast<rt::TextField>(d->getDialogElement(name));
        return t ? t->text() : "<none>";
    }
    // Makes a product without the catalogue, through the same factory. The type stays "credits"
    // whatever the group, so a test that passes "money_box" changes the group alone.
    static ProductPtr credits(const std::string& code, double amount, int vipPoints = 0,
                              const std::string& group = "kassa") {
        Value e = entry(900, code, "credits", group, amount, 1);
        e.set("vipPoints", vipPoints);
        return ProductFactory::createProduct(e);
    }
    // Counts the calls since the server started, so a test that goes on expects growing totals and
    // not the calls of its last step.
    size_t sent(const char* action) const { return api->calls("game", action).size(); }

    testserver::TestServer server;
    std::unique_ptr<testserver::GameApiServer> api;
    std::unique_ptr<testserver::SpinResultServer> player;
    std::vector<std::string> asked;
    // What the purchase controller was handed last.
    static std::string bought() {
        // Before a first request there is no product, and that reads as an empty code.
        const ProductPtr& p = KassaController::requestedProduct();
        return p ? p->code() : "";
    }
};

// The amount is pack x quantity x VIP factor with the fraction cut off. 1000 x 3 x 1.05 gives
// 3150, and 333 x 1.05 = 349.65 gives 349. 2000000000 x 3 x 1.2 gives 7200000000, which no 32-bit
// integer holds. A money box counts the credits in its data and skips the factor.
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
        // Replaces the product's data with the box's credits. The pack's own amount is 1, so 450
        // can only come from here.
        if (c.boxCredits > 0) p->setData(Value::object({{"credits", c.boxCredits}}));
        dialog->showSuccess(p, c.quantity);
        ASSERT_TRUE(dialog->isShow) << dialog->buildError()
                                    << Debug::getAllLog().substr(
                                           Debug::getAllLog().size() > 3000 ? Debug::getAllLog().size() - 3000 : 0);
        // amount() is the final number and is right as soon as the dialog shows, while the text is
        // still counting towards it.
        EXPECT_EQ(dialog->amount(), c.expected);
        // 120 frames are two seconds, longer than the count-up of about 1.27 seconds, so the field
        // has reached its last value.
        frames(120);
        EXPECT_EQ(sbText(dialog, "credits"), TextFieldAnim::grouped(static_cast<double>(c.expected)));
        dialog->hide();
    }
}

TEST_F(EconomyDialogsTest, TheSuccessDialogCountsUpShowsTheVipPointsAndOkCloses) {
    // Status 1 adds no bonus, which lets the full 2.500.000 appear unchanged.
    Framework::user().setVipStatus(1);
    auto dialog = BuyDoneDialogSB::getInstance();
    dialog->showSuccess(credits("credits_3", 2500000, 1500), 1);
    // No frame has run since the dialog was shown, so the count still stands at its start.
    EXPECT_EQ(sbText(dialog, "credits"), "0");
    EXPECT_EQ(sbText(dialog, "vip"), "+ 1.500 VIP");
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
    // With the 38 frames before, this makes 98 frames or about 1.63 seconds, past the end of the
    // count.
    frames(60);
    EXPECT_EQ(sbText(dialog, "credits"), "2.500.000");
    // Showing a success also asks the server for the active scenarios, once for each showSuccess
    // call.
    ASSERT_TRUE(pumpUntil(run, [&] { return sent("getActiveScenario") == 1; }));
    // The splash plays once and goes; the glow stays.
    frames(150);
    EXPECT_FALSE(dialog->splash());
    EXPECT_TRUE(dialog->idle());
    touch(dialog->getDialogElement("btn"));
    // Closing takes effect within the touch itself: no frame runs between it and these checks, and
    // the glow is already gone.
    EXPECT_FALSE(dialog->isShow);
    EXPECT_FALSE(dialog->idle());
}

TEST_F(EconomyDialogsTest, ClosedHalfWayTheCountUpStopsAndASecondSuccessRefillsTheOpenDialog) {
    auto dialog = BuyDoneDialogSB::getInstance();
    dialog->showSuccess(credits("credits_1", 100000, 0), 1);
    EXPECT_EQ(sbText(dialog, "vip"), "+ 0 VIP");
    // 20 frames are a third of a second, so the dialog closes in the middle of its count.
    frames(20);
    dialog->hide();
    EXPECT_FALSE(dialog->countUp());
    frames(120);  // nothing writes to the discarded field
    dialog->showSuccess(credits("credits_1", 100, 10), 1);
    frames(10);
    // This success arrives while the previous one is still counting. The dialog stays open, and
    // points, amount and quantity must all come from the new product.
    dialog->showSuccess(credits("credits_2", 200, 20), 2);
    EXPECT_TRUE(dialog->isShow);
    EXPECT_EQ(sbText(dialog, "vip"), "+ 20 VIP");
    frames(120);
    EXPECT_EQ(sbText(dialog, "credits"), "420");  // 200 x 2 x 1.05
    // Three successes make three requests; the refill of the open dialog asks as well.
    ASSERT_TRUE(pumpUntil(run, [&] { return sent("getActiveScenario") == 3; }));
    ASSERT_TRUE(dialog->splash());
}

TEST_F(EconomyDialogsTest, TheActiveScenariosOfTheReplyReplaceThePlayers) {
    player->setActiveScenarios(Value::object({{"1", Value::object({{"range_left", "50"}, {"complete_count", "0"}})}}));
    auto dialog = BuyDoneDialogSB::getInstance();
    dialog->showSuccess(credits("credits_1", 100), 1);
    ScenarioManager* scenarios = GameFacade::scenarioManager();
    ASSERT_TRUE(scenarios);
    // Only the player server's scenarios can fill this list, so a list that is not empty shows
    // that the reply was applied.
    ASSERT_TRUE(pumpUntil(run, [&] { return !scenarios->activeScenarios().empty(); }));

    // From here on a fixed reply stands in for the player server's own answer to this action.
    api->answer("game", "getActiveScenario", R"({"result":"ok"})");
    dialog->showSuccess(credits("credits_1", 100), 1);
    ASSERT_TRUE(pumpUntil(run, [&] { return sent("getActiveScenario") == 2; }));
    // The counter rises when the server gets the request, not when the client has handled the
    // answer. The extra frames give that answer time to do harm, if it could.
    frames(10);
    EXPECT_FALSE(scenarios->activeScenarios().empty());  // a reply without data changes nothing
}

TEST_F(EconomyDialogsTest, TheVectorSuccessDialogShowsOneCreditsLineAndRunsItsHideHookOnce) {
    auto dialog = BuyDoneDialog::getInstance();
    // getInstance() returns the variant installed in SetUp, so the test first makes sure that it
    // is looking at the right look.
    ASSERT_TRUE(std::dynamic_pointer_cast<BuyDoneDialogTandrimo>(dialog));
    Framework::user().setVipStatus(5);
    dialog->showSuccess(credits("credits_1", 500), 1);
    settle();
    ASSERT_TRUE(dialog->isVisible());
    auto look = dialog->MC.list;
    // Status 5 adds 20 %, so 500 credits are shown as 600.
    EXPECT_EQ(textOf(in(look, "txtPlus")), "+600");
    EXPECT_FALSE(in(look, "roomName")->visible());
    EXPECT_EQ(std::dynamic_pointer_cast<rt::vector::MovieClip>(in(look, "mcSuccessItem"))->currentLabel(), "credits");
    EXPECT_EQ(textOf(in(in(look, "continueText"), "txt")), "CONTINUE");
    // A second success while open replaces the amount.
    Framework::user().setVipStatus(1);
    dialog->showSuccess(credits("credits_2", 2500000), 1);
    // Read without settling first: an open dialog gets its new text within showSuccess.
    EXPECT_EQ(textOf(in(dialog->MC.list, "txtPlus")), "+2.500.000");
    int hooks = 0;
    dialog->customOnHideFunction = [&] { ++hooks; };
    tap(in(dialog->MC.list, "btnContinue"));
    settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(hooks, 1);
    // The hook is cleared after it has run, so it cannot fire again for a later purchase on the
    // same shared instance.
    EXPECT_FALSE(dialog->customOnHideFunction);
    dialog->hide();  // no content: nothing more
    EXPECT_EQ(hooks, 1);
}

// A failure shows the dialog when there is a product and its code does not mark a custom amount.
// The null product and "custom_credits_5" must both leave it closed.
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
            // The dialog is one shared instance, so it is closed before the next case; otherwise
            // the cases that expect nothing would find it still open.
            dialog->hide();
            settle();
        }
    }
    // Try again offline: the purchase fails at once, the same click closes, nothing stays open.
    dialog->showFailed(credits("credits_1", 100), 2);
    settle();
    ASSERT_TRUE(dialog->isVisible());
    // Set only after the dialog is open, so that the retry and not the first showing meets the
    // offline state.
    Settings::OFFLINE_BEHAVIOR = true;
    HttpChecker::reset();
    tap(in(dialog->MC.list, "btnTryAgain"));
    settle();
    EXPECT_FALSE(dialog->isVisible());
    // The closed dialog lets go of its product, even though the retry failed while the click was
    // still being handled.
    EXPECT_FALSE(dialog->currentProduct());
}

// The level is checked before the day: level 4 gets "kassa_s" even on a Saturday. From level 5 the
// day decides, "kassa_h" on the Saturday and "kassa_w" on the Wednesday.
TEST_F(EconomyDialogsTest, TheShopListsSixPacksOfTheGroupForTheLevelAndTheDay) {
    standardCatalogue();
    struct Case {
        const char* what;
        int level;
        double now;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {"level 4, any day", 4, SATURDAY, {"kassa_s_1"}},
        {"level 5 on a Saturday", 5, SATURDAY, {"kassa_h_1"}},
        // Codes descending: the first six of eight.
        {"level 5 on a Wednesday",
         5,
         WEDNESDAY,
         {"credits_w_8", "credits_w_7", "credits_w_6", "credits_w_5", "credits_w_4", "credits_w_3"}},
    };
    PopupManager::addPopup<ShopDialog>();
    auto shop = ShopDialog::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Framework::user().set("level", c.level);
        // Level and time are set while the shop is closed, and the reopened shop has to list the
        // group that fits them.
        Time::updateTimes(Value::object({{"stime", c.now}}));
        PopupManager::showPopup(ShopDialog::QUALIFIED_NAME);
        settle();
        ASSERT_TRUE(shop->isVisible());
        std::vector<std::string> codes;
        // The list may be longer than what is shown, so the first six codes are compared here and
        // the number of tiles on its own below.
        for (const auto& p : shop->dpList())
            if (codes.size() < 6) codes.push_back(p->code());
        EXPECT_EQ(codes, c.codes);
        auto container = in(shop->MC.list, "container");
        EXPECT_EQ(dynamic_cast<rt::vector::Container*>(container.get())->numChildren(),
                  static_cast<int>(c.codes.size()));
        // Tiles are named by their index and stand 85 apart from -17 on, so the tile "2" is at -17
        // + 170 = 153.
        for (size_t i = 0; i < c.codes.size(); ++i)
            EXPECT_DOUBLE_EQ(in(container, std::to_string(i))->y(), -17 + 85.0 * i);
        shop->hide();
        settle();
    }
}

// The codes run from 3 down to 1, so the shop's descending order keeps the order written here:
// tile 0 is the plain pack, tile 1 the free one and tile 2 the popular one. Level 7 on a
// Wednesday, both from SetUp, picks their group "kassa_w".
TEST_F(EconomyDialogsTest, AShopTileShowsItsPackPricesBadgeAndVipPoints) {
    std::vector<Value> entries;
    Value plain = entry(1, "credits_w_3", "credits", "kassa_w", 1250000, 4.99);
    plain.set("vipPoints", 1500);
    plain.set("tier", "t9");
    Value free = entry(2, "credits_w_2", "credits", "kassa_w", 500, 0);
    // The old price must be given as 0. A pack without one shows its first price in that place, as
    // tile 0 does.
    free.set("priceOld", 0);
    free.set("tag", "best_deal");
    Value popular = entry(3, "credits_w_1", "credits", "kassa_w", 700, 0.99);
    popular.set("tag", "most_popular");
    popular.set("price", 0.99);
    entries = {plain, free, popular};
    catalogue(entries);
    PopupManager::addPopup<ShopDialog>();
    PopupManager::showPopup(ShopDialog::QUALIFIED_NAME);
    settle();
    auto shop = ShopDialog::getInstance();
    auto container = in(shop->MC.list, "container");
    auto tile = [&](int i) { return in(container, std::to_string(i)); };
    // Without a "tierOld" the old price is the first price: shown twice, struck and plain.
    EXPECT_EQ(textOf(in(tile(0), "coins")), "1.250.000");
    EXPECT_EQ(textOf(in(tile(0), "price")), "4.99");
    EXPECT_EQ(textOf(in(tile(0), "oldPrice")), "4.99");
    EXPECT_TRUE(seen(in(tile(0), "redline")));
    EXPECT_EQ(textOf(in(tile(0), "currency")), "USD");
    EXPECT_EQ(textOf(in(tile(0), "btnTf")), "BUY");
    EXPECT_EQ(textOf(in(tile(0), "vipBonus")), "+ 1.500 VIP");
    EXPECT_TRUE(seen(in(tile(0), "normalBg")));
    EXPECT_TRUE(seen(in(tile(0), "icon_3")));
    EXPECT_FALSE(seen(in(tile(0), "icon_1")));
    // An old price of 0 shows neither it nor the line.
    EXPECT_FALSE(seen(in(tile(1), "oldPrice")));
    EXPECT_FALSE(seen(in(tile(1), "redline")));
    EXPECT_FALSE(seen(in(tile(1), "vipBonus")));
    EXPECT_TRUE(seen(in(tile(1), "bestBg")));
    EXPECT_TRUE(seen(in(tile(2), "popularBg")));
    EXPECT_EQ(dynamic_cast<rt::vector::Container*>(tile(1).get())->numChildren(),
              dynamic_cast<rt::vector::Container*>(tile(0).get())->numChildren() + 1);  // the badge
    EXPECT_EQ(textOf(in(shop->MC.list, "txtAllAbove")), "All prices are in USD");
}

// The text counts the points to the next row: 500 for GOLD less the 150 from SetUp gives 350. The
// top status has no next row, so the flag stays and the description goes. With VIP statuses off
// both are hidden.
TEST_F(EconomyDialogsTest, TheShopsVipBlockFollowsTheStatusAndTheFlag) {
    standardCatalogue();
    struct Case {
        const char* what;
        bool allowed;
        int status;
        bool flag, description;
        std::string text;
    };
    const Case cases[] = {
        {"status 2", true, 2, true, true, "350 VIP points to GOLD"},
        {"the top status", true, 5, true, false, ""},
        {"VIP statuses off", false, 2, false, false, ""},
    };
    PopupManager::addPopup<ShopDialog>();
    auto shop = ShopDialog::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Settings::VIP_ALLOWED = c.allowed;
        Framework::user().setVipStatus(c.status);
        PopupManager::showPopup(ShopDialog::QUALIFIED_NAME);
        settle();
        auto flag = in(shop->MC.list, "vipFlag");
        EXPECT_EQ(seen(flag), c.flag);
        EXPECT_EQ(seen(in(shop->MC.list, "vipDescription")), c.description);
        if (c.description) {
            EXPECT_EQ(textOf(in(shop->MC.list, "vipDescription")), c.text);
        }
        if (c.flag) {
            // The flag clip has one frame for each status, so the frame number equals the status.
            EXPECT_EQ(std::dynamic_pointer_cast<rt::vector::MovieClip>(flag)->currentFrame(), c.status);
            EXPECT_EQ(textOf(in(flag, "tf")), c.status == 2 ? "SILVER" : "DIAMOND");
        }
        shop->hide();
        settle();
    }
}

TEST_F(EconomyDialogsTest, BuyingFromTheShopClosesWithoutPromotionsClosingAsksOnce) {
    standardCatalogue();
    PopupManager::addPopup<ShopDialog>();
    auto shop = ShopDialog::getInstance();
    PopupManager::showPopup(ShopDialog::QUALIFIED_NAME);
    settle();
    // Tile "1" is the second in descending order, which is credits_w_7 in the standard catalogue.
    tap(in(in(in(shop->MC.list, "container"), "1"), "btn"));
    settle();
    EXPECT_FALSE(shop->isVisible());
    EXPECT_EQ(bought(), "credits_w_7");
    // Leaving through a purchase is not a "close without purchase", so no promotion is asked for.
    EXPECT_TRUE(asked.empty());
    PopupManager::showPopup(ShopDialog::QUALIFIED_NAME);
    settle();
    tap(in(shop->MC.list, "closeBtn"));
    settle();
    EXPECT_FALSE(shop->isVisible());
    EXPECT_EQ(asked, std::vector<std::string>{"next kassa_close_without_purchase"});
    // Offline a buy shows the connection message and stays.
    Settings::OFFLINE_BEHAVIOR = true;
    HttpChecker::reset();
    PopupManager::showPopup(ShopDialog::QUALIFIED_NAME);
    settle();
    // Tile "0" is a different pack from the one bought before. Had the offline tap reached the
    // purchase controller, the code would have changed to credits_w_8.
    tap(in(in(in(shop->MC.list, "container"), "0"), "btn"));
    settle();
    EXPECT_EQ(bought(), "credits_w_7");  // not credits_w_8
    EXPECT_TRUE(Message::getInstance()->isVisible());
}

TEST_F(EconomyDialogsTest, TheOfferShowsTwoPacksAndEachWayOutAsksThePromotionsOnce) {
    standardCatalogue();
    PopupManager::addPopup<NotEnoughCreditsDialog>();
    PopupManager::addPopup<ShopDialog>();
    auto offer = NotEnoughCreditsDialog::getInstance();
    auto open = [&] {
        PopupManager::showPopup(NotEnoughCreditsDialog::QUALIFIED_NAME);
        settle();
        ASSERT_TRUE(offer->isVisible());
        // Clears what was recorded up to here, so each way out is compared with its own requests
        // only.
        asked.clear();
    };
    open();
    auto look = offer->MC.list;
    EXPECT_EQ(textOf(in(look, "description")), "Not enough credits for this bet!");
    EXPECT_EQ(textOf(in(look, "description2")), "All prices are in USD");
    auto first = in(look, "0"), second = in(look, "1");
    ASSERT_TRUE(first && second);
    // The two packs stand at fixed places, named by their index like the shop's tiles.
    EXPECT_DOUBLE_EQ(first->x(), 25);
    EXPECT_DOUBLE_EQ(second->y(), 325);
    // Codes descending: the best deal first.
    EXPECT_TRUE(seen(in(first, "best")));
    EXPECT_FALSE(seen(in(second, "best")));
    EXPECT_EQ(textOf(in(first, "coins")), "120.000");
    // The button shows the price of the pack's tier: "t9" is 4.99 in the test catalogue.
    EXPECT_EQ(textOf(in(first, "btnTf")), "$4.99");
    EXPECT_EQ(textOf(in(first, "saleTf")), "SALE");
    EXPECT_TRUE(seen(in(first, "icon2")));
    EXPECT_TRUE(seen(in(second, "icon1")));
    struct Way {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> asked;
        bool shopShown;
    };
    // Each action finds its button through offer->MC.list when it runs and not through "look"
    // above, because the offer is closed and opened again between the ways. The payer status
    // decides where "see more" leads: a payer gets the shop, a non-payer the first-purchase
    // promotion, and both get the closing request first.
    const Way ways[] = {
        {"close", [&] { tap(in(offer->MC.list, "btnClose")); }, {"next out_of_credits_close"}, false},
        {"buy", [&] { tap(in(in(offer->MC.list, "1"), "buyBtn")); }, {"next out_of_credits_close"}, false},
        {"see more as a payer",
         [&] {
             Framework::user().set("payerStatus", "active_payer");
             tap(in(offer->MC.list, "moreBtn"));
         },
         {"next out_of_credits_close"},
         true},
        {"see more as a non-payer",
         [&] {
             Framework::user().set("payerStatus", "not_payer");
             tap(in(offer->MC.list, "moreBtn"));
         },
         {"next out_of_credits_close", "popup first_time_buyer_special"},
         false},
    };
    // The layout checks have left the offer open, so the first way uses it as it stands and the
    // later ones open it again.
    bool firstWay = true;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.what);
        if (!firstWay) open();
        firstWay = false;
        w.act();
        settle();
        EXPECT_FALSE(offer->isVisible());
        // A negative index means that the manager no longer holds the offer, which says more than
        // that it is not visible.
        EXPECT_LT(PopupManager::getIndex(*offer), 0);
        EXPECT_EQ(asked, w.asked);
        EXPECT_EQ(ShopDialog::getInstance()->isVisible(), w.shopShown);
        // The shop opened for the payer must be closed here, or the next way would find it open
        // and fail.
        if (ShopDialog::getInstance()->isVisible()) {
            ShopDialog::getInstance()->hide();
            settle();
        }
    }
    // The second tile of the offer was bought, and the ways after it must not have requested
    // anything else.
    EXPECT_EQ(bought(), "out_of_credits_w_1");
}

TEST_F(EconomyDialogsTest, TheMoneyBoxShowsItsValueAndOnlyItsOwnCompletedPurchaseUnsealsIt) {
    standardCatalogue();
    testserver::SpinResultServer::Player p;
    p.credits = 1000;
    p.moneyboxValue = 125000;
    // Server and client start with the same credits and box value, so both can be compared with
    // the same sum at the end.
    player->setPlayer(p);
    Framework::user().setCredits(1000);
    Framework::user().setMoneyboxValue(125000);
    PopupManager::addPopup<MoneyBoxDialog>();
    auto box = MoneyBoxDialog::getInstance();
    std::vector<std::string> completed;
    // The wiring connects the box to the billing events. The callback added next records each
    // completion by its product's code.
    PromotionsWiring::moneyBox();
    PromoLinks::get().addMoneyBoxCompleteCallback(
        [&](const PayResultPtr& r) { completed.push_back(r->product() ? r->product()->code() : "-"); });
    PopupManager::showPopup(MoneyBoxDialog::QUALIFIED_NAME);
    settle();
    auto look = box->MC.list;
    EXPECT_EQ(textOf(in(look, "coinsTf")), "125.000");
    // The old price is the box's value in thousands less 0.01: 125000 gives 125 and is shown as
    // 124.99.
    EXPECT_EQ(textOf(in(look, "oldPriceTf")), "124.99");
    EXPECT_EQ(textOf(in(look, "btnTf")), "BREAK FOR 4.99");
    EXPECT_EQ(textOf(in(look, "txtAllAbove")), "All prices are in USD");
    EXPECT_TRUE(seen(in(look, "sale")));
    tap(in(look, "breakBtn"));
    EXPECT_EQ(bought(), "money_box_1");
    ProductPtr product = MoneyBoxDialog::moneyBoxProduct();
    // The purchase carries the box's value in the product's data, which is where the success
    // dialog takes the credits of a "money_box" product from.
    EXPECT_EQ(product->data()["credits"].toNumber(), 125000);
    EXPECT_TRUE(box->isVisible());  // open while the purchase runs
    // Another purchase, and a failed one of the box, change nothing.
    PayResult other(DepositsList::getProductByCode("credits_w_1"), 1);
    other.status = PayResult::STATUS_COMPLETED;
    EventDispatcherFW::dispatchEventWith(FwEventType::BILLING_REQUEST_BUY_DONE, other.record());
    PayResult failed(product, 1);
    failed.status = PayResult::STATUS_FAILED;
    EventDispatcherFW::dispatchEventWith(FwEventType::BILLING_REQUEST_BUY_FAILED, failed.record());
    // Neither event may cause a request, so there is nothing to wait for. The frames give a wrong
    // request time to reach the server before the zero is checked.
    frames(30);
    EXPECT_EQ(sent("unsealMoneybox"), 0u);
    EXPECT_TRUE(completed.empty());
    PayResult done(product, 1);
    done.status = PayResult::STATUS_COMPLETED;
    EventDispatcherFW::dispatchEventWith(FwEventType::BILLING_REQUEST_BUY_DONE, done.record());
    EXPECT_EQ(completed, std::vector<std::string>{"money_box_1"});  // at once, before the answer
    ASSERT_TRUE(pumpUntil(run, [&] { return !box->isVisible(); }));
    EXPECT_EQ(sent("unsealMoneybox"), 1u);
    // 1000 credits plus the 125000 from the box make 126000. The client and the server's own
    // player must agree on it, and the box is empty afterwards.
    EXPECT_DOUBLE_EQ(Framework::user().credits(), 126000);
    EXPECT_DOUBLE_EQ(Framework::user().moneyboxValue(), 0);
    EXPECT_DOUBLE_EQ(player->player().credits, 126000);
}

TEST_F(EconomyDialogsTest, AnUnsealAnswerWithoutTheValueShowsTheErrorAndKeepsTheBalances) {
    standardCatalogue();
    Framework::user().setCredits(1000);
    Framework::user().setMoneyboxValue(500);
    // The error is in place before the purchase completes, so the first and only unseal request
    // gets it.
    api->answer("game", "unsealMoneybox", R"({"error":{"code":"1","message":"no"}})");
    PopupManager::addPopup<MoneyBoxDialog>();
    auto box = MoneyBoxDialog::getInstance();
    PopupManager::showPopup(MoneyBoxDialog::QUALIFIED_NAME);
    settle();
    EXPECT_EQ(textOf(in(box->MC.list, "oldPriceTf")), "-0.01");
    PayResult done(MoneyBoxDialog::moneyBoxProduct(), 1);
    done.status = PayResult::STATUS_COMPLETED;
    EventDispatcherFW::dispatchEventWith(FwEventType::BILLING_REQUEST_BUY_DONE, done.record());
    ASSERT_TRUE(pumpUntil(run, [] { return Message::getInstance()->isVisible(); }));
    EXPECT_NE(Debug::getAllLog().find("Unseal money box error "), std::string::npos);
    // The balances change only with a good answer; the completed purchase alone moves neither
    // credits nor box value.
    EXPECT_DOUBLE_EQ(Framework::user().credits(), 1000);
    EXPECT_DOUBLE_EQ(Framework::user().moneyboxValue(), 500);
    click(Message::getInstance()->part(Message::SIMPLE, "buttonOk"));
    settle();
    // The box closes after a failure too, here once the message has been confirmed.
    EXPECT_FALSE(box->isVisible());
}

// The bar shows the way from the player's own row to the next: 300 points at status 2 give (300 -
// 100) / (500 - 100) = 0.5. It is not capped, so 700 points give 600 / 400 = 1.5. The top status
// has no next row and names itself on both sides, with a full bar.
TEST_F(EconomyDialogsTest, TheVipDialogShowsTheProgressAndTheTableWithThePlayersRowWhite) {
    struct Case {
        const char* what;
        int status;
        double points;
        std::string progress;
        double scale;
        std::string current, next;
    };
    // Rows: 1 from 0, 2 from 100, 3 from 500, 4 from 2000, 5 from 10000 (to 100000).
    const Case cases[] = {
        {"status 2 at 300", 2, 300, "300/500", 0.5, "SILVER", "GOLD"},
        {"points above the limit", 2, 700, "700/500", 1.5, "SILVER", "GOLD"},
        {"the top status", 5, 10000, "10000/10000", 1, "DIAMOND", "DIAMOND"},
    };
    PopupManager::addPopup<VIPDialog>();
    auto vip = VIPDialog::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Framework::user().setVipStatus(c.status);
        Framework::user().setVipPoints(c.points);
        PopupManager::showPopup(VIPDialog::QUALIFIED_NAME);
        settle();
        auto look = vip->MC.list;
        EXPECT_EQ(textOf(in(look, "progressTf")), c.progress);
        EXPECT_DOUBLE_EQ(in(look, "progress")->scaleX(), c.scale);
        EXPECT_EQ(textOf(in(look, "curTierName")), c.current);
        EXPECT_EQ(textOf(in(look, "nextTierName")), c.next);
        EXPECT_EQ(std::dynamic_pointer_cast<rt::vector::MovieClip>(in(look, "curTier"))->currentFrame(), c.status);
        for (int i = 1; i <= 5; ++i) {
            auto points = std::dynamic_pointer_cast<rt::vector::TextField>(in(look, "points" + std::to_string(i)));
            ASSERT_TRUE(points);
            // Comparing the two conditions checks both directions: the player's row is white, and
            // the other four are not.
            EXPECT_EQ(points->textColor() == 0xFFFFFF, i == c.status) << i;
        }
        EXPECT_EQ(textOf(in(look, "points5")), "10.000");
        EXPECT_EQ(textOf(in(look, "purchaseBonus3")), "+10%");
        EXPECT_EQ(textOf(in(look, "dailyBonus2")), "+10%");
        EXPECT_EQ(textOf(in(look, "tierName1")), "BRONZE");
        vip->hide();
        settle();
    }
    // A status without a row: the current-tier area as drawn, a log line.
    Framework::user().setVipStatus(42);
    PopupManager::showPopup(VIPDialog::QUALIFIED_NAME);
    settle();
    EXPECT_TRUE(vip->isVisible());
    EXPECT_NE(Debug::getAllLog().find("no VIP row for the status 42"), std::string::npos);
}

TEST_F(EconomyDialogsTest, TheEconomyDialogsOnScreen) {
    standardCatalogue();
    Framework::user().setVipStatus(2);
    Framework::user().setVipPoints(300);
    Framework::user().setMoneyboxValue(125000);
    // The plus sign turns each lambda into a plain function pointer, which gives the list one
    // common element type.
    for (auto add :
         {+[] { PopupManager::addPopup<ShopDialog>(); }, +[] { PopupManager::addPopup<NotEnoughCreditsDialog>(); },
          +[] { PopupManager::addPopup<MoneyBoxDialog>(); }, +[] { PopupManager::addPopup<VIPDialog>(); }})
        add();
    const std::pair<const char*, const char*> queued[] = {
        {ShopDialog::QUALIFIED_NAME, "shop_dialog"},
        {NotEnoughCreditsDialog::QUALIFIED_NAME, "out_of_credits_offer"},
        {MoneyBoxDialog::QUALIFIED_NAME, "money_box_dialog"},
        {VIPDialog::QUALIFIED_NAME, "vip_dialog"}};
    // Each popup is closed and settled before the next one opens, so a picture holds a single
    // dialog.
    for (const auto& [name, picture] : queued) {
        SCOPED_TRACE(picture);
        PopupManager::showPopup(name);
        settle();
        EXPECT_TRUE(matchesReference(engine->drawToPixels(1), picture));
        PopupManager::getPopup(name)->hide();
        settle();
    }
    // The result dialogs are not shown by name through the manager but through their own calls,
    // since they need a product.
    BuyDoneDialog::getInstance()->showSuccess(credits("credits_1", 50000), 1);
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "buy_done_dialog"));
    BuyDoneDialog::getInstance()->hide();
    settle();
    BuyFailedDialog::getInstance()->showFailed(credits("credits_1", 50000), 1);
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "buy_failed_dialog"));
    BuyFailedDialog::getInstance()->hide();
    settle();
    // The GPU dialog shows under the vector layer: the test's lobby stand-in goes.
    Scene::hideChild("lobby");
    BuyDoneDialogSB::getInstance()->showSuccess(credits("credits_1", 50000, 1500), 1);
    // The wait outlasts the count-up, so the picture has the final number and not one that depends
    // on the frame it was taken at.
    frames(120);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "buy_done_dialog_sb"));
}

// The desktop store's confirmation over the shop, as a purchase from it asks
// the player: the pack's name and price in the player's words, Buy and Cancel.
struct StoreWords : BillingServiceNative {
    using BillingServiceNative::sheetWords;
};
// Opens the sheet directly on the system layer over the visible shop, with the words of the native
// billing service for one credits_w_2. No purchase runs, so the picture depends on the shop and
// the sheet alone.
TEST_F(EconomyDialogsTest, TheStoreSheetOverTheShopOnScreen) {
    standardCatalogue();
    PopupManager::addPopup<ShopDialog>();
    PopupManager::showPopup(ShopDialog::QUALIFIED_NAME);
    settle();
    bool answered = false;
    auto sheet = rt::StoreSheet::open(engine->systemLayer(), StoreWords::sheetWords("credits_w_2", 1),
                                      [&answered](bool) { answered = true; });
    frames(2);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "store_sheet_over_shop"));
    // Declining calls the callback before answer() returns, so the flag can be checked without
    // running a frame. The callback holds a reference to the local flag, which is why the sheet is
    // answered within the test.
    sheet->answer(false);
    EXPECT_TRUE(answered);
}

}  // namespace
