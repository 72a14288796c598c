// The bingo room's popups with the demo content's artwork: the new-hall
// announcement's Enter and Stay, the return-to-game message and the
// patterns popup's check box against the test server, all tapped where they
// stand on screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameFacade.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/scene/SceneLinks.h"
#include "engine/social/SocialNetworkEvents.h"
#include "model/common/ResourcesConfig.h"
#include "model/common/Settings.h"
#include "model/common/TokensCommon.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallData.h"
#include "rt/vector/TextField.h"
#include "support/ReferenceImage.h"
#include "testserver/PatternsServer.h"
#include "view/gui/lobby/Lobby.h"
#include "view/popups/common/ReturnGameDialog.h"
#include "view/popups/game/slots/NewRoomDialog.h"
#include "view/popups/game/slots/Patterns.h"
#include "view/popups/profile/ProfileFixture.h"
#include "wiring/CoreWiring.h"
#include "wiring/SystemDialogsWiring.h"

using rt::Value;

namespace {

// Shares one hall, code "rio" and id 7, that is not the current one when a test starts. The tests
// tap elements found by path and move time on by hand, so delays can be checked to the
// millisecond.
class RoomPopupsTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        CoreWiring::engines();
        GameFacade::initialize();
        config = std::make_unique<ResourcesConfig>();  // the product lobby in the lobby's place
        // Built on the profile fixture's api, which therefore has to exist already.
        patterns = std::make_unique<testserver::PatternsServer>(*api);
        PopupManager::addPopup<NewRoomDialog>();
        PopupManager::addPopup<Patterns>();
        // Must hold the hall's code before a popup is shown: the welcome text is expected to name
        // the hall.
        TokensCommon::items = Value::object({{"rio", "hall_rio"}});
        hall = std::make_shared<HallData>(
            Value::object({{"id", "7"}, {"code", "rio"}, {"name", "hall_rio"}, {"type", "default"}}));
    }
    void TearDown() override {
        // The patterns server was given a reference to the api, so it goes before the base fixture
        // takes its own things down.
        patterns.reset();
        ProfileFixture::TearDown();
    }

    // Walks down from the popup's root by child names separated with "/". For
    // "newRoomConteiner/roomName" the first slash is at 16, so the first step looks up characters
    // 0 to 15 and the second everything from 17 on. Null comes back if a name isn't found or if a
    // step before the last isn't a container.
    static rt::vector::DisplayObjectPtr part(const UIContainer& d, const std::string& path) {
        rt::vector::DisplayObjectPtr at = d.MC.list;
        size_t from = 0;
        while (at) {
            auto* c = dynamic_cast<rt::vector::Container*>(at.get());
            if (!c) return nullptr;
            const size_t slash = path.find('/', from);
            at = c->getChildByName(path.substr(from, slash == std::string::npos ? slash : slash - from));
            if (slash == std::string::npos) return at;
            from = slash + 1;
        }
        return nullptr;
    }
    // The hall is set before the popup is shown, because showing it without one makes it hide
    // again at once.
    std::shared_ptr<NewRoomDialog> newRoomShown() {
        auto d = NewRoomDialog::getInstance();
        d->setData(hall);
        PopupManager::showPopup(*d);
        settle();
        return d;
    }
    std::shared_ptr<HallData> currentHall() { return GameFacade::model()->currentHallData; }

    std::unique_ptr<ResourcesConfig> config;
    std::unique_ptr<testserver::PatternsServer> patterns;
    std::shared_ptr<HallData> hall;
};

TEST_F(RoomPopupsTest, TheNewRoomPopupNamesTheHallAndStartsUnticked) {
    auto d = newRoomShown();
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(textOf(part(*d, "newRoomConteiner/roomName")), "Welcome to RIO!");
    // The same sentence sits in two text fields, and both have to be filled.
    EXPECT_EQ(textOf(part(*d, "newRoomConteiner/roomNameColor")), "Welcome to RIO!");
    EXPECT_FALSE(part(*d, "newRoomConteiner/checkBoxMC/checked")->visible());
    // The tap goes to the "checkbox" part, while the tick is the separate "checked" part whose
    // visibility is read.
    tap(part(*d, "newRoomConteiner/checkBoxMC/checkbox"));
    EXPECT_TRUE(part(*d, "newRoomConteiner/checkBoxMC/checked")->visible());
    tap(part(*d, "newRoomConteiner/checkBoxMC/checkbox"));
    EXPECT_FALSE(part(*d, "newRoomConteiner/checkBoxMC/checked")->visible());
    run.advance(3000);  // the glints have crossed, the characters stand
    settle();
    EXPECT_TRUE(part(*d, "girlNewRoom")->visible());
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "new_room_popup"));
}

