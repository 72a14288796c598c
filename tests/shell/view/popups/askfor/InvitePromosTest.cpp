// The invitation game with 2, 3 and 20 friends without the game: pairs,
// skips, picks, the finish button, the invitation going out by itself, the
// confirmation after a successful one and silence after a failed one; the
// windowless invitation promotions and their completion; the game as a
// player sees it.

#include "AskForFixture.h"
#include "engine/display/DialogArt.h"
#include "support/ReferenceImage.h"

namespace {

// Plays the invitation game by taps on its two plates and runs the two promotions that have no
// window of their own. The friends are loaded first, then the promotion is listed and shown; the
// taps collect picks, and the invitation that results is noted in network->invites, where the test
// answers it with success or failure. That answer decides whether the server hears of a
// completion. The dialogs are shared instances, so tests that go through several cases rebuild the
// fixture for each one.
class InvitePromosTest : public AskForFixture {
protected:
    std::shared_ptr<InviteChooseFriendsPromo> game() { return InviteChooseFriendsPromo::getInstance(); }
    rt::vector::DisplayObjectPtr gamePart(const std::string& name) { return game()->part(name); }
    // n friends without the game, "f1|fb" ... in list order.
    void outside(int n) {
        friendsAre(many(n, false));
        ASSERT_TRUE(loadFriends());
    }
    // The promotion is put on the scheduler's list before it is shown. The closing assertion
    // leaves only this helper, not the calling test.
    void open() {
        listed({record("invite_choose_friends")});
        game()->showPromoPopup();
        quiet();
        ASSERT_TRUE(game()->isVisible());
    }
    std::string plateName(const char* plate) { return textOf(child(gamePart(plate), "nameHolder")); }
    std::vector<std::string> invitedIn(size_t i) {
        std::vector<std::string> out;
        // An invitation that was never sent reads as an empty list instead of an access past the
        // end. The ids in an invitation come without the network suffix: "f1|fb" is expected as
        // "f1".
        if (i >= network->invites.size()) return out;
        if (const auto* items = network->invites[i].to.items())
            for (const auto& v : *items) out.push_back(v.toString());
        return out;
    }
    bool finishEnabled() { return friendart::enabled(gamePart("btnFinish")); }
};

TEST_F(InvitePromosTest, TwoThreeAndTwentyCandidates) {
    struct Case {
        int friends;
        int picks;  // picks of the left plate before the invitation goes out
        std::vector<std::string> invited;
        const char* counter;
    };
    // At most 14 candidates play, two on the plates at a time. Twenty friends therefore give seven
    // pairs, and seven picks of the left plate take f1, f3 ... f13. Three friends give one pair
    // and a leftover who has no partner, so one pick ends the game.
    const Case cases[] = {
        {2, 1, {"f1"}, "1/10"},
        {3, 1, {"f1"}, "1/10"},
        {20, 7, {"f1", "f3", "f5", "f7", "f9", "f11", "f13"}, "7/10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.friends);
        TearDown();
        SetUp();
        outside(c.friends);
        EXPECT_TRUE(game()->isConditionsFulfilled("lobby"));
        open();
        // The first pair has already been taken out: 20 friends leave 14 - 2 = 12 waiting, 3 leave
        // 1 and 2 leave none.
        EXPECT_EQ(game()->notYetInvitedUsersArray.size(), std::min<size_t>(c.friends, 14) - 2);
        EXPECT_EQ(plateName("userLeft"), "Name1");
        EXPECT_EQ(plateName("userRight"), "Name2");
        EXPECT_EQ(textOf(gamePart("countPlayers")), "0/10");
        EXPECT_FALSE(finishEnabled());
        // The window's look goes when it hides: its parts are held to read them after.
        auto counter = gamePart("countPlayers"), counterTwin = gamePart("countPlayersColor");
        auto firstPlace = DialogArt::find(gamePart("containerUsers"), "user1");
        for (int i = 0; i < c.picks; ++i) {
            ASSERT_TRUE(game()->isVisible()) << "pick " << i;
            ASSERT_TRUE(network->invites.empty());
            tap(gamePart("userLeft"));
            // The last pick closes the window, so the plates can be read only before it. Pick 0
            // brings up Name3 and pick 5 brings up Name13.
            if (i + 1 < c.picks) {
                EXPECT_TRUE(finishEnabled());
                EXPECT_EQ(plateName("userLeft"), "Name" + std::to_string(2 * i + 3));
            }
        }
        // The finish button is not tapped in this test: running out of pairs is what sends the
        // invitation.
        wait([&] { return !network->invites.empty(); });
        EXPECT_EQ(invitedIn(0), c.invited);
        EXPECT_EQ(textOf(counter), c.counter);
        EXPECT_EQ(textOf(counterTwin), c.counter);
        // The places hold the picks in order.
        EXPECT_EQ(textOf(child(firstPlace, "nameHolder")), "Name1");
        EXPECT_FALSE(game()->isVisible()) << "the window hides as the invitation goes";
    }
}

TEST_F(InvitePromosTest, SkipOffersTheNextPairAndHidesWhenNoneIsLeft) {
    outside(5);
    open();
    auto places = std::dynamic_pointer_cast<rt::vector::Container>(gamePart("containerUsers"));
    ASSERT_TRUE(places);
    // Ten places side by side across the row.
    for (int i = 1; i <= 10; ++i) {
        auto place = places->getChildByName("user" + std::to_string(i));
        ASSERT_TRUE(place) << i;
        EXPECT_DOUBLE_EQ(place->x(), (i - 1) * 70.0);
    }
    tap(gamePart("btnSkip"));
    EXPECT_EQ(plateName("userLeft"), "Name3");
    EXPECT_EQ(plateName("userRight"), "Name4");
    // Of the five friends only f5 is still waiting, yet the button stays until the next tap finds
    // that there is no pair.
    EXPECT_TRUE(seen(gamePart("btnSkip")));
    tap(gamePart("btnSkip"));  // one candidate left: no pair to offer
    EXPECT_FALSE(seen(gamePart("btnSkip")));
    EXPECT_EQ(plateName("userLeft"), "Name3") << "the pair stays";
    // Picks f4 from the pair that stayed. With f5 alone left there is no further pair, so the
    // invitation goes out at once, and the skipped f1 and f2 do not come back.
    tap(gamePart("userRight"));
    wait([&] { return !network->invites.empty(); });
    EXPECT_EQ(invitedIn(0), std::vector<std::string>{"f4"});
}

TEST_F(InvitePromosTest, FinishSendsThePicksAndOnlyASuccessCompletesAndConfirms) {
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "success" : "failed");
        TearDown();
        SetUp();
        outside(20);
        open();
        tap(gamePart("btnFinish"));  // nothing picked yet: the button takes no tap
        EXPECT_TRUE(network->invites.empty());
        tap(gamePart("userLeft"));
        // The first pick replaced both plates, so the right one now holds f4 and not f2.
        tap(gamePart("userRight"));
        EXPECT_EQ(textOf(gamePart("countPlayers")), "2/10");
        // Completions from earlier rounds may still be on the server, so only the growth from here
        // on counts.
        const size_t completedBefore = completed().size();
        tap(gamePart("btnFinish"));
        wait([&] { return !network->invites.empty(); });
        EXPECT_EQ(invitedIn(0), (std::vector<std::string>{"f1", "f4"}));
        EXPECT_FALSE(game()->isVisible());
        network->answerInvite(0, ok);
        quiet();
        // After a failure there is no completion to wait for and the condition holds at once; the
        // quiet() calls around it give a wrong completion time to show up.
        wait([&] { return !ok || completed().size() > completedBefore; });
        quiet();
        EXPECT_EQ(completed().size() - completedBefore, ok ? 1u : 0u);
        if (ok) {
            EXPECT_EQ(completed().back(), "invite_choose_friends");
        }
        EXPECT_EQ(ExcellentDialog::getInstance()->isVisible(), ok);
        // The picks are cleared after a failure as well, so the next game starts from none.
        EXPECT_TRUE(game()->inviteUsersArray.empty());
    }
}

