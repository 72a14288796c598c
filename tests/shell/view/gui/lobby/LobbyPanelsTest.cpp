/*
 * Drives the lobby's status bar and buttons panel on a headless engine, from taps and clock steps
 * to the texts, requests, links and sounds that follow. The two test classes put their panel on
 * the lobby's layer in SetUp, after the base set-up has loaded the atlases the panel is built
 * from. Tests then change the shared user record, the settings or the recorded links, press a
 * button, advance time and compare what was recorded. The client's clock and the bonus server's
 * clock must move together, so hourly bonus tests use collectedAgo and seconds, while forSeconds
 * moves just the client for animation steps. Two tests at the end compare a drawn frame with a
 * reference picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ProductVariants.h"
#include "engine/classes/Locale.h"
#include "engine/display/scene/Scene.h"
#include "engine/display/scene/SceneElement.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/user/UserConsts.h"
#include "engine/utils/JsonUtil.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "rt/input/Mouse.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/library/ClassRegistry.h"
#include "rt/res/Texture.h"
#include "rt/scene/Image.h"
#include "rt/scene/MovieClip.h"
#include "rt/scene/Stage.h"
#include "rt/vector/MovieClip.h"
#include "support/DemoLibrary.h"
#include "support/ReferenceImage.h"
#include "support/Tap.h"
#include "view/gui/common/AnimationsPopups.h"
#include "view/gui/common/FlyCoins.h"
#include "view/gui/common/statusbar/HintDialog.h"
#include "view/gui/lobby/Lobby.h"
#include "view/gui/lobby/LobbyContainer.h"
#include "view/gui/lobby/LobbyPanelsFixture.h"
#include "view/gui/lobby/PlaceholderDialog.h"
#include "view/popups/common/InformationPopup.h"

using rt::Value;

namespace {

// Starts each test with a bar that is built, on the lobby's GPU layer and fitted to the stage. The
// buttons panel is not made here, so a test that needs it gets it and puts it on the layer itself.
class StatusBarLobbyTest : public LobbyPanelsFixture {
protected:
    // The base set-up must run first: it stages the bar's atlas, and without that getInstance
    // returns a bar with no MC. The user's credits are set there too, which is why the bar already
    // shows 1.000 when a test begins.
    void SetUp() override {
        LobbyPanelsFixture::SetUp();
        bar = StatusBarLobby::getInstance();
        ASSERT_TRUE(bar->MC) << bar->layoutError();
        // Where the lobby puts it, so a tap finds its buttons.
        onLobbyLayer(bar);
        bar->onResizeStatusBar();
    }
    // Reads the text on show, which lags behind the user's credits while a count is running.
    std::string credits() { return text(*bar, "creditsTf"); }
    std::shared_ptr<StatusBarLobby> bar;
};

// The count is checked by time: a change of credits starts a tween of 0.7 s from the shown amount
// to the new one, and the test samples it before, during and after.
TEST_F(StatusBarLobbyTest, TheCreditsCountUpToTheGroupedWholeNumberInSevenTenthsOfASecond) {
    EXPECT_EQ(credits(), "1.000") << "set at once at creation";
    Framework::user().set("credits", 1234567.9);  // a change of credits refreshes the bar
    EXPECT_DOUBLE_EQ(bar->userMoney()->duration(), 0.7);
    // Half of the 0.7 s, so the shown number must lie strictly between the old 1000 and the new
    // 1234567.
    forSeconds(0.35);
    double halfway = bar->userMoney()->textNumber();
    EXPECT_GT(halfway, 1000);
    EXPECT_LT(halfway, 1234567);
    // A second refresh during the count starts from the amount on show.
    Framework::user().set("credits", 2000000.0);
    // Just a short step, so that a count restarted from zero or from 1000 would still be below the
    // halfway amount and fail the next check.
    forSeconds(0.05);
    EXPECT_GE(bar->userMoney()->textNumber(), halfway);
    // With the 0.05 s before it this makes 0.65 s of the second count, still short of 0.7 s; the
    // next 0.1 s brings it to 0.75 s and past the end.
    forSeconds(0.6);
    EXPECT_TRUE(bar->userMoney()->counting());
    forSeconds(0.1);
    EXPECT_FALSE(bar->userMoney()->counting());
    EXPECT_EQ(credits(), "2.000.000");
    // Counting down works the same way: from 2000000 to 1234567.9, whose fraction is dropped on
    // show instead of rounding up to 1.234.568.
    Framework::user().set("credits", 1234567.9);
    forSeconds(0.8);
    EXPECT_EQ(credits(), "1.234.567") << "rounded down, grouped by dots";
}

// The fill is shown by sliding a mask: its x is -w + w * progress, so progress 0 puts it at -w and
// progress 1 at 0. The test checks both ends and then a tween between two values.
TEST_F(StatusBarLobbyTest, TheProgressBarIsCappedFullAndRunsBackAfterALevelRise) {
    const double w = bar->progressInitWidth();
    ASSERT_GT(w, 0);
    EXPECT_DOUBLE_EQ(bar->progressMask()->x(), -w) << "nothing of the fill shows at first";
    // Anything above 1 is cut to 1; unchecked, 1.3 would push the mask 0.3 w past its end.
    bar->setUpdateProgress(1.3);
    EXPECT_DOUBLE_EQ(bar->updateProgress(), 1);
    EXPECT_DOUBLE_EQ(bar->progressMask()->x(), 0);
    // A quarter into level 7: the bar runs back from full in 0.5 s.
    const LevelVO* row = LevelsModel::getInstance().row(7);
    // The limits of level 7 come from the loaded game data, so the rating below is worked out from
    // the row and the test does not depend on the actual numbers.
    ASSERT_TRUE(row);
    Framework::user().setLevel(7);
    Framework::user().setRating(row->ratingLowerLimit() + 0.25 * (row->ratingUpperLimit() - row->ratingLowerLimit()));
    // The expected value is taken from the model, because the rating may not land exactly on a
    // quarter; the check after it allows 0.01 for that.
    double target = LevelsModel::getInstance().levelProgress();
    ASSERT_NEAR(target, 0.25, 0.01);
    EXPECT_DOUBLE_EQ(bar->updateProgress(), 1) << "a change of level or rating alone does not refresh the bar";
    EXPECT_EQ(text(*bar, "userLevel"), "");
    EXPECT_EQ(text(*bar, "levelNumber"), "1") << "the star's number is the bar's level, refreshed with it";
    // The refresh that writes both level texts and starts the tween; changing the user's level and
    // rating before it left the bar at 1.
    bar->updateUserInfo();
    EXPECT_EQ(text(*bar, "userLevel"), Locale::TEx("current_level", 7));
    EXPECT_EQ(text(*bar, "levelNumber"), "7");
    // Midway through the 0.5 s run back, so the progress must lie strictly between the target and
    // 1.
    forSeconds(0.25);
    EXPECT_GT(bar->updateProgress(), target);
    EXPECT_LT(bar->updateProgress(), 1);
    // 0.55 s in all, past the end of the tween, so the exact target can be compared. For a target
    // of 0.25 the mask then stands at -0.75 w.
    forSeconds(0.3);
    EXPECT_DOUBLE_EQ(bar->updateProgress(), target);
    EXPECT_DOUBLE_EQ(bar->progressMask()->x(), -w + w * target);
}

// The status passed to updateCreditBtns wins over the user's own, and an empty one falls back to
// the user's own. The credits and best deal pair shows for "not_payer" alone; any other status in
// the table, "ok" included, gives the single shop button.
TEST_F(StatusBarLobbyTest, TheBuyFormFollowsThePayerStatus) {
    struct {
        const char* own;
        const char* given;
        bool pair;
    } cases[] = {{"not_payer", "not_payer", true},
                 {"payer", "not_payer", true},
                 {"not_payer", "", true},
                 {"payer", "", false},
                 {"not_payer", "payer", false},
                 {"not_payer", "ok", false}};  // the life-time offer's completion passes the server's answer
    for (const auto& c : cases) {
        Framework::user().set("payerStatus", c.own);
        // Called after the user's status is set, since that change refreshes the form by itself
        // and would otherwise undo the given status.
        bar->updateCreditBtns(c.given);
        // The two forms exclude each other, so the captions are checked with their buttons: a
        // caption left behind would stand over the other form.
        for (const char* name : {"creditsBtn", "creditsBtnTf", "bestDealBtn", "bestDealBtnTf"})
            EXPECT_EQ(visible(*bar, name), c.pair) << name << " " << c.own << "/" << c.given;
        for (const char* name : {"shopBtn", "shopBtnTf"})
            EXPECT_EQ(visible(*bar, name), !c.pair) << name << " " << c.own << "/" << c.given;
    }
    // A change of the player's status switches the form by itself.
    Framework::user().set("payerStatus", "payer");
    EXPECT_TRUE(visible(*bar, "shopBtn"));
    Framework::user().set("payerStatus", "not_payer");
    EXPECT_TRUE(visible(*bar, "bestDealBtn"));
}

TEST_F(StatusBarLobbyTest, MuteAndUnmuteSetAllThreeLevelsAndReportThem) {
    User& user = Framework::user();
    // Sound and voice stay at 100 from the set-up, so this is the mixed case: one level at zero is
    // not enough to show the muted button.
    user.set("musicLevel", 0);
    bar->checkAllSounds();
    EXPECT_TRUE(visible(*bar, "soundBtn")) << "music off alone still counts as sound on";
    EXPECT_FALSE(visible(*bar, "soundOffBtn"));
    press(bar->getDialogElement("soundBtn"));
    for (const char* level : {"soundLevel", "musicLevel", "voiceLevel"}) EXPECT_EQ(user.get(level).toNumber(), 0);
    EXPECT_FALSE(visible(*bar, "soundBtn"));
    EXPECT_TRUE(visible(*bar, "soundOffBtn"));
    press(bar->getDialogElement("soundOffBtn"));
    for (const char* level : {"soundLevel", "musicLevel", "voiceLevel"})
        EXPECT_EQ(user.get(level).toNumber(), 100) << "all three to 100, not their earlier values";
    EXPECT_TRUE(visible(*bar, "soundBtn"));
    // The requests go out over the loopback server and arrive later than the taps, so the test
    // waits for both before it reads their parameters.
    ASSERT_TRUE(answered([&] { return sent("changeSoundLevel") == 2; }));
    // The settings panel's report: the three levels as texts in one JSON text.
    // The two reports travel on their own connections, so either may arrive first.
    std::multiset<std::string> reports;
    for (const auto& call : api->calls("game", "changeSoundLevel")) {
        // The level parameter is itself a JSON text and has to be parsed before its three fields
        // can be read.
        Value levels = JsonUtil::parse(call.param("level"));
        reports.insert(levels["sounds"].toString() + "/" + levels["music"].toString() + "/" +
                       levels["voice"].toString());
    }
    // A multiset compares the reports without their order but still counts them, so two equal
    // reports would not pass for the expected pair.
    EXPECT_EQ(reports, (std::multiset<std::string>{"0/0/0", "100/100/100"}));
}

// The link for the life-time offer reads the flag when it is called, so changing the flag between
// two presses shows that the bar asks again on each press instead of keeping the first answer.
TEST_F(StatusBarLobbyTest, BestDealShowsTheLifeTimeOfferWhileItCanShowElseTheFirstPurchaseOffer) {
    lifeTime = true;
    press(bar->getDialogElement("bestDealBtn"));
    lifeTime = false;
    press(bar->getDialogElement("bestDealBtn"));
    EXPECT_EQ(promos, (std::vector<std::string>{"popup life_time", "popup first_time_buyer_special"}));
}

// The dialogs the two panels open go through the popup queue under the
// names the lobby registers (placeholders until they are built).
TEST_F(StatusBarLobbyTest, ShopMenuMoneyBoxAndVipOpenThroughThePopupQueue) {
    const char* names[] = {StatusBarLobby::SHOP_DIALOG, StatusBarLobby::MENU_DIALOG,
                           LobbyButtonsPanelSB::MONEYBOX_DIALOG, LobbyButtonsPanelSB::VIP_DIALOG};
    for (const char* name : names) {
        // The name is copied into a string the lambda then captures by value, so each registered
        // factory keeps its own name after the loop has moved on.
        std::string n = name;
        PopupManager::addPopup(n, [n] { return PlaceholderDialog::getInstance(n); });
    }
    // The last two dialogs belong to the buttons panel, which must be on the layer and fitted
    // before a tap can find its buttons.
    auto panel = LobbyButtonsPanelSB::getInstance();
    onLobbyLayer(panel);
    panel->onResizePanel();
    press(bar->getDialogElement("creditsBtn"));
    press(bar->getDialogElement("menuBtn"));
    press(panel->getDialogElement("moneyboxBtn"));
    // Status 2 leads straight to the VIP dialog; at status 1 the button would first ask for the
    // "vip_become" promotion, and the list of promotions would not stay empty.
    Framework::user().set("vipStatus", 2);
    press(panel->getDialogElement("vipBtn"));
    frames(2);
    for (const char* name : names) {
        auto dialog = std::dynamic_pointer_cast<PlaceholderDialog>(PlaceholderDialog::getInstance(name));
        ASSERT_TRUE(dialog) << name;
        // One request per name shows that a press neither got lost nor opened the same dialog
        // twice.
        EXPECT_EQ(dialog->showRequests(), 1) << name;
    }
    EXPECT_TRUE(promos.empty());
}

// Every control of the lobby's status bar and buttons panel, tapped where it
// stands on a 1138 x 640 screen, and what each must do: a dialog not built yet
// is its placeholder's toast and log line; quests, collections and tourney
// have no action in this product.
TEST_F(StatusBarLobbyTest, EveryControlOfTheLobbyAnswersATapAtItsPlace) {
    // The stage changes after SetUp has fitted the bar, so both panels are resized again further
    // down, before their buttons are looked for.
    stage(1138, 640);
    // The toasts' artwork, part of the application.
    auto messages = testsupport::registerDemoLibrary("Messages");
    ASSERT_TRUE(messages->ok()) << messages->error();
    // The hint layer's artwork and the product's hint table.
    auto statusBar = testsupport::registerDemoLibrary("StatusBar");
    ASSERT_TRUE(statusBar->ok()) << statusBar->error();
    ProductVariants::install(HintDialog::QUALIFIED_NAME);
    auto hint = HintDialog::getInstance();
    auto panel = LobbyButtonsPanelSB::getInstance();
    onLobbyLayer(panel);
    bar->onResizeStatusBar();
    panel->onResizePanel();
    const char* dialogs[] = {StatusBarLobby::SHOP_DIALOG, StatusBarLobby::MENU_DIALOG,
                             LobbyButtonsPanelSB::MONEYBOX_DIALOG, LobbyButtonsPanelSB::VIP_DIALOG};
    for (const char* name : dialogs) {
        std::string n = name;
        PopupManager::addPopup(n, [n] { return PlaceholderDialog::getInstance(n); });
    }
    // The placeholder's count only grows, so the loop below compares it with the value taken
    // before each tap.
    auto requests = [](const char* name) {
        return std::dynamic_pointer_cast<PlaceholderDialog>(PlaceholderDialog::getInstance(name))->showRequests();
    };
    User& user = Framework::user();
    // 5000 s is past the 3600 s period, so the collect button is on show when its turn comes.
    collectedAgo(5000);  // the hourly bonus is there to collect
    // The rows build on each other and their order matters: the sound-off button shows only after
    // the sound button has muted, and the count-down is tapped after the hourly bonus has been
    // collected, when the button no longer covers it.
    struct Case {
        const char* owner;  // "bar" or "panel"
        const char* button;
        const char* payer;  // the form of the buy buttons
        std::vector<std::string> effects;
    } cases[] = {
        {"bar", "creditsBtn", "not_payer", {"dialog ShopDialog"}},
        {"bar", "bestDealBtn", "not_payer", {"popup first_time_buyer_special"}},
        {"bar", "shopBtn", "payer", {"dialog ShopDialog"}},
        {"bar", "soundBtn", "payer", {"sound 0"}},
        {"bar", "soundOffBtn", "payer", {"sound 100"}},
        {"bar", "menuBtn", "payer", {"dialog MenuStatusBarDialog"}},
        {"panel", "questBtn", "payer", {"hint COMING SOON"}},
        {"panel", "giftBtn", "payer", {"gifts CollectGift"}},
        {"panel", "collectionsBtn", "payer", {"hint COMING SOON"}},
        {"panel", "hourlyBonusBtn", "payer", {"collect"}},
        {"panel", "timer", "payer", {"message checkBySoon"}},
        {"panel", "moneyboxBtn", "payer", {"dialog MoneyBoxDialog"}},
        {"panel", "vipBtn", "payer", {"dialog VIPDialog"}},
        {"panel", "tournamentBtn", "payer", {"hint COMING SOON"}},
    };
    // Keeps the VIP row to a single effect, the dialog; status 1 would add a promotion to it.
    user.set("vipStatus", 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Set before the button is looked up, because the status decides which buy buttons are
        // visible.
        user.set("payerStatus", c.payer);
        // The cast brings both branches to the common base type, which the conditional expression
        // needs; the two panels are of different classes.
        const UISpriteSB& owner = std::string(c.owner) == "bar" ? static_cast<const UISpriteSB&>(*bar) : *panel;
        rt::DisplayObjectPtr button = owner.getDialogElement(c.button);
        ASSERT_TRUE(button && button->visible());
        // The count-down is a text and not a button, so the hand cursor is not asked for there,
        // though a tap on it must still be answered.
        const bool countDown = std::string(c.button) == "timer";
        rt::Point at;
        ASSERT_TRUE(testsupport::placeOf(*engine, button, at));
        // Counts and levels are noted before the tap, and the recorded lists cleared, so that the
        // effects gathered below belong to this tap alone.
        int before[4];
        for (int i = 0; i < 4; ++i) before[i] = requests(dialogs[i]);
        size_t toastsBefore = InformationPopup::getInstance()->toasts().size();
        double sound = user.get("soundLevel").toNumber();
        promos.clear();
        panelMessages.clear();
        size_t collects = sent(ACTION);
        // The pointer comes from the middle of the screen (nothing there) over it: the hand cursor shows.
        auto hover = [&](const rt::Point& p) {
            // A position on the screen is turned into the stage's own coordinates before it is
            // sent as a pointer move.
            rt::PointerMapping::Place place = engine->pointerMapping().fromWindow(p.x, p.y);
            engine->input().pointer({rt::PointerEvent::Type::Move, place.native.x, place.native.y, 0}, place.stage);
        };
        // Starting from the middle makes the second move enter the control even when the pointer
        // was already over it from the row before.
        hover({569, 320});
        hover(at);
        if (!countDown) {
            EXPECT_EQ(rt::Mouse::cursor(), rt::Mouse::BUTTON);
        }
        testsupport::tapScreen(*engine, at);
        frames(2);
        std::vector<std::string> effects;
        if (hint->isVisible() && hint->messageTxt) {
            effects.push_back("hint " + Locale::T(*hint->messageTxt));
            // Hidden again so that the hint does not count as an effect of the next control.
            hint->hide();
        }
        for (int i = 0; i < 4; ++i)
            if (requests(dialogs[i]) != before[i]) {
                std::string name = dialogs[i];
                // Keeps what follows the last colon of the registered name. A name without a colon
                // is kept whole, since rfind then gives npos and adding 1 wraps it to 0.
                effects.push_back("dialog " + name.substr(name.rfind(':') + 1));
                size_t toasts = InformationPopup::getInstance()->toasts().size();
                // The list of toasts stops growing at MAX_SHOWN, so a full list is accepted as
                // well as a longer one.
                EXPECT_TRUE(toasts > toastsBefore || toasts == InformationPopup::MAX_SHOWN) << "no toast";
            }
        for (const auto& p : promos) effects.push_back(p);
        for (const auto& m : panelMessages)
            effects.push_back("message " + (m.rfind(Locale::T("checkBySoon") + "/", 0) == 0 ? "checkBySoon" : m));
        if (user.get("soundLevel").toNumber() != sound)
            effects.push_back("sound " + std::to_string(user.get("soundLevel").toInt()));
        // Both signs are checked, because the request may still be on its way or may already have
        // been received.
        if (GameFacade::hourlyBonus()->collecting() || sent(ACTION) > collects) {
            effects.push_back("collect");
            // Waits for the answer so that the timer row that follows finds a finished collection.
            EXPECT_TRUE(answered([] { return !GameFacade::hourlyBonus()->collecting(); }));
        }
        // The whole list is compared, so an extra effect fails the test just as a missing one
        // does.
        EXPECT_EQ(effects, c.effects);
    }
}

// The bar and the panel fit the stage in design units: at most the wide
// design width, centred, from the stage's left edge.
TEST_F(StatusBarLobbyTest, TheBarAndThePanelFitTheStage) {
    auto panel = LobbyButtonsPanelSB::getInstance();
    ASSERT_TRUE(panel->MC);
    // On a 2000 wide stage the bar is centred at (2000 - 1138) / 2 = 431, and taking off the
    // offset of 573 gives -142. At 900 the bar fills the width from 0 - 23 = -23. The panel is one
    // unit wider and starts one unit further right in both cases.
    struct {
        int stageWidth;
        double barWidth, barX, panelWidth, panelX;
    } cases[] = {{2000, 1138, 431 - 573, 1139, -141},  // scale 1, offsetX 573
                 {900, 900, -23, 901, -22}};           // offsetX 23
    for (const auto& c : cases) {
        stage(c.stageWidth, 640);
        // Taken before the resize, so the height check proves that the bar keeps its proportions
        // when its width changes.
        const double k = bar->MC->height() / bar->MC->width();
        bar->onResizeStatusBar();
        EXPECT_NEAR(bar->MC->width(), c.barWidth, 1e-9) << c.stageWidth;
        EXPECT_NEAR(bar->MC->height(), c.barWidth * k, 1e-9) << c.stageWidth;
        EXPECT_NEAR(bar->MC->x(), c.barX, 1e-9) << c.stageWidth;
        EXPECT_DOUBLE_EQ(bar->MC->y(), 0);
        panel->onResizePanel();
        EXPECT_NEAR(panel->MC->width(), c.panelWidth, 1e-9) << c.stageWidth;
        EXPECT_NEAR(panel->MC->x(), c.panelX, 1e-9) << c.stageWidth;
        EXPECT_NEAR(panel->MC->y(), 640 - panel->MC->height() + 12, 1e-9) << "12 units below the design height";
    }
}

// Asked for before the lobby has staged their atlases, the panels build
// nothing and are not kept, so the first show after the staging builds them.
TEST_F(LobbyPanelsFixture, PanelsAskedForBeforeTheirAtlasesAreNotKept) {
    // Any instance made earlier is dropped first, since a bar or panel kept with its MC would hide
    // what happens without the atlases.
    StatusBarLobby::reset();
    LobbyButtonsPanelSB::reset();
    auto& store = *FrameworkGpu::assetManager;
    // The atlases are held here while they are out of the store, so the same ones can be put back
    // below.
    auto bar = store.getTextureAtlas("Lobby/StatusbarLobby"), panel = store.getTextureAtlas("Lobby/LobbyButtonsPanel");
    store.removeTextureAtlas("Lobby/StatusbarLobby");
    store.removeTextureAtlas("Lobby/LobbyButtonsPanel");
    // getInstance still returns an object, never null here, but one without an MC; callers have to
    // check MC before they use the display tree.
    EXPECT_FALSE(StatusBarLobby::getInstance()->MC);
    EXPECT_FALSE(LobbyButtonsPanelSB::getInstance()->MC);
    EXPECT_FALSE(StatusBarLobby::exists());
    EXPECT_FALSE(LobbyButtonsPanelSB::exists());
    store.addTextureAtlas("Lobby/StatusbarLobby", bar);
    store.addTextureAtlas("Lobby/LobbyButtonsPanel", panel);
    EXPECT_TRUE(StatusBarLobby::getInstance()->MC);
    EXPECT_TRUE(LobbyButtonsPanelSB::getInstance()->MC);
    // Once built with its atlas the bar is kept, and later calls return the same object.
    EXPECT_EQ(StatusBarLobby::getInstance(), StatusBarLobby::getInstance());
}

// Starts each test with the buttons panel built, staged and fitted, and with the game state set to
// "Lobby". Its helpers read the hourly bonus box and count the coins of a running burst.
class LobbyButtonsPanelTest : public LobbyPanelsFixture {
protected:
    void SetUp() override {
        LobbyPanelsFixture::SetUp();
        panel = LobbyButtonsPanelSB::getInstance();
        ASSERT_TRUE(panel->MC) << panel->layoutError();
        onLobbyLayer(panel);
        panel->onResizePanel();
        // The panel announces gifts in this state only; under "Game" a new message changes just
        // the counter, so the toast tests depend on this line.
        GameFacade::model()->setState("Lobby");
    }
    rt::DisplayObjectPtr hourlyButton() { return panel->getDialogElement("hourlyBonusBtn"); }
    // Button and caption are separate elements and must show together, so one without the other
    // counts as not shown.
    bool hourlyShown() { return visible(*panel, "hourlyBonusBtn") && visible(*panel, "hourlyBonusTf"); }
    std::string timer() { return text(*panel, "timer"); }
    // Presses the hourly button and waits until the collection has an answer.
    void collect() {
        press(hourlyButton());
        // A fatal assertion in a helper leaves the helper and not the test, so after a failure
        // here the calling test goes on to its own checks.
        ASSERT_TRUE(answered([] { return !GameFacade::hourlyBonus()->collecting(); }));
    }
    // Counts the children named "coin" in the burst's container. Without a burst there is no
    // container and the count is 0.
    int flyingCoins() {
        int n = 0;
        if (auto a = panel->hourlyBonusAnimation())
            for (const auto& c : a->children())
                if (c->name() == "coin") ++n;
        return n;
    }

    std::shared_ptr<LobbyButtonsPanelSB> panel;
};

// A caption that shrinks to fit its box takes its row down with it, so the
// round buttons' words stand in one size, in every language.
TEST_F(LobbyButtonsPanelTest, TheButtonCaptionsShareOneSize) {
    // Six captions of the row; each is compared with the first, so the failure message names the
    // one that differs.
    const char* names[] = {"questTf", "giftTf", "collectionsTf", "moneyboxTf", "vipTf", "tourneyTf"};
    std::vector<double> sizes;
    for (const char* name : names) {
        auto tf = std::dynamic_pointer_cast<rt::TextField>(panel->getDialogElement(name));
        ASSERT_TRUE(tf) << name;
        sizes.push_back(tf->shownSize());
    }
    for (size_t i = 1; i < sizes.size(); ++i) EXPECT_DOUBLE_EQ(sizes[i], sizes[0]) << names[i];
    // Without this, captions that all had size 0 would pass as equal.
    EXPECT_GT(sizes[0], 0);
}

// Walks the hourly timer over its edges. The time left is the 3600 s period minus the time since
// the last collection, and the bonus can be collected only once that falls below zero.
TEST_F(LobbyButtonsPanelTest, TheCountDownItsEdgesAndTheEarlyPressTexts) {
    // Lets the link allow "rate_us", whose button stands in the box while the count-down runs.
    rateUsAllowed = true;
    // 3000 s ago leaves 600 s, shown as ten minutes. The helper sets the time one second ahead and
    // then ticks once, so the values hold right after the call.
    collectedAgo(3600 - 600);
    EXPECT_EQ(GameFacade::hourlyBonus()->timeToBonus(), 600);
    EXPECT_EQ(timer(), "00 : 10 : 00");
    EXPECT_FALSE(hourlyShown());
    EXPECT_FALSE(panel->hourlyCoin()->visible());
    EXPECT_TRUE(visible(*panel, "rateUsBtn"));
    seconds(1);
    EXPECT_EQ(timer(), "00 : 09 : 59") << "every tick";
    // Still on screen when the time is not up (the server's clock moved since the last tick).
    hourlyButton()->setVisible(true);
    press(hourlyButton());
    // The text names 599 s, not 600, as one tick has passed since the last collection was set.
    // Nothing may reach the server from such an early press.
    EXPECT_EQ(panelMessages,
              (std::vector<std::string>{Locale::T("checkBySoon") + "/" + Locale::TEx("come_back_and_receive", 599)}));
    EXPECT_EQ(sent(ACTION), 0u);
    // Exactly at the period: not collectable, and the timer keeps its text.
    collectedAgo(3600);
    // At 0 the box is between two states: neither the collect button nor the rate-us button shows,
    // and the timer is not rewritten, so it still reads 09:59 from the earlier tick.
    EXPECT_EQ(GameFacade::hourlyBonus()->timeToBonus(), 0);
    EXPECT_FALSE(hourlyShown());
    EXPECT_FALSE(panel->hourlyCoin()->visible());
    EXPECT_FALSE(visible(*panel, "rateUsBtn"));
    EXPECT_EQ(timer(), "00 : 09 : 59");
    // One second later: collectable, coin and button shown, rate-us never with them.
    seconds(1);
    EXPECT_EQ(GameFacade::hourlyBonus()->timeToBonus(), -1);
    EXPECT_TRUE(hourlyShown());
    EXPECT_TRUE(panel->hourlyCoin()->visible());
    EXPECT_FALSE(visible(*panel, "rateUsBtn"));
}

// Follows one collection from the press to the last coin: the coin rises, the burst starts, six
// coins fly to the bar and the box returns to its count-down. The coins need a target, so the bar
// is staged here as well.
TEST_F(LobbyButtonsPanelTest, ACollectionBurstsSixCoinsToTheBarAndTheBalanceIsTheServers) {
    auto bar = StatusBarLobby::getInstance();
    bar->onResizeStatusBar();
    LobbyContainer::getInstance()->show();
    LobbyContainer::getInstance()->dialogGpu->addChild(bar);
    collectedAgo(5000);
    ASSERT_TRUE(hourlyShown());
    // Noted before the press, because the rise moves this coin and the end of the test checks that
    // it is back at the same height.
    const double restY = panel->hourlyCoin()->y();
    collect();
    EXPECT_EQ(sent(ACTION), 1u);
    EXPECT_EQ(std::count(sound->played.begin(), sound->played.end(), "sounds_sound:bonus_collect"), 1);
    EXPECT_FALSE(hourlyShown());
    EXPECT_TRUE(panel->playAnimation());
    // playAnimation is already true while there is no burst container yet, so the two cannot stand
    // in for each other.
    EXPECT_EQ(panel->hourlyBonusAnimation(), nullptr) << "the burst waits for the coin's rise";
    forSeconds(0.25);
    EXPECT_LT(panel->hourlyCoin()->y(), restY);
    // 0.55 s after the collection the rise is over and the burst has been made.
    forSeconds(0.3);
    ASSERT_TRUE(panel->hourlyBonusAnimation());
    // The burst hangs on the stage itself, not inside the panel, so hiding or removing the panel's
    // display tree does not take it away.
    EXPECT_EQ(panel->hourlyBonusAnimation()->parent(), &rt::Engine::current()->stage());
    EXPECT_EQ(flyingCoins(), 6);
    EXPECT_EQ(panel->amountGlow()->parent(), panel->hourlyBonusAnimation().get());
    EXPECT_EQ(text(*panel, "timer"), "");
    seconds(1);
    EXPECT_EQ(timer(), "01 : 00 : 00") << "while the burst runs";
    EXPECT_FALSE(hourlyShown());
    // The server's balance, counted up on the bar: 10000 on its record plus 1000.
    EXPECT_EQ(Framework::user().credits(), 11000);
    // Long enough for the coins to land and for the bar's own count of 0.7 s to finish before its
    // text is read.
    forSeconds(3);
    EXPECT_EQ(panel->hourlyBonusAnimation(), nullptr) << "every coin reached the bar and ended";
    EXPECT_FALSE(panel->playAnimation());
    EXPECT_EQ(text(*bar, "creditsTf"), "11.000");
    EXPECT_DOUBLE_EQ(panel->hourlyCoin()->y(), restY);
    EXPECT_FALSE(panel->hourlyCoin()->visible()) << "the next count-down has begun";
    EXPECT_NE(std::find(sound->played.begin(), sound->played.end(), "sounds_sound:slot_win"), sound->played.end());
}

// Three ways for a press to pay nothing, run one after another on the same panel. Each must give
// one message, no burst and an unchanged balance.
TEST_F(LobbyButtonsPanelTest, RefusedAlreadyCollectedAndOfflineCollectionsRunNoBurst) {
    enum class Kind { Refused, AlreadyCollected, Offline };
    for (Kind kind : {Kind::Refused, Kind::AlreadyCollected, Kind::Offline}) {
        SCOPED_TRACE(static_cast<int>(kind));
        bonusMessages.clear();
        collectedAgo(5000);
        // Called in each round with true or false, so the refusal of the first round is lifted for
        // the next two.
        bonuses->refuse(ACTION, kind == Kind::Refused);
        // The server's record says 10 s ago while the client still believes 5000 s, so the client
        // sends the press and the server turns it down.
        if (kind == Kind::AlreadyCollected) bonuses->setLastTime(ACTION, Time::serverUnixTime() - 10);
        Settings::OFFLINE_BEHAVIOR = kind == Kind::Offline;
        collect();
        // Past the coin's rise, so a burst started by mistake would have shown by now.
        forSeconds(1);
        EXPECT_FALSE(panel->playAnimation());
        EXPECT_EQ(panel->hourlyBonusAnimation(), nullptr);
        EXPECT_EQ(bonusMessages.size(), 1u);
        seconds(1);
        // Only the server's "already collected" keeps the new time; a refusal and an offline press
        // leave the bonus collectable, so the button is back at the next tick.
        EXPECT_EQ(hourlyShown(), kind != Kind::AlreadyCollected);
        // The setting is global, so it is put back before the balance check and the tests that
        // follow.
        Settings::OFFLINE_BEHAVIOR = false;
    }
    EXPECT_EQ(Framework::user().credits(), 1000);
}

// The second press comes before the first has its answer, while the bonus is still collecting, and
// must be ignored.
TEST_F(LobbyButtonsPanelTest, TwoFastPressesSendOneCollect) {
    collectedAgo(5000);
    press(hourlyButton());
    press(hourlyButton());
    ASSERT_TRUE(answered([] { return !GameFacade::hourlyBonus()->collecting(); }));
    // Gives a second request, had one been sent, the time to arrive before the calls are counted.
    settle();
    EXPECT_EQ(sent(ACTION), 1u);
    EXPECT_EQ(bonuses->paid(ACTION), 1);
}

// The panel is hidden twice, once during the coin's rise and once during the burst, as the two
// moments end differently: the first leaves the rise running, the second takes the burst away at
// once.
TEST_F(LobbyButtonsPanelTest, HidingDuringTheBurstRemovesItAndTheNextShowPutsTheCoinBack) {
    collectedAgo(5000);
    const double restY = panel->hourlyCoin()->y();
    collect();
    panel->hide();  // within the rise: nothing to stop yet
    forSeconds(0.55);
    // Holding the pointer keeps the container alive after the panel has let go of it, so its
    // parent and its disposal can be checked.
    auto animation = panel->hourlyBonusAnimation();
    ASSERT_TRUE(animation) << "the burst still starts when the rise ends";
    forSeconds(0.1);
    panel->hide();
    EXPECT_EQ(panel->hourlyBonusAnimation(), nullptr);
    EXPECT_EQ(animation->parent(), nullptr);
    EXPECT_TRUE(animation->isDisposed());
    EXPECT_FALSE(panel->amountGlow()->visible());
    EXPECT_FALSE(panel->playAnimation());
    forSeconds(2);  // coins whose first leg ends now do nothing more
    // The coin is put back by show and not by hide: its height and full alpha are checked only
    // after this call.
    panel->show();
    EXPECT_DOUBLE_EQ(panel->hourlyCoin()->y(), restY);
    EXPECT_DOUBLE_EQ(panel->hourlyCoin()->alpha(), 1);
}

// The gift button has three outcomes in turn: online it opens the gift centre, offline it gives a
// connection message, and for a guest it asks for a social network instead.
TEST_F(LobbyButtonsPanelTest, ButtonsOpenTheirDialogsAndPromotions) {
    Framework::user().set("vipStatus", 1);
    press(panel->getDialogElement("vipBtn"));
    press(panel->getDialogElement("rateUsBtn"));
    press(panel->getDialogElement("giftBtn"));
    Settings::OFFLINE_BEHAVIOR = true;
    press(panel->getDialogElement("giftBtn"));
    Settings::OFFLINE_BEHAVIOR = false;
    int upgrades = 0;
    EventDispatcherFW::addEventListener(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK,
                                        [&](const FwEvent&) { ++upgrades; });
    // "gst" makes the player a guest. The press then goes out as an event, and neither the gift
    // centre nor the message link is called.
    Settings::setSetting("NETWORK", "gst");
    press(panel->getDialogElement("giftBtn"));
    EXPECT_EQ(upgrades, 1);
    // One gift entry for three presses: the offline press and the guest's leave nothing in this
    // list.
    EXPECT_EQ(promos, (std::vector<std::string>{"promo vip_become", "promo rate_us", "gifts CollectGift"}));
    EXPECT_EQ(panelMessages, (std::vector<std::string>{"message/" + Locale::T("menu_faild_connect_msg")}));
}

// At the first status VIP offers the rise when the server has that offer, and
// otherwise opens the VIP dialog, so the tap never goes unanswered.
TEST_F(LobbyButtonsPanelTest, VipAtTheFirstStatusOffersTheRiseElseOpensItsDialog) {
    const std::string vip = LobbyButtonsPanelSB::VIP_DIALOG;
    PopupManager::addPopup(vip, [vip] { return PlaceholderDialog::getInstance(vip); });
    auto requests = [&] {
        return std::dynamic_pointer_cast<PlaceholderDialog>(PlaceholderDialog::getInstance(vip))->showRequests();
    };
    // In the second row showPromo finds no offer and returns false, so the promotion is asked for
    // and the dialog follows, giving one entry and one dialog. Statuses 0 and 2 skip the
    // promotion.
    struct {
        int status;
        bool offered;
        std::vector<std::string> promos;
        int dialogs;
    } cases[] = {
        {1, true, {"promo vip_become"}, 0}, {1, false, {"promo vip_become"}, 1}, {2, true, {}, 1}, {0, false, {}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << " " << c.offered);
        Framework::user().set("vipStatus", c.status);
        offered.clear();
        if (c.offered) offered.insert("vip_become");
        promos.clear();
        // The placeholder counts over the whole test, so the row checks the difference.
        const int before = requests();
        press(panel->getDialogElement("vipBtn"));
        frames(2);
        EXPECT_EQ(promos, c.promos);
        EXPECT_EQ(requests() - before, c.dialogs);
    }
}

// The counter follows the given count, while toasts have rules of their own: the newest entry by
// its added time, at least a minute between two, none for an entry already announced, and only for
// a signed-in player in the lobby.
TEST_F(LobbyButtonsPanelTest, TheGiftCounterAndItsToasts) {
    auto entry = [](const char* id, double added, const char* type) {
        return Value::object({{"id", id},
                              {"added", added},
                              {"type", type},
                              {"from", std::string("fb_") + id},
                              {"actions", Value::object({{"currency", "credits"}})}});
    };
    // Count and list must be in place before the event goes out, because the panel reads both
    // through its links while it handles it.
    auto updated = [&](int count, std::vector<Value> entries) {
        mailCount = count;
        mail = Value::array();
        for (auto& e : entries) mail.push(e);
        EventDispatcherFW::dispatchEventWith(FwEventType::MESSAGES_UPDATED);
    };
    const std::string gift = Locale::TEx("messageGift_credits", "Ada");

    updated(0, {});
    EXPECT_FALSE(visible(*panel, "giftTxtCounter"));
    EXPECT_FALSE(visible(*panel, "giftCounterBg"));
    EXPECT_EQ(text(*panel, "giftTxtCounter"), "0");
    // The newest entry is announced; a type without a toast is still recorded.
    updated(2, {entry("1", 100, "gift"), entry("2", 300, "gift")});
    // Of the two gifts the one added at 300 is newer than the one at 100, so the toast comes from
    // fb_2.
    EXPECT_TRUE(visible(*panel, "giftCounterBg"));
    EXPECT_EQ(text(*panel, "giftTxtCounter"), "2");
    EXPECT_EQ(toasts, (std::vector<std::string>{"photo fb_2 " + gift}));
    // 59 s later: no second toast.
    seconds(59);
    updated(3, {entry("1", 100, "gift"), entry("2", 300, "gift"), entry("3", 400, "gift")});
    // Entry 3 is new and newest, but just 59 s have passed; it is announced with the next update,
    // one second later.
    EXPECT_EQ(toasts.size(), 1u);
    seconds(1);
    updated(4, {entry("1", 100, "gift"), entry("2", 300, "gift"), entry("3", 400, "gift"), entry("4", 50, "admin")});
    EXPECT_EQ(toasts.size(), 2u) << "a minute after the first";
    EXPECT_EQ(toasts.back(), "photo fb_3 " + gift);
    // A counter that stays empties the announced list, so the newest may come again.
    seconds(60);
    updated(4, {entry("1", 100, "gift"), entry("2", 300, "gift"), entry("3", 400, "gift")});
    // The count was 4 before and is 4 again, which clears the list. That is why entry 3 can be
    // announced a second time below, now with the text for a help request.
    EXPECT_TRUE(panel->alreadyShowedMessages().empty());
    updated(5, {entry("1", 100, "gift"), entry("2", 300, "gift"), entry("3", 400, "help_request")});
    EXPECT_EQ(toasts.back(), "photo fb_3 " + Locale::TEx("messageHelpRequest_credits", "Ada"));
    // Outside the lobby, and for a guest, only the counter changes.
    seconds(60);
    // A minute has passed and entry 5 is new, so the state is the one thing that holds its toast
    // back.
    GameFacade::model()->setState("Game");
    updated(6, {entry("5", 900, "gift")});
    Settings::setSetting("NETWORK", "gst");
    // Back in the lobby, so that for entry 6 only the guest's network stands in the way.
    GameFacade::model()->setState("Lobby");
    updated(7, {entry("6", 950, "gift")});
    EXPECT_EQ(toasts.size(), 3u);
    EXPECT_EQ(text(*panel, "giftTxtCounter"), "7");
}

// The counter does not need a clock but the toasts do, so with the time reset the text changes to
// 1 and nothing is announced.
TEST_F(LobbyButtonsPanelTest, NoToastBeforeTheServerTimeIsKnown) {
    Time::reset();
    mailCount = 1;
    mail = Value::array({Value::object({{"id", "1"}, {"added", 1}, {"type", "gift"}})});
    panel->updateGiftCounter();
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(text(*panel, "giftTxtCounter"), "1");
}

// Callers may rely on the completion even when there is nothing to fly to. It runs inside the
// call, so the captured local count is still valid, and a call without a completion is allowed
// too.
TEST(FlyCoinsTest, WithoutATargetTheCompletionRunsOnceBeforeTheCallReturns) {
    for (const char* currency : {"credits", "coins", "boosters", "rating", "gems"}) {
        int runs = 0;
        FlyCoins::flyFrom(currency, rt::Point(10, 20), 1, [&] { ++runs; });
        EXPECT_EQ(runs, 1) << currency;
        FlyCoins::flyFrom(currency, rt::Point(10, 20));  // nothing to run, nothing drawn
    }
    EXPECT_EQ(FlyCoins::symbolOf("coins"), "cl_animCoins_toStatusBar");
    // A currency without a symbol gives an empty name, and flyFrom still runs its completion.
    EXPECT_EQ(FlyCoins::symbolOf("gems"), "");
}

// With a layer, a symbol and a target the pieces fly along their curve to the
// target, the burst plays there, and the completion runs at the end, 1.3 s on.
TEST_F(LobbyButtonsPanelTest, FlyCoinsFlyToTheirTargetAndBurstThere) {
    AnimationsPopups::container = SceneElement::create("flyLayer", "POPUPS", 0);
    Scene::showChild("flyLayer");
    // Kept outside the factory so that the test can look at the very object flyFrom asked for.
    std::shared_ptr<rt::vector::Sprite> symbol;
    rt::library::ClassRegistry::add("Dialogs_cl_animCredits_toStatusBar", [&symbol]() -> rt::vector::DisplayObjectPtr {
        symbol = std::make_shared<rt::vector::Sprite>();
        for (const char* name : {"flyMC1", "flyMC2"}) {
            auto piece = std::make_shared<rt::vector::Sprite>();
            piece->setName(name);
            piece->setVisible(false);
            symbol->addChild(piece);
        }
        auto bang = std::make_shared<rt::vector::MovieClip>();
        bang->setName("bangAnim");
        bang->setTotalFrames(10);
        auto particles = std::make_shared<rt::vector::MovieClip>();
        particles->setName("particleAnim");
        particles->setTotalFrames(4);
        bang->addChild(particles);
        symbol->addChild(bang);
        return symbol;
    });
    auto target = std::make_shared<rt::vector::Sprite>();
    target->setX(600);
    target->setY(40);
    list->addChild(target);
    // Answers for credits alone; the null for other currencies is what the last step of this test
    // needs.
    FlyCoins::target = [&](const std::string& currency) {
        return currency == "credits" ? rt::vector::DisplayObjectPtr(target) : nullptr;
    };
    int runs = 0;
    FlyCoins::flyFrom("credits", rt::Point(100, 500), 1, [&] { ++runs; });
    // The symbol is made during the call itself, while the completion is still to come, unlike in
    // the case without a target.
    ASSERT_TRUE(symbol);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(symbol->parent(), AnimationsPopups::container.get());
    auto piece = symbol->getChildByName("flyMC1");
    auto bang = std::dynamic_pointer_cast<rt::vector::MovieClip>(symbol->getChildByName("bangAnim"));
    // The target lies in another part of the tree, so its place is turned into the container's
    // coordinates, in which the pieces and the burst are set.
    rt::Point end = AnimationsPopups::container->globalToLocal(rt::Point(600, 40));
    EXPECT_TRUE(piece->visible());
    EXPECT_FALSE(bang->visible());
    EXPECT_DOUBLE_EQ(bang->x(), end.x);
    EXPECT_DOUBLE_EQ(bang->y(), end.y);
    EXPECT_DOUBLE_EQ(piece->scaleX(), 1.3);
    // In mid-flight: the piece is between its start and the target, has risen from y 500 and has
    // shrunk from 1.3 but not yet to 0.5.
    forSeconds(0.4);
    EXPECT_GT(piece->x(), 100);
    EXPECT_LT(piece->x(), end.x);
    EXPECT_LT(piece->y(), 500);
    EXPECT_LT(piece->scaleX(), 1.3);
    EXPECT_GT(piece->scaleX(), 0.5);
    // 0.85 s in all: the piece is hidden on arrival and the burst takes its place, with the
    // completion still waiting for the burst.
    forSeconds(0.45);
    EXPECT_FALSE(piece->visible()) << "arrived";
    EXPECT_TRUE(bang->visible());
    EXPECT_EQ(runs, 0);
    // 1.4 s in all, just past the 1.3 s end, when the symbol has left its layer with the burst on
    // its last frame.
    forSeconds(0.55);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(bang->currentFrame(), 10);
    EXPECT_EQ(symbol->parent(), nullptr);
    // A further second shows that the completion does not run again.
    forSeconds(1);
    EXPECT_EQ(runs, 1);
    // A currency without a target still ends at once.
    FlyCoins::flyFrom("coins", rt::Point(100, 500), 1, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
}

// The finished lobby's top and bottom on a wide stage, the count-down running,
// over the lobby's day picture in the 16:9 band and its borders (drawn here on
// the GPU tree, where the chooser puts its tiles).
TEST_F(LobbyButtonsPanelTest, TheLobbyWithItsStatusBarAndButtonsPanel) {
    stage(1280, 640);
    auto picture = [](const std::string& file) {
        std::string bytes = fileOf(file);
        return rt::make<rt::Image>(
            rt::Texture::fromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), file));
    };
    auto back = rt::make<rt::Sprite>();
    auto left = picture("Background/leftBorder.jpg"), right = picture("Background/leftBorder.jpg");
    // The 1138 wide band starts at -142, as the stage centres it at 71 and its offset is 213. The
    // left border begins 220 units before that.
    left->setX(-142 - 220);
    // The same picture serves both sides. Mirrored, it is drawn to the left of its x, so x is set
    // to the outer right edge: -142 + 1138 + 220 = 1216.
    right->setScaleX(-1);
    right->setX(-142 + 1138 + 220);
    auto day = picture("Background/LobbyDay.jpg");
    day->setX(-142);
    // The day picture is added last and so covers the inner parts of the borders.
    for (const auto& p : {left, right, day}) back->addChild(p);
    User& user = Framework::user();
    user.set("credits", 1234567);
    user.setLevel(7);
    const LevelVO* row = LevelsModel::getInstance().row(7);
    ASSERT_TRUE(row);
    user.setRating(row->ratingLowerLimit() + 0.6 * (row->ratingUpperLimit() - row->ratingLowerLimit()));
    mailCount = 3;
    panel->updateGiftCounter();
    // Leaves 2537 s, which is 42:17; the second that runs below brings it to the 42:16 that is
    // checked.
    collectedAgo(3600 - 2537);
    auto lobby = Lobby::getInstance();
    // Index 0 puts the pictures behind whatever the layer already holds.
    LobbyContainer::getInstance()->dialogGpu->addChildAt(back, 0);
    lobby->show();
    StatusBarLobby::getInstance()->updateUserInfo();  // the application's refresh after the user data
    forSeconds(1);
    EXPECT_EQ(timer(), "00 : 42 : 16");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "lobby_panels"));
}

// Collectable: the collect button and its coin cover the caption and the
// count-down left behind them, so only the coin and "COLLECT" show in the box.
TEST_F(LobbyButtonsPanelTest, TheCollectableHourlyBoxShowsOnlyTheCoinAndTheButton) {
    stage(1138, 640);
    collectedAgo(5000);
    Lobby::getInstance()->show();
    // Gives the box a second to settle before it is drawn, so the picture does not catch it
    // halfway through a change.
    forSeconds(1);
    ASSERT_TRUE(hourlyShown());
    // The reference picture cannot tell a covered text from an empty one, so the text under the
    // button is checked on its own.
    EXPECT_FALSE(timer().empty()) << "the old count-down is still there, under the button";
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "lobby_hourly_collect"));
}

}  // namespace