TEST_F(RoomPopupsTest, EnterLeavesForTheLobbyAndTheHallTurnsCurrentASecondAfterTheLogOut) {
    auto before = currentHall();
    auto d = newRoomShown();
    tap(part(*d, "btnEnterNewRoom"));
    EXPECT_FALSE(d->isVisible());
    auto lobby = Lobby::getInstance();
    EXPECT_TRUE(lobby->newRoomAnimationPlayed);
    EXPECT_TRUE(lobby->lockScroller);
    // Five seconds, well over the one-second delay, show that the clock alone doesn't switch the
    // hall: the wait starts with the log-out event.
    run.advance(5000);
    EXPECT_EQ(currentHall(), before) << "nothing changes before the log-out completes";
    EventDispatcherFW::dispatchEventWith(ApplicationEventType::BROKER_LOGOUT_COMPLETED);
    // One millisecond short of the second; the single one added below completes it, which pins the
    // delay to exactly 1000 ms.
    run.advance(999);
    EXPECT_EQ(currentHall(), before);
    EXPECT_TRUE(lobby->lockScroller);
    run.advance(1);
    // The very object given to the popup becomes the current hall, not merely an equal one.
    EXPECT_EQ(currentHall(), hall);
    EXPECT_FALSE(lobby->lockScroller);
    EXPECT_TRUE(lobby->newRoomAnimationPlayed) << "never cleared";
    // The listener was one-shot: a later log-out changes nothing.
    GameFacade::model()->currentHallData = before;
    EventDispatcherFW::dispatchEventWith(ApplicationEventType::BROKER_LOGOUT_COMPLETED);
    // Twice the delay, so a listener that was still there would have had time to change the hall
    // back.
    run.advance(2000);
    EXPECT_EQ(currentHall(), before);
}

TEST_F(RoomPopupsTest, StayKeepsTheCurrentHall) {
    auto before = currentHall();
    auto lobby = Lobby::getInstance();
    // Locked by hand so that Stay has something to release; otherwise the check below would pass
    // without it.
    lobby->lockScroller = true;
    auto d = newRoomShown();
    tap(part(*d, "btnStayHere"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(lobby->lockScroller);
    // The event that completes an Enter must find nothing waiting for it after a Stay.
    EventDispatcherFW::dispatchEventWith(ApplicationEventType::BROKER_LOGOUT_COMPLETED);
    run.advance(2000);
    EXPECT_EQ(currentHall(), before);
}

// The news goes out only with the tick and only for a player with a network.
TEST_F(RoomPopupsTest, EnterAndStayShareTheNewHallOnlyWithTheTickAndNotAsAGuest) {
    // The expected result is the tick together with a network other than "gst"; the button makes
    // no difference. Without the tick a guest has nothing to share either way, so those two
    // combinations are left out.
    struct Case {
        const char* network;
        bool tick, enter, shared;
    } cases[] = {
        {"fb", true, true, true},    {"fb", true, false, true},  {"fb", false, true, false},
        {"fb", false, false, false}, {"gst", true, true, false}, {"gst", true, false, false},
    };
    // Without a post text for the event the attempt ends as a failed post: that it was made is what counts here.
    int attempts = 0;
    EventDispatcherFW::addEventListener(SocialNetworkEvents::FEED_FAIL, [&](const FwEvent&) { ++attempts; });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.network) + (c.tick ? " ticked" : "") + (c.enter ? " enter" : " stay"));
        attempts = 0;
        // Set before the popup appears, so the row's network already holds when its button is
        // tapped.
        Settings::setSetting("NETWORK", c.network);
        // Each show must start unticked, because the tap toggles: a tick kept from the first row
        // would be switched off by the second, and no post would be attempted.
        auto d = newRoomShown();
        if (c.tick) tap(part(*d, "newRoomConteiner/checkBoxMC/checkbox"));
        tap(part(*d, c.enter ? "btnEnterNewRoom" : "btnStayHere"));
        EXPECT_FALSE(d->isVisible());
        settle();
        EXPECT_EQ(attempts, c.shared ? 1 : 0);
    }
}

TEST_F(RoomPopupsTest, WithoutAHallTheNewRoomPopupHidesAgainWithALoggedError) {
    auto d = NewRoomDialog::getInstance();
    // Clears whatever hall the popup was given; the popup is expected to notice this when it is
    // shown, log it and close, not to fail on the null.
    d->setData(nullptr);
    PopupManager::showPopup(*d);
    settle();
    EXPECT_FALSE(d->isVisible());
    EXPECT_NE(Debug::getAllLog().find("NewRoomDialog - shown without a hall"), std::string::npos);
}