TEST_F(InvitePromosTest, OneFriendWithoutTheGameIsNoGame) {
    // A pair needs two candidates, so a single friend outside the game is not enough for the
    // promotion to be offered.
    outside(1);
    EXPECT_FALSE(game()->isConditionsFulfilled("lobby"));
}

TEST_F(InvitePromosTest, TheWindowlessOnesCompleteOnASuccessfulInvitationOnly) {
    for (const char* code : {"invite_friends_slots", "invite"}) {
        SCOPED_TRACE(code);
        TearDown();
        SetUp();
        outside(3);
        // One more than the default limit of six that the "invite" promotion has to exceed.
        Framework::user().setBingoCount(7);
        listed({record(code)});
        std::shared_ptr<InviteListeningPromo> promo;
        if (std::string(code) == "invite") promo = InvitePromo::getInstance();
        if (std::string(code) == "invite_friends_slots") promo = InviteFriendsSlotsPromo::getInstance();
        const size_t before = completed().size();
        // The promotion brings up the invite-friends dialog instead of a window of its own, and
        // listens for the outcome of the invitations sent from there.
        promo->showPromo();
        quiet();
        ASSERT_TRUE(InviteFriends::getInstance()->isVisible());
        EXPECT_TRUE(promo->listening());
        tap(child(InviteFriends::getInstance()->part("panelSendInvites"), "inviteButton"));
        wait([&] { return network->invites.size() == 1; });
        network->answerInvite(0, false);
        quiet();
        EXPECT_EQ(completed().size(), before) << "a failed invitation invited nobody";
        EXPECT_TRUE(promo->listening());
        // The dialog is still open and the promotion still listening, so the same button can try
        // again; this second invitation gets index 1.
        tap(child(InviteFriends::getInstance()->part("panelSendInvites"), "inviteButton"));
        wait([&] { return network->invites.size() == 2; });
        network->answerInvite(1, true);
        wait([&] { return completed().size() > before; });
        EXPECT_EQ(completed().back(), code);
        EXPECT_FALSE(promo->listening());
    }
}

