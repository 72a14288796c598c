// The end-of-round rewards popup on the virtual clock: its chain of scenes,
// Next and Close tapped through the input router, the pause behind another
// popup, the scenes' flights and bars, the album panel, the achievements
// hook-up, and the scenes on screen. The album pictures come from the demo
// content through a content server on loopback.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Framework.h"
#include "GameFacade.h"
#include "engine/classes/Tokens.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/library/ClassRegistry.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MovieClip.h"
#include "support/ContentServerSettings.h"
#include "support/DemoLibrary.h"
#include "support/NetWait.h"
#include "support/ReferenceImage.h"
#include "support/SystemDialogFixture.h"
#include "support/TempDir.h"
#include "testserver/ContentServer.h"
#include "testserver/TestServer.h"
#include "view/popups/common/profile/Profile.h"
#include "view/popups/game/slots/RewardsDialog.h"
#include "view/popups/game/slots/rewards/RewardCollection.h"
#include "view/popups/game/slots/rewards/RewardStates.h"
#include "wiring/CoreWiring.h"

using rt::Value;

namespace {

// Plays the rewards popup as a linked chain of scenes: an answer to the user refresh makes the
// dialog queue the scenes the award calls for, and each scene hands over to the next when it ends
// or is skipped. The clock is virtual, so a test moves it by a chosen amount and then looks at the
// scene, its tweens or its pixels. open() and seconds() settle afterwards and suit tests of order,
// while showNow() and at() count from the show and suit tests of exact moments. Model, award, user
// and settings are shared, so loops over cases reset them by hand.
const char* const OWN = "100|fb";
// Taken from the scenes' own constant, so the checks that use it follow when the pause changes.
constexpr double PAUSE = BaseState::PAUSE_BETWEEN_STATES;

// The album of the hall "rio": 24 stickers whose keys are their places.
Value albumRow(int award) {
    Value items = Value::object();
    for (int i = 1; i <= 24; ++i) items.set(std::to_string(i), Value::object({{"idInCollection", i}}));
    return Value::object({{"id", "rio_episode1"},
                          {"code", "rio_episode1"},
                          {"enabled", 1},
                          {"openLevelOffset", 0},
                          {"award", award},
                          {"items", items}});
}

// The player's side of the album: one copy of each listed sticker, keyed by its place as in
// albumRow(). An empty list gives an album that is present but holds nothing.
Value holding(std::initializer_list<int> stickers) {
    Value items = Value::object();
    for (int n : stickers) items.set(std::to_string(n), Value::object({{"count", 1}, {"idInCollection", n}}));
    return Value::object({{"rio_episode1", Value::object({{"enabled", true}, {"count", 0}, {"items", items}})}});
}

class RewardsDialogTest : public SystemDialogFixture {
protected:
    // The server must be running before its port is passed on, and the album and level tables are
    // filled before the engines and the facade start. The player ends on level 3 with 2500 points,
    // and levelPrevious is 3 as well, so no level-up comes unless a test raises the level.
    void SetUp() override {
        SystemDialogFixture::SetUp();
        storage.useAsStorageRoot();
        ASSERT_TRUE(server.start());
        content = std::make_unique<testserver::ContentServer>(server, testsupport::contentDir());
        testsupport::useContentServer(server.port(), "/alt/", "tandrimo");
        CommonVariables::Collections = Value::object({{"rio_episode1", albumRow(5)}});
        Tokens::items = Value::object({{"rio", "hall_rio"}});
        auto lib = testsupport::registerDemoLibrary("Dialogs");
        ASSERT_TRUE(lib->ok()) << lib->error();
        libraries.push_back(lib);
        Value levels = Value::object();
        // Level n runs from (n-1)*1000 to n*1000 points and pays n*100: level 3 covers 2000 to
        // 3000 and pays 300. Level 5 has 4000 as both limits, an empty range that the bar test
        // relies on.
        for (int n = 1; n <= 5; ++n)
            levels.set(std::to_string(n), Value::object({{"id", n},
                                                         {"idLevels", n},
                                                         {"bonus", n * 100},
                                                         {"ratingLowerLimit", (n - 1) * 1000},
                                                         {"ratingUpperLimit", n == 5 ? 4000 : n * 1000}}));
        CommonVariables::Levels = levels;
        CoreWiring::engines();
        GameFacade::initialize();
        User& own = Framework::user();
        own.set("externalID", OWN);
        own.setLevel(3);
        own.setRating(2500);
        model()->levelPrevious = 3;
        PopupManager::addPopup<RewardsDialog>();
    }
    // The order is fixed: requests are dropped first, then the server they talk to stops, and the
    // base fixture goes last.
    void TearDown() override {
        rt::StaticState::resetAll();  // requests go while this runtime lives
        server.stop();
        SystemDialogFixture::TearDown();
    }

    static GameModel* model() { return GameFacade::model(); }
    // A reference, so that award() = CurrentAwardData() clears the object in place and whoever
    // holds the currentAward pointer goes on seeing the same object.
    static CurrentAwardData& award() { return *model()->currentAward; }
    std::shared_ptr<RewardsDialog> dialog() { return RewardsDialog::getInstance(); }

