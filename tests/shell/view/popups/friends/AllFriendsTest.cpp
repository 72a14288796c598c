// The friends popup's all-friends mode and the friend info panel, in the
// base popup of a product that opens the panel and in the product's own
// form, which sends a random gift instead: the wide rows by the friend's
// state, the invitation, the random gift, joining a friend's room with a
// test hall registry, the panel's rows, sends and buys.

#include "FriendsFixture.h"
#include "GameFacade.h"
#include "ProductVariants.h"
#include "controller/game/slots/server/Broker.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "model/game/slots/HallData.h"
#include "support/GameDataFixtures.h"
#include "support/ProgramWiring.h"
#include "support/ReferenceImage.h"
#include "view/popups/common/UserInfoPopupTandrimo.h"
#include "wiring/CoreWiring.h"
#include "wiring/SocialWiring.h"

namespace {

// Serves both products. SetUp reads `product`, so a derived fixture has to choose it before
// calling this SetUp. The hall lookup and the gift cashier are replaced by links into the fixture:
// 7 is the only hall known, and a call to the cashier is merely recorded in `kassa`.
class AllFriendsTest : public FriendsFixture {
protected:
    void SetUp() override {
        FriendsFixture::SetUp();
        Settings::setSetting("PNAME", std::string(product));
        // The variant has to be in place before a test first asks for the info panel, because
        // getInstance on the base type is expected to return the variant.
        if (std::string(product) == "tandrimo") ProductVariants::install(UserInfoPopup::QUALIFIED_NAME);
        PopupManager::addPopup<FriendsPopup>();
        popup = FriendsPopup::getInstance();
        // Any id but 7 gets an empty value, which stands for an unknown hall. The lambda reads
        // `hall` when it is called, so filling the record in afterwards is early enough.
        FriendsPopupLinks::get().getHallById = [this](int id) { return id == 7 ? hall : rt::Value(); };
        FriendsPopupLinks::get().showKassaGift = [this](const std::string& c) { kassa.push_back(c); };
        hall = rt::Value::object({{"id", 7},
                                  {"code", "bingo_7"},
                                  {"name", "play"},
                                  {"allowed_level", 5},
                                  {"enabled", true},
                                  {"settings", rt::Value::object({{"CARD_BASE_PRICE", 40}})}});
    }
    // Loads the list before showing the popup. The ASSERTs leave only this helper, so after a
    // failure the calling test still runs on.
    void openAll(std::vector<FriendSpec> list) {
        friendsAre(list);
        ASSERT_TRUE(loadFriends());
        popup->showAllFriends();
        quiet();
        ASSERT_TRUE(popup->isVisible());
    }
    // Rows are named by the friend's full id, network suffix included.
    rt::vector::DisplayObjectPtr row(const std::string& uid) { return popup->grid.content->getChildByName(uid); }
    // A friend with the app in room 12 of hall `hallId` on broker 3.
    void inRoom(const std::string& uid, int hallId) {
        // Changes the user that loadFriends made, so it has to be called after loading, and before
        // showAllFriends so that the rows show the room.
        auto u = SocialNetwork::Users()[uid];
        u->setOnline(1);
        u->setHallId(hallId);
        u->setBrokerId(3);
        u->setRoomData(rt::Value::object({{"roomId", 12}}));
    }
    std::shared_ptr<FriendsPopup> popup;
    rt::Value hall;
    std::vector<std::string> kassa;
    const char* product = "other";
};

class AllFriendsProductTest : public AllFriendsTest {
protected:
    void SetUp() override {
        // Chosen before the base SetUp, which reads it for the PNAME setting and for the variant.
        product = "tandrimo";
        AllFriendsTest::SetUp();
    }
};

TEST_F(AllFriendsTest, RowsShowLevelOnlineStateAndRoomOrTheInvitation) {
    friendsAre({{"off|fb", "Off", "Line", true, 12},
                {"on|fb", "On", "Line", true, 11, 1, 1},
                {"room|fb", "In", "Room", true, 10, 1, 1},
                {"lost|fb", "Lost", "Hall", true, 9, 1, 1},
                {"out|fb", "Out", "Side", false}});
    ASSERT_TRUE(loadFriends());
    inRoom("room|fb", 7);
    inRoom("lost|fb", 99);
    popup->showAllFriends();
    quiet();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_FALSE(popup->part("btnPageGiftCenter1")->visible());
    EXPECT_TRUE(popup->part("panelInvite")->visible());
    EXPECT_FALSE(popup->part("panelSend")->visible());
    struct Case {
        const char* uid;
        bool online, join, gift;
    };
    // A friend in a known hall gets the join area in place of the gift button. Hall 99 is not
    // known to the lookup, so "lost" looks like a friend who is online without a room.
    const Case cases[] = {
        {"off|fb", false, false, true},
        {"on|fb", true, false, true},
        {"room|fb", true, true, false},
        {"lost|fb", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        auto r = row(c.uid);
        ASSERT_TRUE(r);
        EXPECT_EQ(child(r, "onlineHolder")->visible(), c.online);
        EXPECT_EQ(child(r, "joinHolder")->visible(), c.join);
        EXPECT_EQ(child(r, "btnGift")->visible(), c.gift);
    }
    EXPECT_EQ(textOf(child(row("off|fb"), "txtLevel")), "12");
    auto join = child(row("room|fb"), "joinHolder");
    EXPECT_EQ(textOf(child(join, "txtRoomName")), Locale::T("play"));
    // The price is the hall's CARD_BASE_PRICE, here 40.
    EXPECT_EQ(textOf(child(child(join, "txtCardCost"), "priceCard")), "40");
    EXPECT_FALSE(child(join, "txtNeedLevel")->visible());
    EXPECT_EQ(textOf(child(row("out|fb"), "txtInvite")), Locale::T("INVITE"));
}

TEST_F(AllFriendsTest, ATapOnAFriendWithoutTheAppInvitesThatFriend) {
    openAll({{"a|fb", "A", "B"}, {"out|fb", "Out", "Side", false}});
    // Rows are 76 high, so 76 + 40 falls into the second one, the friend without the app.
    tapContent(popup->grid.content, 400, 76 + 40);
    wait([&] { return !network->invites.empty(); });
    // The invitation names the friend by the bare id: "out|fb" becomes "out".
    EXPECT_EQ(rt::json::stringify(network->invites.front().to), R"(["out"])");
}

TEST_F(AllFriendsTest, TheInviteButtonOpensTheInvitationDialogDirectlyOnTheWebAndThroughThePromotionOnAPhone) {
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "web");
        // Runs the fixture again by hand, so each case starts from a fresh popup. The calls stay
        // paired: the first TearDown ends the framework's SetUp, and the last SetUp is ended by
        // the framework's TearDown.
        TearDown();
        SetUp();
        PopupManager::addPopup<InviteFriends>();
        Settings::MOBILE = phone;
        openAll({{"a|fb", "A", "B"}, {"out|fb", "Out", "Side", false}});
        tap(popup->part("btnInviteFriends"));
        quiet();
        EXPECT_TRUE(InviteFriends::getInstance()->isVisible());
        // Only the friend without the app is offered; "a|fb" already has it.
        EXPECT_EQ(placed(InviteFriends::getInstance()->grid), std::vector<std::string>{"out|fb"});
        // The popup queue shows one at a time: on the web the friends popup waits behind the dialog.
        EXPECT_FALSE(popup->isVisible());
    }
}