TEST_F(InvitePromosTest, InviteNeedsThePermissionMoreBingosThanTheLimitAndAFriendOutside) {
    struct Case {
        const char* name;
        double bingos;
        const char* minSetting;
        bool permission;
        int outsideFriends;
        bool offered;
    };
    // The count must be strictly above the limit: 6 fails and 7 passes by default, 3 passes a
    // limit of 2.
    const Case cases[] = {
        {"six bingos at the default limit", 6, nullptr, true, 2, false},
        {"seven bingos at the default limit", 7, nullptr, true, 2, true},
        {"three bingos above a limit of two", 3, "2", true, 2, true},
        {"without the friends permission", 7, nullptr, false, 2, false},
        {"nobody outside the game", 7, nullptr, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto list = many(c.outsideFriends, false);
        // One friend who plays is in each round, so the "nobody outside" row has a list that is
        // not empty and fails only for want of a friend without the game.
        list.push_back({"in|fb", "Playing", "Already", true});
        friendsAre(list);
        ASSERT_TRUE(loadFriends());
        // Set after the loading, so in the row without the permission the friends are there and
        // the permission alone is missing.
        network->granted = c.permission;
        Framework::user().setBingoCount(c.bingos);
        rt::Value r = record("invite");
        if (c.minSetting) r.set("custom_settings", rt::Value::object({{"minBingoCount", c.minSetting}}));
        listed({r});
        EXPECT_EQ(InvitePromo::getInstance()->isConditionsFulfilled("lobby"), c.offered);
        // The scheduler has to agree with the promotion's own check: with this single record
        // refused it has no code to give.
        EXPECT_EQ(PromoManager::getNextPromoCode("lobby").value_or(""), c.offered ? "invite" : "");
    }
}

TEST_F(InvitePromosTest, TheInvitationGameAsAPlayerSeesIt) {
    outside(6);
    open();
    // Six friends make three pairs. Two picks fill two places of the row and leave the last pair,
    // Name5 and Name6, on the plates for the picture.
    tap(gamePart("userLeft"));
    tap(gamePart("userRight"));
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "invite_choose_friends"));
}

}  // namespace