    // The album panel's picture (and the busy indicator over the popup) waits for the content server.
    void loaded() {
        ASSERT_TRUE(pumpUntil(run, [] { return rt::HttpClient::current().pending() == 0; }));
    }
    // Some virtual time may have passed on return, because the popup is left to settle. Tests that
    // count from the moment of the show use showNow().
    void open() {
        PopupManager::showPopup(*dialog());
        loaded();
        settle();
        ASSERT_TRUE(dialog()->isVisible());
    }
    void seconds(double s) {
        run.advance(s * 1000);
        settle();
    }
    // The server's answer to the user refresh that the rewards scene asks for.
    void userDataArrives() {
        Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
        settle();
    }
    // part() searches the popup's fixed clip, where the buttons are; scene() searches the content
    // the scenes draw into. That content is null after Close, so scene() is for a popup that is
    // up.
    rt::vector::DisplayObjectPtr part(const std::string& path) { return BaseState::child(dialog()->MC.list, path); }
    rt::vector::DisplayObjectPtr scene(const std::string& path) { return BaseState::child(dialog()->content, path); }
    void tap(const std::string& path) {
        auto o = part(path);
        ASSERT_TRUE(o) << path;
        ASSERT_TRUE(seen(o)) << path;
        // The centre of the part is worked out in the coordinates of the display list and the
        // press goes through the input router. A button that takes no input therefore ignores it,
        // which the double tap on Next relies on.
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
        settle();
    }
    // With no current scene the cast of a null pointer gives null, so the answer is false and not
    // a crash.
    template <class T>
    bool current() {
        return dynamic_cast<T*>(dialog()->curState.get()) != nullptr;
    }
    // Plays the rewards scene to its end: flights, refresh and star.
    void throughRewards() {
        // The answer may come only after the scene has asked for it. The request goes out at 4.2 s
        // at the latest in the cases timed below, and 4.5 s have passed here; an earlier answer
        // would start no star.
        seconds(3);
        seconds(1.5);
        userDataArrives();
        seconds(2);
    }
    // Time since the show, on the virtual clock: advances to `s` seconds after it.
    void at(double s) {
        // The target is absolute, so time used up by taps and loading does not add up over several
        // steps. A target already past is skipped, since the clock only runs forward; steps must
        // therefore be written in rising order.
        const double due = shownAt + s * 1000;
        if (due > run.now()) run.advance(due - run.now());
    }
    void showNow() {
        // Noted before the show, so that the time spent loading counts towards at(), just as it
        // counts for timers the show starts.
        shownAt = run.now();
        PopupManager::showPopup(*dialog());
        loaded();
        ASSERT_TRUE(dialog()->isVisible());
    }
    // The flying pictures in the scene now.
    int flying() {
        int n = 0;
        // A flight is known by a flyMC1 inside a direct child of the content, so it counts from
        // the moment its symbol is added until it is taken out.
        for (int i = 0; i < dialog()->content->numChildren(); ++i)
            if (BaseState::child(dialog()->content->getChildAt(i), "flyMC1")) ++n;
        return n;
    }
    // A found sticker of "rio"'s first episode, the player holding `held`.
    void sticker(int n, std::initializer_list<int> held, bool completes = false) {
        // Call it before the show. The found sticker is not added to the held ones: sticker(10,
        // {3}) means the player had 3 and has just won 10. With n = 0 there is an album but no
        // find, and no sticker scene is queued.
        Framework::user().setCollections(holding(held));
        award().hallCode = "rio";
        award().collectionCode = "rio_episode1";
        award().collectionItemId = n;
        award().completeCollection = completes;
    }
    void pictureArrives() {
        ASSERT_TRUE(dialog()->rewardCollection);
        Episode* episode = dialog()->rewardCollection->collection->currentEpisode();
        ASSERT_TRUE(episode);
        ASSERT_TRUE(pumpUntil(run, [episode] { return episode->pictureLoaded(); }));
        settle();
    }
    // Tweens may run on any descendant, so the whole tree is searched. An object that is no
    // container fails the cast and ends the branch.
    static bool anyTweening(const rt::vector::DisplayObjectPtr& o) {
        if (rt::tween::Tweens::isTweening(o.get())) return true;
        if (auto* c = dynamic_cast<rt::vector::Container*>(o.get()))
            for (int i = 0; i < c->numChildren(); ++i)
                if (anyTweening(c->getChildAt(i))) return true;
        return false;
    }
    std::vector<std::string> chain() {
        std::vector<std::string> out;
        for (auto s = dialog()->firstState; s; s = s->nextState) {
            const std::string name = typeid(*s).name();
            // Under the Itanium ABI, used by GCC and Clang, the name of a class starts with its
            // length: "12RewardsState" becomes "RewardsState". The scenes are polymorphic, so
            // typeid gives the actual scene and not the base.
            out.push_back(name.substr(name.find_first_not_of("0123456789")));
        }
        return out;
    }

    // A tap that lets no time pass after it.
    void press(const std::string& path) {
        auto o = part(path);
        ASSERT_TRUE(seen(o)) << path;
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
    }
    // A text of the achievements scene's symbol.
    std::string achievementText(const std::string& name) {
        for (int i = 0; i < dialog()->content->numChildren(); ++i)
            if (auto t = BaseState::child(dialog()->content->getChildAt(i), name)) return textOf(t);
        return "<none>";
    }
    void close() {
        // Hiding alone leaves the chain where it was, and the next show would carry on with it.
        // The flag is what makes that show build a new chain.
        dialog()->hide();
        settle();
        dialog()->isComplete = true;  // a fresh showing next
    }
    void finished(bool yes) {
        // Close and Next exclude each other: Next goes together with its text and arrow once the
        // last scene is complete, and Close takes over.
        EXPECT_EQ(seen(part("btnClose")), yes);
        EXPECT_EQ(seen(part("btnNext")), !yes);
        EXPECT_EQ(seen(part("txtNext")), !yes);
        EXPECT_EQ(seen(part("txtNextArrow")), !yes);
    }

