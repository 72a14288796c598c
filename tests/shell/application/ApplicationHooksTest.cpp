#include <gtest/gtest.h>

#include <algorithm>

#include "FrameworkGpu.h"
#include "GameFacade.h"
#include "StartFixture.h"
#include "engine/billing/DepositsList.h"
#include "engine/billing/PayResult.h"
#include "engine/billing/ProductFactory.h"
#include "engine/classes/Locale.h"
#include "engine/mobile/Statistic.h"
#include "engine/social/SocialLinks.h"
#include "engine/sound/SoundManager.h"
#include "engine/user/FwUser.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/GameModel.h"
#include "support/ApplicationJournal.h"
#include "view/gui/common/GamePreloader.h"
#include "view/gui/lobby/LobbyLinks.h"
#include "view/popups/common/BuyDoneDialog.h"
#include "view/popups/game/slots/BuyDoneDialogSB.h"

namespace {

using rt::Value;

// The product's hooks on an application that reached the ready lobby online.
class ApplicationHooksTest : public StartFixture {
protected:
    void SetUp() override {
        StartFixture::SetUp();
        startToReady(true);
        testsupport::ApplicationJournal::record().clear();
    }
    static ProductPtr product(const std::string& code, double price = 0, double priceCoins = 0) {
        ProductPtr p = ProductFactory::makeKind("credits");
        p->parseData(Value::object({{"code", code}, {"price", price}, {"priceCoins", priceCoins}}));
        return p;
    }
    static std::vector<std::string> codes(const ProductList& list) {
        std::vector<std::string> out;
        for (const auto& p : list)
            out.push_back(p->code() + "/" + std::to_string(static_cast<int>(p->price())) + "/" +
                          std::to_string(p->priceCoins()));
        return out;
    }
};

// The lobby's seams reach their real targets: the busy indicator's hide and
// a failed font movie's mark on the resources.
TEST_F(ApplicationHooksTest, TheLobbysSeamsReachTheBusyIndicatorAndTheResourcesFlag) {
    auto busy = [](const std::string& action) {
        const auto& actions = GamePreloader::actionList();
        return std::find(actions.begin(), actions.end(), action) != actions.end();
    };
    GamePreloader::preloaderShowForAction("CHANGE_NETWORK");
    ASSERT_TRUE(busy("CHANGE_NETWORK"));
    LobbyLinks::get().hideBusyIndicator("CHANGE_NETWORK");
    EXPECT_FALSE(busy("CHANGE_NETWORK"));

    ASSERT_TRUE(app->resourcesReady);
    Locale::resourcesNotReady();
    EXPECT_FALSE(app->resourcesReady);
}

// The voice pack is dormant: the running application has the voice switch
// off, so a language switch loads no voices. Turned on by hand, a switch asks
// for the language's voices, and a voice pack that fails marks the resources.
TEST_F(ApplicationHooksTest, TheVoicePackStaysOffAndAFailedOneMarksTheResources) {
    EXPECT_FALSE(Locale::relocalizeSounds) << "the application turns the voice switch off";
    ASSERT_TRUE(app->resourcesReady);
    Locale::relocalizeSounds = true;
    Locale::relocalize("de");
    ASSERT_TRUE(runUntil([] { return Settings::LANGUAGE() == "de"; }));
    // No server serves voices: the pack fails.
    EXPECT_TRUE(runUntil([this] { return !app->resourcesReady; }));
}

TEST_F(ApplicationHooksTest, TheShopListsAreSortedByTheirType) {
    DepositGroups groups;
    groups["kassa"] = {
        {"credits", {product("credits_1"), product("credits_2"), product("credits_10")}},
        {"coins", {product("coins_a"), product("coins_C"), product("coins_b")}},
        {"boosters", {product("b1", 2, 100), product("b2", 5, 50), product("b3", 5, 80)}},
        {"pack", {product("pack_99"), product("pack_100"), product("pack_1")}},
        {"other", {product("z"), product("a")}},
    };
    app->sortDeposits(groups);
    const ProductsByType& kassa = groups["kassa"];
    EXPECT_EQ(codes(kassa.at("credits")),
              (std::vector<std::string>{"credits_2/0/0", "credits_10/0/0", "credits_1/0/0"}));
    EXPECT_EQ(codes(kassa.at("coins")), (std::vector<std::string>{"coins_b/0/0", "coins_a/0/0", "coins_C/0/0"}));
    EXPECT_EQ(codes(kassa.at("boosters")), (std::vector<std::string>{"b3/5/80", "b2/5/50", "b1/2/100"}));
    EXPECT_EQ(codes(kassa.at("pack")), (std::vector<std::string>{"pack_1/0/0", "pack_100/0/0", "pack_99/0/0"}));
    EXPECT_EQ(codes(kassa.at("other")), (std::vector<std::string>{"a/0/0", "z/0/0"}));
}

// The catalogue started against the test server: its demo catalogue is in,
// ordered by the shop's rules and announced.
TEST_F(ApplicationHooksTest, TheServersCatalogueComesInTheShopsOrder) {
    DepositsList::init();
    ASSERT_TRUE(runUntil([] { return DepositsList::getSetting("VERSION_DEPOSIT").toString() == "2"; }));
    EXPECT_FALSE(api->calls("game", "depositData").empty());
    EXPECT_TRUE(DepositsList::loaded());
    auto codes = [](const ProductList& list) {
        std::vector<std::string> out;
        for (const auto& p : list) out.push_back(p->code());
        return out;
    };
    EXPECT_EQ(codes(DepositsList::getListByGroupAndType("kassa", "credits")),
              (std::vector<std::string>{"credits_6", "credits_5", "credits_4", "credits_3", "credits_2", "credits_10",
                                        "credits_1"}));
    // Two boosters at 4.99: the higher coin price first.
    EXPECT_EQ(codes(DepositsList::getListByGroupAndType("kassa", "boosters")),
              (std::vector<std::string>{"boosters_1", "boosters_2", "boosters_3"}));
    EXPECT_EQ(codes(DepositsList::getListByGroupAndType("out_of_credits_w", "credits")),
              (std::vector<std::string>{"out_of_credits_w_2", "out_of_credits_w_1"}));
}

TEST_F(ApplicationHooksTest, TheVoiceLanguageFollowsTheTextLanguageWhereVoicesExist) {
    const std::pair<const char*, const char*> cases[] = {
        {"pt", "en"}, {"", "en"}, {"jp", "jp"}, {"fr", "fr"}, {"de", "de"}, {"ru", "en"},
    };
    for (const auto& [language, voices] : cases) {
        SCOPED_TRACE(language);
        Settings::setSetting("LANGUAGE", language);
        EXPECT_EQ(app->determineSoundsLocale(), voices);
    }
}

TEST_F(ApplicationHooksTest, AnAppliedAccountSetsTheLevelFromTheRatingTable) {
    // Levels 1: 0..800, 2: 800..4000, 3: 4000..11200.
    const std::pair<double, int> cases[] = {{0, 1}, {799, 1}, {800, 2}, {3999, 2}, {4000, 3}};
    for (const auto& [rating, level] : cases) {
        SCOPED_TRACE(rating);
        app->updateUserFW(Value::object({{"rating", rating}}));
        EXPECT_EQ(Framework::user().level(), level);
    }
    // No matching row: the level stays.
    app->updateUserFW(Value::object({{"rating", -5}}));
    EXPECT_EQ(Framework::user().level(), 3);
}

TEST_F(ApplicationHooksTest, PurchasesAddUpThePayerSummaryAndRefreshOnce) {
    // Priced in US dollars by their tiers (t3 4.99, t2 1.99).
    DepositsList::init();
    ASSERT_TRUE(runUntil([] { return DepositsList::getProductByCode("credits_3") != nullptr; }));
    const PayResult first(DepositsList::getProductByCode("credits_3"), 1);
    const PayResult second(DepositsList::getProductByCode("credits_2"), 2);
    app->requestBuyDone(first);
    Value info = Framework::user().get("payerInfo");
    EXPECT_EQ(info.get("cnt").toNumber(), 1);
    EXPECT_DOUBLE_EQ(info.get("sum").toNumber(), 4.99);
    EXPECT_DOUBLE_EQ(info.get("max").toNumber(), 4.99);
    app->requestBuyDone(second);
    info = Framework::user().get("payerInfo");
    EXPECT_EQ(info.get("cnt").toNumber(), 2);
    EXPECT_DOUBLE_EQ(info.get("sum").toNumber(), 6.98);
    EXPECT_DOUBLE_EQ(info.get("max").toNumber(), 4.99);
    EXPECT_TRUE(Framework::user().get("isActivePayer").toBool());
    EXPECT_EQ(Framework::user().get("payerStatus").toString(), "active_payer");
    // The success dialog holds the later purchase.
    EXPECT_EQ(BuyDoneDialogSB::getInstance()->currentProduct(), DepositsList::getProductByCode("credits_2"));
    EXPECT_EQ(BuyDoneDialogSB::getInstance()->currentQuantity(), 2);
    // Two purchases before the refresh: the success is heard once, and not again later.
    testsupport::ApplicationJournal::record().clear();
    Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    EXPECT_EQ(testsupport::ApplicationJournal::record(), std::vector<std::string>{"lobby.updateStatusBar"});
}

// The success dialog's OK reloads the player once (its answer refreshes the
// status bar); a boosters purchase whose "checkDeposit" reply has no "data"
// opens no dialog but reloads the player itself.
TEST_F(ApplicationHooksTest, APurchaseEndsInOneReloadOfThePlayer) {
    DepositsList::init();
    ASSERT_TRUE(runUntil([] { return DepositsList::getProductByCode("credits_3") != nullptr; }));
    PayResult done(DepositsList::getProductByCode("credits_3"), 1);
    done.status = PayResult::STATUS_COMPLETED;
    app->requestBuyDone(done);
    auto dialog = BuyDoneDialogSB::getInstance();
    ASSERT_TRUE(dialog->isShow);
    int updated = 0;
    Framework::addEventListener(FwEventType::USER_DATA_UPDATED, [&](const FwEvent&) { ++updated; });
    auto reloads = [this] { return broker->requests(1, "updateUserData").size(); };
    const size_t before = reloads();
    rt::Engine* engine = FrameworkGpu::fGpu();
    ASSERT_TRUE(engine);
    auto btn = dialog->getDialogElement("btn");
    ASSERT_TRUE(btn);
    const rt::Rect b = btn->getBounds(&engine->stage());
    engine->touches().begin(1, b.x + b.width / 2, b.y + b.height / 2);
    engine->touches().end(1, b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_FALSE(dialog->isShow);
    ASSERT_TRUE(runUntil([&] { return reloads() == before + 1; }));
    ASSERT_TRUE(runUntil([&] { return updated == 1; }));

    // Boosters: the reply without "data".
    api->answer("game", "checkDeposit", R"({"result":"ok"})");
    ProductPtr boosters = DepositsList::getProductByCode("boosters_1");
    ASSERT_TRUE(boosters);
    PayResult bought(boosters, 1);
    bought.status = PayResult::STATUS_COMPLETED;
    app->requestBuyDone(bought);
    ASSERT_TRUE(runUntil([&] { return reloads() == before + 2; }));
    EXPECT_FALSE(BuyDoneDialog::getInstance()->isVisible());
    EXPECT_FALSE(dialog->isShow);
}

TEST_F(ApplicationHooksTest, WhenItsTimerRunsTheIdleMessageAsksAfterAQuarterHourInAGameOnly) {
    struct Case {
        const char* what;
        const char* state;
        bool tutorial;
        bool asks;
    };
    const Case cases[] = {
        {"in a game", "Game", false, true},
        {"choosing cards", "ChooseCards", false, true},
        {"another state", "Lobby", false, false},
        {"in a tutorial", "Game", true, false},
    };
    Framework::user().set("noobRoundsCount", Value(5));  // past the first rounds
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> boxes;
        std::function<void()> answer;
        ApplicationLinks::get().messageBox.show = [&](const std::string& text, const std::string& title,
                                                      const std::string& button, std::function<void()> answered) {
            boxes.push_back(text + "|" + title + "|" + button);
            answer = std::move(answered);
        };
        GameFacade::model()->setState(c.state);
        Framework::user().set("tutorialRunning", Value(c.tutorial));
        const double tick = FWapplication::SLEEP_TIME / 10;
        app->startSleepTimer();
        // The last move half a tick after the timer's start, so no tick falls
        // on the quarter hour itself, where the sum of the ticks' due times
        // rounds either way of it (the start's virtual time varies with the
        // machine's load).
        run->advance(tick / 2);
        app->stageMouseMove();
        // A quarter hour without frames: only the timers run.
        FrameworkGpu::fGpu()->stop();
        run->advance(FWapplication::SLEEP_TIME - tick / 2);  // its last tick half a tick short of a quarter hour
        EXPECT_TRUE(boxes.empty());
        run->advance(tick + tick / 2);  // one tick past it
        FrameworkGpu::fGpu()->start();
        EXPECT_EQ(boxes, c.asks ? std::vector<std::string>{"systemdialog_user_sleep_description|"
                                                           "systemdialog_user_sleep_title|CONTINUE"}
                                : std::vector<std::string>{});
        if (c.asks) {
            EXPECT_TRUE(answer);
        }
        app->stopSleepTimer();
    }
    Framework::user().set("tutorialRunning", Value(false));
}

TEST_F(ApplicationHooksTest, MenuButtonsOpenTheirScreens) {
    struct Case {
        const char* button;
        bool handled;
        std::vector<std::string> noted;
    };
    const Case cases[] = {
        {"game", true, {}},
        {"store", true, {"cashier.updateKassa force_coins"}},
        {"buy_credits", true, {"cashier.updateKassa credits"}},
        {"buy_coins", true, {"cashier.updateKassa coins"}},
        {"send_gifts", true, {"mail.openGiftCenter SendGift"}},
        {"invite_friends", true, {"mail.showInviteFriends"}},
        {"playMobile", true, {"promotions.showPromoPopup play_mobile"}},
        {"screenshot", true, {"mail.showScreenshotDialog"}},
        {"fun_page", true, {}},
        {"no_such_button", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        testsupport::ApplicationJournal::record().clear();
        EXPECT_EQ(app->menuButtonPressed(c.button), c.handled);
        EXPECT_EQ(testsupport::ApplicationJournal::record(), c.noted);
    }
    EXPECT_EQ(Statistic::depositRequestElementCode(), "main_menu_coins");
    // While the game-updating dialog shows, every button is swallowed.
    ApplicationLinks::get().cashier.gameUpdatingVisible = [] { return true; };
    testsupport::ApplicationJournal::record().clear();
    EXPECT_TRUE(app->menuButtonPressed("store"));
    EXPECT_TRUE(testsupport::ApplicationJournal::record().empty());
}

// A message-center request from the host page: for a Facebook player the
// request ids are kept and the network's processor asks the Graph API who
// invited the player before the mail is refreshed; for a guest nothing happens.
TEST_F(ApplicationHooksTest, AMessageCenterRequestChecksTheInviterBeforeTheMail) {
    std::vector<std::string>& heard = testsupport::ApplicationJournal::record();
    // The Graph API is reached through the game API's proxy.
    Settings::setSetting("USE_GRAPH_PROXY", 1);
    api->answer("general", "graphproxy", "{}");
    auto general = SocialLinks::get().callGeneral;
    SocialLinks::get().callGeneral = [general, &heard](const std::string& action, Value params, HttpCallback answer,
                                                       HttpCallback error) {
        if (action == "graphproxy") heard.push_back("graph " + params.get("path").toString());
        general(action, std::move(params), std::move(answer), std::move(error));
    };
    struct Case {
        const char* network;
        std::vector<std::string> heard;
        const char* requestIds;
    };
    const Case cases[] = {
        {"gst", {}, "none"},
        {"fb", {"graph /r1", "mail.updateMessages false"}, "r1,r2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.network);
        heard.clear();
        Settings::setSetting("FB_REQUEST_IDS", "none");
        Settings::setSetting("NETWORK", c.network);
        app->onUpdateMessageCenter("/?request_ids=r1,r2&ref=notif");
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(Settings::getSetting("FB_REQUEST_IDS").toString(), c.requestIds);
    }
}

TEST_F(ApplicationHooksTest, BackgroundDownloadsAreSpacedAndACompletionCancelsOnlyItsOwnRequest) {
    // Level 2: machines 4, 7, 5, 8 and 9 (levels 3 to 7) are within reach, in
    // lobby order; 1, 2, 3 and 6 come with the application.
    app->startDownloadSlots();
    app->startDownloadSlots();  // once per run
    EXPECT_EQ(logged("application::startDownloadSlots"), 1u);
    EXPECT_EQ(app->scheduledPackRequests(), 5u);
    // The first pack's request ends (the content server is not there): the next keeps its turn.
    ASSERT_TRUE(runUntil([] { return logged("Loading of Slot4 finished with status: ") > 0; }, 60000));
    EXPECT_EQ(app->scheduledPackRequests(), 4u);
    EXPECT_EQ(logged("Loading of Slot7 finished"), 0u);
    ASSERT_TRUE(runUntil([] { return logged("Loading of Slot7 finished with status: ") > 0; }, 120000));
    EXPECT_EQ(app->scheduledPackRequests(), 3u);
    EXPECT_EQ(logged("Loading of Slot5 finished"), 0u);
}

}  // namespace