TEST_F(AllFriendsTest, JoiningAFriendsRoomSwitchesTheServerOnlyWhenTheHallIsKnownAndOpen) {
    struct Case {
        const char* name;
        int hallId, level;
        bool hides;
    };
    // Hall 7 asks for level 5, so level 2 is locked out and level 10 gets in. Hall 99 fails at
    // level 10 too, which shows that the refusal there is due to the hall and not to the level.
    const Case cases[] = {
        {"unknown hall", 99, 10, false},
        {"locked for the level", 7, 2, false},
        {"from the lobby", 7, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Framework::user().set("level", c.level);
        friendsAre({{"room|fb", "In", "Room", true, 10, 1, 1}});
        ASSERT_TRUE(loadFriends());
        inRoom("room|fb", c.hallId);
        popup->showAllFriends();
        quiet();
        // The last 160 units of the row are the join area.
        tapContent(popup->grid.content, 840 - 80, 40);
        EXPECT_EQ(popup->isVisible(), !c.hides);
        // The target is read only for the join that goes through; room 12 and broker 3 are the
        // values inRoom gave the friend.
        if (c.hides) {
            EXPECT_EQ(popup->hallToJoin.get("room_id").toNumber(), 12);
            EXPECT_EQ(popup->hallToJoin.get("broker_id").toNumber(), 3);
        }
    }
}

// From inside a machine on the wired program, with the hall's record found in
// the registry: the join takes the friend's room and server, leaves the
// machine through the game server's log-out, and once the refreshed player
// comes switches to the friend's game server and asks the lobby for the room.
TEST_F(AllFriendsTest, FromInsideAMachineTheJoinLogsOutThenMovesToTheFriendsServerAndRoom) {
    testsupport::wireProgram();
    // This record has its numbers as text, like a table from the server, unlike the fixture's
    // `hall`. The player is put at level 10 below, above the 5 asked for here.
    CommonVariables::Halls = rt::Value::object(
        {{"a",
          rt::Value::object(
              {{"id", "7"}, {"code", "bingo_7"}, {"type", "default"}, {"enabled", "1"}, {"allowed_level", "5"}})}});
    Game::initHalls();
    // Added before the brokers table is copied into the game data; added later, server 3 would be
    // missing from that copy.
    set.broker.addBroker(3, "/broker3/");
    // A deep copy, so that the brokers set here do not end up in the shared fixture data.
    rt::Value data = gamedatafx::serverGameData().deepCopy();
    data.set("brokers", set.broker.brokersTable());
    gamedatafx::useGameData(data);
    CoreWiring::engines();
    GameFacade::initialize();
    // Starts on server 1, so that the later move to 3 can be told from the starting state.
    Broker::updateGameServerUrl(1);
    ASSERT_EQ(Framework::user().brokerId(), 1);
    GameModel& model = *GameFacade::model();
    model.setState(GameState::GAME);
    model.currentHallData = std::make_shared<HallData>();  // another machine is open
    // One card in play gives the log-out something to clear; the wait after the tap watches for
    // this table to become empty.
    model.cards = rt::Value::object({{"1", 1}});
    Framework::user().set("level", 10);
    friendsAre({{"room|fb", "In", "Room", true, 10, 1, 1}});
    ASSERT_TRUE(loadFriends());
    inRoom("room|fb", 7);
    popup->showAllFriends();
    quiet();
    // The join area is the last 160 of the row's 840 units, from 680 on, so 760 is its middle.
    tapContent(popup->grid.content, 840 - 80, 40);
    // The target is noted at the tap, although the move itself has to wait for the log-out.
    EXPECT_EQ(popup->hallToJoin.get("code").toString(), "bingo_7");
    EXPECT_EQ(popup->hallToJoin.get("room_id").toNumber(), 12);
    EXPECT_EQ(popup->hallToJoin.get("broker_id").toNumber(), 3);
    // The machine's log-out empties the round, then waits for the player's refresh.
    wait([&] { return !set.broker.requests(1, "logOut").empty() && model.cards.keys().empty(); });
    quiet();
    EXPECT_TRUE(popup->isVisible()) << "it waits for the machine's log-out";
    // The log-out alone moves nothing: until the refreshed player comes, the own user stays on the
    // old server.
    EXPECT_EQ(Framework::user().brokerId(), 1);
    // The application's refreshed player.
    EventDispatcherFW::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    quiet();
    // The refresh lets the join go on: the popup closes, and the broker changes from 1 to 3.
    EXPECT_FALSE(popup->isVisible());
    wait([&] { return Framework::user().brokerId() == 3; });
    // Both log-outs go to the old server: the first left the machine, the second belongs to the
    // switch.
    EXPECT_EQ(set.broker.requests(1, "logOut").size(), 2u) << "the server switch logs out with force";
    // The friend's room is checked last, once the player is on the friend's server.
    wait([&] { return model.roomId == 12; });
}

TEST_F(AllFriendsTest, TheInfoPanelOpensOnlyForRowsHighEnoughAndOffersBuysOnFacebook) {
    openAll(many(7));
    // Row 6 (index 5) lies in the lowest grid row shown: no panel.
    tapContent(popup->grid.content, 300, 5 * 76 + 40);
    EXPECT_FALSE(UserInfoPopup::getInstance()->isVisible());
    // The second row is high enough for the panel, and its friend is f2.
    tapContent(popup->grid.content, 300, 76 + 40);
    auto panel = UserInfoPopup::getInstance();
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(panel->currentUser);
    EXPECT_EQ(panel->currentUser->externalID(), "f2|fb");
    // The dimming layer is a part of the friends popup and not of the panel, so it is looked up
    // there.
    ASSERT_TRUE(popup->part("modalSprite"));
    // Drawn inside the popup's artwork at the row's place.
    EXPECT_EQ(panel->MC.list->parent(), popup->look().get());
    EXPECT_DOUBLE_EQ(panel->MC.list->x(), 270);
    struct Case {
        const char* network;
        bool enabled, buys;
    };
    // Buying needs both the "fb" network and the setting; the other two cases each take one of
    // them away.
    const Case cases[] = {{"fb", true, true}, {"fb", false, false}, {"vk", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.network) + (c.enabled ? " on" : " off"));
        // Hidden and shown again around the change, so that show() lays the panel out with the new
        // settings.
        panel->hide();
        Settings::setSetting("NETWORK", c.network);
        Settings::setSetting("BUY_GIFTS_ENABLED", c.enabled);
        panel->show();
        EXPECT_EQ(panel->part("btnBuyCoins")->visible(), c.buys);
        EXPECT_EQ(panel->part("txtBuyGift")->visible(), c.buys);
        EXPECT_EQ(panel->part("bigBg")->visible(), c.buys);
        EXPECT_EQ(panel->part("bigSmall")->visible(), !c.buys);
    }
    // The last case left the network at "vk" but the gift setting on, so restoring the network
    // alone brings the buys back for the picture and the tap.
    Settings::setSetting("NETWORK", "fb");
    panel->hide();
    panel->show();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "friend_info_panel"));
    // A buy opens the gift cashier for its currency and closes the panel with its dimming.
    tap(panel->part("btnBuyCoins"));
    EXPECT_EQ(kassa, std::vector<std::string>{"coins"});
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(popup->part("modalSprite"));
}