    TempDir storage;
    testserver::TestServer server;
    // Built on the server and declared after it, so it is destroyed first.
    std::unique_ptr<testserver::ContentServer> content;
    // In milliseconds. Some tests set it again to count from the start of a later scene.
    double shownAt = 0;
};

TEST_F(RewardsDialogTest, CreditsAndCoinsOnlyPlayTheRewardsSceneAloneThenClose) {
    award().rewardsCredits = 40;
    award().rewardsCoins = 250;
    award().currentCredits = 1000;
    award().currentCoins = 5;
    open();
    ASSERT_TRUE(current<RewardsState>());
    finished(false);
    // The bar starts at 0 even though the balance is 1000; the numbers below are written when the
    // flights land, as 1000 + 40 and 5 + 250.
    EXPECT_EQ(textOf(scene("statusBar/creditsValue")), "0");
    seconds(3);
    seconds(1.5);  // both flights have landed
    EXPECT_EQ(textOf(scene("statusBar/creditsValue")), "1040");
    EXPECT_EQ(textOf(scene("statusBar/coinsValue")), "255");
    userDataArrives();
    EXPECT_FALSE(dialog()->isLastStateComplete);  // the star flies, then the pause
    seconds(1.5);
    EXPECT_FALSE(dialog()->isLastStateComplete);
    seconds(2);
    EXPECT_TRUE(dialog()->isLastStateComplete);
    // Same level, no places, no sticker: nothing was queued, so the rewards scene is also the last
    // one.
    EXPECT_FALSE(dialog()->firstState->nextState);
    finished(true);
    tap("btnClose");
    EXPECT_TRUE(dialog()->isComplete);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_FALSE(dialog()->content);
}

TEST_F(RewardsDialogTest, TheOrderIsLevelUpPlacesStickerCompletionAndOnlyTheOwnEntriesArePlaces) {
    // One above levelPrevious, which is enough to queue the level-up. Its credits are the bonus of
    // level 4 in the table, 4 * 100 = 400.
    Framework::user().setLevel(4);
    sticker(5, {1, 2}, true);
    model()->winners = Value::object({{"1", Value::object({{"user", OWN}, {"place", 1}})},
                                      {"2", Value::object({{"user", "7|fb"}, {"place", 2}})},
                                      {"3", Value::object({{"user", OWN}, {"place", 3}})}});
    open();
    userDataArrives();
    ASSERT_TRUE(dialog()->firstState->nextState);
    EXPECT_TRUE(dynamic_cast<LevelUpState*>(dialog()->firstState->nextState.get()));
    ASSERT_TRUE(dialog()->firstState->nextState->nextState);
    EXPECT_TRUE(dynamic_cast<WinBingoState*>(dialog()->firstState->nextState->nextState.get()));
    EXPECT_EQ(chain(), (std::vector<std::string>{"RewardsState", "LevelUpState", "WinBingoState",
                                                 "GotCollectionItemState", "CompleteCollectionState"}));
    EXPECT_EQ(award().levelReached, 4);
    EXPECT_EQ(award().levelReachedCredits, 400);
    // Entry 2 belongs to another user, so of the three winners only places 1 and 3 are the
    // player's.
    EXPECT_EQ(award().places, (std::vector<int>{1, 3}));
}

TEST_F(RewardsDialogTest, APreviousLevelThatIsNoNumberNeverLevelsUp) {
    Framework::user().setLevel(4);
    // Every ordered comparison with NaN is false, so no level can be above it. With the usual 3,
    // level 4 would queue a level-up.
    model()->levelPrevious = std::numeric_limits<double>::quiet_NaN();
    open();
    userDataArrives();
    EXPECT_FALSE(dialog()->firstState->nextState);
    EXPECT_EQ(award().levelReached, 0);
}

TEST_F(RewardsDialogTest, NextTwiceSkipsOneSceneOnly) {
    Framework::user().setLevel(4);
    model()->winners = Value::object({{"1", Value::object({{"user", OWN}, {"place", 2}})}});
    award().rewardsCredits = 40;
    award().currentCredits = 1000;
    open();
    tap("btnNext");
    // The skip wrote the balances at once and asked for the refresh.
    EXPECT_EQ(textOf(scene("statusBar/creditsValue")), "1040");
    tap("btnNext");  // the button takes no input until the next scene starts
    EXPECT_TRUE(current<RewardsState>());
    // This single answer does two jobs: the dialog queues the level-up and the places from it, and
    // the skipped rewards scene ends on it.
    userDataArrives();
    ASSERT_TRUE(current<LevelUpState>());  // at once: the level-up follows
    // The skip belongs to the scene that was skipped; a flag carried over would cut the next one
    // short.
    EXPECT_FALSE(dialog()->curState->skipped);
    tap("btnNext");
    EXPECT_TRUE(current<WinBingoState>());
    EXPECT_EQ(textOf(scene("winBingo/bingo1/txtPlaceValue")), "2");
}

TEST_F(RewardsDialogTest, ASceneEndingBehindAnotherPopupWaitsForTheNextShow) {
    model()->winners = Value::object({{"1", Value::object({{"user", OWN}, {"place", 1}})}});
    open();
    seconds(3);
    userDataArrives();
    dialog()->hide();
    settle();
    // Long enough for the star and the pause to run out while the popup is hidden. The scene ends
    // but does not hand over: the dialog only notes that it is paused, and the next show starts
    // the waiting scene.
    seconds(4);
    EXPECT_TRUE(current<RewardsState>());
    EXPECT_TRUE(dialog()->isPaused);
    open();
    EXPECT_TRUE(current<WinBingoState>());
    EXPECT_FALSE(dialog()->isPaused);
    EXPECT_TRUE(seen(scene("winBingoLeftTitle")));
}

TEST_F(RewardsDialogTest, AShowAfterCloseStartsOverAndCloseStopsTheTweens) {
    open();
    throughRewards();
    ASSERT_TRUE(dialog()->isLastStateComplete);
    // Holding the pointer keeps the closed content alive, so it can still be asked about tweens
    // and compared with the new one without a reused address getting in the way.
    auto old = dialog()->content;
    tap("btnClose");
    EXPECT_FALSE(rt::tween::Tweens::isTweening(old.get()));
    open();
    EXPECT_FALSE(dialog()->isComplete);
    EXPECT_FALSE(dialog()->isLastStateComplete);
    EXPECT_NE(dialog()->content, old);
    EXPECT_TRUE(current<RewardsState>());
    finished(false);
}

TEST_F(RewardsDialogTest, TheBarFillHasAFloorAndEqualLimitsLeaveIt) {
    // The fill is the share of the level's range already covered. 2010 points lie 10 into the 1000
    // of level 3, which is 0.01 and is raised to the floor of 0.03; 2500 points give 0.5 and stay.
    struct Case {
        int level;
        double rating;
        // A value below zero means that the scale is not compared in this case.
        double scale;
        std::string text;
    };
    // Level 5's limits are equal: the bar keeps its first look.
    for (const Case& c : {Case{3, 2010, 0.03, "10/1000"}, Case{3, 2500, 0.5, "500/1000"}, Case{5, 4000, -1, ""}}) {
        Framework::user().setLevel(c.level);
        Framework::user().setRating(c.rating);
        open();
        seconds(1);
        auto line = scene("statusBar/xp/line");
        ASSERT_TRUE(line);
        if (c.scale >= 0) {
            EXPECT_NEAR(line->scaleX(), c.scale, 1e-6) << c.rating;
        }
        EXPECT_EQ(textOf(scene("statusBar/xp/txt")), c.text) << c.rating;
        dialog()->hide();
        settle();
        dialog()->isComplete = true;  // a fresh showing for the next case
    }
}

// A plain TEST is enough, as both functions are static and need no dialog or runtime. Counts below
// 1 take picture 1, and counts above 4 take picture 4.
TEST(RewardPictures, CountsOutsideOneToFourTakeTheNearestPicture) {
    const std::pair<int, const char*> cases[] = {{0, "1"}, {1, "1"}, {3, "3"}, {4, "4"}, {7, "4"}, {-2, "1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(RewardsState::cardsSymbol(c.first), std::string("cl_rewardsCard") + c.second);
        EXPECT_EQ(WinBingoState::placesSymbol(c.first), std::string("cl_rewardsWinBingo") + c.second);
    }
}

TEST_F(RewardsDialogTest, TheRewardsSceneOnScreen) {
    sticker(0, {1, 2, 3, 8, 9});
    award().rewardsCredits = 40;
    award().rewardsCoins = 250;
    award().cardsCount = 3;
    award().currentCredits = 1000;
    open();
    seconds(3);
    // No refresh answer is sent, so no star is in the picture.
    seconds(2);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "rewards_dialog"));
}

