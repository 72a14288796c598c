// The cashier, its tiles and the gift cashier on the demo content's "Kassa"
// library, against the test server's catalogue.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationLinks.h"
#include "FrameworkGpu.h"
#include "GameApi.h"
#include "ProductVariants.h"
#include "controller/kassa/EconomyLinks.h"
#include "controller/kassa/KassaController.h"
#include "engine/billing/DepositsList.h"
#include "engine/billing/ProductFactory.h"
#include "engine/transport/TransportLinks.h"
#include "model/common/CommonVariables.h"
#include "rt/core/Json.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/vector/MovieClip.h"
#include "support/DemoLibrary.h"
#include "support/GameDataFixtures.h"
#include "support/NetWait.h"
#include "support/ProgramWiring.h"
#include "support/ReferenceImage.h"
#include "support/SourceTree.h"
#include "support/SystemDialogFixture.h"
#include "support/TempDir.h"
#include "testserver/GameApiServer.h"
#include "testserver/TestServer.h"
#include "view/popups/common/FriendsPopupLinks.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/common/kassa/Kassa.h"
#include "view/popups/common/kassa/KassaGift.h"
#include "view/popups/common/kassa/KassaTandrimo.h"
#include "wiring/CoreWiring.h"

using rt::Value;
using rt::vector::DisplayObjectPtr;

namespace {

// Builds one catalogue row. Amount and percents nest under a key named after the type, so entry(3,
// "credits_3", "credits", "kassa", 90000, 2.99, 0.25) yields data.credits.amount 90000 and
// data.credits.percents 0.25. The optional fields tag and priceCoins are set on the result by the
// caller.
Value entry(int id, const std::string& code, const std::string& type, const std::string& group, double amount,
            double price, double percents = 0) {
    return Value::object(
        {{"id", id},
         {"code", code},
         {"type", type},
         {"group", group},
         {"price", price},
         {"currency", "USD"},
         {"enabled", true},
         {"data", Value::object({{type, Value::object({{"amount", amount}, {"percents", percents}})}})}});
}

// Runs the cashier against a local HTTP server that answers the catalogue request. The hooks
// installed in SetUp read the fields firstTimeBuyer and sale at the moment they are called, so a
// test steers the cashier by flipping a field, and promos collects the offers it asked to show.
class KassaTest : public SystemDialogFixture {
protected:
    // The order matters: the server has to be running before the API is built on it and its base
    // URL goes into the settings, and the engine starts last, once settings, user, library and
    // hooks are in place. A failed ASSERT here leaves SetUp early; gtest then skips the test body
    // but still calls TearDown.
    void SetUp() override {
        SystemDialogFixture::SetUp();
        storage.useAsStorageRoot();
        CoreWiring::gameApi();
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        ASSERT_TRUE(server.start());
        api = std::make_unique<testserver::GameApiServer>(server);
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        Settings::setSetting("UDID", "device-1");
        gamedatafx::useGameData(gamedatafx::serverGameData());
        CommonVariables::initializeVariables();
        Settings::GAME_TOKENS = BuiltinGameData::gameTokens();
        Locale::init();
        Framework::user().set("authKey", "key-1");
        Framework::user().set("level", 7);
        auto lib = testsupport::registerDemoLibrary("Kassa");
        ASSERT_TRUE(lib->ok()) << lib->error();
        libraries.push_back(lib);
        EconomyLinks& links = EconomyLinks::get();
        // These hooks capture the fixture, so they are valid for the length of one test. A test
        // that wires the whole program puts its own promoActive over this one.
        links.firstTimeBuyerApplies = [this] { return firstTimeBuyer; };
        links.promoActive = [this](const std::string& code) { return code == "sale" && sale; };
        links.showPromo = [this](const std::string& code) { promos.push_back(code); };
        engine->start();
    }
    void TearDown() override {
        // The base fixture goes down while the server is still running; the server stops after it.
        SystemDialogFixture::TearDown();
        server.stop();
    }
    // The cashier (the product's variant unless `base`) registered with the queue.
    std::shared_ptr<Kassa> cashier(bool variant = true) {
        // The variant is installed before the getInstance() below, which then hands out a
        // KassaTandrimo; without it the same call gives the plain Kassa. The popup entries are
        // lambdas, so they fetch the instance when the manager calls them.
        if (variant) ProductVariants::install(Kassa::QUALIFIED_NAME);
        PopupManager::addPopup(Kassa::QUALIFIED_NAME, [] { return UIContainer::Ptr(Kassa::getInstance()); });
        PopupManager::addPopup(KassaGift::QUALIFIED_NAME, [] { return UIContainer::Ptr(KassaGift::getInstance()); });
        return Kassa::getInstance();
    }
    // Publishes a catalogue on the server and returns once the client has taken it over. It can be
    // called repeatedly in a test to replace the catalogue while the cashier exists.
    void catalogue(const std::vector<Value>& entries, Value settings = Value::object()) {
        static int version = 0;
        // The stamp joins the process id and a counter, for example "4242.k3". Being different on
        // each call, it lets the wait below tell the new catalogue from the one already loaded.
        const std::string v = std::to_string(::getpid()) + ".k" + std::to_string(++version);
        Value list = Value::array();
        for (const auto& e : entries) list.push(e);
        settings.set("VERSION_DEPOSIT", v);
        if (settings.get("CURRENCY").isNil()) settings.set("CURRENCY", "credits");
        api->answer(
            "game", "depositData",
            rt::json::stringify(Value::object({{"depositsList", list},
                                               {"depositsSettings", settings},
                                               {"tiers", Value::object({{"t9", Value::object({{"USD", 4.99}})}})}})));
        // The first catalogue comes at the start; a later one with the refresh, 10 s apart here.
        DepositsList::init();
        // The stamp travels inside depositsSettings, so seeing it in DepositsList proves that this
        // very answer was parsed.
        const auto arrived = [&] { return DepositsList::getSetting("VERSION_DEPOSIT").toString() == v; };
        // Each round polls for the answer and, failing that, runs 60 frames, which is one second
        // at 60 frames per second. Twelve rounds therefore outlast the 10 s refresh period.
        for (int second = 0; second < 12 && !arrived(); ++second)
            if (!pumpUntil(run, arrived, 200)) frames(60);
        // ASSERT returns from this helper alone: the calling test goes on after a failure, though
        // it is already marked as failed.
        ASSERT_TRUE(arrived());
    }
    // Six credit packs (one with a bonus, one free), six coin packs, three boosters, two gift boosters.
    void standardCatalogue(Value settings = Value::object()) {
        std::vector<Value> e;
        // Built from 6 down to 1, because the tiles follow the order of the list. Pack 6 holds
        // 360000 credits at 5.99, pack 3 holds 90000 at 2.99 with a 25% bonus, and pack 1 holds
        // 10000 at 0.99.
        for (int i = 6; i >= 1; --i) {
            Value c = entry(i, "credits_" + std::to_string(i), "credits", "kassa", 10000.0 * i * i, i - 0.01,
                            i == 3 ? 0.25 : 0);
            c.set("tag", i == 6 ? "best_deal" : i == 5 ? "most_popular" : i == 4 ? "hot" : "");
            e.push_back(c);
        }
        // Ids 11 to 16, from 300 coins at 6.00 down to 50 coins at 1.00.
        for (int i = 6; i >= 1; --i)
            e.push_back(entry(10 + i, "coins_" + std::to_string(i), "coins", "kassa", 50.0 * i, i));
        for (int i = 1; i <= 3; ++i) {
            // A price of 0 together with priceCoins makes these cost coins: 100, 200 and 300.
            Value b = entry(20 + i, "boosters_" + std::to_string(i), "boosters", "kassa", i, 0);
            b.set("priceCoins", 100 * i);
            e.push_back(b);
        }
        // The group kassa_popup keeps these two off the cashier's own boosters tab; the gift
        // cashier lists them in place of the kassa group.
        for (int i = 1; i <= 2; ++i)
            e.push_back(entry(30 + i, "boosters_popup_" + std::to_string(i), "boosters", "kassa_popup", i, 1.99));
        // A rate given by the caller wins; otherwise one credit converts to 5 coins.
        if (settings.get("EXCHANGE_RATE").isNil()) settings.set("EXCHANGE_RATE", "5");
        catalogue(e, settings);
    }
    // updateKassa starts the show and the tiles are built later, so a test that looks at tiles or
    // at currentTab() has to settle first. Tests that need the state in between call updateKassa
    // themselves.
    void open(const std::shared_ptr<Kassa>& k, const std::string& tab) {
        k->updateKassa(tab);
        settle();
    }
    // Null when the element is missing or is no container, which tiles() relies on.
    static std::shared_ptr<rt::vector::Container> container(const std::shared_ptr<Kassa>& k) {
        return std::dynamic_pointer_cast<rt::vector::Container>(k->element("container"));
    }
    // A tile's name is its product code, so this list gives both which products stand on the page
    // and in what order.
    static std::vector<std::string> tiles(const std::shared_ptr<Kassa>& k) {
        std::vector<std::string> out;
        if (auto c = container(k))
            for (const auto& t : c->children()) out.push_back(t->name());
        return out;
    }
    // Gives null for a null object, for one that is no container and for an unknown child. Calls
    // can therefore be nested, as in in(in(tile, "price"), "priceCredits"), without checking each
    // step.
    static DisplayObjectPtr in(const DisplayObjectPtr& o, const std::string& name) {
        auto* c = dynamic_cast<rt::vector::Container*>(o.get());
        return c ? c->getChildByName(name) : nullptr;
    }
    // Clicks the centre of the object through the engine's input, so hit testing takes part as it
    // does for a player. A missing or hidden target fails the test and sends no click. It does not
    // settle, so a caller that expects a page change does that itself.
    void tap(const DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(seen(o));
        // The bounds are taken relative to the root list, the same space the input coordinates are
        // in.
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
    }
    // Expects six tiles filling three columns row by row: tile 4 belongs at xs[1], ys[1], since 4
    // % 3 = 1 and 4 / 3 = 1.
    static void checkGrid(const std::shared_ptr<Kassa>& k, const std::vector<double>& xs,
                          const std::vector<double>& ys) {
        auto grid = container(k);
        ASSERT_EQ(grid->numChildren(), 6);
        for (int i = 0; i < 6; ++i) {
            EXPECT_DOUBLE_EQ(grid->getChildAt(i)->x(), xs[i % 3]) << i;
            EXPECT_DOUBLE_EQ(grid->getChildAt(i)->y(), ys[i / 3]) << i;
            auto image = std::dynamic_pointer_cast<rt::vector::MovieClip>(in(grid->getChildAt(i), "mcContainerImage"));
            ASSERT_TRUE(image);
            // The picture's frame goes by the place in the grid and not by the product code: the
            // first tile shows credits0 although it sells credits_6.
            EXPECT_EQ(image->currentLabel(), "credits" + std::to_string(i));
        }
    }
    static std::string tileText(const DisplayObjectPtr& tile, const std::string& name) {
        return textOf(in(tile, name));
    }

