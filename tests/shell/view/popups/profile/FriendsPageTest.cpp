// The profile popup's friends tab on the scripted friends network: the
// invite-all places, the empty grid, taps decoded by position, gifts and
// invitations and their marks, paging, the search, lazy rows, the permission
// and the friends load with its failures.

#include <algorithm>

#include "ProductVariants.h"
#include "engine/display/DialogArt.h"
#include "engine/managers/PopupManager.h"
#include "rt/vector/MovieClip.h"
#include "support/DemoLibrary.h"
#include "support/ReferenceImage.h"
#include "view/popups/common/profile/Profile.h"
#include "view/popups/common/profile/ProfilePageFriends.h"
#include "view/popups/common/profile/ProfileTandrimo.h"
#include "view/popups/friends/FriendsFixture.h"

namespace {

// Puts the profile popup on top of the scripted friends network and works its friends tab by
// position. Friends in the game have ids beginning with f, those outside it begin with n, and an
// empty id in the tile list is an invite-all place. Tests load friends, open the tab, tap or
// scroll, then compare the tile looks with what the network was asked.
class FriendsPageTest : public FriendsFixture {
protected:
    void SetUp() override {
        FriendsFixture::SetUp();
        // The art library has to be registered before the popup that is built from it. It is kept
        // in the fixture's list so that it lives as long as the test.
        auto lib = testsupport::registerDemoLibrary("Profile");
        ASSERT_TRUE(lib->ok()) << lib->error();
        libraries.push_back(lib);
        Framework::user().set("isApp", true);
        Framework::user().set("publicProfile", 1);
        // The product's variants are installed before the popup is added, and the tests then reach
        // the profile through ProfileTandrimo.
        ProductVariants::install(Profile::QUALIFIED_NAME);
        PopupManager::addPopup<Profile>();
    }
    std::shared_ptr<ProfilePageFriends> page() { return ProfilePageFriends::getInstance(); }
    rt::vector::DisplayObjectPtr part(const std::string& name) { return page()->part(name); }
    const FriendGrid& grid() { return page()->grid(); }
    void open() {
        ProfileTandrimo::getInstance()->showProfilePage(Profile::PAGE_FRIENDS);
        quiet();
    }
    // A failed ASSERT here leaves this helper but not the calling test, so the checks after a
    // failed load still run and may report failures that follow from it.
    void openWith(std::vector<FriendSpec> list) {
        friendsAre(std::move(list));
        ASSERT_TRUE(loadFriends());
        open();
        ASSERT_TRUE(page()->isVisible());
    }
    // Tap a place at an offset from its top left corner.
    void tapPlace(int place, double dx = 40, double dy = 40) {
        // Places run in rows of four, 110 wide and 125 high. Place 5 is column 1 of row 1, so the
        // default tap lands at 150, 165 in the content.
        tapContent(grid().content, (place % 4) * 110 + dx, (place / 4) * 125 + dy);
    }
    // Tells three cases apart: selected for a gifted or invited friend, 1 for a tile with another
    // label, and none when no such tile exists, for example after a search removed it.
    std::string lookOf(const std::string& uid) {
        auto* clip = dynamic_cast<rt::vector::MovieClip*>(grid().content->getChildByName(uid).get());
        return clip ? (clip->currentLabel() == "selected" ? "selected" : "1") : "none";
    }
    // Gives one text per invitation with its ids joined by commas. An invitation to nobody appears
    // as an empty text, which differs from no invitation at all.
    std::vector<std::string> invitedIds() {
        std::vector<std::string> out;
        for (const auto& inv : network->invites) {
            std::string ids;
            if (const auto* items = inv.to.items())
                for (const auto& id : *items) ids += (ids.empty() ? "" : ",") + id.toString();
            out.push_back(ids);
        }
        return out;
    }
    // Friends in the game come first in the list, so index 0 is f1, while in the grid an
    // invite-all place pushes f1 to place 1.
    std::vector<FriendSpec> mixed(int inApp, int outside) {
        auto list = many(inApp);
        for (int i = 1; i <= outside; ++i)
            list.push_back({"n" + std::to_string(i) + "|fb", "Out" + std::to_string(i), "Side", false});
        return list;
    }
    // The field's edit event, as the field raises it for a key.
    void changed() {
        rt::Event e(rt::Event::CHANGE);
        field()->dispatchEvent(e);
    }
    std::shared_ptr<rt::vector::TextField> field() {
        return std::dynamic_pointer_cast<rt::vector::TextField>(part("searchBlockText"));
    }
};

TEST(FriendsPageTiles, InviteAllPlacesOpenEveryBlockOfEightOnlyOnFacebookWithThreeOutsiders) {
    auto ids = [](int n) {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i) out.push_back("f" + std::to_string(i));
        return out;
    };
    struct Case {
        const char* name;
        int friends;
        bool facebook;
        size_t outside;
        std::vector<size_t> inviteAll;
        size_t places;
    };
    // With eight friends, places 0 and 8 are for inviting: f1 to f7 fill 1 to 7 and f8 goes to 9,
    // ten places in all. Seven friends end at place 7, so no second block opens. Sixteen need
    // places 0, 8 and 16, which makes 19.
    const Case cases[] = {
        {"eight friends", 8, true, 3, {0, 8}, 10}, {"seven friends", 7, true, 3, {0}, 8},
        {"two outside", 8, true, 2, {}, 8},        {"one outside", 5, true, 1, {}, 5},
        {"not Facebook", 8, false, 5, {}, 8},      {"nobody", 0, true, 3, {}, 0},
        {"sixteen", 16, true, 16, {0, 8, 16}, 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tiles = ProfilePageFriends::tileList(ids(c.friends), c.facebook, c.outside);
        EXPECT_EQ(tiles.size(), c.places);
        std::vector<size_t> at;
        for (size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i].empty()) at.push_back(i);
        EXPECT_EQ(at, c.inviteAll);
    }
    const auto eight = ProfilePageFriends::tileList(ids(8), true, 3);
    EXPECT_EQ(eight[1], "f1");
    EXPECT_EQ(eight[7], "f7");
    EXPECT_EQ(eight[9], "f8");
}