TEST_F(RoomPopupsTest, TheReturnMessageHidesWithEveryPopupAndComesBackEnabled) {
    // A desktop build is the one with an entrance, and the text stays hidden during it; the second
    // half of the test turns the flag on to see the message without one.
    Settings::MOBILE = false;
    Settings::setSetting("APP_WIDTH", 800);
    Settings::setSetting("APP_HEIGHT", 600);
    // The scene link called next leads to the message only after this wiring.
    SystemDialogsWiring::returnGameDialog();
    SceneLinks::get().showReturnGameDialog();  // as the game scene calls it up
    auto d = ReturnGameDialog::getInstance();
    ASSERT_TRUE(d->isVisible());
    EXPECT_FALSE(part(*d, "txtTitle")->visible()) << "hidden while it moves in";
    // Long enough for the entrance to finish, after which the text is visible and the scale is
    // back at 1.
    run.advance(400);
    settle();
    EXPECT_TRUE(part(*d, "txtTitle")->visible());
    EXPECT_TRUE(part(*d, "txt1")->visible());
    EXPECT_DOUBLE_EQ(d->MC.list->scaleX(), 1);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "return_game_message"));
    tap(part(*d, "buttonAction"));
    EXPECT_FALSE(d->isVisible());
    Settings::MOBILE = true;
    // Shown directly, and no time is advanced by hand, so the text has to be there without waiting
    // for an entrance.
    d->show();
    settle();
    EXPECT_TRUE(part(*d, "txtTitle")->visible()) << "no entrance on a mobile build";
    EXPECT_TRUE(part(*d, "txt1")->visible());
    tap(part(*d, "buttonAction"));
    EXPECT_FALSE(d->isVisible()) << "the button works again after a show";
}

TEST_F(RoomPopupsTest, ThePatternsCheckBoxStoresThePreferenceOnTheServer) {
    Framework::user().set("needShowPatterns", false);
    auto d = Patterns::getInstance();
    Patterns::showPatternsDialod();
    settle();
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(textOf(part(*d, "titleMC/waysToWin")), "0 ways to win!") << "the default hall";
    auto mark = [&] { return part(*d, "pinkCheckBox/Check")->visible(); };
    EXPECT_FALSE(mark());
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "patterns_popup"));
    tap(part(*d, "pinkCheckBox/MaskBtnCheck"));
    // The mark changes at once with the tap, while the user's preference is checked after the
    // server has answered.
    EXPECT_TRUE(mark());
    // The number is the running total of such requests, not those since the last call, which is
    // why the second tap waits for 2.
    answered("setPatternsState", 1);
    EXPECT_TRUE(Framework::user().get("needShowPatterns").toBool());
    tap(part(*d, "pinkCheckBox/MaskBtnCheck"));
    answered("setPatternsState", 2);
    EXPECT_FALSE(mark());
    EXPECT_FALSE(Framework::user().get("needShowPatterns").toBool());
    // What was sent, in order: ticking sends "1" and unticking "0".
    EXPECT_EQ(patterns->states(), (std::vector<std::string>{"1", "0"}));

    // The stored flag follows the answer and not the tap. Only a state of "1" sets it, another
    // value clears it, and an answer without a state leaves it as it was.
    struct Case {
        const char* what;
        Value answer;
        bool before, after;
    } cases[] = {
        {"no state changes nothing", Value::object({{"result", true}}), true, true},
        {"the text 1 sets the flag", Value::object({{"state", "1"}}), false, true},
        {"any other value clears it", Value::object({{"state", "yes"}}), true, false},
        {"the number 2 clears it", Value::object({{"state", 2}}), true, false},
    };
    // Two requests have gone out already, so the rows below wait for the third to the sixth.
    size_t sent = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        patterns->answerWith(c.answer);
        // Put in place directly, so that the outcome doesn't depend on what the row before left
        // behind.
        Framework::user().set("needShowPatterns", c.before);
        tap(part(*d, "pinkCheckBox/MaskBtnCheck"));
        answered("setPatternsState", ++sent);
        EXPECT_EQ(Framework::user().get("needShowPatterns").toBool(), c.after);
    }
}

TEST_F(RoomPopupsTest, ThePatternsPictureStaysOverAHideOutsideTheSpeedHall) {
    Framework::user().set("needShowPatterns", true);
    auto d = Patterns::getInstance();
    Patterns::showPatternsDialod();
    settle();
    EXPECT_TRUE(part(*d, "pinkCheckBox/Check")->visible()) << "the stored preference";
    auto holder = std::dynamic_pointer_cast<rt::vector::Container>(part(*d, "container"));
    ASSERT_TRUE(holder);
    ASSERT_EQ(holder->numChildren(), 1);
    // Kept to compare by identity: one child in the holder after the second show could be the old
    // picture or a new one, and the count alone can't tell them apart.
    auto picture = holder->getChildAt(0);
    tap(part(*d, "btnContinue"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(holder->numChildren(), 1) << "kept until the next show";
    Patterns::showPatternsDialod();
    settle();
    // Looked up again, so the check doesn't depend on the container itself outliving the second
    // show.
    holder = std::dynamic_pointer_cast<rt::vector::Container>(part(*d, "container"));
    ASSERT_EQ(holder->numChildren(), 1);
    EXPECT_NE(holder->getChildAt(0), picture) << "replaced";
}

}  // namespace