    TempDir storage;
    testserver::TestServer server;
    // Declared after the server it is built on, so it is destroyed before it.
    std::unique_ptr<testserver::GameApiServer> api;
    bool firstTimeBuyer = false, sale = false;
    // Promo codes in the order the cashier asked for them; a size that stays the same proves that
    // no offer was shown.
    std::vector<std::string> promos;
};

// The variant has to be one object behind every way of reaching it: what getInstance() returns and
// what the popup manager shows must be the same pointer.
TEST_F(KassaTest, TheProductsCashierStandsForTheCashierWithItsWiderGrid) {
    auto k = cashier();
    EXPECT_TRUE(std::dynamic_pointer_cast<KassaTandrimo>(k));
    EXPECT_EQ(Kassa::getInstance(), k);
    EXPECT_EQ(PopupManager::getPopup(Kassa::QUALIFIED_NAME), k);
    // These sizes are the steps of the grid checked further down: columns at 144, 392 and 640 are
    // 248 apart, rows at 100 and 280 are 180 apart.
    EXPECT_DOUBLE_EQ(k->WIDTH_ELEM_KASSA, 248);
    EXPECT_DOUBLE_EQ(k->HEIGHT_ELEM_KASSA, 180);
    EXPECT_DOUBLE_EQ(k->ELEMS_OFFSET, 10);
    // The x of the gift card on the web pages where it stands alone, apart from the credits tab.
    EXPECT_DOUBLE_EQ(k->REDEEM_GUFT_CARD_X, 302);
}

TEST_F(KassaTest, EachTabNameShowsItsPageAndBuildsItsTilesAfterTheShow) {
    standardCatalogue();
    auto k = cashier();
    struct Case {
        const char* asked;
        const char* page;  // the element shown for the page
        const char* title;
        const char* current;
        bool home;  // the home button shows
    };
    // The first four names have no page of their own and land on the home page. The asked name is
    // still kept: after "force_coins", selectedTab() says "force_coins" while currentTab() says
    // "home".
    const Case cases[] = {
        {"", "homePage", "SHOP", "home", false},
        {"force_coins", "homePage", "SHOP", "home", false},
        {"first_time_coins", "homePage", "SHOP", "home", false},
        {"no_such_tab", "homePage", "SHOP", "home", false},
        {"credits", "container", "CREDITS", "credits", true},
        {"coins", "container", "COINS", "coins", true},
        {"boosters", "userBoosters", "BOOSTERS", "boosters", true},
        {"free", "freePage", "FREE", "free", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        k->updateKassa(c.asked);
        // Read before settling: the selected tab is stored by the request itself, whereas
        // currentTab() is checked after the show.
        EXPECT_EQ(k->selectedTab(), std::string(*c.asked ? c.asked : "home"));
        settle();
        ASSERT_TRUE(k->isVisible());
        EXPECT_TRUE(seen(k->element(c.page)));
        EXPECT_EQ(textOf(k->element("txtTitle")), c.title);
        EXPECT_EQ(textOf(k->element("txtTitleColor")), c.title);
        EXPECT_EQ(k->element("btnHome")->visible(), c.home);
        EXPECT_EQ(k->currentTab(), c.current);
        // When the page is the tile container, all three of these must be hidden; otherwise the
        // one being shown is left out of the check.
        for (const char* other : {"homePage", "freePage", "userBoosters"})
            if (std::string(other) != c.page) {
                EXPECT_FALSE(k->element(other)->visible()) << other;
            }
        // Home and free have no tiles. The boosters page does: its tiles stand in the container
        // while userBoosters shows what the player owns.
        EXPECT_EQ(tiles(k).empty(), std::string(c.current) == "home" || std::string(c.current) == "free");
        k->hide();
        settle();
        // Hiding clears both tab names, so the next case starts from a closed cashier with nothing
        // remembered.
        EXPECT_EQ(k->currentTab(), "");
        EXPECT_EQ(k->selectedTab(), "");
    }
}

TEST_F(KassaTest, SaleMarksFollowThePromotionAndTheCatalogueCurrency) {
    struct Case {
        bool sale;
        const char* currency;
        bool creditsTape, boostersTape, creditsCorner, coinsCorner;
    };
    // A mark needs both a running sale and a catalogue currency naming the product. Credits get a
    // tape on the home button and a corner on their tab, coins are checked for the corner, and
    // boosters get the tape but no corner.
    const Case cases[] = {
        {false, "credits", false, false, false, false},
        {true, "credits", true, false, true, false},
        {true, "coins", false, false, false, true},
        {true, "boosters", false, true, false, false},
    };
    auto k = cashier();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.currency) + (c.sale ? " on sale" : ""));
        // The currency arrives with the catalogue settings, so each case loads a new catalogue and
        // waits for it before opening.
        standardCatalogue(Value::object({{"CURRENCY", c.currency}}));
        sale = c.sale;
        open(k, "home");
        EXPECT_EQ(seen(k->element("homePage.btnCredits.saleTape")), c.creditsTape);
        EXPECT_EQ(seen(k->element("homePage.btnBoosters.saleTape")), c.boostersTape);
        // The corner belongs to the tile tabs; on the home page it stays hidden even during a
        // sale.
        EXPECT_FALSE(seen(k->element("saleCorner")));
        open(k, "credits");
        EXPECT_EQ(seen(k->element("saleCorner")), c.creditsCorner);
        open(k, "coins");
        EXPECT_EQ(seen(k->element("saleCorner")), c.coinsCorner);
        open(k, "boosters");
        // Coins was open just before, so in the coins case this also proves that the corner is
        // taken away again on a change of tab.
        EXPECT_FALSE(seen(k->element("saleCorner")));
        k->hide();
        settle();
    }
}

