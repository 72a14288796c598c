/*
 * Tests the free-credits and daily-bonus dialogs against a local test server, with client and
 * server set to the same fixed time. Helpers write the last collection times to the user and
 * update both time bonuses; an open dialog follows when the timer event is sent. Taps go through
 * the engine's input, a collect request travels to the bonus server, and its answer returns while
 * the run loop is pumped. Connect prompts, offer walls and shared posts end in counters and a list
 * that the tests read. The daily-bonus tests build on the fixture of the free-credits ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameApi.h"
#include "ProductVariants.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/transport/TransportLinks.h"
#include "engine/utils/Time.h"
#include "model/common/TimeBonus3Hours.h"
#include "model/common/TimeBonusDaily.h"
#include "model/common/TimeBonusLinks.h"
#include "support/GameDataFixtures.h"
#include "support/NetWait.h"
#include "support/ReferenceImage.h"
#include "support/SystemDialogFixture.h"
#include "testserver/BonusServer.h"
#include "testserver/GameApiServer.h"
#include "testserver/SpinResultServer.h"
#include "testserver/TestServer.h"
#include "view/popups/common/BonusDialogsLinks.h"
#include "view/popups/common/DailyBonus.h"
#include "view/popups/common/FreeCreditsDialog.h"
#include "view/popups/system/Message.h"
#include "wiring/CoreWiring.h"
#include "wiring/SystemDialogsWiring.h"

using rt::Value;

namespace {

// Given to the client's clock and to the bonus server alike, so both judge a waiting time from the
// same second.
constexpr double NOW = 1800000000;

// Both dialogs on the demo content's "Popup" look, the time bonuses against
// the test server's bonus actions, the message box and the connect prompt recorded.
class BonusDialogsTest : public SystemDialogFixture {
protected:
    // The order matters in places: the server has to run before its address goes into the
    // settings, and the bonus server is built last because it works on the API server and the
    // player server.
    void SetUp() override {
        SystemDialogFixture::SetUp();
        SystemDialogsWiring::message();
        ProductVariants::install(Message::QUALIFIED_NAME);
        CoreWiring::gameApi();
        // Reads the key at the moment of a call, so it is fine that the user gets the key only
        // further down.
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        // A failed assertion in SetUp() keeps the test body from running, so no test goes on
        // without a server.
        ASSERT_TRUE(server.start());
        api = std::make_unique<testserver::GameApiServer>(server);
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        Settings::setSetting("UDID", "device-1");
        Settings::setSetting("GID", "g7");
        connected(true);
        gamedatafx::useGameData(gamedatafx::serverGameData());
        Settings::GAME_TOKENS = BuiltinGameData::gameTokens();
        Locale::init();
        Framework::user().set("authKey", "key-1");
        Framework::user().set("level", 1);
        // A zero offset keeps the times independent of the zone of the machine that runs the
        // tests.
        Time::timezoneOffsetMinutes = [] { return 0.0; };
        Time::updateTimes(Value::object({{"stime", NOW}}));
        Time::initialize();
        player = std::make_unique<testserver::SpinResultServer>(*api);
        bonuses = std::make_unique<testserver::BonusServer>(*api, *player);
        bonuses->setNow(NOW);
        // Replaced by a function that does nothing, so the bonuses cannot bring up a promotion
        // through this link.
        TimeBonusLinks::showNextPromo = [](std::string_view) {};
        EventDispatcherFW::addEventListener(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK,
                                            [this](const FwEvent&) { ++prompts; });
        BonusDialogsLinks::get().earnCredits = [this] { ++offerWalls; };
        BonusDialogsLinks::get().publishCollectDailyBonus = [this](const std::string& s) { published.push_back(s); };
    }
    void TearDown() override {
        // The client side goes down first, while the server is still there to take whatever it may
        // send on the way.
        SystemDialogFixture::TearDown();
        server.stop();
    }
    // A connected player is on the social network "fb", a guest on "gst".
    static void connected(bool on) { Settings::setSetting("NETWORK", on ? "fb" : "gst"); }
    // The bonus ready (never collected) or waiting `left` seconds.
    static void bonusState(const char* field, double interval, bool ready, double left = 3661) {
        // The last collection is placed so that last + interval - now gives back the time left.
        // For three hours that is now - 10800 + 3661 = now - 7139, which shows as 01:01:01. Zero
        // is so long ago that the bonus is due.
        Framework::user().set(field, Value(ready ? 0.0 : Time::serverUnixTime() - interval + left));
        TimeBonus3Hours::getInstance().update();
        TimeBonusDaily::getInstance().update();
    }
    static void threeHours(bool ready) { bonusState("last3HoursBonusTime", 10800, ready); }
    // A day's bonus waits 72000 seconds, that is 20 hours. The 7322 seconds left read 02:02:02,
    // different from the other bonus, so a dialog that mixed the two up would fail.
    static void daily(bool ready) { bonusState("lastDailyBonusTime", 72000, ready, 7322); }

    // Presses the middle of the part, with its bounds taken in the coordinates of the list. A part
    // that is not on screen fails here instead of letting the tap land on something else; the
    // assertion ends only this helper, and the test goes on.
    void tap(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(seen(o));
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
    }
    static rt::vector::DisplayObjectPtr in(const rt::vector::DisplayObjectPtr& o, const char* name) {
        // The cast gives null for a null object and for one that is no container, so calls can be
        // nested and a missing part comes out as null.
        auto* c = dynamic_cast<rt::vector::Container*>(o.get());
        return c ? c->getChildByName(name) : nullptr;
    }
    rt::vector::DisplayObjectPtr look(UIContainer& d) { return d.MC.list; }
    rt::vector::DisplayObjectPtr button(const char* group, const char* which) {
        return in(look(*credits), group) ? in(in(look(*credits), group), which) : nullptr;
    }
    // Sets credits, which stays null until then; tests with several rounds use that to show the
    // dialog only once.
    void showCredits() {
        credits = registered<FreeCreditsDialog>();
        PopupManager::showPopup(FreeCreditsDialog::QUALIFIED_NAME);
        settle();
        ASSERT_TRUE(credits->isVisible());
    }
    std::string messageShown() {
        // A hidden box reads as an empty string, so "no message" can be compared like any text.
        auto box = Message::getInstance();
        return box->isVisible() ? textOf(box->part(Message::SIMPLE, "txtBasic")) : "";
    }
    // Counts every such request since the test began, so a test that claims more than once has to
    // compare with an earlier count.
    size_t sent(const char* action) const { return api->calls("game", action).size(); }
    bool waitFor(const std::function<bool()>& done) { return pumpUntil(run, done, 5000); }

    testserver::TestServer server;
    std::unique_ptr<testserver::GameApiServer> api;
    std::unique_ptr<testserver::SpinResultServer> player;
    std::unique_ptr<testserver::BonusServer> bonuses;
    std::shared_ptr<FreeCreditsDialog> credits;
    int prompts = 0;
    int offerWalls = 0;
    std::vector<std::string> published;
};

TEST_F(BonusDialogsTest, EachBonusShowsItsAmountWhenReadyAndItsTimeLeftWhileWaiting) {
    struct Case {
        bool threeReady, dailyReady;
    };
    // Only the first round opens the dialog. The other three change the bonuses under the open
    // dialog and send the timer event, so they check the redraw as well.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.threeReady) + "/" + std::to_string(c.dailyReady));
        threeHours(c.threeReady);
        daily(c.dailyReady);
        if (!credits)
            showCredits();
        else
            EventDispatcherFW::dispatchEventWith(ApplicationEventType::TIME_BONUS_TIMER_CHANGE);
        struct Group {
            const char* name;
            bool ready;
            std::string value, title;
        };
        // Level 1 pays 50 for three hours and 200 a day; the player has no collections.
        const Group groups[] = {
            {"bonus_3_hours", c.threeReady, c.threeReady ? "50 credits" : "01:01:01", "3-HOUR BONUS"},
            {"bonus_daily", c.dailyReady, c.dailyReady ? "200 credits" : "02:02:02", "DAILY BONUS"}};
        for (const auto& g : groups) {
            SCOPED_TRACE(g.name);
            // Exactly one of the two buttons may be seen: green when the bonus is ready, red while
            // it waits.
            EXPECT_EQ(seen(button(g.name, "btnGreen")), g.ready);
            EXPECT_EQ(seen(button(g.name, "btnRed")), !g.ready);
            auto shown = button(g.name, g.ready ? "btnGreen" : "btnRed");
            EXPECT_EQ(textOf(in(shown, "value")), g.value);
            EXPECT_EQ(textOf(in(shown, "title")), g.title);
        }
    }
    EXPECT_EQ(textOf(in(look(*credits), "title")), "FREE CREDITS");
    // Reads the state left by the last round, in which both bonuses wait and the red button is the
    // one shown.
    EXPECT_EQ(textOf(in(button("bonus_daily", "btnRed"), "txtCollect")), "Collect in");
    EXPECT_FALSE(in(look(*credits), "unavailable")->visible());
}

TEST_F(BonusDialogsTest, HiddenItIgnoresTheTimerAndShownAgainItIsCurrent) {
    threeHours(false);
    daily(false);
    showCredits();
    credits->hide();
    settle();
    // The bonus becomes ready while the dialog is hidden, so the text it was last seen with is out
    // of date by now.
    threeHours(true);
    EventDispatcherFW::dispatchEventWith(ApplicationEventType::TIME_BONUS_TIMER_CHANGE);
    // No timer event follows this showing, so the dialog has to bring itself up to date as it
    // opens.
    PopupManager::showPopup(FreeCreditsDialog::QUALIFIED_NAME);
    settle();
    ASSERT_TRUE(credits->isVisible());
    EXPECT_TRUE(seen(button("bonus_3_hours", "btnGreen")));
    EXPECT_EQ(textOf(in(button("bonus_3_hours", "btnGreen"), "value")), "50 credits");
}

TEST_F(BonusDialogsTest, TheGuestCheckStandsBeforeEveryButtonButTheDailyOnes) {
    struct Case {
        const char* name;
        bool guest;
        const char* group;
        const char* button;  // a button of the group, else a button of the dialog
        int prompts;
        bool message;
    };
    // A guest is prompted to connect for the three-hour bonus, ready or not, and for asking
    // friends. A waiting daily bonus gives guest and player the same message and no prompt.
    const Case cases[] = {
        {"guest, 3-hour waiting", true, "bonus_3_hours", "btnRed", 1, false},
        {"guest, 3-hour ready", true, "bonus_3_hours", "btnGreen", 1, false},
        {"guest, daily waiting", true, "bonus_daily", "btnRed", 0, true},
        {"guest, ask friends", true, nullptr, "btnAskFriends", 1, false},
        {"player, 3-hour waiting", false, "bonus_3_hours", "btnRed", 0, true},
        {"player, daily waiting", false, "bonus_daily", "btnRed", 0, true},
        {"player, ask friends", false, nullptr, "btnAskFriends", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        connected(!c.guest);
        // The green button is on screen only when the bonus is ready, so the state to set up
        // follows from the button to press.
        const bool ready = std::string(c.button) == "btnGreen";
        threeHours(ready);
        daily(false);
        prompts = 0;
        // A message left from the round before would be read as the answer to this one.
        if (Message::getInstance()->isVisible()) Message::getInstance()->hide();
        if (!credits) showCredits();
        // The round changed the bonuses after the dialog was opened, and this event makes it swap
        // its buttons before the tap.
        EventDispatcherFW::dispatchEventWith(ApplicationEventType::TIME_BONUS_TIMER_CHANGE);
        settle();
        tap(c.group ? in(button(c.group, c.button), "btn") : in(look(*credits), c.button));
        settle();
        EXPECT_EQ(prompts, c.prompts);
        // Nothing is collected in any round, not even by the guest who presses the ready button.
        EXPECT_EQ(sent(testserver::BonusServer::THREE_HOURS), 0u);
        if (c.message) {
            // Rows that expect a message must name a group: building a string from a null pointer
            // is undefined.
            const bool three = std::string(c.group) == "bonus_3_hours";
            EXPECT_EQ(messageShown(), three ? "Come back in 01:01:01 seconds to receive your bonus!"
                                            : "Come back in 02:02:02 seconds to receive your bonus!");
        } else {
            EXPECT_EQ(messageShown(), "");
        }
    }
}

TEST_F(BonusDialogsTest, TwoFastPressesOnTheReady3HourButtonSendOneCollect) {
    threeHours(true);
    daily(false);
    showCredits();
    auto btn = in(button("bonus_3_hours", "btnGreen"), "btn");
    tap(btn);
    tap(btn);                            // the first answer has not come yet
    EXPECT_FALSE(credits->btn3hLock());  // the flight ends at once: no place on screen for the credits
    // The collecting flag falls once the answer has been handled, so a second request would have
    // been sent by now and would be counted.
    ASSERT_TRUE(waitFor([&] { return !TimeBonus3Hours::getInstance().collecting(); }));
    EXPECT_EQ(sent(testserver::BonusServer::THREE_HOURS), 1u);
    // Counted on the server's side too: one request, and one payment for it.
    EXPECT_EQ(bonuses->paid(testserver::BonusServer::THREE_HOURS), 1);
}

TEST_F(BonusDialogsTest, TheOtherButtonsOpenTheOfferWallAndAskForTheDailyBonusDialog) {
    threeHours(false);
    daily(true);
    showCredits();
    tap(in(look(*credits), "btnOffers"));
    EXPECT_EQ(offerWalls, 1);
    // Set by hand, so that the tap can be seen to clear it.
    credits->flagAnimationBtn = true;
    tap(in(button("bonus_daily", "btnGreen"), "btn"));
    settle();
    EXPECT_FALSE(credits->flagAnimationBtn);
    // The daily-bonus dialog is not registered with the queue: nothing shows.
    EXPECT_FALSE(UIContainer::getInstance<DailyBonus>()->isVisible());
    // The daily button only asks for the other dialog; the collecting is left to the claim button
    // there.
    EXPECT_EQ(sent(testserver::BonusServer::DAILY), 0u);
    credits->hide();
    EXPECT_FALSE(credits->flagAnimationBtn);
}

TEST_F(BonusDialogsTest, ThePulseOfTheDailyButtonRunsOnlyWhileItsFlagIsSet) {
    threeHours(false);
    daily(true);
    showCredits();
    // Held for the whole test: the pulse shows as a red offset in this button's colour transform,
    // and 0 means at rest.
    auto green = button("bonus_daily", "btnGreen");
    EXPECT_EQ(green->colorTransform().redOffset, 0);
    // The flag goes up before the start, since the pulse runs only while it is set.
    credits->flagAnimationBtn = true;
    credits->startAnimationBtn();
    frames(21);  // 0.35 s: halfway up
    EXPECT_GT(green->colorTransform().redOffset, 0);
    credits->flagAnimationBtn = false;
    // 120 frames are two seconds at this rate, enough for a running pulse to come down and for a
    // new one to show if the cleared flag did not stop it.
    frames(120);
    EXPECT_EQ(green->colorTransform().redOffset, 0);
}

TEST_F(BonusDialogsTest, TheFreeCreditsDialogOverTheLobby) {
    // One bonus ready and one waiting puts a green and a red button into the same picture.
    threeHours(true);
    daily(false);
    showCredits();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "free_credits_dialog"));
}

// The daily-bonus dialog, opened directly as nothing in the product opens it.
class DailyBonusTest : public BonusDialogsTest {
protected:
    void showDaily() {
        dialog = registered<DailyBonus>();
        PopupManager::showPopup(DailyBonus::QUALIFIED_NAME);
        frames(120);  // the show effect and the tweens after it
        ASSERT_TRUE(dialog->isVisible());
    }
    // Searches the whole tree under the dialog: at each container the direct children first, then
    // each child's own tree in turn. The first match wins, so a name used twice gives the one met
    // first. The lambda is kept in a std::function so that it can call itself.
    rt::vector::DisplayObjectPtr part(const char* name) {
        std::function<rt::vector::DisplayObjectPtr(const rt::vector::DisplayObjectPtr&)> find =
            [&](const rt::vector::DisplayObjectPtr& o) -> rt::vector::DisplayObjectPtr {
            auto* c = dynamic_cast<rt::vector::Container*>(o.get());
            if (!c) return nullptr;
            if (auto d = c->getChildByName(name)) return d;
            for (int i = 0; i < c->numChildren(); ++i)
                if (auto f = find(c->getChildAt(i))) return f;
            return nullptr;
        };
        return find(dialog->MC.list);
    }
    // Null until showDaily() has run; tests with several rounds use that to tell the first one.
    std::shared_ptr<DailyBonus> dialog;
};

TEST_F(DailyBonusTest, ItShowsTheBonusesAndThanksAPlayerWithAFirstName) {
    for (const char* name : {"", "Ada"}) {
        SCOPED_TRACE(name);
        Framework::user().set("firstName", name);
        // Only the collection with a count above zero pays: 300 is added and the 900 is not, which
        // makes 200 + 300 = 500 in total.
        Framework::user().set("collections", Value::array({Value::object({{"count", 1}, {"award", 300}}),
                                                           Value::object({{"count", 0}, {"award", 900}})}));
        daily(true);
        // The name changed while the dialog was open, so it is hidden and shown again to pick up
        // the new text.
        if (dialog) dialog->hide();
        showDaily();
        EXPECT_EQ(textOf(part("thankYouText")), *name ? "Ada, thank you for coming back!" : "Welcome back!");
        EXPECT_EQ(textOf(part("thankYouTextColor")), *name ? "Ada, thank you for coming back!" : "Welcome back!");
        EXPECT_EQ(textOf(part("txtDailyBonus")), "200");
        EXPECT_EQ(textOf(part("txtCollectionsBonusColor")), "300");
        EXPECT_EQ(textOf(part("txtTotalBonus")), "500");
        EXPECT_TRUE(seen(part("mcArrayObject")));
        // From here on the values are those the tweens end on. They are compared exactly, which
        // works because showDaily() runs long enough for the tweens to finish.
        EXPECT_EQ(part("mcArrayObject")->alpha(), 1);
        EXPECT_EQ(part("mcGirl")->rotation(), 0);
        EXPECT_EQ(part("mcBoy")->rotation(), 0);
        EXPECT_EQ(part("mcBonusLevel")->scaleX(), 1.3);
        EXPECT_EQ(part("plus")->scaleY(), 1.1);
        EXPECT_EQ(textOf(part("txtShare")), "Post to Facebook");  // the player is on "fb"
    }
}

TEST_F(DailyBonusTest, AClaimCollectsOnceAndTheShareFollowsOnlyItsOwnAnswer) {
    struct Case {
        const char* name;
        bool ready, guest, ticked, offline;
        int collects, prompts;
        bool published;
    };
    // The tick alone does not publish: it also takes a collected bonus and a connected player. A
    // ticked guest still collects but gets the connect prompt in place of the post, and offline
    // nothing is sent at all.
    const Case cases[] = {
        {"ready, ticked, player", true, false, true, false, 1, 0, true},
        {"ready, not ticked", true, false, false, false, 1, 0, false},
        {"ready, ticked, guest", true, true, true, false, 1, 1, false},
        {"not ready", false, false, true, false, 0, 0, false},
        {"ready, ticked, offline", true, false, true, true, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        connected(!c.guest);
        Settings::OFFLINE_BEHAVIOR = c.offline;  // with it the gate stays closed
        // Without this the server would remember the previous round's collection and judge the
        // next claim as too early.
        bonuses->setLastTime(testserver::BonusServer::DAILY, 0);
        daily(c.ready);
        if (!dialog) showDaily();
        if (!dialog->isVisible()) {
            PopupManager::showPopup(DailyBonus::QUALIFIED_NAME);
            frames(120);
        }
        prompts = 0;
        published.clear();
        const size_t before = sent(testserver::BonusServer::DAILY);
        // Tapping the box flips it, so it is tapped only when it does not already stand as the
        // case wants.
        if (seen(part("check")) != c.ticked) tap(part("dsaCheckbox"));
        ASSERT_EQ(seen(part("check")), c.ticked);
        // Another bonus's collection is no answer to this claim.
        tap(part("btnClaim"));  // its answer is on the way
        // Sent while this claim's own answer is still out. A dialog that did not look at the code
        // would take it for that answer and publish too soon.
        EventDispatcherFW::dispatchEventWith(
            ApplicationEventType::TIME_BONUS_COLLECTED,
            Value::object({{"code", TimeBonus3Hours::BONUS_3_HOURS}, {"response", Value::object({{"bonus", 5}})}}));
        EXPECT_TRUE(published.empty());
        // Holds at once in the rounds that send no request.
        ASSERT_TRUE(waitFor([&] { return !TimeBonusDaily::getInstance().collecting(); }));
        settle();
        // The server keeps counting over the rounds, so only the difference belongs to this claim.
        EXPECT_EQ(sent(testserver::BonusServer::DAILY) - before, static_cast<size_t>(c.collects));
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_EQ(published,
                  c.published ? std::vector<std::string>{DailyBonus::QUALIFIED_NAME} : std::vector<std::string>{});
        EXPECT_FALSE(dialog->isVisible());  // the flight ends at once and hides it
        EXPECT_FALSE(dialog->showedFlyAnimation());
    }
}

TEST_F(DailyBonusTest, TheDailyBonusDialogAfterItsTweens) {
    Framework::user().set("firstName", "Ada");
    daily(true);
    // Runs the frames for the show effect and the tweens, so the picture is taken at rest and not
    // in the middle of a movement.
    showDaily();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "daily_bonus_dialog"));
}

}  // namespace
