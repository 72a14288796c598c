/*
 * Checks how the shared GamePreloader follows its list of pending action names and the single
 * countdown that empties it. Names come in through direct calls, bus events and Locale, and the
 * paths do not all obey the same conditions. Time moves only when a test advances the fixture's
 * clock, so the limits can be checked to the half second.
 */
#include <gtest/gtest.h>

#include "engine/classes/Locale.h"
#include "engine/events/FwEventType.h"
#include "engine/user/User.h"
#include "support/PopupFixture.h"
#include "view/gui/common/GamePreloader.h"
#include "wiring/SystemDialogsWiring.h"

namespace {

class GamePreloaderTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // Needed by nearly all the tests, since a show request made while this is false is
        // dropped.
        Framework::applicationIsReady = true;
        SystemDialogsWiring::gamePreloader();
    }
    bool up() { return GamePreloader::getInstance()->isVisible(); }
    // The clock counts in milliseconds, so seconds(59.5) advances it by 59500.
    void seconds(double s) { run.advance(s * 1000); }
    using Names = std::vector<std::string>;
    // Tests compare the whole list, so order and duplicates matter.
    Names actions() { return GamePreloader::actionList(); }
};

TEST_F(GamePreloaderTest, TheIndicatorIsBuiltInAndSitsLowestOnTheTopLayer) {
    auto view = GamePreloader::getInstance();
    EXPECT_EQ(view->dialogList->sceneName(), "OVERALL");
    EXPECT_EQ(view->dialogList->index(), 1);
    ASSERT_TRUE(view->MC.list);  // persistent, from the program's own artwork
    EXPECT_FALSE(up());
    GamePreloader::addAction("BILLING", 60000);
    auto* look = dynamic_cast<rt::vector::Container*>(view->MC.list.get());
    auto* holder = dynamic_cast<rt::vector::Container*>(look->getChildByName("preloader").get());
    ASSERT_TRUE(holder);
    auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(holder->getChildByName("animation"));
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->isPlaying());
    GamePreloader::removeAction("BILLING");
    // Removing the last action also stops the clip and rewinds it to its first frame.
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(GamePreloaderTest, ActionsBeforeTheApplicationIsReadyAreDropped) {
    Framework::applicationIsReady = false;
    GamePreloader::preloaderShowForAction("INITIALIZE");
    EXPECT_TRUE(actions().empty());
    EXPECT_FALSE(GamePreloader::ticking());
    Framework::applicationIsReady = true;
    GamePreloader::addAction("LOAD_SLOT_DATA", 60000);
    GamePreloader::preloaderHideForAction("INITIALIZE");  // finds nothing
    // Becoming ready does not revive the dropped request; only the name added afterwards is
    // pending.
    EXPECT_EQ(actions(), (Names{"LOAD_SLOT_DATA"}));
    EXPECT_TRUE(up());
}

TEST_F(GamePreloaderTest, TheTutorialHoldsTheCallsButNotTheBusEvents) {
    // With this flag set, preloaderShowForAction adds nothing, while the same action sent over the
    // bus still gets in.
    Framework::user().set("tutorialRunning", true);
    GamePreloader::preloaderShowForAction("CHANGE_NETWORK");
    EXPECT_FALSE(up());
    EventDispatcherFW::dispatchEventWith(FwEventType::MAIN_APP_SHOW_PRELOADER,
                                         rt::Value::object({{"action", "CHANGE_NETWORK"}}));
    EXPECT_TRUE(up());
    // An empty value, a bare string and an object without the "action" key must all leave the
    // pending entry alone.
    for (const rt::Value& bad :
         {rt::Value(), rt::Value("CHANGE_NETWORK"), rt::Value::object({{"name", "CHANGE_NETWORK"}})})
        EventDispatcherFW::dispatchEventWith(FwEventType::MAIN_APP_HIDE_PRELOADER, bad);
    EXPECT_EQ(actions(), (Names{"CHANGE_NETWORK"}));
    EventDispatcherFW::dispatchEventWith(FwEventType::MAIN_APP_HIDE_PRELOADER,
                                         rt::Value::object({{"action", "CHANGE_NETWORK"}}));
    EXPECT_FALSE(up());
}