TEST_F(KassaTest, OnPhonesTheCounterBarShowsOnTheShopPagesAndThePaymentButtonsNever) {
    standardCatalogue();
    Framework::user().setCredits(123456);
    Framework::user().setCoins(789);
    auto k = cashier();
    // The second value says whether the page has the counter bar on a phone; on the desktop the
    // bar is expected nowhere.
    const std::pair<const char*, bool> pages[] = {
        {"home", true}, {"credits", true}, {"coins", true}, {"boosters", false}, {"free", false}};
    for (bool phone : {true, false}) {
        Settings::MOBILE = phone;
        for (const auto& [tab, bar] : pages) {
            SCOPED_TRACE(std::string(tab) + (phone ? " phone" : " desktop"));
            open(k, tab);
            EXPECT_EQ(seen(k->element("mcCounterStatusBar")), phone && bar);
            EXPECT_FALSE(seen(k->element("redeemGiftCard")));
            EXPECT_FALSE(seen(k->element("payMobile")));
        }
        // Closed before the platform flag changes, so that each platform gets a fresh opening.
        k->hide();
        settle();
    }
    Settings::MOBILE = true;
    open(k, "home");
    // The bar writes plain digits, unlike the tiles, which group thousands with dots.
    EXPECT_EQ(textOf(k->element("mcCounterStatusBar.credits.userCredits")), "123456");
    EXPECT_EQ(textOf(k->element("mcCounterStatusBar.coins.userMoney")), "789");
}

TEST_F(KassaTest, TheArtsLabelsSpeakThePlayersLanguage) {
    Settings::setSetting("LANGUAGE", "fr");
    // SetUp has already loaded the default language, so the locale is loaded again after the
    // change, before the cashier is made and its labels are written.
    Locale::init();
    standardCatalogue();
    auto k = cashier();
    open(k, "home");
    EXPECT_EQ(textOf(k->element("txtTitle")), "BOUTIQUE");
    EXPECT_EQ(textOf(k->element("homePage.btnCredits.localeTxtCredits")), "CRÉDITS");
    EXPECT_EQ(textOf(k->element("homePage.btnFreeCredits.localeTxtFreeCredits")), "CRÉDITS GRATUITS");
    open(k, "boosters");
    EXPECT_EQ(textOf(k->element("userBoosters.txtBoostersJP")), "VOS BONUS");
    // Booster names follow the language too; with the default one the same clip reads "Double
    // Win".
    EXPECT_EQ(textOf(k->element("userBoosters.mcPowerUp1.txt_name")), "Gain double");
}

// The web build's gift-card and pay-by-mobile buttons.
TEST_F(KassaTest, OnTheWebTheGiftCardStandsByThePageAndPayByMobileJoinsItOnCredits) {
    // Both settings are needed for this case: the desktop flag and a network name. They are set
    // before the cashier is created.
    Settings::MOBILE = false;
    Settings::setSetting("NETWORK", "fb");
    standardCatalogue();
    auto k = cashier();
    struct Case {
        const char* tab;
        bool pricePoints;
        double cardX;  // < 0: hidden
        bool payMobile;
    };
    // On credits with price points the card moves to 220 to make room for the pay button at 418;
    // without them it stands at 324. The other pages put it at 302 whatever the price points, and
    // boosters hides it, written as -1.
    const Case cases[] = {
        {"credits", true, 220, true}, {"credits", false, 324, false}, {"home", true, 302, false},
        {"coins", true, 302, false},  {"free", false, 302, false},    {"boosters", true, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + (c.pricePoints ? " with price points" : ""));
        // An empty object counts as having no price points, which is what hides the pay button on
        // credits.
        Framework::user().set("paymentMobilePricepoints",
                              c.pricePoints ? Value::object({{"rub", Value::array({1})}}) : Value::object());
        open(k, c.tab);
        auto card = k->element("redeemGiftCard");
        EXPECT_EQ(seen(card), c.cardX >= 0);
        if (c.cardX >= 0) {
            EXPECT_DOUBLE_EQ(card->x(), c.cardX);
        }
        EXPECT_EQ(seen(k->element("payMobile")), c.payMobile);
        if (c.payMobile) {
            EXPECT_DOUBLE_EQ(k->element("payMobile")->x(), 418);
        }
        EXPECT_FALSE(seen(k->element("mcCounterStatusBar")));
        k->hide();
        settle();
    }
}