TEST_F(RewardsDialogTest, TheLevelUpSceneOnScreen) {
    sticker(0, {1, 2, 3, 8, 9});
    Framework::user().setLevel(4);
    // Chosen to fit level 4, which covers 3000 to 4000 points.
    Framework::user().setRating(3100);
    award().rewardsCredits = 40;
    open();
    throughRewards();
    ASSERT_TRUE(current<LevelUpState>());
    // The rays never stop turning, so the picture depends on the moment it is taken; the virtual
    // clock makes that moment the same on each run.
    seconds(1.5);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "rewards_level_up"));
}

TEST_F(RewardsDialogTest, AStickerWithoutCompletionQueuesNoCompletionScene) {
    sticker(5, {});
    open();
    userDataArrives();
    EXPECT_EQ(chain(), (std::vector<std::string>{"RewardsState", "GotCollectionItemState"}));
}

TEST_F(RewardsDialogTest, TheRewardsSceneFliesWhatWasWonThenAsksForTheRefresh) {
    struct Case {
        double credits, coins;
        int afterStart, afterCoins;  // pictures flying right after the 3 s wait and 0.4 s later
        double refreshAt;            // seconds after the show
    };
    // The wait of 3 s is common to all rows. Credits add 0.4 s before the request and coins 0.8 s,
    // so both give 3 + 0.4 + 0.8 = 4.2. With both, the coins take off 0.4 s after the credits,
    // which makes two pictures at 3.45 s.
    const Case cases[] = {{40, 250, 1, 2, 4.2}, {40, 0, 1, 1, 3.4}, {0, 250, 1, 1, 3.8}, {0, 0, 0, 0, 3.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.credits) + " credits, " + std::to_string(c.coins) + " coins");
        award() = CurrentAwardData();
        award().rewardsCredits = c.credits;
        award().rewardsCoins = c.coins;
        award().currentCredits = 1000;
        award().currentCoins = 5;
        showNow();
        // The dialog's own listener takes the first refresh answer.
        Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
        at(2.95);
        EXPECT_EQ(flying(), 0);
        at(3.05);
        EXPECT_EQ(flying(), c.afterStart);
        // An answer before the request flies no star; one after it does.
        auto noStarYet = [&] {
            at(c.refreshAt - 0.05);
            const int before = flying();
            Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
            EXPECT_EQ(flying(), before);
        };
        // The early answer has to fit the running clock. A request at 3.4 is tried before the look
        // at 3.45 s, those at 3.8 and 4.2 after it. The row at 3.0 is left out, because 3.05 s has
        // already gone by.
        if (c.refreshAt > 3.1 && c.refreshAt < 3.5) noStarYet();
        at(3.45);
        EXPECT_EQ(flying(), c.afterCoins);
        if (c.refreshAt >= 3.5) noStarYet();
        at(c.refreshAt + 0.05);
        const int before = flying();
        Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
        EXPECT_EQ(flying(), before + 1);
        // The star needs 1.6 s and cannot have left before 3.45 s, where the clock already stood.
        // For the row at 3.0 this means looking at 5.35 s, by which time it has landed.
        at(std::max(c.refreshAt, 3.45) + 1.9);
        EXPECT_EQ(flying(), 0);
        // A balance is written only where something was won: without credits the bar stays at "0"
        // and does not show the 1000.
        EXPECT_EQ(textOf(scene("statusBar/creditsValue")), c.credits > 0 ? "1040" : "0");
        EXPECT_EQ(textOf(scene("statusBar/coinsValue")), c.coins > 0 ? "255" : "0");
        close();
    }
}

