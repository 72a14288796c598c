// The framework's other-player page on the virtual clock, over fixture
// artwork with the page's children (the product has none): the like timer,
// the like block without a count or a time, the online and room block, the
// join in the lobby and in a machine, a like and a gift offline.

#include "GameFacade.h"
#include "engine/display/DialogArt.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/transport/HttpChecker.h"
#include "engine/utils/StringUtils.h"
#include "engine/utils/Time.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "model/game/slots/HallData.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/FriendGrid.h"
#include "view/popups/common/profile/ProfileLinks.h"
#include "view/popups/common/profile/ProfileOtherPage.h"
#include "view/popups/profile/ProfileFixture.h"
#include "view/popups/system/Message.h"
#include "wiring/CoreWiring.h"

namespace {
using rt::vector::DisplayObjectPtr;

// Builds a named sprite whose filled 60 by 30 rectangle gives it bounds to be tapped on. Children
// are placed relative to it, and those added later lie on top.
DisplayObjectPtr box(const std::string& name, std::vector<DisplayObjectPtr> kids = {}, double x = 0, double y = 0) {
    auto s = std::make_shared<rt::vector::Sprite>();
    s->setName(name);
    s->setPosition(x, y);
    s->graphics().beginFill(0x553388);
    s->graphics().drawRect(0, 0, 60, 30);
    s->graphics().endFill();
    for (auto& k : kids) s->addChild(k);
    return s;
}
DisplayObjectPtr text(const std::string& name) {
    auto t = std::make_shared<rt::vector::TextField>();
    t->setName(name);
    return t;
}

// The page's children as the page names them.
std::shared_ptr<void> otherPageArt() {
    // The buttons stand in one row at y 300, at least 80 apart and 60 wide, so none covers another
    // and a tap meets the intended one.
    auto page = box(
        "pageOtherProfile",
        {box("userInfo", {box("userOnline"), box("bgStatus"), text("statusHolder")}),
         box("progressXPMC", {box("progressXP"), text("level"), text("txtXP")}),
         box("mcCounterStatusBar", {box("coins", {text("userMoney")}), box("credits", {text("userCredits")}),
                                    box("powerUps", {text("userPowerUps")})}),
         box("playingRoomInfo",
             {text("nameRoom"), box("txtCardCost", {text("cardCost"), text("priceCard")}), text("txtNeedLevel")}),
         box("btnJoin", {}, 10, 300), box("userLike", {text("likesCount")}), box("btnLike", {}, 100, 300),
         text("likeTxtLocale"), text("txtLikeTimer"), box("btnLikeLater", {}, 180, 300),
         box("btnGiveGifts", {}, 260, 300), box("btnBuyGifts", {}, 340, 300), box("addRfiend", {}, 420, 300),
         text("addFriendsTxtLocale"), text("giveCreditsTxtLocale"), text("giveGiftsTxtLocale"), text("loinTxtLocale")});
    auto root = std::make_shared<rt::vector::Sprite>();
    root->addChild(page);
    // The bubble is a sibling of the page node and not its child. Being added later, it is drawn
    // over the page.
    root->addChild(box("bubleGifts", {box("buble", {box("credits"), box("coins"), box("boosters"), text("txtBuble"),
                                                    text("txtBubleColor")})}));
    return root;
}

class OtherPageTest : public ProfileFixture {
protected:
    // The fixed present, in seconds. Tests write a like's time as an offset from it, so NOW - 3600
    // is exactly an hour ago.
    static constexpr double NOW = 1800000000;