TEST_F(FriendsPageTest, TheFriendsTabShowsPlayersFirstWithTheirTilesAndInviteAllOnFacebook) {
    openWith(mixed(4, 3));
    // In-app friends, then the others, behind an invite-all place.
    EXPECT_EQ(page()->tiles(),
              (std::vector<std::string>{"", "f1|fb", "f2|fb", "f3|fb", "f4|fb", "n1|fb", "n2|fb", "n3|fb"}));
    EXPECT_EQ(placed(grid()).size(), 8u);
    EXPECT_FALSE(part("noFriends")->visible());
    EXPECT_FALSE(part("preloader")->visible());
    EXPECT_FALSE(part("btnX")->visible());
    EXPECT_EQ(field()->text(), Locale::T("typeHereToSearch"));
    for (const auto& p : grid().usersArray) {
        SCOPED_TRACE(p.uid);
        // The reference points into the vector's own storage, so subtracting the address of the
        // first element gives the index. A copy of the element in the loop would break this.
        const size_t i = &p - grid().usersArray.data();
        EXPECT_DOUBLE_EQ(p.x, (i % 4) * 110.0);
        EXPECT_DOUBLE_EQ(p.y, (i / 4) * 125.0);
    }
    EXPECT_EQ(textOf(child(grid().content->getChildByName("f1|fb"), "btnText")), Locale::T("sendGift"));
    EXPECT_EQ(textOf(child(grid().content->getChildByName("n1|fb"), "btnText")), Locale::T("INVITE"));
    EXPECT_TRUE(std::find(photos.begin(), photos.end(), "f1|fb") != photos.end()) << "photos drawn";
    // Another tab hides the page.
    FriendsFixture::tap(DialogArt::find(ProfileTandrimo::getInstance()->MC.list, "btnProfile"));
    EXPECT_FALSE(page()->isVisible());
}