TEST_F(KassaTest, TheFirstTimeBuyersOfferTakesTheCreditsTabBeforeThePageAndBeforeTheBuild) {
    standardCatalogue();
    auto k = cashier();
    // Before the page: the offer, the cashier stays hidden.
    firstTimeBuyer = true;
    // The offer is checked when the tab is asked for, so it replaces the cashier, which never
    // becomes visible.
    k->updateKassa("credits");
    settle();
    EXPECT_EQ(promos, std::vector<std::string>{"first_time_buyer_special"});
    EXPECT_FALSE(k->isVisible());
    // Other tabs are not diverted.
    open(k, "coins");
    EXPECT_TRUE(k->isVisible());
    // Still one offer: a first-time buyer who asks for coins gets the coins page.
    EXPECT_EQ(promos.size(), 1u);
    // Open on credits: the offer hides it and resets both tabs.
    k->updateKassa("credits");
    settle();
    // The count reaches two because each request for credits shows the offer again; an open
    // cashier does not suppress it.
    EXPECT_EQ(promos.size(), 2u);
    EXPECT_FALSE(k->isVisible());
    EXPECT_EQ(k->selectedTab(), "");
    EXPECT_EQ(k->currentTab(), "");
    // The offer starts to apply between the page and the build.
    firstTimeBuyer = false;
    k->updateKassa("credits");
    // The flag flips after updateKassa has passed its own check and before settle() lets the tiles
    // be built. The third offer therefore comes from a second check made at build time; without
    // that one the credits tiles would appear.
    firstTimeBuyer = true;
    settle();
    EXPECT_EQ(promos.size(), 3u);
    EXPECT_FALSE(k->isVisible());
    EXPECT_TRUE(tiles(k).empty());
}

TEST_F(KassaTest, ABuiltTabKeepsItsTilesTheHomeButtonThenTheTabBuildsAgain) {
    standardCatalogue();
    Framework::user().set("bingoBoosters",
                          Value::object({{"1", Value::object({{"id", 1}, {"code", "booster_x2"}, {"amount", 4}})}}));
    auto k = cashier();
    open(k, "credits");
    const std::vector<std::string> first = tiles(k);
    ASSERT_EQ(first.size(), 6u);
    // The pointer is kept because names alone could not tell a reused tile from a new one with the
    // same code.
    const DisplayObjectPtr tile = container(k)->getChildAt(0);
    k->updateKassa("credits");
    settle();
    // Asking for the tab that is already built must leave its children alone; a rebuild would be
    // seen as flicker by the player.
    EXPECT_EQ(container(k)->getChildAt(0), tile);
    EXPECT_EQ(tiles(k), first);
    // Home: the page, the tab forgotten; credits again builds (the same cached tiles).
    tap(k->element("btnHome"));
    settle();
    EXPECT_TRUE(seen(k->element("homePage")));
    EXPECT_EQ(k->currentTab(), "home");
    // The home button changes currentTab() and leaves selectedTab() at credits. The tap that
    // follows must build all the same, so a matching selected tab is no reason to skip the build.
    EXPECT_EQ(k->selectedTab(), "credits");
    tap(k->element("homePage.btnCredits"));
    settle();
    EXPECT_EQ(k->currentTab(), "credits");
    EXPECT_EQ(container(k)->getChildAt(0), tile);
    // The rebuilt tile is the cached object, and its reveal has to end at full opacity again.
    EXPECT_DOUBLE_EQ(tile->alpha(), 1);
    // The boosters page writes the counters again when asked again; one not owned shows 0.
    open(k, "boosters");
    // The clip's number is the key in bingoBoosters: clip 1 reads the amount 4, and clip 2 has no
    // entry and shows 0.
    EXPECT_EQ(textOf(k->element("userBoosters.mcPowerUp1.CountPowerUp.countMC.Count")), "4");
    EXPECT_EQ(textOf(k->element("userBoosters.mcPowerUp2.CountPowerUp.countMC.Count")), "0");
    EXPECT_EQ(textOf(k->element("userBoosters.mcPowerUp1.txt_name")), "Double Win");
    Framework::user().set("bingoBoosters",
                          Value::object({{"1", Value::object({{"id", 1}, {"code", "booster_x2"}, {"amount", 6}})}}));
    // Boosters is already the current tab here. Unlike the tiles, the counters are written again
    // on a repeated request, from 4 to 6.
    open(k, "boosters");
    EXPECT_EQ(textOf(k->element("userBoosters.mcPowerUp1.CountPowerUp.countMC.Count")), "6");
}

TEST_F(KassaTest, WithoutTheCatalogueTheTabIsPreparedButNotBuiltAndTheHomeButtonsWait) {
    auto k = cashier();
    open(k, "credits");
    EXPECT_TRUE(seen(k->element("container")));
    EXPECT_TRUE(tiles(k).empty());
    // The container is shown for credits, but currentTab() stays at home until tiles are really
    // built. That is what lets the same tab be asked for again later.
    EXPECT_EQ(k->currentTab(), "home");
    open(k, "home");
    tap(k->element("homePage.btnCoins"));
    settle();
    // Without a catalogue a tap on the home button's tab is dropped, not remembered, so the
    // selected tab does not change.
    EXPECT_EQ(k->selectedTab(), "home");
    // Once the catalogue is in, a tab asked again gets its tiles.
    standardCatalogue();
    tap(k->element("homePage.btnCoins"));
    settle();
    EXPECT_EQ(k->currentTab(), "coins");
    // Three coin packs and three converters.
    EXPECT_EQ(tiles(k).size(), 6u);
}

TEST_F(KassaTest, TheProductsTilesStandOnItsWiderGrid) {
    standardCatalogue();
    auto k = cashier(true);
    open(k, "credits");
    // The steps equal the variant's element size: 144 + 248 = 392, 392 + 248 = 640 and 100 + 180 =
    // 280.
    checkGrid(k, {144, 392, 640}, {100, 280});
}