    void SetUp() override {
        ProfileFixture::SetUp();
        Framework::libraryClasses().push(LibraryClass::define("Profile_dialog_ProfileOtherPage", otherPageArt));
        CoreWiring::engines();
        GameFacade::initialize();
        // Sets the server time to NOW, so the ages the page works out do not depend on the real
        // clock.
        Time::updateTimes(rt::Value::object({{"stime", NOW}}));
        // Records the first recipient's id and the tab as "id/tab" and keeps the done callback
        // without running it, so the test decides when the gift counts as sent.
        ProfileLinks::get().openGiftCenter = [this](const rt::Value& to, std::function<void()> done,
                                                    const std::string& tab) {
            giftCenter.push_back(to[size_t{0}].toString() + "/" + tab);
            onSent = std::move(done);
        };
        ProfileLinks::get().clearGiftCenterCallback = [this] { ++cleared; };
        EventDispatcherFW::addEventListener(ApplicationEventType::BROKER_CHANGED,
                                            [this](const FwEvent&) { ++brokerChanges; });
    }
    std::shared_ptr<ProfileOtherPage> page() { return ProfileOtherPage::getInstance(); }
    DisplayObjectPtr part(const std::string& name) { return page()->part(name); }
    // Makes a player with the given fields laid over the fixture's defaults and sets it as the
    // shown one. The returned object is the same one the page works on, so a test can watch its
    // likes change. Call it before draw(), which draws whoever is current.
    std::shared_ptr<User> shown(rt::Value fields) {
        auto u = player("7|fb", 1);
        for (const auto& k : fields.keys()) u->set(k, fields.get(k));
        Profile::currentUser = u;
        return u;
    }
    // The popup with the shown player, the page drawn into it afterwards.
    void openPopup() {
        // The popup is checked only after the profile request has been answered. A failed ASSERT
        // in a helper like this leaves the helper alone, and the test body carries on.
        popup()->showProfilePage();
        answered("getUserProfile", 1);
        ASSERT_TRUE(popup()->isVisible());
    }
    // Draws the page directly, without opening the popup. Tests that check the popup closing call
    // openPopup() first.
    void draw() {
        page()->showOtherPage();
        settle();
    }
    // A part that is absent reads as not visible, so a true result proves both that it exists and
    // that it shows.
    bool visible(const std::string& name) { return part(name) && part(name)->visible(); }
    // Two enabled halls that differ in their level: hall 1 is open from level 1 and hall 4 from
    // level 8. A player of level 3 can therefore enter the first and not the second.
    void halls() {
        CommonVariables::Halls = rt::Value::object({{"a", rt::Value::object({{"id", "1"},
                                                                             {"code", "meadow"},
                                                                             {"type", "default"},
                                                                             {"enabled", "1"},
                                                                             {"allowed_level", "1"},
                                                                             {"broker_id", "3"}})},
                                                    {"b", rt::Value::object({{"id", "4"},
                                                                             {"code", "castle"},
                                                                             {"type", "default"},
                                                                             {"enabled", "1"},
                                                                             {"allowed_level", "8"},
                                                                             {"broker_id", "3"}})}});
        // Runs after CommonVariables::Halls is filled, and the lookups by id below rely on it
        // having registered both halls.
        Game::initHalls();
        // The servers the halls stand on.
        for (int id : {1, 4}) Game::getHallById(id)->setBroker_id(3);
    }