TEST_F(AllFriendsTest, TheInfoPanelsSendsAreOffForAFriendAlreadyGiftedAndASendGoesOut) {
    auto friends = many(2);
    // With 0 here the first friend counts as already gifted: the three sends are off, while buying
    // for that friend stays possible.
    friends[0].gift = 0;
    openAll(friends);
    Settings::setSetting("BUY_GIFTS_ENABLED", true);
    tapContent(popup->grid.content, 300, 40);
    auto panel = UserInfoPopup::getInstance();
    ASSERT_TRUE(panel->isVisible());
    for (const char* name : {"btnSendCredits", "btnSendCoins", "btnSendBoosters"})
        EXPECT_FALSE(friendart::enabled(panel->part(name))) << name;
    EXPECT_TRUE(friendart::enabled(panel->part("btnBuyCredits")));
    // The dimming layer's tap closes the panel.
    auto modal = popup->part("modalSprite");
    ASSERT_TRUE(modal);
    // The bounds are taken in the coordinates of the root list, where the tap lands. The point 10
    // inside the lower left corner hits the layer and not the panel.
    const rt::Rect b = modal->getBounds(list.get());
    tapAt(b.x + 10, b.y + b.height - 10);
    EXPECT_FALSE(panel->isVisible());
    // The second friend has not been gifted, so the sends are on there.
    tapContent(popup->grid.content, 300, 76 + 40);
    ASSERT_TRUE(panel->isVisible());
    tap(panel->part("btnSendBoosters"));
    EXPECT_FALSE(panel->isVisible());
    wait([&] { return sent() > 0; });
    EXPECT_EQ(sentTo(), std::vector<std::string>{"f2|fb"});
    // The message carries the currency of the button that was tapped.
    EXPECT_EQ(set.mail.sent().front().message.get("actions").get("currency").toString(), "boosters");
}