TEST_F(RewardsDialogTest, ASkipBeforeTheFlightsWritesTheBalancesAndEndsOnTheRefresh) {
    award().rewardsCredits = 40;
    award().rewardsCoins = 250;
    award().currentCredits = 1000;
    award().currentCoins = 5;
    showNow();
    Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);  // the dialog's listener
    at(1);
    tap("btnNext");
    EXPECT_EQ(textOf(scene("statusBar/creditsValue")), "1040");
    EXPECT_EQ(textOf(scene("statusBar/coinsValue")), "255");
    // Well past the 3 s at which the flights would have left, so a timer that survived the skip
    // would show up here.
    at(5);
    EXPECT_EQ(flying(), 0);  // the flights never start
    // A skip does not end this scene by itself; it still waits for the refresh.
    EXPECT_FALSE(dialog()->isLastStateComplete);
    Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);  // the refresh asked for at the skip
    EXPECT_EQ(flying(), 0);                                        // no experience flight
    EXPECT_TRUE(dialog()->isLastStateComplete);
}

TEST_F(RewardsDialogTest, ASkipInTheLastPauseLeavesThePause) {
    award().rewardsCredits = 40;
    showNow();
    // Credits alone ask for the refresh at 3.4 s, so an answer at 3.5 s is in time to start the
    // star.
    at(3.5);
    Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    const double landed = (run.now() - shownAt) / 1000 + 1.6;  // the star's flight
    at(landed + 0.3);
    EXPECT_EQ(flying(), 0);
    tap("btnNext");
    // Looked at 0.1 s before and after the planned end: everything has landed by the time of the
    // tap, so the skip has nothing left to shorten and the end stays put.
    at(landed + PAUSE - 0.1);
    EXPECT_FALSE(dialog()->isLastStateComplete);
    at(landed + PAUSE + 0.1);
    EXPECT_TRUE(dialog()->isLastStateComplete);
}

TEST_F(RewardsDialogTest, BeforeALevelUpTheRewardsSceneEndsRightAfterTheStarAndKeepsItsTitles) {
    Framework::user().setLevel(4);
    showNow();
    // Nothing was won, so the request goes out at 3.0 s and this answer both queues the level-up
    // and starts the star.
    at(3.1);
    Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    ASSERT_TRUE(dynamic_cast<LevelUpState*>(dialog()->firstState->nextState.get()));
    const double sent = (run.now() - shownAt) / 1000;
    at(sent + 1.5);
    EXPECT_TRUE(current<RewardsState>());
    // The star lands after 1.6 s and the level-up follows without the usual pause, so 0.1 s later
    // it must already be running.
    at(sent + 1.7);
    EXPECT_TRUE(current<LevelUpState>());
    auto right = scene("rewardsRightTitle");
    ASSERT_TRUE(right);
    EXPECT_TRUE(right->visible());
}