    std::vector<std::string> giftCenter;
    // Empty until the gift center has been opened, so check it before calling it.
    std::function<void()> onSent;
    int cleared = 0;
    int brokerChanges = 0;
};

TEST(OtherPageLikes, WholeMinutesAreCutToTwoDecimalsThenRoundedUp) {
    struct Case {
        const char* name;
        double ago;
        int minutes;
    };
    // Seconds are divided by 60, cut to two decimals, then rounded up. 60 min 12 s is 60.2 and
    // gives 61, and 30 s ahead is -0.5 and gives 0. The cut matters in the last row: 0.06 s is
    // 0.001 minute, which becomes 0.00 and stays 0, where rounding up alone would give 1.
    const Case cases[] = {{"59 min 30 s", 59 * 60 + 30, 60},   {"60 min 12 s", 60 * 60 + 12, 61},
                          {"an hour to the second", 3600, 60}, {"half a minute ahead", -30, 0},
                          {"a minute ahead", -60, -1},         {"just now", 0, 0},
                          {"a 0.001 minute past", 0.06, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ProfileOtherPage::minutesSince(1000000 - c.ago, 1000000), c.minutes) << c.name;
}

TEST_F(OtherPageTest, TheLikeButtonWaitsAnHourAfterTheLastLike) {
    struct Case {
        const char* name;
        double ago;
        bool button;
        const char* timer;
    };
    // The button is held back while the minutes lie from 0 to 60, and the timer shows 60 minus
    // them. 59 min 30 s counts as 60, so the timer reads 0 while the button still waits. 60 min 12
    // s counts as 61 and frees it. A time 61 s ahead gives -1, outside the range, so the button
    // shows, while 30 s ahead gives 0 and a full 60.
    const Case cases[] = {{"59 min 30 s", 59 * 60 + 30, false, "0"},
                          {"60 min 12 s", 60 * 60 + 12, true, ""},
                          {"a minute ahead of the clock", -61, true, ""},
                          {"less than a minute ahead", -30, false, "60"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown(rt::Value::object({{"likes", rt::Value::object({{"likesCount", 4}, {"updated", NOW - c.ago}})}}));
        draw();
        EXPECT_TRUE(visible("userLike"));
        EXPECT_EQ(textOf(part("likesCount")), "4");
        EXPECT_EQ(visible("btnLike"), c.button);
        EXPECT_EQ(visible("likeTxtLocale"), c.button);
        // The timer's text is compared only while the button waits; the empty strings in the other
        // rows are not checked.
        if (!c.button) {
            EXPECT_EQ(textOf(part("txtLikeTimer")), c.timer);
        }
        page()->hide();
    }
}

TEST_F(OtherPageTest, NoCountHidesTheLikeBlockAndNoTimeLeavesTheButtonAsDrawn) {
    // A time without a count: the count alone decides whether the like block shows.
    shown(rt::Value::object({{"likes", rt::Value::object({{"updated", NOW}})}}));
    draw();
    EXPECT_FALSE(visible("userLike"));
    page()->hide();
    // A count without a time: there is nothing to wait for, so the button keeps the visible state
    // it has in the artwork.
    shown(rt::Value::object({{"likes", rt::Value::object({{"likesCount", 2}})}}));
    draw();
    EXPECT_TRUE(visible("userLike"));
    EXPECT_EQ(textOf(part("likesCount")), "2");
    EXPECT_TRUE(visible("btnLike"));
}

TEST_F(OtherPageTest, ALikeCountsOnlyOnAConfirmingAnswer) {
    // The last like is 7200 s old, or 120 minutes, well past the wait, so the button is there to
    // be tapped.
    auto u = shown(rt::Value::object({{"likes", rt::Value::object({{"likesCount", 4}, {"updated", NOW - 7200}})}}));
    profiles->put("7|fb", rt::Value::object({{"publicProfile", 1}}));
    draw();
    ProfileFixture::tap(part("btnLike"));
    answered("sendLikeToUser", 1);
    // The user's own record and the text on the page must both move from 4 to 5.
    EXPECT_EQ(u->likes().get("likesCount").toInt(), 5);
    EXPECT_EQ(textOf(part("likesCount")), "5");
    EXPECT_FALSE(visible("btnLike")) << "the next like waits an hour";
    // The confirmed like is dated to the present, so 0 minutes have passed and the timer reads 60
    // - 0.
    EXPECT_EQ(textOf(part("txtLikeTimer")), "60");
    // Offline the game API answers an empty object at once: nothing changes.
    Settings::OFFLINE_BEHAVIOR = true;
    // Called directly because the button is hidden by now and cannot be tapped.
    page()->like();
    settle();
    EXPECT_EQ(u->likes().get("likesCount").toInt(), 5);
    // Still the one call made online; the offline like adds none.
    EXPECT_EQ(calls("sendLikeToUser"), 1u);
}

TEST_F(OtherPageTest, AnOfflinePlayerShowsNeitherTheOnlineMarkNorTheRoom) {
    halls();
    // The hall id is a valid one, so the offline state alone must keep the room from showing.
    shown(rt::Value::object({{"online", 0}, {"hallId", 1}, {"brokerId", 3}}));
    draw();
    EXPECT_FALSE(visible("userOnline"));
    EXPECT_FALSE(visible("playingRoomInfo"));
    // The join button is switched off here, which is a different state from being hidden.
    EXPECT_FALSE(friendart::enabled(part("btnJoin")));
    EXPECT_FALSE(page()->hall());
}

TEST_F(OtherPageTest, TheRoomBlockShowsTheHallAndItsLevelGate) {
    halls();
    // Level 3 is below the 8 that hall 4 asks for, so the room is shown but cannot be joined, and
    // the level text stands where the card cost would.
    Framework::user().setLevel(3);
    shown(rt::Value::object({{"online", 1}, {"hallId", 4}, {"brokerId", 5}}));
    draw();
    EXPECT_TRUE(visible("userOnline"));
    EXPECT_TRUE(visible("playingRoomInfo"));
    EXPECT_FALSE(friendart::enabled(part("btnJoin")));
    EXPECT_FALSE(visible("txtCardCost"));
    // The number is the hall's required level, 8, and not the level of either player.
    EXPECT_EQ(textOf(part("txtNeedLevel")), StringUtils::substitute(Locale::T("Need_Level"), {8}));
    // The other player's own distance to the next level, not the own player's.
    EXPECT_EQ(textOf(part("txtXP")), Locale::T("next_in") + "2000");
}

TEST_F(OtherPageTest, AJoinInTheLobbySwitchesToThePlayersServerAndLeavesTheCurrentHall) {
    halls();
    GameFacade::model()->setState(GameState::LOBBY);
    // Taken before the join so the server can be compared afterwards. There may be no current hall
    // in the lobby, hence the null checks here and at the end.
    auto current = GameFacade::model()->currentHallData;
    const int currentBroker = current ? current->broker_id() : 0;
    // Server 9 and room 12 come from the player, while the registry has hall 1 on server 3. The
    // page's hall must combine the two.
    shown(rt::Value::object(
        {{"online", 1}, {"hallId", 1}, {"brokerId", 9}, {"roomData", rt::Value::object({{"roomId", 12}})}}));
    // The popup has to be open first, or the check that the join closes it would prove nothing.
    openPopup();
    draw();
    ASSERT_TRUE(page()->hall());
    EXPECT_EQ(page()->hall()->broker_id(), 9);
    EXPECT_EQ(page()->hall()->room_id(), 12);
    EXPECT_EQ(Game::getHallById(1)->broker_id(), 3) << "the registry's record is untouched";
    // Stops the test if joining is off, since the tap would then say nothing about the join
    // itself.
    ASSERT_TRUE(friendart::enabled(part("btnJoin")));
    ProfileFixture::tap(part("btnJoin"));
    EXPECT_FALSE(popup()->isVisible()) << "the popup closes at once";
    if (current) {
        EXPECT_EQ(GameFacade::model()->currentHallData->broker_id(), currentBroker);
    }
}

TEST_F(OtherPageTest, AJoinInAMachineToTheSameHallAndServerOnlyClosesAndNeverWritesTheCurrentHall) {
    halls();
    GameModel* game = GameFacade::model();
    // The current hall is the registry's own record, so if the page wrote the player's server into
    // that record instead of a copy, it would show up here as 9 instead of 3.
    game->currentHallData = Game::getHallById(1);
    game->setState("Game");
    // The own player is already on server 9, the same as the shown player, and in the same hall.
    // The join then has nothing to switch, so no BROKER_CHANGED event may follow.
    Framework::user().setBrokerId(9);
    shown(rt::Value::object({{"online", 1}, {"hallId", 1}, {"brokerId", 9}}));
    openPopup();
    draw();
    EXPECT_EQ(game->currentHallData->broker_id(), 3) << "the player's server went onto a copy";
    ASSERT_TRUE(page()->hall());
    EXPECT_EQ(page()->hall()->broker_id(), 9);
    ProfileFixture::tap(part("btnJoin"));
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(brokerChanges, 0);
    // Checked again after the tap, because the join is a second point at which the current hall
    // could be overwritten.
    EXPECT_EQ(game->currentHallData->broker_id(), 3);
}

TEST_F(OtherPageTest, AGiftGoesThroughTheGiftCenterOnlineAndOfflineShowsTheMessage) {
    shown(rt::Value::object({{"online", 1}}));
    draw();
    ASSERT_TRUE(friendart::enabled(part("btnGiveGifts")));
    // Offline is switched on only after the page is drawn with its gift button enabled, so it is
    // the tap's handler that must notice it.
    Settings::OFFLINE_BEHAVIOR = true;
    ProfileFixture::tap(part("btnGiveGifts"));
    EXPECT_TRUE(giftCenter.empty());
    EXPECT_TRUE(Message::getInstance()->isVisible());
    // The message is put away so that the online half starts without it.
    Message::getInstance()->hide();
    settle();
    Settings::OFFLINE_BEHAVIOR = false;
    ProfileFixture::tap(part("btnGiveGifts"));
    // One entry only: the offline tap has left nothing in the list.
    EXPECT_EQ(giftCenter, std::vector<std::string>{"7|fb/SendGift"});
    EXPECT_EQ(page()->giftMode(), ProfileOtherPage::BTN_GIVE_GIFTS);
    // Calling an empty std::function throws, so the test stops here if the page passed no
    // callback.
    ASSERT_TRUE(onSent);
    // Plays the part of the gift center reporting a sent gift. The page must then clear its
    // callback there exactly once.
    onSent();
    EXPECT_EQ(cleared, 1);
}

TEST_F(OtherPageTest, InJapaneseThePlayersStatusLineIsHidden) {
    // English comes first as the control: it proves that the status line does show when the
    // language is not "jp".
    for (const char* lang : {"en", "jp"}) {
        SCOPED_TRACE(lang);
        Settings::setSetting("LANGUAGE", lang);
        shown(rt::Value::object({{"online", 1}}));
        draw();
        const bool shownLine = std::string(lang) != "jp";
        EXPECT_EQ(visible("bgStatus"), shownLine);
        EXPECT_EQ(visible("statusHolder"), shownLine);
        page()->hide();
    }
}

TEST_F(OtherPageTest, TheRefreshRunsWhileThePageShowsAndStopsOnHide) {
    shown(rt::Value::object({{"online", 1}}));
    draw();
    // The refresh belongs to the visible page: drawing starts it and hide() must end it, or it
    // would go on working for a page nobody sees.
    EXPECT_TRUE(page()->refreshing());
    page()->hide();
    EXPECT_FALSE(page()->refreshing());
}

// The base popup draws another player through this page.
TEST_F(OtherPageTest, TheBaseProfilesOtherPageIsThisPage) {
    shown(rt::Value::object({{"online", 1}}));
    // The qualified name calls the base class's own version even if the popup's class overrides
    // it.
    popup()->Profile::showOtherPage();
    settle();
    EXPECT_TRUE(page()->isVisible());
    EXPECT_TRUE(page()->refreshing());
    page()->hide();
}

// The gift bubble: placed and titled by the gift mode, over a half-dark
// layer whose tap closes it, fading in and out in 0.2 s.
TEST_F(OtherPageTest, TheGiftBubbleStandsAndReadsByTheGiftModeAndItsLayerClosesIt) {
    shown(rt::Value::object({{"online", 1}}));
    draw();
    // The same object serves both passes, as the page instance is kept. It starts hidden although
    // the artwork has it visible.
    auto bubble = part("bubleGifts");
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->visible());
    struct Case {
        const char* button;
        double x;
        const char* token;
    };
    Settings::setSetting("BUY_GIFTS_ENABLED", true);
    for (const Case& c : {Case{"btnGiveGifts", 440, "GIVE_GIFTS"}, Case{"btnBuyGifts", 294, "buy_gift"}}) {
        SCOPED_TRACE(c.button);
        shown(rt::Value::object({{"online", 1}}));  // a gift forgets the shown player
        // Either call sets the gift mode that showGiftBubble() then reads for the place and the
        // title, so it has to come first.
        if (std::string(c.button) == "btnGiveGifts")
            page()->giveGift();
        else
            page()->buyGift();
        page()->showGiftBubble();
        EXPECT_TRUE(bubble->visible());
        // The bubble is made visible at once but fully transparent, and the fade takes it from
        // there.
        EXPECT_DOUBLE_EQ(bubble->alpha(), 0);
        // Six frames are half of the 0.2 s fade, so the alpha must lie strictly between the two
        // ends.
        frames(6);  // 0.1 s
        EXPECT_GT(bubble->alpha(), 0);
        EXPECT_LT(bubble->alpha(), 1);
        // Twelve more frames bring the total to 0.3 s, past the end of the fade, so the alpha must
        // have stopped at exactly 1.
        frames(12);
        EXPECT_DOUBLE_EQ(bubble->alpha(), 1);
        EXPECT_DOUBLE_EQ(bubble->x(), c.x);
        EXPECT_EQ(textOf(DialogArt::find(bubble, "txtBuble")), Locale::T(c.token));
        EXPECT_EQ(textOf(DialogArt::find(bubble, "txtBubleColor")), Locale::T(c.token));
        // The layer lies right under the bubble and reaches past the lobby.
        auto* holder = bubble->parent();
        ASSERT_TRUE(holder);
        auto shade = holder->getChildByName("bubleGiftsShade");
        ASSERT_TRUE(shade);
        // Neighbouring indexes mean nothing lies between the two: the bubble stays above the
        // layer, and whatever else the holder has lies either below the layer or above the bubble.
        EXPECT_EQ(holder->getChildIndex(shade.get()) + 1, holder->getChildIndex(bubble.get()));
        // Measured in the holder's coordinates. Starting at -1000 and being 2000 wider than the
        // lobby, the layer reaches 1000 past it on the left and on the right.
        const rt::Rect b = shade->getBounds(holder);
        EXPECT_DOUBLE_EQ(b.x, -1000);
        EXPECT_DOUBLE_EQ(b.width, Settings::LOBBY_WIDTH + 2000);
        EXPECT_DOUBLE_EQ(b.height, Settings::APP_HEIGHT() + 2000);
        // A tap on the layer, away from the bubble, through the input router.
        engine->input().mouseMove(5, 5);
        engine->input().mouseDown(5, 5);
        engine->input().mouseUp(5, 5);
        // The layer goes at once, while the bubble still has its fade to run.
        EXPECT_FALSE(holder->getChildByName("bubleGiftsShade"));
        // Fifteen frames are 0.25 s, a little more than the 0.2 s fade, after which the bubble
        // must be hidden and not merely transparent. The next pass relies on starting from that
        // state.
        frames(15);
        EXPECT_FALSE(bubble->visible());
    }
}

}  // namespace