TEST_F(KassaTest, TheBaseCashiersTilesStandOnItsOwnGrid) {
    standardCatalogue();
    // Passing false skips the variant, so the cast below must fail.
    auto k = cashier(false);
    EXPECT_FALSE(std::dynamic_pointer_cast<KassaTandrimo>(k));
    open(k, "credits");
    // The base cell is smaller, 215 by 160: 127.5 + 215 = 342.5 and 85 + 160 = 245.
    checkGrid(k, {127.5, 342.5, 557.5}, {85, 245});
}

TEST_F(KassaTest, TheCoinsTabShowsTheFourthToSixthCoinPacksOverThreeConverters) {
    struct Case {
        const char* what;
        int coinPacks;
        const char* rate;
        std::vector<std::string> codes;
        std::vector<std::string> converterCoins;
    };
    // The converters take 110, 55 and 11 credits and show credits times rate. At 5 that is 550,
    // 275 and 55; at 0.5 it is 55, then 27.5 shown as 28 and 5.5 shown as 6. A missing or
    // unreadable rate counts as 0. With six packs the first three in the list, coins_6 to coins_4,
    // are passed over; with three packs nothing is left for the upper row.
    const Case cases[] = {
        {"six packs at 5",
         6,
         "5",
         {"coins_3", "coins_2", "coins_1", "convert_0", "convert_1", "convert_2"},
         {"550", "275", "55"}},
        {"three packs at 0.5", 3, "0.5", {"convert_0", "convert_1", "convert_2"}, {"55", "28", "6"}},
        {"no rate", 3, "", {"convert_0", "convert_1", "convert_2"}, {"0", "0", "0"}},
        {"a rate that is no number", 3, "lots", {"convert_0", "convert_1", "convert_2"}, {"0", "0", "0"}},
    };
    auto k = cashier();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case makes its tiles afresh: a cached tile keeps what its first making wrote.
        k->createdElements.clear();
        std::vector<Value> e;
        for (int i = c.coinPacks; i >= 1; --i)
            e.push_back(entry(10 + i, "coins_" + std::to_string(i), "coins", "kassa", 50.0 * i, i));
        Value settings = Value::object();
        // An empty rate leaves the setting out altogether. This is why the case calls catalogue()
        // directly: standardCatalogue() would fill in 5.
        if (*c.rate) settings.set("EXCHANGE_RATE", c.rate);
        catalogue(e, settings);
        open(k, "coins");
        EXPECT_EQ(tiles(k), c.codes);
        auto grid = container(k);
        // The converters are the last three tiles: they start at index 3 with six packs and at
        // index 0 when they stand alone.
        const size_t first = c.codes.size() - 3;
        for (size_t i = 0; i < 3; ++i) {
            auto tile = grid->getChildAt(static_cast<int>(first + i));
            // The converters keep to the second row even when no coin pack stands above them.
            EXPECT_DOUBLE_EQ(tile->y(), 280);
            EXPECT_EQ(tileText(tile, "count"), c.converterCoins[i]);
            EXPECT_TRUE(seen(in(in(tile, "price"), "priceCredits")));
            EXPECT_EQ(textOf(in(in(in(tile, "price"), "priceCredits"), "price")), i == 0   ? "110"
                                                                                  : i == 1 ? "55"
                                                                                           : "11");
        }
        // There are converters for 0 to 2; an index on either side of that range gives null.
        EXPECT_EQ(k->getConverterProduct(3), nullptr);
        EXPECT_EQ(k->getConverterProduct(-1), nullptr);
        k->hide();
        settle();
    }
}

TEST_F(KassaTest, FewerProductsThanPlacesLeaveThemEmptyAndAnEmptyListShowsNoTile) {
    std::vector<Value> e;
    for (int i = 4; i >= 1; --i)
        e.push_back(entry(i, "credits_" + std::to_string(i), "credits", "kassa", 100.0 * i, i));
    catalogue(e);
    auto k = cashier();
    open(k, "credits");
    // Four products make four children; the two free places get no placeholder tile.
    EXPECT_EQ(tiles(k), (std::vector<std::string>{"credits_4", "credits_3", "credits_2", "credits_1"}));
    // No coin products: not even the converters.
    open(k, "coins");
    // The converters come with coin products, so a catalogue without any gives an empty coins tab.
    EXPECT_TRUE(tiles(k).empty());
    open(k, "boosters");
    EXPECT_TRUE(tiles(k).empty());
}

TEST_F(KassaTest, ATileShowsItsBadgeBonusAndPriceOfItsKind) {
    std::vector<Value> e;
    // With a bonus of 0.25 the tile strikes out 1.000 and shows 1.250 as the real amount, since
    // 1000 * 1.25 = 1250, and the badge says 25%.
    Value bonus = entry(1, "credits_9", "credits", "kassa", 1000, 4.99, 0.25);
    bonus.set("tag", "most_popular");
    e.push_back(bonus);
    Value plain = entry(2, "credits_8", "credits", "kassa", 1500000, 9.99);
    plain.set("tag", "best_deal");
    e.push_back(plain);
    // The price is 0 and priceCoins is 40, which makes the tile show its coin price.
    Value free = entry(3, "credits_7", "credits", "kassa", 500, 0);
    free.set("priceCoins", 40);
    free.set("tag", "hot");
    e.push_back(free);
    catalogue(e);
    auto k = cashier();
    open(k, "credits");
    auto grid = container(k);
    auto tileOf = [&](const std::string& code) { return grid->getChildByName(code); };
    auto b = tileOf("credits_9");
    EXPECT_TRUE(seen(in(b, "mostPopular")));
    EXPECT_FALSE(seen(in(b, "bestDeal")));
    EXPECT_TRUE(seen(in(b, "freeCount")));
    EXPECT_EQ(textOf(in(in(b, "freeCount"), "txt")), "25%");
    EXPECT_EQ(textOf(in(in(b, "freeCount"), "free")), "FREE");
    EXPECT_EQ(tileText(b, "priceSale"), "1.000");
    EXPECT_EQ(tileText(b, "priceRealSale"), "1.250");
    // The two sale texts replace the plain count, which must be hidden or both amounts would show.
    EXPECT_FALSE(seen(in(b, "count")));
    auto sale = std::dynamic_pointer_cast<rt::vector::TextField>(in(b, "priceSale"));
    // The line is as wide as the measured text, so it fits an amount of any length.
    EXPECT_DOUBLE_EQ(in(b, "redLine")->width(), sale->textWidth());
    // The line is centred on 92 with a margin of 4 counted into the width: a text 40 wide gives x
    // = 92 - 44 / 2 = 70.
    EXPECT_DOUBLE_EQ(in(b, "redLine")->x(), 92 - (sale->textWidth() + 4) / 2);
    EXPECT_EQ(textOf(in(in(in(b, "price"), "priceReal"), "price")), "4.99");
    auto p = tileOf("credits_8");
    EXPECT_TRUE(seen(in(p, "bestDeal")));
    EXPECT_FALSE(seen(in(p, "freeCount")));
    EXPECT_FALSE(seen(in(p, "redLine")));
    EXPECT_EQ(tileText(p, "count"), "1.500.000");
    EXPECT_FALSE(seen(in(p, "doublePack")));
    // A price of 0 shows the coin price; a tag of its own no badge.
    auto f = tileOf("credits_7");
    EXPECT_FALSE(seen(in(f, "bestDeal")));
    EXPECT_FALSE(seen(in(f, "mostPopular")));
    EXPECT_TRUE(seen(in(in(f, "price"), "priceCoins")));
    EXPECT_FALSE(seen(in(in(f, "price"), "priceReal")));
    EXPECT_EQ(textOf(in(in(in(f, "price"), "priceCoins"), "price")), "40");
}