TEST_F(FriendsPageTest, APlayerWithoutFriendsSeesTheNoticeAndNoInviteAllPlace) {
    openWith({});
    EXPECT_TRUE(page()->tiles().empty());
    EXPECT_TRUE(seen(part("noFriends")));
    // The button still invites every friend outside the game (nobody here).
    FriendsFixture::tap(part("btnAddFriends"));
    // One invitation with an empty list is expected: the button does ask the network, even with
    // nobody to name.
    EXPECT_EQ(invitedIds(), std::vector<std::string>{""});
}

TEST_F(FriendsPageTest, ATapCountsOnlyWithinTheActivePartOfAPlace) {
    openWith(mixed(0, 3));
    // Places: "", n1, n2, n3.
    struct Case {
        const char* name;
        int place;
        double dx, dy;
        size_t invites;
    };
    // The active part ends between 84 and 86 across and between 110 and 112 down, short of the
    // full 110 by 125 place. The invites are a running total, so a tap that must not count repeats
    // the number before it.
    const Case cases[] = {
        {"right edge", 1, 84, 40, 1},          {"beyond the right edge", 2, 86, 40, 1},
        {"bottom edge", 2, 40, 110, 2},        {"below the bottom edge", 3, 40, 112, 2},
        {"past the last place", 5, 20, 20, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = network->invites.size();
        tapPlace(c.place, c.dx, c.dy);
        EXPECT_EQ(network->invites.size(), c.invites);
        // An open invitation is answered before the next case, and its index equals the count
        // taken before the tap.
        if (network->invites.size() > before) network->answerInvite(before, true);
        quiet();
    }
    EXPECT_EQ(invitedIds(), (std::vector<std::string>{"n1", "n2"}));
}

TEST_F(FriendsPageTest, GiftedFriendsAreLeftAloneAndInvitedFriendsAreInvitedAgain) {
    auto list = mixed(2, 3);
    // Index 1 of the list is f2, which is place 2 in the grid because of the invite-all place in
    // front.
    list[1].gift = 0;  // f2 has had a gift today
    openWith(list);
    // "", f1, f2, n1, n2, n3
    EXPECT_EQ(lookOf("f2|fb"), "selected");
    EXPECT_EQ(lookOf("f1|fb"), "1");
    // This tap comes first, while nothing has been sent, so the count of 0 can be blamed on f2
    // alone.
    tapPlace(2);
    quiet();
    EXPECT_EQ(sent(), 0u) << "an already gifted friend gets nothing";
    tapPlace(1);
    wait([&] { return sent() == 1; });
    quiet();
    EXPECT_EQ(sentTo(), std::vector<std::string>{"f1|fb"});
    EXPECT_EQ(lookOf("f1|fb"), "selected");
    tapPlace(1);
    quiet();
    EXPECT_EQ(sent(), 1u) << "gifted now: a second tap sends nothing";

    tapPlace(3);
    // Invitations are answered by their order of sending: 0 and 1 are both for n1, 2 is the failed
    // one for n2 and 3 is the invitation to everybody outside.
    network->answerInvite(0, true);
    quiet();
    EXPECT_EQ(lookOf("n1|fb"), "selected");
    EXPECT_EQ(page()->invitedFriends(), std::vector<std::string>{"n1|fb"});
    tapPlace(3);
    // The mark of an invited friend is information and not a lock, in contrast to the gift, where
    // the mark blocks a second sending.
    EXPECT_EQ(invitedIds(), (std::vector<std::string>{"n1", "n1"})) << "an invited friend is asked again";
    network->answerInvite(1, true);
    quiet();
    // A failed invitation changes nothing; the invite-all place asks every friend outside the game.
    tapPlace(4);
    network->answerInvite(2, false);
    quiet();
    EXPECT_EQ(lookOf("n2|fb"), "1");
    tapPlace(0);
    // The network receives its own ids without the |fb ending that the tiles carry.
    EXPECT_EQ(invitedIds().back(), "n1,n2,n3");
    network->answerInvite(3, true);
    quiet();
    for (const char* id : {"n1|fb", "n2|fb", "n3|fb"}) EXPECT_EQ(lookOf(id), "selected") << id;
}

TEST_F(FriendsPageTest, PagingOverThreeRowsReachesTheLastTwoAndComesBack) {
    openWith(many(12));  // three rows, no invite-all place (nobody outside)
    auto content = [&] { return grid().list->itemsContainer->y(); };
    FriendsFixture::tap(part("btnDown"));
    frames(60);
    // Twelve friends make three rows and two of them are visible, so the content can move by a
    // single row of 125; the second press finds no row left.
    EXPECT_DOUBLE_EQ(content(), -125);
    FriendsFixture::tap(part("btnDown"));
    frames(60);
    EXPECT_DOUBLE_EQ(content(), -125) << "the last two rows stay";
    FriendsFixture::tap(part("btnUp"));
    frames(60);
    EXPECT_DOUBLE_EQ(content(), 0);
    EXPECT_EQ(built(grid()).size(), 12u) << "the rows scrolled into view were built";
}

TEST_F(FriendsPageTest, RowsAreBuiltAsTheyScrollIntoView) {
    openWith(many(24));
    EXPECT_EQ(built(grid()).size(), 8u) << "two rows at first";
    // A drag of 130 goes just past one row, enough to bring in new tiles but not all six rows.
    dragUp(grid(), 130, true);
    const auto now = built(grid());
    EXPECT_GT(now.size(), 8u);
    EXPECT_LT(now.size(), 24u);
    // Six rows are 750 high and two rows take 250 of that, so the content can move by 500; 900
    // reaches the end for certain.
    dragUp(grid(), 900);
    EXPECT_EQ(built(grid()).size(), 24u);
    EXPECT_EQ(sent(), 0u) << "a drag is no tap";
}

TEST_F(FriendsPageTest, TheSearchFiltersByNameAndItsPlaceholderAndClearButtonBehave) {
    openWith(mixed(3, 3));
    // Typing behind the placeholder leaves only the typed letters, in lower case.
    field()->setText(Locale::T("typeHereToSearch") + "NAME2");
    changed();
    settle();
    EXPECT_EQ(field()->text(), "name2");
    // Three friends outside the game: a result gets its invite-all place as the whole list does.
    EXPECT_EQ(page()->tiles(), (std::vector<std::string>{"", "f2|fb"}));
    EXPECT_TRUE(part("btnX")->visible());
    // A search that matches nobody: the notice.
    typeInto(field(), "zz");
    EXPECT_TRUE(page()->tiles().empty());
    EXPECT_TRUE(seen(part("noFriends")));
    // The clear button: placeholder, every friend.
    FriendsFixture::tap(part("btnX"));
    EXPECT_FALSE(part("btnX")->visible());
    EXPECT_EQ(field()->text(), Locale::T("typeHereToSearch"));
    // Three players, three outsiders and one invite-all place make seven.
    EXPECT_EQ(page()->tiles().size(), 7u);
    EXPECT_FALSE(part("noFriends")->visible());
    // "side" matches the three outside the game, behind an invite-all place.
    FriendsFixture::tap(field());
    EXPECT_EQ(field()->text(), "") << "a click empties the placeholder";
    // The tap on the field has given it the focus, so this text goes straight into the search.
    list->textInput("side");
    settle();
    EXPECT_EQ(page()->tiles(), (std::vector<std::string>{"", "n1|fb", "n2|fb", "n3|fb"}));
}

TEST_F(FriendsPageTest, AGiftCompletionAfterTheSearchDroppedTheFriendChangesNothing) {
    openWith(many(3));
    // The send waits on the network's request: hold it.
    MessageSender::AppAnswer held;
    // Replaces the network's request with one that keeps its answer, which lets the test choose
    // the moment the gift completes.
    MessageSender::appRequest = [&](const MessageSender::AppRequest&, MessageSender::AppAnswer answer) {
        held = std::move(answer);
    };
    tapPlace(0);
    ASSERT_TRUE(held);
    field()->setText("name3");
    changed();
    settle();
    ASSERT_EQ(page()->tiles(), std::vector<std::string>{"f3|fb"});
    // The answer comes after the search has removed f1's tile. The gift is still sent, but there
    // is no tile left to mark and the mark must not land on f3, which now has f1's former place.
    held("success", rt::Value::array({"f1|fb"}));
    wait([&] { return sent() == 1; });
    quiet();
    EXPECT_EQ(lookOf("f3|fb"), "1");
    EXPECT_EQ(lookOf("f1|fb"), "none");
}

TEST_F(FriendsPageTest, ARefusedPermissionLeavesThePageEmptyAndSilent) {
    friendsAre(many(3));
    network->granted = false;
    // The explainer answers no at once, so the refusal runs through without a dialog that would
    // wait for a tap.
    PermissionsManager::showExplainer = [](PermissionsManager::Explainer, std::function<void()>,
                                           std::function<void()> no) { no(); };
    open();
    EXPECT_TRUE(page()->isVisible());
    EXPECT_EQ(network->loads, 0);
    // The grid has no content at all here. That is different from an empty friends list, which is
    // loaded and shows the notice.
    EXPECT_FALSE(grid().content);
    EXPECT_FALSE(part("noFriends")->visible());
    EXPECT_EQ(messageText(), "");
}

TEST_F(FriendsPageTest, AFailedOrSilentLoadShowsTheMessageOnceAndStopsTheBusyRing) {
    struct Case {
        const char* name;
        FriendsNetwork::Load load;
    };
    for (const Case& c :
         {Case{"failed", FriendsNetwork::Load::Failing}, Case{"timed out", FriendsNetwork::Load::Silent}}) {
        SCOPED_TRACE(c.name);
        // Both cases run in one test, so the fixture is taken down and set up by hand to give the
        // second a fresh network and page.
        TearDown();
        SetUp();
        // A failed ASSERT in SetUp() returns from SetUp() alone, so the loop has to check for it
        // before it uses a half-built fixture.
        if (HasFatalFailure()) return;
        friendsAre(many(3));
        network->load = c.load;
        open();
        if (c.load == FriendsNetwork::Load::Silent) {
            EXPECT_TRUE(seen(part("preloader")));
            // Time is counted in frames: at 20 ms per frame this is 700 frames. No message may
            // show after 14 seconds, and 1.5 seconds later it must be there, which places the
            // time-out between 14 and 15.5 seconds.
            frames(static_cast<int>(14000 / run.frameIntervalMs()));
            EXPECT_EQ(messageText(), "");
            frames(static_cast<int>(1500 / run.frameIntervalMs()));
        }
        quiet();
        EXPECT_EQ(messageText(), Locale::T("something_wrong_press_ok"));
        EXPECT_FALSE(part("preloader")->visible());
        EXPECT_FALSE(grid().content);
        // The message once: a failure event after it, and later friends, change nothing.
        Message::getInstance()->hide();
        EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED);
        // Runs longer than the time-out, so a timer left running after the first message would
        // show itself here.
        frames(static_cast<int>(16000 / run.frameIntervalMs()));
        quiet();
        EXPECT_EQ(messageText(), "");
        EXPECT_TRUE(page()->isVisible());
    }
}

TEST_F(FriendsPageTest, APageHiddenDuringTheLoadBuildsNothingWhenTheFriendsArrive) {
    friendsAre(many(3));
    // The load is kept silent so that the page is hidden while it still waits; the event further
    // down then plays the late arrival.
    network->load = FriendsNetwork::Load::Silent;
    open();
    ASSERT_TRUE(page()->isVisible());
    FriendsFixture::tap(DialogArt::find(ProfileTandrimo::getInstance()->MC.list, "btnProfile"));
    EXPECT_FALSE(page()->isVisible());
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY);
    quiet();
    EXPECT_FALSE(grid().content);
    // Waits beyond the load's time-out, since a timer that outlived the page would raise its
    // message in this span.
    frames(static_cast<int>(16000 / run.frameIntervalMs()));
    quiet();
    EXPECT_EQ(messageText(), "") << "the time-out went with the page";
}

TEST_F(FriendsPageTest, TheFriendsTabOnScreen) {
    auto list = mixed(5, 3);
    // One friend already has a gift, so the picture shows a marked tile next to unmarked ones.
    list[1].gift = 0;
    openWith(list);
    quiet(200);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "profile_friends"));
}

}  // namespace