TEST_F(RewardsDialogTest, AchievementsOnlyForTheVelmaranProjectWithTheSettingAboveLevelOne) {
    struct Case {
        const char* project;
        bool setting;
        int level;
        bool counted;
    };
    // The first row meets all three conditions, and each other row breaks exactly one of them.
    const Case cases[] = {{"velmaran", true, 3, true},
                          {"velmaran", true, 1, false},
                          {"velmaran", false, 3, false},
                          {"tandrimo", true, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.project) + " " + (c.setting ? "on" : "off") + " level " + std::to_string(c.level));
        Settings::setSetting("PNAME", c.project);
        Settings::setSetting("NEW_ACHIEVEMENS_ENABLED", c.setting);
        Framework::user().setLevel(c.level);
        // Kept equal to the level, so that no level-up scene gets into the chain compared below.
        model()->levelPrevious = c.level;
        model()->achievementsData = Value::object({{"winBingo", 2}});
        award() = CurrentAwardData();
        open();
        userDataArrives();
        // Counting takes the entry out of the model, so what is still there was not counted.
        EXPECT_EQ(model()->achievementsData.has("winBingo"), !c.counted);
        Framework::dispatchEventWith(
            FwEventType::GAME_CENTER_EVENT,
            Value::array({Value::object({{"id", 7}, {"code", "bingo_bronze"}, {"value", 2}, {"cond", "greater"}})}));
        EXPECT_EQ(chain().back(), c.counted ? "AchievementsState" : "RewardsState");
        dialog()->hide();
        settle();
        dialog()->isComplete = true;
    }
}

TEST_F(RewardsDialogTest, AchievementsNeverComeAfterTheLastSceneNorFromAnEmptyAnswer) {
    Settings::setSetting("PNAME", "velmaran");
    Settings::setSetting("NEW_ACHIEVEMENS_ENABLED", true);
    open();
    userDataArrives();
    Framework::dispatchEventWith(FwEventType::GAME_CENTER_EVENT);
    EXPECT_EQ(chain().size(), 1u);
    EXPECT_TRUE(award().achievements.empty());
    close();
    open();
    throughRewards();
    ASSERT_TRUE(dialog()->isLastStateComplete);
    // By now Close is on offer, and a scene added this late would never be reached by Next. The
    // chain must stay as it is.
    Framework::dispatchEventWith(FwEventType::GAME_CENTER_EVENT,
                                 Value::array({Value::object({{"id", 7}, {"code", "bingo_bronze"}, {"value", 2}})}));
    EXPECT_EQ(chain().size(), 1u);
    EXPECT_TRUE(current<RewardsState>());
    finished(true);
}

TEST_F(RewardsDialogTest, TheAchievementsSceneShowsOneEveryStepAndASkipEndsAtTheNextStep) {
    Settings::setSetting("PNAME", "velmaran");
    Settings::setSetting("NEW_ACHIEVEMENS_ENABLED", true);
    open();
    userDataArrives();
    Framework::dispatchEventWith(
        FwEventType::GAME_CENTER_EVENT,
        Value::array(
            {Value::object({{"id", 7}, {"code", "bingo_bronze"}, {"value", 2}, {"cond", "greater"}}),
             Value::object({{"id", 8}, {"code", "lvl"}, {"value", 5}, {"cond", "equal"}, {"field", "reachLevel"}}),
             Value::object({{"id", 9}, {"code", "third"}, {"value", 1}})}));
    tap("btnNext");  // the rewards scene ends on the refresh
    // The refresh below starts the achievements scene at this very moment, so at() counts from its
    // first step.
    shownAt = run.now();
    Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    ASSERT_TRUE(current<AchievementsState>());
    EXPECT_EQ(achievementText("txtYouHaveComplete"), Locale::T("YouHaveComplete") + ": " + Locale::T("bingo_bronze"));
    // "greater" with the value 2 means more than 2, so the text names 3, while "equal" names its 5
    // unchanged. Where a field is given, as with reachLevel, it replaces the code as the key of
    // the texts.
    EXPECT_EQ(achievementText("txtAchivementsDescription"), Locale::TEx("bingo_bronze_description", 3));
    // A step lasts 2.5 s, so the second achievement is up by 2.6 s. The skip during it takes
    // effect at the next step, at 5.0 s, and the checks stand 0.1 s on either side.
    at(2.6);
    EXPECT_EQ(achievementText("txtYouHaveComplete"),
              Locale::T("YouHaveComplete") + ": " + Locale::T("reachLevel_title"));
    EXPECT_EQ(achievementText("txtAchivementsDescription"), Locale::TEx("reachLevel_description", 5));
    tap("btnNext");
    at(4.9);
    EXPECT_FALSE(dialog()->isLastStateComplete);  // not at once
    at(5.1);
    EXPECT_TRUE(dialog()->isLastStateComplete);
    EXPECT_EQ(achievementText("txtAchivementsDescription"), Locale::TEx("reachLevel_description", 5));  // no third
}