TEST_F(KassaTest, ATapBuysTheTilesProductAndOnlyTheCashiersConvertersConvert) {
    standardCatalogue();
    // A catalogue product whose code merely contains "convert".
    std::vector<Value> e;
    // The coins tab passes over the first three products of the list. These three fill those
    // places so that the products added next land on the visible tiles.
    for (int i = 6; i >= 4; --i)
        e.push_back(entry(10 + i, "coins_" + std::to_string(i), "coins", "kassa", 50.0 * i, i));
    e.push_back(entry(40, "convert_special_2", "coins", "kassa", 900, 2.99));
    e.push_back(entry(41, "coins_0", "coins", "kassa", 5, 0.49));
    e.push_back(entry(42, "coins_00", "coins", "kassa", 1, 0.19));
    for (int i = 6; i >= 1; --i)
        e.push_back(entry(i, "credits_" + std::to_string(i), "credits", "kassa", 1000.0 * i, i - 0.01));
    catalogue(e, Value::object({{"EXCHANGE_RATE", "5"}}));
    auto k = cashier();
    open(k, "credits");
    auto grid = container(k);
    tap(grid->getChildByName("credits_6"));
    // The pointers are compared: the request must carry the very product held by the catalogue.
    EXPECT_EQ(KassaController::requestedProduct(), DepositsList::getProductByCode("credits_6"));
    EXPECT_EQ(KassaController::requestedProductQuantity(), 1);
    // Asking for a purchase leaves the cashier open.
    EXPECT_TRUE(k->isVisible());
    open(k, "coins");
    grid = container(k);
    ASSERT_EQ(tiles(k), (std::vector<std::string>{"convert_special_2", "coins_0", "coins_00", "convert_0", "convert_1",
                                                  "convert_2"}));
    tap(grid->getChildByName("coins_0"));
    EXPECT_EQ(KassaController::requestedProduct()->code(), "coins_0");
    // This code starts with "convert" and ends in a digit like a converter's. It must still be
    // requested as a product, with no conversion pending.
    tap(grid->getChildByName("convert_special_2"));
    EXPECT_EQ(KassaController::requestedProduct()->code(), "convert_special_2");
    EXPECT_FALSE(KassaController::conversionPending());
    // The rate changes after the tiles were made: the tap takes the current one.
    catalogue(e, Value::object({{"EXCHANGE_RATE", "2"}}));
    // The tab is not asked for again after the new catalogue, so this is still the tile made at
    // rate 5. The tap converts 55 credits at the current rate, 55 * 2 = 110, while the label keeps
    // 275 from 55 * 5.
    tap(grid->getChildByName("convert_1"));
    EXPECT_TRUE(KassaController::conversionPending());
    EXPECT_EQ(KassaController::countConvertCredits(), 55);
    EXPECT_EQ(KassaController::countConvertCoins(), 110);
    EXPECT_EQ(tileText(grid->getChildByName("convert_1"), "count"), "275");  // as first made
    EXPECT_TRUE(k->isVisible());
}

TEST_F(KassaTest, ASecondBuildReusesTheTilesAndCancelsTheFirstsReveals) {
    Settings::MOBILE = false;
    standardCatalogue();
    auto k = cashier();
    open(k, "coins");
    auto coinsTile = container(k)->getChildByName("convert_2");
    ASSERT_TRUE(coinsTile);
    EXPECT_DOUBLE_EQ(coinsTile->alpha(), 1);
    // Going home first forgets the built tab; the credits build then runs while the cashier is
    // already open.
    k->goHome();
    k->updateKassa("credits");
    frames(1);  // built, the reveals scheduled for the next frame
    auto last = container(k)->getChildAt(5);
    // A freshly built tile starts transparent and is faded in by its own delayed reveal.
    EXPECT_DOUBLE_EQ(last->alpha(), 0);
    frames(2);  // the first reveals run; the sixth waits 0.35 s
    // Switching now leaves the sixth credits tile with a reveal still waiting, which the new build
    // must cancel.
    k->updateKassa("coins");
    // One second is well past the 0.35 s delay, so a reveal that was not cancelled would have
    // shown itself by now.
    frames(60);
    EXPECT_EQ(container(k)->getChildByName("convert_2"), coinsTile);
    EXPECT_DOUBLE_EQ(coinsTile->alpha(), 1);
    // The tile is out of the grid but lives on in the cache, so its alpha of 0 shows that nothing
    // touched it after the switch.
    EXPECT_DOUBLE_EQ(last->alpha(), 0) << "a reveal of the first build ran late";
}