TEST_F(GamePreloaderTest, OneRemovalClearsEveryEntryOfANameAndOtherActionsKeepItUp) {
    GamePreloader::preloaderShowForAction("BILLING");
    GamePreloader::preloaderShowForAction("BILLING");
    GamePreloader::preloaderShowForAction("LOAD_PACKS");
    GamePreloader::preloaderHideForAction("NOT_PENDING");
    EXPECT_EQ(actions(), (Names{"BILLING", "BILLING", "LOAD_PACKS"}));
    // Shows and hides are not counted in pairs: this one call takes out both BILLING entries and
    // leaves LOAD_PACKS.
    GamePreloader::preloaderHideForAction("BILLING");
    EXPECT_TRUE(up());
    EXPECT_EQ(actions(), (Names{"LOAD_PACKS"}));
    GamePreloader::preloaderHideForAction("LOAD_PACKS");
    EXPECT_FALSE(up());
    EXPECT_FALSE(GamePreloader::ticking());
}

TEST_F(GamePreloaderTest, TheCountdownRestartsWithEachAddAndEndsSixtySecondsAfterTheLast) {
    GamePreloader::preloaderShowForAction("BILLING");
    seconds(30);
    GamePreloader::preloaderShowForAction("LOAD_SLOT_DATA");
    // There is one countdown for the whole list. The first add had 30000 left, and the second puts
    // it back to 60000 for both.
    EXPECT_EQ(GamePreloader::waitingTime(), 60000);
    seconds(59.5);
    EXPECT_TRUE(up());
    // The count falls in whole seconds: 59 steps have passed, so 60000 - 59000 = 1000, though only
    // half a second is left.
    EXPECT_EQ(GamePreloader::waitingTime(), 1000);
    seconds(0.5);  // 90 s
    EXPECT_FALSE(up());
    EXPECT_TRUE(actions().empty());
    EXPECT_FALSE(GamePreloader::ticking());
    GamePreloader::preloaderHideForAction("BILLING");  // the late removal finds nothing
    EXPECT_FALSE(up());
}

TEST_F(GamePreloaderTest, AHideForgetsEverythingAndTheNextAddCountsAFullMinute) {
    GamePreloader::preloaderShowForAction("BILLING");
    seconds(20);
    GamePreloader::preloaderHide();
    EXPECT_FALSE(up());
    EXPECT_TRUE(actions().empty());
    EXPECT_FALSE(GamePreloader::ticking());
    GamePreloader::preloaderShowForAction("BILLING");
    EXPECT_TRUE(up());
    // The 20 seconds used before the hide are not carried over; a countdown resumed with 40 left
    // would have ended by now.
    seconds(59);
    EXPECT_TRUE(up());
    seconds(1);
    EXPECT_FALSE(up());
}

TEST_F(GamePreloaderTest, ADirectHideLeavesTheActionsAndTheCountdown) {
    GamePreloader::preloaderShowForAction("BILLING");
    GamePreloader::getInstance()->hide();
    EXPECT_EQ(actions(), (Names{"BILLING"}));
    // The direct hide took the indicator down but kept BILLING pending. An add to a list that is
    // not empty must therefore still bring the indicator back.
    GamePreloader::preloaderShowForAction("LOAD_PACKS");
    EXPECT_TRUE(up());
}

TEST_F(GamePreloaderTest, TheSixtySecondEventsAndTheLanguageChangeUseTheirOwnActions) {
    // This event carries no payload; the preloader files it under a name of its own, and the
    // matching hide event clears that name.
    EventDispatcherFW::dispatchEventWith(FwEventType::MAIN_APP_SHOW_PRELOADER_60);
    EXPECT_EQ(actions(), (Names{"X_REQUEST"}));
    EventDispatcherFW::dispatchEventWith(FwEventType::MAIN_APP_HIDE_PRELOADER_60);
    EXPECT_TRUE(actions().empty());
    // Locale's start and finish calls reach the preloader by themselves, so the indicator stays up
    // for the length of a language change.
    Locale::relocalizingFunctionStarted("LOCALIZE");
    EXPECT_EQ(actions(), (Names{"LOCALIZE"}));
    Locale::relocalizingFunctionFinished("LOCALIZE");
    EXPECT_FALSE(up());
}

}  // namespace