TEST_F(RewardsDialogTest, EveryCloseStopsTheScenesTweens) {
    // The last scene of each chain, reached by Next; the level-up's rays turn for good.
    enum Last { REWARDS, LEVEL_UP, PLACES, STICKER, COMPLETION, ACHIEVEMENTS };
    for (Last last : {REWARDS, LEVEL_UP, PLACES, STICKER, COMPLETION, ACHIEVEMENTS}) {
        SCOPED_TRACE(static_cast<int>(last));
        Settings::setSetting("PNAME", "velmaran");
        Settings::setSetting("NEW_ACHIEVEMENS_ENABLED", last == ACHIEVEMENTS);
        // Clears the sticker of the previous round, which would otherwise put its scenes into this
        // chain too.
        award() = CurrentAwardData();
        Framework::user().setLevel(last == LEVEL_UP ? 4 : 3);
        model()->winners =
            last == PLACES ? Value::object({{"1", Value::object({{"user", OWN}, {"place", 1}})}}) : Value::object();
        if (last == STICKER || last == COMPLETION) sticker(5, {1}, last == COMPLETION);
        open();
        userDataArrives();  // the dialog queues the scenes
        if (last == ACHIEVEMENTS)
            Framework::dispatchEventWith(FwEventType::GAME_CENTER_EVENT,
                                         Value::array({Value::object({{"id", 7}, {"code", "bingo_bronze"}})}));
        tap("btnNext");
        userDataArrives();  // the rewards scene's refresh
        // Six rounds at most, so a chain that never ends fails at the check below and does not
        // hang the run. Next is tapped only while it is seen, as it goes away after the last
        // scene.
        for (int i = 0; i < 6 && !dialog()->isLastStateComplete; ++i) {
            seconds(3);
            if (seen(part("btnNext"))) tap("btnNext");
        }
        ASSERT_TRUE(dialog()->isLastStateComplete);
        auto old = dialog()->content;
        if (last == LEVEL_UP) {
            EXPECT_TRUE(anyTweening(old));  // the rays
        }
        tap("btnClose");
        EXPECT_FALSE(anyTweening(old));
        // Looked at again later because a delayed call left behind by Close could start a tween
        // after the first check.
        seconds(5);
        EXPECT_FALSE(anyTweening(old));
        // Back to the starting value, since the next round compares the player's level with it.
        model()->levelPrevious = 3;
    }
}

TEST_F(RewardsDialogTest, TheStickerSceneMovesTheStickerIntoThePanelThenEnds) {
    sticker(10, {3});
    award().userBingos = 1;
    model()->winners = Value::object({{"1", Value::object({{"user", OWN}, {"place", 2}})}});
    open();
    pictureArrives();
    auto panel = dialog()->rewardCollection;
    auto item = BaseState::child(panel->stickersContainer, "item10");
    ASSERT_TRUE(item);
    // Sticker 10 has just been found and stays hidden in the panel until the scene brings it
    // there; 3 was held before and is seen from the start.
    EXPECT_FALSE(item->visible());
    EXPECT_TRUE(BaseState::child(panel->stickersContainer, "item3")->visible());
    tap("btnNext");
    userDataArrives();
    ASSERT_TRUE(current<WinBingoState>());
    // press() follows without settling, so the sticker scene starts at this time and the moments
    // below count from it.
    shownAt = run.now();
    press("btnNext");
    ASSERT_TRUE(current<GotCollectionItemState>());
    frames(2);
    // After the places the win titles stay as they are.
    EXPECT_EQ(scene("winBingoRightTitle")->scaleX(), 1);
    // The pairs enclose two events: the sticker reaches its place between 2.6 and 2.8 s, and the
    // scene ends between 4.6 and 4.8 s, about two seconds later.
    at(2.6);
    EXPECT_FALSE(item->visible());
    at(2.8);
    EXPECT_TRUE(item->visible());
    EXPECT_FALSE(seen(scene("rewardsCollectionItem/itemContainer")));
    at(4.6);
    EXPECT_TRUE(current<GotCollectionItemState>());
    EXPECT_FALSE(dialog()->isLastStateComplete);
    at(4.8);
    EXPECT_TRUE(dialog()->isLastStateComplete);
}

TEST_F(RewardsDialogTest, SkippingTheStickerAndCompletionScenesEndsThemAtOnce) {
    sticker(10, {3}, true);
    open();
    tap("btnNext");
    Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    ASSERT_TRUE(current<GotCollectionItemState>());
    frames(2);
    EXPECT_LT(scene("winBingoRightTitle")->scaleX(), 0.5);  // the win titles come in
    tap("btnNext");
    ASSERT_TRUE(current<CompleteCollectionState>());
    // The skip puts the sticker into its place at once, without the move.
    EXPECT_TRUE(seen(BaseState::child(dialog()->rewardCollection->stickersContainer, "item10")));
    EXPECT_TRUE(dialog()->rewardCollection->puzzleContainer->filters().empty());  // the animation runs
    tap("btnNext");
    EXPECT_TRUE(dialog()->isLastStateComplete);
    // The skipped sticker never starts its move afterwards.
    auto card = scene("rewardsCollectionItem/itemContainer");
    ASSERT_TRUE(card);
    // Noted after the skip; a move that was merely delayed would change them within the 3 s that
    // follow.
    const double x = card->x(), y = card->y();
    seconds(3);
    EXPECT_EQ(card->x(), x);
    EXPECT_EQ(card->y(), y);
    EXPECT_TRUE(card->visible());
}

