// The invitation popup: the base dialog's rows built six at once and the
// rest as the list moves, all ticked; ticks and select all; the search; the
// spinner and its time-out; an invitation answered "success" or "failed";
// the product variant's look.

#include "FriendsFixture.h"
#include "ProductVariants.h"
#include "engine/managers/PopupManager.h"
#include "support/ReferenceImage.h"
#include "view/popups/common/InviteFriendsTandrimo.h"

namespace {

// Fixture for the invitation popup. A test sets the friends the network will give, opens the popup
// and then compares two separate things: _receivers, which holds who is ticked, and the grid,
// where a place exists for each friend shown but a row is built only when it is needed.
class InviteFriendsTest : public FriendsFixture {
protected:
    // Reads variant, so a derived fixture must set it before calling this. The variant has to be
    // installed before the popup is added and first asked for.
    void SetUp() override {
        FriendsFixture::SetUp();
        if (variant) ProductVariants::install(InviteFriends::QUALIFIED_NAME);
        PopupManager::addPopup<InviteFriends>();
    }
    // Asked for at each use instead of being stored, since some tests run TearDown() and SetUp()
    // again halfway through.
    std::shared_ptr<InviteFriends> dialog() { return InviteFriends::getInstance(); }
    rt::vector::DisplayObjectPtr part(const std::string& name) { return dialog()->part(name); }
    rt::vector::DisplayObjectPtr mark() { return child(child(part("panelSendInvites"), "selectBlock"), "selectMark"); }
    // Does not check that the popup appeared: one test refuses the permission and expects it to
    // stay hidden.
    void open() {
        dialog()->showAsPopup();
        quiet();
    }
    // Seven friends without the app.
    void sevenOutside() {
        auto list = many(7, false);
        // The eighth friend already has the app and must be left out, so the counts of 7 in the
        // tests also check that filter.
        list.push_back({"in|fb", "Playing", "Already", true});
        friendsAre(list);
    }
    // Stays false for the base dialog; the derived fixture turns it on.
    bool variant = false;
};

class InviteFriendsVariantTest : public InviteFriendsTest {
protected:
    void SetUp() override {
        // Set before the base SetUp() runs, because that is where the flag is read.
        variant = true;
        InviteFriendsTest::SetUp();
    }
};

TEST_F(InviteFriendsTest, SevenFriendsGiveSixRowsAtOnceAndTheSeventhOnTheFirstMoveAllTicked) {
    sevenOutside();
    ASSERT_TRUE(loadFriends());
    open();
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_FALSE(std::dynamic_pointer_cast<InviteFriendsTandrimo>(dialog()));
    EXPECT_EQ(placed(dialog()->grid).size(), 7u);
    EXPECT_EQ(built(dialog()->grid).size(), 6u);
    // All seven are receivers although only six rows exist: the ticks are kept apart from the
    // rows, so a friend who has not been scrolled to is invited too.
    EXPECT_EQ(dialog()->_receivers.size(), 7u);
    EXPECT_TRUE(dialog()->allFriendsChecked);
    EXPECT_TRUE(mark()->visible());
    EXPECT_EQ(tickedRows(dialog()->grid).size(), 6u);
    // One column of rows, 76 apart, 5 below the grid line, 10 right of the place.
    auto row = dialog()->grid.content->getChildByName("f2|fb");
    ASSERT_TRUE(row);
    EXPECT_DOUBLE_EQ(row->x(), 10);
    // f2 is the second row, so its place is 1 * 76 + 5 = 81.
    EXPECT_DOUBLE_EQ(row->y(), 76 + 5);
    EXPECT_EQ(textOf(part("txt30Credits")), Locale::T("creditsAreAwarded"));
    EXPECT_FALSE(part("panelInvite")->visible());
    // A small move of 40 is enough to have the missing row built, and it must appear ticked like
    // the others since it takes its state from the receivers.
    dragUp(dialog()->grid, 40, true);
    EXPECT_EQ(built(dialog()->grid).size(), 7u);
    EXPECT_EQ(tickedRows(dialog()->grid).size(), 7u);
}

TEST_F(InviteFriendsTest, TicksAndSelectAllMoveTheMarkAndTapsBesideTheRowsDoNothing) {
    sevenOutside();
    ASSERT_TRUE(loadFriends());
    open();
    auto content = dialog()->grid.content;
    // Height 106 falls into the second place, which spans 76 to 152, hence f2. One missing friend
    // is enough to take the select all mark away.
    tapContent(content, 200, 76 + 30);  // f2 unticked
    EXPECT_FALSE(dialog()->ticked("f2|fb"));
    EXPECT_FALSE(mark()->visible());
    EXPECT_FALSE(child(content->getChildByName("f2|fb"), "checkBoxChecked")->visible());
    tapContent(content, 200, 76 + 30);  // ticked again: everybody
    EXPECT_TRUE(mark()->visible());
    // With everybody ticked the tap clears all of them, including the friend whose row is not
    // built.
    tap(child(part("panelSendInvites"), "selectBlock"));
    EXPECT_TRUE(dialog()->_receivers.empty());
    EXPECT_TRUE(tickedRows(dialog()->grid).empty());
    // Past the last place and right of the rows: nothing.
    tapContent(content, 200, 7 * 76 + 10);
    // Nobody is ticked at this point, so a tap that wrongly hit a row would add a receiver and
    // show in the check below. The tap before it, at 7 * 76 + 10 = 542, lies past the last of the
    // seven places.
    tapContent(content, 590, 30);
    EXPECT_TRUE(dialog()->_receivers.empty());
}

TEST_F(InviteFriendsTest, SearchShowsMatchesInTheFullListsOrderNobodyTickedAndClearBringsAllBack) {
    friendsAre(
        {{"a|fb", "Anna", "Smith", false}, {"b|fb", "Bob", "Hannaford", false}, {"c|fb", "Carl", "Jones", false}});
    ASSERT_TRUE(loadFriends());
    open();
    auto field = std::dynamic_pointer_cast<rt::vector::TextField>(part("searchBlockText"));
    ASSERT_TRUE(field);
    // Matches without regard to case and anywhere in the name: "anna" is found in Anna and also
    // inside Hannaford.
    typeInto(field, "ANNA");
    EXPECT_EQ(placed(dialog()->grid), (std::vector<std::string>{"a|fb", "b|fb"}));
    EXPECT_TRUE(dialog()->_receivers.empty());
    tap(part("btnX"));
    EXPECT_EQ(placed(dialog()->grid).size(), 3u);
    // Searching dropped the ticks, and clearing the field brings back the rows but not the ticks.
    EXPECT_TRUE(dialog()->_receivers.empty());
    EXPECT_EQ(field->text(), Locale::T("typeHereToSearch"));
    // Across the blank between the names.
    typeInto(field, "l jo");
    EXPECT_EQ(placed(dialog()->grid), std::vector<std::string>{"c|fb"});
}

TEST_F(InviteFriendsTest, TheSpinnerWaitsForTheFriendsAndGivesUpAfterFifteenSeconds) {
    sevenOutside();
    // The network never answers in this mode, so the popup stays with its spinner until its own
    // time limit runs out.
    network->load = FriendsNetwork::Load::Silent;
    open();
    ASSERT_TRUE(dialog()->isVisible());
    ASSERT_TRUE(part("preloader"));
    EXPECT_TRUE(seen(part("preloader")));
    // Turns 15 seconds into a number of frames, so the limit is reached by drawing frames and not
    // by waiting on the clock.
    frames(static_cast<int>(15000 / run.frameIntervalMs()));
    quiet();
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(messageText(), Locale::T("something_wrong_press_ok"));

    // Friends arriving within the time fill the list, everybody ticked.
    TearDown();
    SetUp();
    sevenOutside();
    network->load = FriendsNetwork::Load::Silent;
    open();
    // Changed only after the popup has opened and made its silent request, so that the load on the
    // next line arrives while it is still waiting.
    network->load = FriendsNetwork::Load::Loaded;
    network->loadFriendsList(false);  // the network answers late
    wait([] { return Friends::friendsLoaded; });
    quiet();
    ASSERT_TRUE(dialog()->isVisible());
    // Accepts both a spinner that is gone and one that still exists but has been taken off the
    // screen.
    EXPECT_FALSE(part("preloader") && part("preloader")->parent());
    EXPECT_EQ(dialog()->_receivers.size(), 7u);
    // Runs past the 15 seconds: the arrival of the friends must have stopped the time limit, or
    // the popup would close on a filled list.
    frames(static_cast<int>(16000 / run.frameIntervalMs()));
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(messageText(), "");
}

TEST_F(InviteFriendsTest, AnInvitationThatSucceedsClosesTheDialogAndOneThatFailsKeepsItWithNobodyTicked) {
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "success" : "failed");
        TearDown();
        SetUp();
        sevenOutside();
        ASSERT_TRUE(loadFriends());
        open();
        // One friend is unticked first, so that the 6 receivers expected below show that the ticks
        // are sent and not the whole list.
        tapContent(dialog()->grid.content, 200, 30);  // f1 unticked
        tap(child(part("panelSendInvites"), "inviteButton"));
        wait([&] { return !network->invites.empty(); });
        const auto& to = network->invites.front().to;
        ASSERT_TRUE(to.isArray());
        EXPECT_EQ(to.items()->size(), 6u);
        // Answers the first recorded invitation; until then the popup has only sent its request.
        network->answerInvite(0, ok);
        quiet();
        EXPECT_EQ(dialog()->isVisible(), !ok);
        // After a failure the popup stays with its seven places, but the ticks are cleared, so the
        // player has to choose again before another try.
        if (!ok) {
            EXPECT_TRUE(dialog()->_receivers.empty());
            EXPECT_EQ(placed(dialog()->grid).size(), 7u);
        }
    }
}

TEST_F(InviteFriendsVariantTest, ShowsItsCreditsLineAndFourTallerRows) {
    ASSERT_TRUE(std::dynamic_pointer_cast<InviteFriendsTandrimo>(dialog()));
    sevenOutside();
    ASSERT_TRUE(loadFriends());
    open();
    ASSERT_TRUE(dialog()->isVisible());
    // The taller rows need fewer at the start: four are built here against six in the base dialog.
    EXPECT_EQ(built(dialog()->grid).size(), 4u);
    EXPECT_EQ(textOf(part("txtWouldYouLike")), Locale::T("wouldYouLikeCreditsForFreind"));
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "invite_friends"));
}

TEST_F(InviteFriendsTest, RefusedPermissionOpensNothing) {
    sevenOutside();
    network->granted = false;
    // Replaces the explanation popup by one that answers no at once, so the refusal needs no tap.
    PermissionsManager::showExplainer = [](PermissionsManager::Explainer, std::function<void()>,
                                           std::function<void()> no) { no(); };
    open();
    EXPECT_FALSE(dialog()->isVisible());
    // The friends must not even be asked for: the permission comes before the request to the
    // network.
    EXPECT_EQ(network->loads, 0);
}

}  // namespace