TEST_F(KassaTest, CountUpsRunUpOnlyAndStopWithTheArt) {
    standardCatalogue();
    auto k = cashier();
    struct Case {
        const char* what;
        const char* shown;
        int value;
        bool counts;
    };
    // A count-up needs a shown number that is above 0 and below the new value. In the other cases
    // the new value is written at once.
    const Case cases[] = {
        {"up", "1000", 2000, true},
        {"down", "3000", 2000, false},
        {"from 0", "0", 2000, false},
        {"from no number", "lots", 2000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(k, "home");
        auto text =
            std::dynamic_pointer_cast<rt::vector::TextField>(k->element("mcCounterStatusBar.credits.userCredits"));
        ASSERT_TRUE(text);
        // The shown text and the user's credits are set apart on purpose: the count runs from what
        // the field says to what the user has.
        text->setText(c.shown);
        Framework::user().setCredits(c.value);
        k->updateCounters();
        EXPECT_EQ(k->countingUp(), c.counts);
        if (c.counts) {
            frames(45);  // half of 1.5 s
            // The bounds are loose, so the test holds whatever the easing of the count; it must
            // merely be under way.
            const int half = std::stoi(text->text());
            EXPECT_GT(half, 1000);
            EXPECT_LT(half, 2000);
            EXPECT_EQ(k->tweenValueCredits, half);
            // Hidden in mid-count. The variable text still points at the field of the dropped art,
            // which is how a late write would be noticed.
            k->hide();
            settle();
            EXPECT_FALSE(k->countingUp());
            frames(120);
            EXPECT_EQ(text->text(), std::to_string(half)) << "written into the dropped art";
            EXPECT_EQ(k->tweenValueCredits, half);
            open(k, "home");
            text =
                std::dynamic_pointer_cast<rt::vector::TextField>(k->element("mcCounterStatusBar.credits.userCredits"));
            // The field was fetched again because reopening works on new art. Its text is put back
            // to 1000 so that there is something to count up from; 120 frames, or 2 s, outlast the
            // 1.5 s count.
            text->setText("1000");
            k->updateCounters();
            frames(120);
        }
        EXPECT_EQ(text->text(), "2000");
        k->hide();
        settle();
    }
}

TEST_F(KassaTest, TheBoosterQueueCountsEachChangeAndEmptiesWithTheArt) {
    standardCatalogue();
    // Sets the amounts of boosters 1 and 2 in the user data alone; the page shows them once
    // updateCounters() or a new opening reads them.
    auto own = [](int a, int b) {
        Framework::user().set(
            "bingoBoosters",
            Value::object({{"1", Value::object({{"id", 1}, {"code", "booster_x2"}, {"amount", a}})},
                           {"2", Value::object({{"id", 2}, {"code", "instant_win"}, {"amount", b}})}}));
    };
    own(1, 1);
    // The recording sound manager is told that the collection holds this sound, so that the
    // counter's plays can be counted below.
    sound->loaded(SoundManager::COLLECTION_SOUNDS, {"add_counter"});
    auto k = cashier();
    open(k, "boosters");
    auto count = [&](int id) {
        return textOf(k->element("userBoosters.mcPowerUp" + std::to_string(id) + ".CountPowerUp.countMC.Count"));
    };
    // Both amounts change, from 1 to 5 and from 1 to 3, so one refresh queues two animations. One
    // is taken out to run, which leaves a queue of one.
    own(5, 3);
    k->updateCounters();
    EXPECT_TRUE(k->updateBoostersAnimationStarted);
    EXPECT_EQ(k->updateBoostersAnimation.size(), 1u);  // the first runs, the second waits
    frames(6);
    // After 6 frames, a tenth of a second, the running counter is enlarged.
    EXPECT_GT(k->element("userBoosters.mcPowerUp1.CountPowerUp.countMC")->scaleX(), 1);
    // A second refresh while counting is ignored.
    k->updateUsersBoosters();
    EXPECT_EQ(k->updateBoostersAnimation.size(), 1u);
    frames(60);
    EXPECT_FALSE(k->updateBoostersAnimationStarted);
    EXPECT_EQ(count(1), "5");
    EXPECT_EQ(count(2), "3");
    // One sound for each changed booster and not for each unit: two plays although the amounts
    // grew by 4 and 2.
    EXPECT_EQ(std::count(sound->played.begin(), sound->played.end(), "sounds_sound:add_counter"), 2);
    // Hidden half-way: the queue goes, the flag clears, the next opening counts again.
    own(9, 7);
    k->updateCounters();
    frames(3);
    k->hide();
    settle();
    // If the flag stayed set after hiding, later refreshes would be ignored as the second one
    // above was, and the counters would never animate again.
    EXPECT_FALSE(k->updateBoostersAnimationStarted);
    EXPECT_TRUE(k->updateBoostersAnimation.empty());
    frames(60);
    open(k, "boosters");
    EXPECT_EQ(count(1), "9");
    // Just one booster changes this time; its animation alone has to raise the flag again.
    own(10, 7);
    k->updateCounters();
    EXPECT_TRUE(k->updateBoostersAnimationStarted);
    frames(60);
    EXPECT_EQ(count(1), "10");
}

TEST_F(KassaTest, TheBoosterHintStaysInsideTheStage) {
    standardCatalogue();
    auto k = cashier();
    open(k, "boosters");
    auto hint = k->element("HintPowerUp");
    auto look = k->MC.list;
    // The hint is kept 5 units inside the stage. Its width is measured rather than fixed, since it
    // decides how far the hint moves near the right edge.
    const double stage = Framework::dimensions().stageWidth();
    struct Case {
        const char* what;
        double stageX;  // where it is asked, in stage units
        double left;    // where its left edge lands
    };
    const double width = hint->getBounds(list.get()).width;
    // Asked at stage - 20, a hint wider than 15 would cross the margin, so its right edge is put
    // at stage - 5. At -30 it is pushed in to 5, and at 300 it stays where it was asked.
    const Case cases[] = {
        {"near the right edge", stage - 20, stage - 5 - width},
        {"near the left edge", -30, 5},
        {"in the middle", 300, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // showInfoPowerUp takes the position in the cashier's own space, so the stage position is
        // converted first; the result is then measured on the stage again.
        const rt::Point local = look->globalToLocal(rt::Point(c.stageX, 200));
        k->showInfoPowerUp("booster_x2", true, local.x, local.y);
        EXPECT_TRUE(seen(hint));
        EXPECT_NEAR(hint->getBounds(list.get()).x, c.left, 0.01);
        EXPECT_EQ(textOf(in(hint, "NamePowerUp")), "Double Win");
        EXPECT_EQ(textOf(in(hint, "DescriptionPowerUp")), "Doubles the win of your next spin.");
        EXPECT_FALSE(in(hint, "chance")->visible());
    }
    // Pointing at a booster shows it above the clip, leaving hides it.
    k->showInfoPowerUp("booster_x2", false);
    auto clip = k->element("userBoosters.mcPowerUp1");
    const rt::Rect b = clip->getBounds(list.get());
    // A mere move of the pointer has to show the hint, with no press and no frame run in between.
    engine->input().mouseMove(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_TRUE(hint->visible());
    EXPECT_DOUBLE_EQ(hint->y(), clip->y() + 350);
    engine->input().mouseMove(5, 5);
    EXPECT_FALSE(hint->visible());
}

TEST_F(KassaTest, TheGiftCashierListsItsTabsGroupUnderItsTitle) {
    standardCatalogue();
    auto k = cashier();
    auto gift = KassaGift::getInstance();
    struct Case {
        const char* tab;
        const char* title;
        std::vector<std::string> codes;
    };
    // Unlike the cashier, the gift cashier shows the coin packs from the first one on and has no
    // converters. Its boosters come from the kassa_popup group.
    const Case cases[] = {
        {"credits", "GIVE CREDITS", {"credits_6", "credits_5", "credits_4", "credits_3", "credits_2", "credits_1"}},
        {"coins", "GIVE COINS", {"coins_6", "coins_5", "coins_4", "coins_3", "coins_2", "coins_1"}},
        {"boosters", "GIVE BOOSTERS", {"boosters_popup_1", "boosters_popup_2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        gift->showKassaGift(c.tab);
        settle();
        frames(30);  // the reveal starts once the show effect ends
        ASSERT_TRUE(gift->isVisible());
        EXPECT_EQ(gift->currentTab(), c.tab);
        EXPECT_EQ(textOf(gift->element("txtBuyProduct")), c.title);
        auto grid = std::dynamic_pointer_cast<rt::vector::Container>(gift->element("containerKassaElemPopup"));
        std::vector<std::string> codes;
        for (const auto& t : grid->children()) codes.push_back(t->name());
        EXPECT_EQ(codes, c.codes);
        for (int i = 0; i < grid->numChildren(); ++i) {
            // The cells are 219 by 169 and each tile stands on its cell's centre: tile 4 is at 219
            // + 109.5 = 328.5 and 169 + 84.5 = 253.5.
            EXPECT_DOUBLE_EQ(grid->getChildAt(i)->x(), (i % 3) * 219 + 109.5);
            EXPECT_DOUBLE_EQ(grid->getChildAt(i)->y(), (i / 3) * 169 + 84.5);
            EXPECT_DOUBLE_EQ(grid->getChildAt(i)->alpha(), 1);
        }
        gift->hidePopup();
        settle();
        // Hiding empties the grid, which frees the cached tiles for the cashier's own grid.
        EXPECT_EQ(grid->numChildren(), 0);
    }
    // A tile moves between the grids and keeps the gift cashier's picture.
    gift->showKassaGift("credits");
    settle();
    auto tile = std::dynamic_pointer_cast<rt::vector::Container>(gift->element("containerKassaElemPopup"))
                    ->getChildByName("credits_6");
    tap(gift->element("btnClosed"));
    settle();
    EXPECT_FALSE(gift->isVisible());
    open(k, "credits");
    // Both cashiers draw from one set of cached tiles, so the same object turns up in the other
    // grid. Hiding one before opening the other is what hands it over.
    EXPECT_EQ(container(k)->getChildByName("credits_6"), tile);
    k->hide();
    settle();
    // Bought from the gift grid: for the player's own account.
    gift->showKassaGift("credits");
    settle();
    // The tile pointer taken at the earlier opening is still the one on screen after the trip
    // through the cashier.
    tap(tile);
    EXPECT_EQ(KassaController::requestedProduct(), DepositsList::getProductByCode("credits_6"));
    gift->hidePopup();
    settle();
    // The first-time buyer's offer takes the credits tab; no catalogue, no gift cashier.
    firstTimeBuyer = true;
    gift->showKassaGift("credits");
    settle();
    EXPECT_FALSE(gift->isVisible());
    EXPECT_EQ(promos, std::vector<std::string>{"first_time_buyer_special"});
    gift->showKassaGift("coins");
    settle();
    // The buyer still counts as first-time here; the offer diverts the credits tab and leaves
    // coins alone.
    EXPECT_TRUE(gift->isVisible());
}

// The host page's menu buttons and the out-of-coins toast's refill, as the root wires them.
TEST_F(KassaTest, TheProgramsOpenersReachTheCashier) {
    testsupport::wireProgram();
    // Set after wireProgram(), so this answer is the one in force: no sale is running during the
    // openers.
    EconomyLinks::get().promoActive = [](const std::string&) { return false; };
    standardCatalogue();
    auto k = cashier();
    // An empty tab marks the opener that must leave the cashier hidden, because it shows the gift
    // cashier. "force_coins" ends on the home page, as it does when asked of the cashier directly.
    const std::pair<std::function<void()>, const char*> openers[] = {
        {[] { ApplicationLinks::get().cashier.updateKassa("coins"); }, "coins"},
        {[] { ApplicationLinks::get().cashier.updateKassa("force_coins"); }, "home"},
        {[] { InformationPopup::openCashierCoins(); }, "coins"},
        {[] { FriendsPopupLinks::get().showKassaGift("boosters"); }, ""},
    };
    for (const auto& [open, tab] : openers) {
        SCOPED_TRACE(tab);
        open();
        settle();
        EXPECT_EQ(k->isVisible(), *tab != 0);
        if (*tab) {
            EXPECT_EQ(k->currentTab(), tab);
        }
        k->hide();
        settle();
    }
    // The loop hides the cashier and never the gift cashier, so the tab opened by the last opener
    // is still current.
    EXPECT_EQ(KassaGift::getInstance()->currentTab(), "boosters");
}

TEST_F(KassaTest, TheOutOfCoinsToastsRefillButtonOpensTheCoinsTab) {
    testsupport::wireProgram();
    EconomyLinks::get().promoActive = [](const std::string&) { return false; };
    standardCatalogue();
    auto k = cashier();
    auto stack = InformationPopup::getInstance();
    stack->showInformationPopup(Value("Not enough coins"), "", "", true, true);
    settle();
    ASSERT_FALSE(stack->toasts().empty());
    // The button reaches the cashier through this hook, which the program's wiring fills; checking
    // it first separates missing wiring from a button that does nothing.
    ASSERT_TRUE(InformationPopup::openCashierCoins);
    tap(stack->toasts().back()->getChildByName("btnRefillCoins"));
    // The tap itself selects the tab; the page and its tiles follow while settling.
    EXPECT_EQ(k->selectedTab(), "coins");
    settle();
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->currentTab(), "coins");
    EXPECT_EQ(tiles(k).size(), 6u);
}

TEST_F(KassaTest, TheGiftCashierWaitsForTheCatalogue) {
    // Called for its registrations: the gift cashier needs its entry in the popup queue. No
    // catalogue is loaded, so the request must neither show it nor store the tab.
    cashier();
    auto gift = KassaGift::getInstance();
    gift->showKassaGift("coins");
    settle();
    EXPECT_FALSE(gift->isVisible());
    EXPECT_EQ(gift->currentTab(), "");
}

TEST_F(KassaTest, TheCashierAndTheGiftCashierOnScreen) {
    standardCatalogue();
    Framework::user().setCredits(250000);
    Framework::user().setCoins(1200);
    Framework::user().set("bingoBoosters",
                          Value::object({{"1", Value::object({{"id", 1}, {"code", "booster_x2"}, {"amount", 4}})},
                                         {"3", Value::object({{"id", 3}, {"code", "double_daub"}, {"amount", 2}})}}));
    // With the default currency, credits, the sale puts the tape and the corner into the pictures.
    sale = true;
    auto k = cashier();
    const std::pair<const char*, const char*> pages[] = {
        {"home", "kassa_home"}, {"credits", "kassa_credits"}, {"coins", "kassa_coins"}, {"boosters", "kassa_boosters"}};
    for (const auto& [tab, picture] : pages) {
        SCOPED_TRACE(picture);
        open(k, tab);
        // The extra half second lets the reveals finish, so the picture does not catch tiles that
        // are still fading in.
        frames(30);
        EXPECT_TRUE(matchesReference(engine->drawToPixels(1), picture));
    }
    k->hide();
    settle();
    KassaGift::getInstance()->showKassaGift("credits");
    settle();
    frames(30);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "kassa_gift"));
}

}  // namespace