TEST_F(RewardsDialogTest, ThePanelsGridAndItsCompletion) {
    sticker(24, {7});
    auto clip = std::make_shared<rt::vector::Container>();
    // Built on a clip of its own, without the dialog, so no scene changes the panel while its grid
    // is measured.
    RewardCollection panel(clip, model()->currentAward);
    ASSERT_TRUE(panel.stickersContainer);
    auto stretcher = BaseState::child(panel.stickersContainer, "stretcher");
    const rt::Rect grid = stretcher->getBounds(clip.get());
    // The 24 stickers form 6 columns by 4 rows.
    EXPECT_NEAR(panel.stickerWidth, grid.width / 6, 1e-9);
    EXPECT_NEAR(panel.stickerHeight, grid.height / 4, 1e-9);
    struct Case {
        int n, column, row;
        bool visible;
    };
    // Sticker n sits in column (n - 1) % 6 and row (n - 1) / 6: 7 is in column 0 of row 1, 24 in
    // column 5 of row 3. 24 is the one just found, so it has a place but is not yet visible.
    for (const Case& c : {Case{7, 0, 1, true}, Case{24, 5, 3, false}}) {
        const rt::Rect r = panel.getRectItemByIndex(c.n);
        EXPECT_NEAR(r.x + r.width / 2, grid.x + (c.column + 0.5) * panel.stickerWidth, 0.5) << c.n;
        EXPECT_NEAR(r.y + r.height / 2, grid.y + (c.row + 0.5) * panel.stickerHeight, 0.5) << c.n;
        EXPECT_EQ(BaseState::child(panel.stickersContainer, "item" + std::to_string(c.n))->visible(), c.visible);
    }
    EXPECT_EQ(panel.getRectItemByIndex(8).width, 0);  // a sticker the player lacks is not made
    EXPECT_EQ(textOf(BaseState::child(panel.collectionContainer, "txtEpisode")), Locale::TEx("episode", 1));
    EXPECT_FALSE(panel.puzzleContainer->filters().empty());
    bool done = false;
    // The callback holds done by reference, so the animation has to finish inside this test; the
    // clock is moved past its end below.
    panel.showCompleteCollectionAnimation([&done] { done = true; });
    EXPECT_TRUE(panel.puzzleContainer->filters().empty());
    run.advance(1100);
    EXPECT_TRUE(done);
    EXPECT_EQ(panel.stickersContainer->alpha(), 0);
    EXPECT_TRUE(BaseState::child(panel.collectionContainer, "container/imageBorder")->visible());
    EXPECT_EQ(textOf(BaseState::child(panel.collectionContainer, "txtTitle")), Locale::T("episodeCompleted"));
}

TEST_F(RewardsDialogTest, AStickerSceneOnScreen) {
    sticker(10, {1, 2, 3, 8, 9, 15, 16, 22});
    award().rewardsCredits = 40;
    award().cardsCount = 2;
    open();
    pictureArrives();
    tap("btnNext");
    userDataArrives();
    ASSERT_TRUE(current<GotCollectionItemState>());
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "rewards_sticker"));
}

TEST_F(RewardsDialogTest, TheCompletionSceneOnScreen) {
    // These 23 and the found 10 make up the full album of 24.
    sticker(10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, true);
    open();
    pictureArrives();
    tap("btnNext");
    Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    ASSERT_TRUE(current<GotCollectionItemState>());
    seconds(5);  // the sticker has landed and the animation has ended
    ASSERT_TRUE(current<CompleteCollectionState>());
    EXPECT_FALSE(dialog()->isLastStateComplete);  // 2 s after the animation
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "rewards_completion"));
    seconds(1.5);
    EXPECT_TRUE(dialog()->isLastStateComplete);
}

TEST_F(RewardsDialogTest, TheAchievementsSceneOnScreenAndItsButtonOpensTheProfilesPage) {
    Settings::setSetting("PNAME", "velmaran");
    Settings::setSetting("NEW_ACHIEVEMENS_ENABLED", true);
    sticker(0, {1, 2, 3, 8, 9});
    open();
    userDataArrives();
    Framework::dispatchEventWith(
        FwEventType::GAME_CENTER_EVENT,
        Value::array({Value::object({{"id", 7}, {"code", "bingo_bronze"}, {"value", 9}, {"cond", "greater"}})}));
    tap("btnNext");
    Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    ASSERT_TRUE(current<AchievementsState>());
    // Waits for the icon's request to reach the server first. loaded() only asks whether requests
    // are pending, and would return at once if this one had not yet gone out.
    ASSERT_TRUE(pumpUntil(run, [this] { return content->hits("sources/achievementsbingo_bronze.png") > 0; }));
    loaded();
    settle();
    frames(12);  // the icon has grown
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "rewards_achievements"));
    auto profile = Profile::getInstance();
    ASSERT_TRUE(profile);
    std::shared_ptr<rt::vector::Container> symbol;
    // The symbol is recognised by the button inside it, as tap() needs a path within the popup's
    // clip and none is known for this one.
    for (int i = 0; i < dialog()->content->numChildren(); ++i)
        if (BaseState::child(dialog()->content->getChildAt(i), "btn"))
            symbol = std::dynamic_pointer_cast<rt::vector::Container>(dialog()->content->getChildAt(i));
    ASSERT_TRUE(symbol);
    auto btn = BaseState::child(symbol, "btn");
    ASSERT_TRUE(seen(btn));
    const rt::Rect b = btn->getBounds(list.get());
    engine->input().mouseMove(b.x + b.width / 2, b.y + b.height / 2);
    engine->input().mouseDown(b.x + b.width / 2, b.y + b.height / 2);
    engine->input().mouseUp(b.x + b.width / 2, b.y + b.height / 2);
    // The page is set by the press itself, with no settling in between, and the button then hides
    // together with its text.
    EXPECT_EQ(profile->currentPage, Profile::PAGE_ACHIEVEMENTS);
    EXPECT_FALSE(btn->visible());
    EXPECT_FALSE(BaseState::child(symbol, "btnText")->visible());
}

}  // namespace