TEST_F(AllFriendsProductTest, ARandomGiftThatDidNotReachTheFriendEnablesTheGiftButtonAgain) {
    struct Case {
        bool refused;
        bool enabledAfter;
    };
    // The refusal stays with the server: the reached case goes first.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.refused ? "refused" : "reached");
        TearDown();
        SetUp();
        // Comes before the tap, so that the server already refuses when the gift arrives.
        if (c.refused) set.mail.refuse("f1|fb");
        openAll(many(2));
        auto gift = child(row("f1|fb"), "btnGift");
        EXPECT_TRUE(friendart::enabled(gift));
        // Counted before the tap, so that a gift from the earlier case cannot end the wait below.
        const size_t before = sent();
        tapContent(popup->grid.content, 456 - 60, 10 + 50);
        wait([&] { return sent() > before; });
        // The wait above ends as soon as the gift has gone out, but the button depends on the
        // answer, which needs some more time to come back.
        quiet(200);
        // After a gift that arrived the button stays off; after a refused one it is on again, so
        // the player can try once more.
        EXPECT_EQ(friendart::enabled(gift), c.enabledAfter);
        // No info panel in this product.
        EXPECT_FALSE(UserInfoPopup::getInstance()->isVisible());
    }
}

TEST_F(AllFriendsProductTest, TheVariantsBuyButtonSendsTheGiftFreeAndOpensNoCashier) {
    openAll(many(2));
    auto panel = UserInfoPopup::getInstance();
    // Shows that the variant took the base panel's place although the base type was asked for.
    ASSERT_TRUE(std::dynamic_pointer_cast<UserInfoPopupTandrimo>(panel));
    Settings::setSetting("BUY_GIFTS_ENABLED", true);
    // A tap on a row opens no panel in this product, so the panel is filled and shown directly.
    // The callback passed here is what the panel is given for closing itself through the popup.
    panel->updateUserInfo(SocialNetwork::Users()["f2|fb"], rt::Point(100, 100), popup->look(),
                          [this] { popup->hideUserInfo(); });
    panel->show();
    ASSERT_TRUE(seen(panel->part("btnBuyCredits")));
    tap(panel->part("btnBuyCredits"));
    wait([&] { return sent() > 0; });
    // The cashier link would have recorded its currency here; instead the gift goes out as a
    // message to f2.
    EXPECT_TRUE(kassa.empty());
    EXPECT_EQ(sentTo(), std::vector<std::string>{"f2|fb"});
    EXPECT_FALSE(panel->isVisible());
}

}  // namespace
