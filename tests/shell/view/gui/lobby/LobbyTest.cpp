/*
 * Drives the lobby through its whole life against a scripted server and a frame-stepped clock:
 * staging assets in batches, making dialogs, registering popups, showing, hiding and reacting to
 * events. The fixture gathers what the lobby sends out in shared fields (`messages`, `progress`,
 * `initialized`, `viewsAsked`, `answer`), and the tests step frames and compare those records with
 * exact expected values. `LobbyLinks` holds replaceable callbacks, which tests swap for recorders
 * so that the order of outgoing calls can be checked. Much of the state lies behind singletons and
 * statics, so the order of wiring, initializing and dispatching inside a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GameFacade.h"
#include "ProductVariants.h"
#include "engine/debug/Debug.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/user/FwUserItems.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"
#include "model/common/TimeBonus3Hours.h"
#include "model/common/TimeBonusController.h"
#include "model/common/TimeBonusDaily.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallData.h"
#include "rt/res/AssetManager.h"
#include "rt/scene/Quad.h"
#include "view/gui/common/AnimationsPopups.h"
#include "view/gui/common/AnimationsPrimary.h"
#include "view/gui/common/BackgroundEars.h"
#include "view/gui/common/statusbar/MenuStatusBarDialogTouch169.h"
#include "view/gui/lobby/EventCenterContainer.h"
#include "view/gui/lobby/Lobby.h"
#include "view/gui/lobby/LobbyContainer.h"
#include "view/gui/lobby/LobbyDialogs.h"
#include "view/gui/lobby/LobbyFixture.h"
#include "view/gui/lobby/LobbyTandrimo.h"
#include "view/gui/lobby/PlaceholderDialog.h"
#include "view/popups/system/DoubleReloadDialog.h"
#include "view/popups/system/FacebookReloginDialog.h"
#include "wiring/CoreWiring.h"
#include "wiring/LobbyWiring.h"

namespace {

using Config = ApplicationAssetsConfig;

// Turns asset rows into a set of paths, because requests inside one batch may arrive in any order.
// Rows must be non-null, and two rows with the same path would collapse into one, which would
// shift the batch boundaries computed from the set sizes.
std::set<std::string> paths(std::initializer_list<const ApplicationAsset*> rows) {
    std::set<std::string> out;
    for (const auto* r : rows) out.insert(r->path());
    return out;
}

class LobbyTest : public LobbyFixture {};

// Searches again from one character after each hit, so overlapping hits count too: "aa" in "aaa"
// gives 2.
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(LobbyTest, TheLobbyIsTheProductLobbyWhoeverAsks) {
    auto lobby = Lobby::getInstance();
    ASSERT_TRUE(std::dynamic_pointer_cast<LobbyTandrimo>(lobby));
    EXPECT_EQ(LobbyTandrimo::getInstance(), lobby);
    EXPECT_EQ(lobby->INSTANCE_NAME, "Lobby");
    // Holds when the list itself is hidden or when none of its children shows; a visible but
    // empty-looking list is accepted.
    EXPECT_FALSE(lobby->dialogList->visible() && Scene::checkChildVisibility(lobby->dialogList.get()));
}

TEST_F(LobbyTest, TheStagingRunsItsFourBatchesInOrderAndRegistersTheAtlases) {
    auto lobby = Lobby::getInstance();
    lobby->preloadAssets();
    ASSERT_TRUE(staged());
    EXPECT_TRUE(messages.empty());
    std::vector<std::string> order = requestOrder();
    // 21 is 4 + 4 + 7 + 6, the sizes of the four batches below. It has to be an ASSERT, since the
    // loop forms iterators from these sizes and a shorter list would send them past the end.
    ASSERT_EQ(order.size(), 21u);
    const std::vector<std::set<std::string>> batches = {
        paths({&Config::LOBBY_BINARY_LOBBY, &Config::LOBBY_BINARY_HOURLY_BONUS, &Config::LOBBY_BINARY_STATUSBAR_LOBBY,
               &Config::LOBBY_BINARY_LOBBY_BUTTONS_PANEL}),
        paths({&Config::LOBBY_IMAGE_LOBBY, &Config::LOBBY_IMAGE_HOURLY_BONUS, &Config::LOBBY_IMAGE_STATUSBAR_LOBBY,
               &Config::LOBBY_IMAGE_LOBBY_BUTTONS_PANEL}),
        paths({&Config::COMMON_BINARY_PAYTABLE, &Config::COMMON_BINARY_STATUSBAR, &Config::COMMON_BINARY_CONTROLS_PANEL,
               &Config::COMMON_BINARY_TOURNAMENT, &Config::COMMON_BINARY_DAILY_BONUS_WHEEL,
               &Config::COMMON_BINARY_BUYDONE_DIALOG, &Config::SLOT_BINARY_BUYDONE_ANIM}),
        paths({&Config::COMMON_IMAGE_PAYTABLE, &Config::COMMON_IMAGE_STATUSBAR, &Config::COMMON_IMAGE_CONTROLS_PANEL,
               &Config::COMMON_IMAGE_TOURNAMENT, &Config::COMMON_IMAGE_DAILY_BONUS_WHEEL,
               &Config::COMMON_IMAGE_BUYDONE_DIALOG}),
    };
    // `at` is where the current batch begins in the request list: 0, 4, 8, then 15, ending at 21.
    // Comparing slice by slice proves that no request of a later batch overtakes an earlier batch,
    // while leaving the order within a batch open.
    size_t at = 0;
    for (size_t b = 0; b < batches.size(); ++b) {
        std::set<std::string> got(order.begin() + at, order.begin() + at + batches[b].size());
        EXPECT_EQ(got, batches[b]) << "batch " << b + 1;
        at += batches[b].size();
    }
    // The lobby's animation archive is not staged.
    EXPECT_EQ(std::count(order.begin(), order.end(), Config::LOBBY_BINARY_LOBBY_ANIM.path()), 0);
    auto store = FrameworkGpu::assetManager;
    // Looking textures up by name shows that the staged atlases were registered with the asset
    // manager, beyond merely being downloaded.
    for (const char* texture : {"hourly_glow", "statusbar_bg", "panel_bg", "lock"})
        EXPECT_TRUE(store->getTexture(texture)) << texture;
    EXPECT_TRUE(lobby->preparedAssets.empty());
    EXPECT_TRUE(lobby->resourcesReady());
    // The dialogs start on the next frame; both lobby layers exist already, hidden.
    EXPECT_TRUE(progress.empty());
    EXPECT_FALSE(EventCenterContainer::getInstance()->isVisible());
    EXPECT_FALSE(LobbyContainer::getInstance()->isVisible());
    ASSERT_TRUE(EventCenterContainer::getInstance()->dialogList->getChildByName("EventCenterViewDisplayList"));
}

TEST_F(LobbyTest, AFailedSourceShowsTheMessageOnceAfterTheLastBatchAndTheRetryStartsAgain) {
    // The fault is set before preloading and is not cleared by the test. The retry further down
    // succeeds, so the fault has to be used up by the first round.
    server.fault("/content/sources/" + Config::LOBBY_BINARY_HOURLY_BONUS.path(),
                 {testserver::Fault::Kind::Fail, 0, 500, 1});
    auto lobby = Lobby::getInstance();
    lobby->preloadAssets();
    // Staging counts as finished even though one source failed: the failure is reported at the end
    // instead of stopping the batches.
    ASSERT_TRUE(staged());
    ASSERT_EQ(messages, std::vector<std::string>{"error/failedToLoadData/try_again"});
    EXPECT_FALSE(lobby->resourcesReady());
    // Batches 2 to 4 ran all the same; nothing of the dialogs started.
    std::vector<std::string> order = requestOrder();
    for (const auto* r :
         {&Config::LOBBY_IMAGE_LOBBY, &Config::COMMON_BINARY_PAYTABLE, &Config::COMMON_IMAGE_BUYDONE_DIALOG})
        EXPECT_NE(std::find(order.begin(), order.end(), r->path()), order.end()) << r->path();
    // Ninety frames are far more than the dialogs need once they are started (three in the budget
    // test below), so silence here means that they were not started at all.
    frames(90);
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(initialized, 0);
    EXPECT_EQ(viewsAsked, 0);

    // The button and the dismissal both answer: one retry from the first batch.
    auto closed = answer;
    ASSERT_TRUE(closed);
    // Both calls go to one copy of the callback. The second must be ignored: `preparationRounds()`
    // ends at 2, the failed round plus one retry, where two accepted answers would give 3.
    closed();
    closed();
    EXPECT_EQ(lobby->preparationRounds(), 2);
    ASSERT_TRUE(staged(1));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(lobby->resourcesReady());
    // Was 0 after the failed round, so the views are requested when a round ends with its
    // resources ready.
    EXPECT_EQ(viewsAsked, 1);
    frames(80);
    EXPECT_EQ(initialized, 1);
}

// The virtual clock does not move inside a frame, so its budget makes the whole list in the first frame.
TEST_F(LobbyTest, DialogsAreMadeWithinAFramesBudgetAndTheEndIsAnnouncedTwoFramesAfterTheLast) {
    auto lobby = Lobby::getInstance();
    const auto& list = LobbyDialogs::dialogList();
    // The list has 76 entries but 75 distinct classes, since entries 21 and 75 name the same one.
    // Adding or removing a dialog changes these numbers and the indexes on the next line.
    ASSERT_EQ(list.size(), 76u);
    EXPECT_EQ(list[21].qualifiedName, list[75].qualifiedName);
    // This popup is not in the dialog list. It has no instance yet and gets one later, when the
    // popups are registered.
    EXPECT_EQ(PopupManager::getPopup("view.popups.common::TournamentWinDialog"), nullptr);
    lobby->initializeDialogs();
    EXPECT_EQ(lobby->dialogsForInitializationCount, 76);
    int frame = 0;
    // The bound of 200 keeps a lobby that never announces its end from hanging the test.
    while (initialized == 0 && frame < 200) {
        frames(1);
        ++frame;
        // Checked after each frame: all 76 progress steps arrive in the first one, and the two
        // frames after it add none.
        EXPECT_EQ(progress.size(), 76u);
    }
    // One frame makes the dialogs and two more pass before the announcement, hence 3.
    EXPECT_EQ(frame, 3);
    ASSERT_EQ(progress.size(), 76u);
    // Dialog making owns the last stretch of the loading bar, 90 to 99. With 76 entries a single
    // step is worth less than one percent, so the same number is reported several times in a row;
    // the values may repeat but must not fall.
    EXPECT_EQ(progress.front(), 90);
    EXPECT_EQ(progress.back(), 99);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(Debug::getAllLog().find("CounterPanel was not made"), std::string::npos);
    // The class standing twice was made once.
    EXPECT_EQ(lobby->madeDialogs().size(), 75u);
    // Entries flagged `givesNone` are expected to return null; any other null is fatal here,
    // because the name check below dereferences the instance.
    for (const auto& entry : list) {
        auto made = entry.instance();
        if (entry.givesNone) {
            EXPECT_FALSE(made) << entry.qualifiedName << ": a room panel gives no instance";
            continue;
        }
        ASSERT_TRUE(made) << entry.qualifiedName;
        // The status-bar menu stands under its base's name; the touch menu is the one made.
        const std::string expected = entry.qualifiedName == MenuStatusBarDialog::QUALIFIED_NAME
                                         ? MenuStatusBarDialogTouch169::QUALIFIED_NAME
                                         : entry.qualifiedName;
        // The list names base classes while the made object may be a product variant, so the
        // suffix is cut before comparing: "SupportDialogTandrimo" is compared as "SupportDialog".
        EXPECT_EQ(UIContainer::withoutProductSuffix(made->qualifiedClassName()), expected);
    }
    // The variants of the configuration are made in their bases' place.
    EXPECT_EQ(LobbyDialogs::find("view.popups.system::SupportDialog")->instance()->qualifiedClassName(),
              "view.popups.system::SupportDialogTandrimo");
    EXPECT_TRUE(AnimationsPrimary::getInstance()->isVisible());
    EXPECT_TRUE(AnimationsPopups::getInstance()->isVisible());
    EXPECT_TRUE(AnimationsPrimary::container && AnimationsPopups::container);
}

TEST_F(LobbyTest, EveryPopupIsRegisteredInTheFinishingFrame) {
    auto lobby = Lobby::getInstance();
    const auto& regs = LobbyDialogs::popupRegistrations();
    ASSERT_EQ(regs.size(), 56u);
    // The application registers the product's variant at start.
    ProductVariants::install(DoubleReloadDialog::QUALIFIED_NAME);
    lobby->initializeDialogs();
    // The first frame makes the dialogs, the second registers the popups and the third announces
    // the end. The checks between the frames pin down each of those steps.
    frames(1);
    EXPECT_FALSE(PopupManager::check("view.popups.common::VIPDialog"));
    frames(1);
    // A registered name alone is not enough: `getPopup` must also return an instance for it.
    for (const auto& entry : regs) {
        EXPECT_TRUE(PopupManager::check(entry.qualifiedName)) << entry.qualifiedName;
        EXPECT_TRUE(PopupManager::getPopup(entry.qualifiedName)) << entry.qualifiedName;
    }
    // The five classes outside the dialog list exist from this frame on.
    std::set<std::string> listed;
    // Subtracts the dialog list from the registrations. The result keeps registration order, so
    // the comparison below also fixes the order in which these five are registered.
    for (const auto& e : LobbyDialogs::dialogList()) listed.insert(e.qualifiedName);
    std::vector<std::string> onlyRegistered;
    // Cuts everything up to the last "::", so "view.popups.system::DoubleReloadDialog" becomes
    // "DoubleReloadDialog".
    for (const auto& e : regs)
        if (!listed.count(e.qualifiedName))
            onlyRegistered.push_back(e.qualifiedName.substr(e.qualifiedName.rfind("::") + 2));
    EXPECT_EQ(onlyRegistered, (std::vector<std::string>{"TournamentWinDialog", "Patterns", "DoubleReloadDialog",
                                                        "FacebookReloginDialog", "ThankYouDialog"}));
    // The popup stays registered under the base name while the instance behind it is the installed
    // product variant. Callers can therefore keep asking for the base name.
    EXPECT_EQ(PopupManager::getPopup("view.popups.system::DoubleReloadDialog")->qualifiedClassName(),
              "view.popups.system::DoubleReloadDialogTandrimo");
    EXPECT_EQ(initialized, 0);
    frames(1);
    EXPECT_EQ(initialized, 1);
}

TEST_F(LobbyTest, AnEmptyListEndsTwoFramesLaterWithoutTouchingTheBar) {
    auto lobby = Lobby::getInstance();
    // The qualified call bypasses the override of the product lobby, so none of the entries from
    // `LobbyDialogs` are queued and the list stays empty.
    lobby->LobbyBase::initializeDialogs();
    frames(1);
    // With nothing to make, the end comes after two frames instead of three, and no progress value
    // is sent.
    EXPECT_EQ(initialized, 0);
    frames(1);
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(progress.empty());
}

TEST_F(LobbyTest, APlaceholderPopupLogsOnceAndLeavesTheQueueToTheNext) {
    auto vip = PlaceholderDialog::getInstance("view.popups.common::VIPDialog");
    // The lambda holds its own shared pointer, so the registered factory hands out the same
    // instance that is checked at the end.
    PopupManager::addPopup("view.popups.common::VIPDialog", [vip] { return vip; });
    auto real = registered<PopupA>();
    // The placeholder is pushed ahead of the real popup on purpose of order: if it stayed in the
    // queue, the real one would not get its turn.
    PopupManager::pushPopup("view.popups.common::VIPDialog");
    PopupManager::pushPopup(*real);
    settle();
    EXPECT_TRUE(real->isVisible());
    EXPECT_EQ(queueShort(), std::vector<std::string>{"CreditsForYou"});
    real->hide();
    // This time the placeholder is asked for directly, with no other popup waiting. It must again
    // leave the queue by itself.
    PopupManager::showPopup("view.popups.common::VIPDialog");
    settle();
    EXPECT_TRUE(queue().empty());
    // One request came from the queue and one from `showPopup`; both were counted though the
    // dialog did not become visible either time.
    EXPECT_EQ(std::dynamic_pointer_cast<PlaceholderDialog>(vip)->showRequests(), 2);
    EXPECT_FALSE(vip->isVisible());
}

TEST_F(LobbyTest, TheFirstUserDataUpdateStartsTheTimeBonusesOnce) {
    auto lobby = Lobby::getInstance();
    std::vector<std::string> hidden;
    LobbyLinks::get().hideBusyIndicator = [&](const std::string& action) { hidden.push_back(action); };
    // Must be asked before the first update, which is what brings the controller into being.
    EXPECT_FALSE(TimeBonusController::exists());
    lobby->userDataUpdated(FwEvent(std::string(FwEventType::USER_DATA_UPDATED)));
    ASSERT_TRUE(TimeBonusController::exists());
    // Compares addresses, so the controller must hold the two singletons themselves, the
    // three-hour bonus before the daily one.
    EXPECT_EQ(TimeBonusController::getInstance().timeBonuses(),
              (std::vector<TimeBonus*>{&TimeBonus3Hours::getInstance(), &TimeBonusDaily::getInstance()}));
    // The second update must not repeat the start: the "INITIALIZE" indicator is hidden once in
    // total.
    lobby->userDataUpdated(FwEvent(std::string(FwEventType::USER_DATA_UPDATED)));
    EXPECT_EQ(hidden, std::vector<std::string>{"INITIALIZE"});
}

// Dormant in this product (nothing calls them), built as the framework has them.
TEST_F(LobbyTest, TheHallTypeSwitchesPickTheHighestAllowedHallAndABoughtHallBecomesCurrent) {
    // Builds one hall record. The id, the enabled flag and the level are passed as strings, so the
    // hall code has to convert them before comparing with the player's level.
    auto hall = [](int id, const char* type, int level) {
        return rt::Value::object({{"id", std::to_string(id)},
                                  {"code", "h" + std::to_string(id)},
                                  {"type", type},
                                  {"enabled", "1"},
                                  {"allowed_level", std::to_string(level)}});
    };
    CommonVariables::Halls = rt::Value::object({{"a", hall(1, "default", 1)},
                                                {"b", hall(2, "default", 3)},
                                                {"c", hall(3, "default", 9)},
                                                {"d", hall(4, "special", 2)},
                                                {"e", hall(5, "special", 4)}});
    // Builds the halls from `CommonVariables::Halls`, so the table has to be assigned first.
    Game::initHalls();
    CoreWiring::engines();
    GameFacade::initialize();
    GameModel& model = *GameFacade::model();
    // At level 5 the player may enter default halls 1 and 2 (levels 1 and 3) and special halls 4
    // and 5 (levels 2 and 4). The special switch therefore picks 5, the classic one 2.
    Framework::user().setLevel(5);
    auto lobby = Lobby::getInstance();
    lobby->onBtnSpecialtyRoomsClick();
    EXPECT_EQ(model.currentHallData->id(), 5);
    lobby->updateClassicHalls();
    EXPECT_EQ(model.currentHallData->id(), 2) << "hall 3 wants level 9";
    // A hall of the type already current stays.
    model.currentHallData = Game::getHallById(1);
    // Hall 2 would be the highest allowed, but hall 1 already has the default type, so the switch
    // leaves the player's choice alone.
    lobby->updateClassicHalls();
    EXPECT_EQ(model.currentHallData->id(), 1);

    // The purchase reaches the halls as a user item whose subcode is the hall id. It is parsed
    // before `updateBuyedHalls`, so the item is already owned when the hall is looked up.
    Framework::user().items().parse(
        rt::Value::array({rt::Value::object({{"id", 1}, {"code", "room"}, {"subcode", "3"}, {"amount", 1}})}));
    lobby->updateBuyedHalls("3");
    // Hall 3 becomes current although it asks for level 9 and the player has 5: buying overrides
    // the level limit.
    EXPECT_EQ(model.currentHallData->id(), 3);
    EXPECT_TRUE(Game::getHallById(3)->buyed());
    EXPECT_FALSE(Game::getHallById(2)->buyed());
}

TEST_F(LobbyTest, ARunningBingoRoundIsOfferedAgainOnlyWithARoomAndCards) {
    CoreWiring::engines();
    GameFacade::initialize();
    auto lobby = Lobby::getInstance();
    GameModel& model = *GameFacade::model();
    // In this product the room record is empty: the first update offers nothing.
    lobby->userDataUpdated(FwEvent(std::string(FwEventType::USER_DATA_UPDATED)));
    EXPECT_TRUE(messages.empty());
    struct Case {
        const char* what;
        rt::Value room;
        rt::Value cards;
        bool offers;
    };
    // The offer depends on whether a room id is present, not on its value, so room 0 counts as a
    // room. Cards are required as well; either one missing means no offer.
    const Case cases[] = {
        {"no room id", rt::Value::object(), rt::Value::object({{"4", 1}}), false},
        {"a room with cards", rt::Value::object({{"roomId", 3}}), rt::Value::object({{"4", 1}}), true},
        {"room 0 with cards", rt::Value::object({{"roomId", 0}}), rt::Value::object({{"7", 1}}), true},
        {"a room without cards", rt::Value::object({{"roomId", 3}}), rt::Value::object(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both records are emptied for each case, so a message or callback from the previous offer
        // cannot satisfy the next check.
        messages.clear();
        answer = nullptr;
        model.currentRoomData = c.room;
        model.cards = c.cards;
        lobby->returnToBingoRound();
        EXPECT_EQ(messages, c.offers ? std::vector<std::string>{"systemdialog_returngame_title/"
                                                                "systemdialog_returngame_description/CONTINUE"}
                                     : std::vector<std::string>{});
        // An answer callback exists exactly when the dialog was offered.
        EXPECT_EQ(static_cast<bool>(answer), c.offers);
    }
    // The model is reached through the static facade, so the room and cards of the last case are
    // taken off it again.
    model.currentRoomData = rt::Value::object();
    model.cards = rt::Value::object();
}

TEST_F(LobbyTest, ShowStacksTheBarAndThePanelOverTheChooserEveryTime) {
    auto chooser = rt::make<rt::Quad>(10, 10);
    auto bar = rt::make<rt::Quad>(10, 10);
    auto panel = rt::make<rt::Quad>(10, 10);
    std::vector<std::string> calls;
    auto& links = LobbyLinks::get();
    // The link returns the same object on each call, so a second show has to add a view that was
    // used before.
    links.statusBar.view = [bar] { return bar; };
    links.statusBar.layout = [&] { calls.push_back("layout bar"); };
    links.buttonsPanel.view = [panel] { return panel; };
    links.buttonsPanel.layout = [&] { calls.push_back("layout panel"); };
    links.buttonsPanel.show = [&] { calls.push_back("show panel"); };
    links.buttonsPanel.hide = [&] { calls.push_back("hide panel"); };
    auto lobby = Lobby::getInstance();
    auto root = LobbyContainer::getInstance()->dialogGpu;
    // The chooser is put into the container before the first show and therefore starts at the
    // bottom.
    root->addChild(chooser);
    // Lists the three views in child order, bottom first, and skips other children, so the check
    // does not depend on what else the container holds.
    auto order = [&] {
        std::vector<rt::DisplayObject*> out;
        for (const auto& c : root->children())
            if (c == chooser || c == bar || c == panel) out.push_back(c.get());
        return out;
    };
    lobby->show();
    EXPECT_TRUE(LobbyContainer::getInstance()->isVisible());
    EXPECT_TRUE(EventCenterContainer::getInstance()->isVisible());
    EXPECT_EQ(order(), (std::vector<rt::DisplayObject*>{chooser.get(), bar.get(), panel.get()}));
    lobby->hide();
    EXPECT_FALSE(LobbyContainer::getInstance()->isVisible());
    EXPECT_FALSE(EventCenterContainer::getInstance()->isVisible());
    // Hiding detaches the bar but leaves the panel in the container. On the next show, adding the
    // bar alone would put it above the panel; the order checked afterwards requires the panel to
    // be raised again.
    EXPECT_EQ(bar->parent(), nullptr);
    EXPECT_EQ(order(), (std::vector<rt::DisplayObject*>{chooser.get(), panel.get()}));
    lobby->show();
    EXPECT_EQ(order(), (std::vector<rt::DisplayObject*>{chooser.get(), bar.get(), panel.get()}));
    // The panel is shown before either view is laid out, and the bar is laid out before the panel.
    EXPECT_EQ(calls, (std::vector<std::string>{"show panel", "layout bar", "layout panel", "hide panel", "show panel",
                                               "layout bar", "layout panel"}));
}

TEST_F(LobbyTest, EnteringTheLobbySceneAsksForTheLoginPromotionsOnceAndComingBackForTheLobbyOne) {
    std::vector<std::string> asked;
    LobbyLinks::get().tryToShowPromosOnLogin = [&] { asked.push_back("login"); };
    LobbyLinks::get().showNextPromo = [&](const std::string& place) { asked.push_back(place); };
    auto lobby = Lobby::getInstance();
    // Runs before the scene events are dispatched, so that the lobby is listening when they come.
    lobby->init();
    auto change = [](int current, int previous) {
        EventDispatcherFW::dispatchEventWith(
            FwEventType::SCENE_CHANGED,
            rt::Value::object({{"currentSceneIndex", current}, {"previousSceneIndex", previous}}));
    };
    // Previous index -1 means there was no scene before: this entry asks for the login promotions.
    // Leaving for scene 2 asks for nothing, and returning from it asks for the "lobby" promotion.
    change(0, -1);
    change(2, 0);
    change(0, 2);
    EXPECT_EQ(asked, (std::vector<std::string>{"login", "lobby"}));
    // With this flag set, neither kind of entry asks for a promotion, so the record stays at two.
    lobby->newRoomAnimationPlayed = true;
    change(0, -1);
    change(0, 2);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_DOUBLE_EQ(Settings::LOBBY_WIDTH_FACTOR, Settings::LOBBY_WIDTH / 900);
}

TEST_F(LobbyTest, TheReloginDialogWaitsForTheReadyApplication) {
    auto lobby = Lobby::getInstance();
    lobby->init();
    auto relogin = FacebookReloginDialog::getInstance();
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::NEED_TO_RELOGIN);
    // Before the application is ready the event is dropped: the dialog is neither marked as shown
    // nor queued, a negative index meaning that it is not in the queue.
    EXPECT_FALSE(relogin->dialogShowed);
    EXPECT_LT(PopupManager::getIndex(*relogin), 0);
    Framework::applicationIsReady = true;
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::NEED_TO_RELOGIN);
    // The repeated event must not queue the dialog a second time, as the count of 1 below shows.
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::NEED_TO_RELOGIN);
    EXPECT_TRUE(relogin->dialogShowed);
    const auto queued = PopupManager::queue();
    EXPECT_EQ(std::count(queued.begin(), queued.end(), FacebookReloginDialog::QUALIFIED_NAME), 1);
    // The flag is static and would carry over into later tests. The checks above are EXPECTs, so a
    // failing one does not skip this reset.
    Framework::applicationIsReady = false;
}

// The event-center layer from the stage's top-left corner, in stage pixels.
TEST_F(LobbyTest, TheEventCenterLayerStartsAtTheLeftOfTheCentredBandOnWideStages) {
    struct Case {
        int w, h;
        double x, y;
    };
    // The vertical offset follows the height: 70 at 640, 140 at 1280. The horizontal one stays 0
    // until the stage is wider than the band: 1139 x 640 still gives 0, 1238 x 640 gives 50, and
    // 2476 x 1280, the same shape at double size, gives 100.
    for (const Case& c : {Case{854, 640, 0, 70}, Case{1139, 640, 0, 70}, Case{1238, 640, 50, 70},
                          Case{2476, 1280, 100, 140}, Case{960, 1280, 0, 140}}) {
        stageOf(c.w, c.h);
        runtimeStage = std::make_shared<rt::RuntimeStage>(c.w, c.h);
        CoreWiring::framework();  // the framework's hooks, as the program wires them
        Framework::setStage(runtimeStage);
        // Each row sets a new stage and measures it again before the layer is shown, since the
        // expected position depends on the current dimensions.
        Framework::dimensions().capture(runtimeStage.get()).rulesAny();
        auto layer = EventCenterContainer::getInstance();
        layer->show();
        EXPECT_DOUBLE_EQ(layer->dialogList->x(), c.x) << c.w << " x " << c.h;
        EXPECT_DOUBLE_EQ(layer->dialogList->y(), c.y) << c.w << " x " << c.h;
        layer->hide();
        layer->hide();  // not visible: nothing
        EXPECT_FALSE(layer->isVisible());
    }
}

TEST_F(LobbyTest, AClassStandingTwiceIsMadeOnceAndSaidOnceAndOneThatCannotBeMadeIsSkipped) {
    auto lobby = Lobby::getInstance();
    int made = 0;
    // The factory returns an object of another class on purpose of the check: duplicates are
    // recognized by the entry's name, not by the class of what it makes.
    LobbyDialogs::Entry twice{"view.popups.test::Twice", [&]() -> UIContainer::Ptr {
                                  ++made;
                                  return PlaceholderDialog::getInstance("view.popups.common::VIPDialog");
                              }};
    // The exception must stay inside the making loop, so that the entries after this one still get
    // their turn.
    LobbyDialogs::Entry broken{"view.popups.test::Broken",
                               []() -> UIContainer::Ptr { throw std::runtime_error("no placement row"); }};
    LobbyDialogs::Entry last = LobbyDialogs::dialogList().front();
    lobby->dialogsForInitialization = {twice, twice, broken, twice, last};
    // Calls the base version so that the list set by hand is used as it stands.
    lobby->LobbyBase::initializeDialogs();
    // Enough even at one entry a frame: five entries plus the two closing frames make seven.
    frames(7);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(made, 1);
    // Skipped and failing entries advance the bar as well. The values match 90 + 9 * k / 5 cut to
    // whole numbers: 1.8 gives 91, 3.6 gives 93, and the fifth entry reaches 99.
    EXPECT_EQ(progress, (std::vector<int>{91, 93, 95, 97, 99}));
    // The broken entry is in this list too, so a name here means that the entry was handled, not
    // that an instance exists.
    EXPECT_EQ(lobby->madeDialogs(),
              (std::vector<std::string>{"view.popups.test::Twice", "view.popups.test::Broken", last.qualifiedName}));
    std::string log = Debug::getAllLog("\n");
    // The name stands three times and is skipped twice, yet the log mentions it once.
    EXPECT_EQ(occurrences(log, "view.popups.test::Twice is already made"), 1) << log;
    EXPECT_EQ(occurrences(log, "view.popups.test::Broken could not be made: no placement row"), 1) << log;
}

TEST_F(LobbyTest, DisplayingTheLobbyShowsTheBordersAndEntersTheLobbyScene) {
    CoreWiring::scenes();
    LobbyWiring::scenes();
    LobbyWiring::chooser();
    CoreWiring::engines();
    GameFacade::initialize();
    std::vector<std::string> asked;
    LobbyLinks::get().tryToShowPromosOnLogin = [&] { asked.push_back("login"); };
    LobbyLinks::get().showNextPromo = [&](const std::string& place) { asked.push_back(place); };
    int halls = 0;
    LobbyLinks::get().selectHallForLevel = [&](int) { ++halls; };
    auto lobby = Lobby::getInstance();
    lobby->init();
    lobby->isUserChange = true;
    lobby->displayLobby();
    EXPECT_TRUE(BackgroundEars::getInstance()->isVisible());
    EXPECT_EQ(halls, 1);
    // `displayLobby` consumes the flag, so a user change does not carry over to the next display.
    EXPECT_FALSE(lobby->isUserChange);
    // The borders, the hall choice and the flag are settled at once; the scene, its visibility and
    // the model's state are checked after these frames.
    frames(30);
    EXPECT_EQ(GameFacade::sceneManager()->currentSceneIndex(), 0);
    EXPECT_TRUE(lobby->isVisible());
    // The state is optional, so it must be known to hold a value before it is dereferenced below.
    ASSERT_TRUE(GameFacade::model()->state());
    EXPECT_EQ(*GameFacade::model()->state(), "Lobby");
    EXPECT_EQ(asked, std::vector<std::string>{"login"});

    // A machine opens and closes: the way back asks for the lobby's promotion before the state changes.
    lobby->hide();
    GameFacade::model()->setState("Game");
    EXPECT_FALSE(lobby->isVisible());
    // Replaces the recorder with one that also notes the model's state at the moment of the call.
    // "lobby in Game" proves that the promotion is requested while the old state still stands.
    LobbyLinks::get().showNextPromo = [&](const std::string& place) {
        asked.push_back(place + " in " + GameFacade::model()->state().value_or(""));
    };
    lobby->show();
    EXPECT_EQ(asked, (std::vector<std::string>{"login", "lobby in Game"}));
    EXPECT_EQ(*GameFacade::model()->state(), "Lobby");
    lobby->hide();
    EXPECT_EQ(*GameFacade::model()->state(), "Lobby");  // hide leaves the state to the caller
}

}  // namespace
