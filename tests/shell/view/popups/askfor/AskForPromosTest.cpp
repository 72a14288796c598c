// The friends picker inside the ask-for windows: which friends it lists and
// ticks (a uniform pick of 50 out of more), the limit, select all and the
// tabs; the three promotions' conditions, both roads of the direct opening,
// the completion after a sending that reached somebody, the close button's
// first second, and the window as a player sees it.

#include <map>

#include "AskForFixture.h"
#include "controller/messages/MessageSender.h"
#include "support/ReferenceImage.h"

namespace {

using Kind = GiftRequestInviteDialog;

// Runs the friends picker and the three ask-for promotions against the scripted network, by direct
// calls and by taps on the window, and reads the outcome from the receivers, the toasts, the
// stories and the test server's calls. A test usually scripts the friends, loads them, opens a
// promotion and then taps; some leave the loading to the opening itself, to check that road. The
// picker and the promotions are reached through getInstance(), so the steps of a test work on
// shared state, and tests that need it fresh for another case call TearDown() and SetUp() in
// between.
class AskForPromosTest : public AskForFixture {
protected:
    // Friends in the game not asked yet, and friends without the game.
    void friendsInAndOut(int in, int out) {
        // The friends in the game come first, so friendsInAndOut(3, 2) scripts f1, f2, f3, o1, o2
        // in that order; the receiver and tick checks below count on it.
        auto list = many(in);
        for (int i = 1; i <= out; ++i)
            list.push_back({"o" + std::to_string(i) + "|fb", "Out" + std::to_string(i), "Side", false});
        friendsAre(list);
    }
    // Does not assert that the window opened, because several tests expect it to stay closed; the
    // caller checks isVisible() itself.
    void openDirect(AskForPromo& promo) {
        promo.showPromoPopup();
        quiet();
    }
    // The cast cuts the fraction off, so the frames never run longer than asked: with an interval
    // of 16 ms, 600 ms would give 37 frames, which is 592 ms.
    int frameCount(double ms) const { return static_cast<int>(ms / run.frameIntervalMs()); }
};

TEST_F(AskForPromosTest, SixtyCandidatesAreListedFiftyAtATimeEachAboutEquallyOften) {
    // Ten more than the fifty the picker lists, so every preparation has to leave ten friends out.
    friendsAre(many(60));
    ASSERT_TRUE(loadFriends());
    std::map<std::string, int> listed;
    constexpr int RUNS = 1200;
    for (int seed = 1; seed <= RUNS; ++seed) {
        // A fixed seed per round makes the picks repeatable: the counts checked below come out the
        // same on each run of the test, so the bounds cannot fail by chance now and then.
        Kind::random().seed(static_cast<uint64_t>(seed));
        picker()->prepareFriendsLists(Kind::FRIENDS_NOT_HELP_REQUESTED);
        const auto& all = picker()->friendsListAll;
        ASSERT_EQ(all.size(), 50u);
        ASSERT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 50u) << "nobody twice";
        for (const auto& id : all) ++listed[id];
        // The in-game list is the same friends here, cut on its own.
        ASSERT_EQ(picker()->friendsListInApp.size(), 50u);
    }
    // The map gets an entry only when a friend is listed, so somebody never picked would be
    // missing from the loop below instead of failing its bounds. The size check catches that case.
    ASSERT_EQ(listed.size(), 60u);
    // Each is listed 1000 times in 1200 runs on average (sd about 13).
    for (const auto& [id, n] : listed) {
        // 1200 runs * 50 places / 60 friends = 1000. The bounds lie 70 to either side, more than
        // five standard deviations, so only a pick that favours some friends should leave them.
        EXPECT_GT(n, 930) << id;
        EXPECT_LT(n, 1070) << id;
    }
    // The friend at the end of the list has the same chance as the first.
    EXPECT_NEAR(listed["f60|fb"], listed["f1|fb"], 140);
}

TEST_F(AskForPromosTest, ListKindsPutTheFriendsInTheGameFirstAndLeaveTheInvitedOut) {
    auto list = many(2);
    // The second entry is f2, which is why f2 appears in none of the expected lists although it is
    // in the game.
    list[1].gift = 0;  // already gifted and asked
    list.push_back({"o1|fb", "Out1", "Side", false});
    list.push_back({"o2|fb", "Out2", "Side", false});
    friendsAre(list);
    ASSERT_TRUE(loadFriends());
    // Marks o1 as invited by hand. Only the FRIENDS_NOT_IN_APP row loses it; the help and gift
    // rows still expect o1, since an invitation does not count against those kinds.
    Friends::invitedFriends().push_back("o1|fb");
    struct Case {
        const char* kind;
        std::vector<std::string> all, inGame;
    };
    // The last row is a kind the picker has no list for: both lists come out empty, and the loaded
    // event is still announced once.
    const Case cases[] = {
        {Kind::FRIENDS_NOT_HELP_REQUESTED, {"f1|fb", "o1|fb", "o2|fb"}, {"f1|fb"}},
        {Kind::FRIENDS_NOT_GIFTED, {"f1|fb", "o1|fb", "o2|fb"}, {"f1|fb"}},
        {Kind::FRIENDS_NOT_IN_APP, {"o2|fb"}, {}},
        {"friendsOfFriends", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        int announced = 0;
        // The listener removes itself on the first event. Left in place it would still be called
        // in the next round, with a reference to a counter that went out of scope with this one.
        EventDispatcherFW::addEventListener(Kind::EVENT_FRIENDS_LOADED, [&](const FwEvent& e) {
            ++announced;
            e.removeCurrentListener();
        });
        picker()->prepareFriendsLists(c.kind);
        // Checked with no wait in between: the event is sent from within prepareFriendsLists()
        // when the friends are already loaded.
        EXPECT_EQ(announced, 1);
        EXPECT_EQ(picker()->friendsListAll, c.all);
        EXPECT_EQ(picker()->friendsListInApp, c.inGame);
    }
}

TEST_F(AskForPromosTest, TicksSelectAllAndTabsOnTheWindow) {
    friendsInAndOut(3, 2);
    ASSERT_TRUE(loadFriends());
    openDirect(*AskForCoinsPromo::getInstance());
    ASSERT_TRUE(AskForCoinsPromo::getInstance()->isVisible());
    // The tick of the select-all box, held for the whole test. It is shown only while everybody on
    // the current tab is ticked, so one cell's untick has to clear it.
    auto mark = child(pickerPart("checkbox"), "checked");
    EXPECT_EQ(tickedCells().size(), 5u) << "everybody listed starts ticked";
    EXPECT_TRUE(mark->visible());
    // Two cells to a row, 465 apart, 113 high, 10 in from the left.
    auto second = picker()->grid.content->getChildByName("f2|fb");
    // Third in the list, so first cell of the second row: x is back at 10 and y is one cell
    // height, 113. The second friend is still in the first row, at 10 + 465 = 475.
    auto third = picker()->grid.content->getChildByName("f3|fb");
    ASSERT_TRUE(second && third);
    EXPECT_DOUBLE_EQ(second->x(), 10 + 465);
    EXPECT_DOUBLE_EQ(second->y(), 0);
    EXPECT_DOUBLE_EQ(third->x(), 10);
    EXPECT_DOUBLE_EQ(third->y(), 113);

    tapCell("f2|fb");
    EXPECT_FALSE(picker()->ticked("f2|fb"));
    EXPECT_FALSE(mark->visible());
    tap(pickerPart("checkbox"));  // ticks all again, in list order after the others
    // Only the missing id is added. The four others kept their places when f2 was unticked, so f2
    // now stands last, and the receivers no longer follow the list order.
    EXPECT_EQ(picker()->receivers, (std::vector<std::string>{"f1|fb", "f3|fb", "o1|fb", "o2|fb", "f2|fb"}));
    EXPECT_TRUE(mark->visible());
    // With everybody ticked the same box works the other way and clears all the receivers.
    tap(pickerPart("checkbox"));
    EXPECT_TRUE(picker()->receivers.empty());
    EXPECT_TRUE(tickedCells().empty());
    EXPECT_FALSE(mark->visible());

    // The in-game tab: its three friends, ticked again; the tab lit, on top and deaf.
    auto page1 = pickerPart("btnPage1"), page2 = pickerPart("btnPage2");
    // The receivers are empty at this point, so the three ticks expected next can come only from
    // the tab change, which ticks everybody on the new tab.
    tap(page2);
    EXPECT_TRUE(picker()->isOnlyInAppFriends);
    EXPECT_EQ(tickedCells(), (std::vector<std::string>{"f1|fb", "f2|fb", "f3|fb"}));
    EXPECT_TRUE(mark->visible());
    EXPECT_TRUE(child(page2, "light")->visible());
    EXPECT_FALSE(child(page2, "dark")->visible());
    EXPECT_TRUE(child(page1, "dark")->visible());
    EXPECT_TRUE(child(page1, "txtMessages3")->visible());
    EXPECT_FALSE(child(page1, "txtMessages1")->visible());
    // Both tabs are children of one container, where a higher child index is drawn later and so
    // lies on top.
    auto* tabs = static_cast<rt::vector::Container*>(page1->parent());
    EXPECT_GT(tabs->getChildIndex(page2.get()), tabs->getChildIndex(page1.get()));
    EXPECT_FALSE(static_cast<rt::vector::InteractiveObject*>(page2.get())->mouseEnabled());
    EXPECT_EQ(textOf(child(page2, "txtMessages1")), Locale::T("friendsInGame"));
    tap(page1);
    EXPECT_FALSE(picker()->isOnlyInAppFriends);
    // Five again: going back also ticks the two friends without the game, who were not on the
    // other tab.
    EXPECT_EQ(tickedCells().size(), 5u);
    EXPECT_TRUE(child(page1, "light")->visible());
}

TEST_F(AskForPromosTest, ATickBeyondFiftyIsRefusedWithAToast) {
    friendsAre(many(60));
    ASSERT_TRUE(loadFriends());
    openDirect(*AskForCreditsPromo::getInstance());
    ASSERT_EQ(picker()->receivers.size(), 50u);
    // The fifty listed are a random pick out of sixty, so the id to tap is read from the list. It
    // is a copy, and stays good whatever the taps do to the list.
    const std::string first = picker()->currentList.front();
    tapCell(first);
    ASSERT_EQ(picker()->receivers.size(), 49u);
    // Fifty ticked already (one from outside the grid on screen): the 51st tick stays off.
    picker()->receivers.push_back("elsewhere|fb");
    tapCell(first);
    EXPECT_FALSE(picker()->ticked(first));
    // Still the 49 left after the untick plus the outsider: the refused friend was not added, and
    // nobody was dropped to make room.
    EXPECT_EQ(picker()->receivers.size(), 50u);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{Locale::T("selectedLimitFriendsFacebook")});
}

TEST_F(AskForPromosTest, ConditionsOfTheThreePromotions) {
    struct Case {
        const char* name;
        int boosters;
        const char* maxSetting;  // null: none
        int friends;
        bool coins, credits, boosterPromo;
    };
    // Boosters are offered only strictly below the limit: 9 passes the default and 10 does not, 2
    // passes a limit of 3 and 3 does not. The coins and credits columns are true in each row, even
    // with nobody to ask; only the boosters promotion looks at the friends here.
    const Case cases[] = {
        {"nine boosters, the default limit", 9, nullptr, 2, true, true, true},
        {"ten boosters, the default limit", 10, nullptr, 2, true, true, false},
        {"two below a limit of three", 2, "3", 2, true, true, true},
        {"three at a limit of three", 3, "3", 2, true, true, false},
        {"a limit that is no number", 9, "many", 2, true, true, true},
        {"nobody to ask", 0, nullptr, 0, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp() before the first round, so each round first
        // takes down what is standing. The framework's own TearDown() then closes the last round.
        TearDown();
        SetUp();
        friendsAre(many(c.friends));
        ASSERT_TRUE(loadFriends());
        rt::Value items = rt::Value::array();
        // With zero boosters no item is pushed at all, so that row has a player without any item
        // record.
        if (c.boosters) items.push(rt::Value::object({{"id", 1}, {"code", "powerup"}, {"amount", c.boosters}}));
        Framework::user().items().parse(items);
        rt::Value boosters = record("ask_for_boosters");
        // The limit is given as a string, which lets one row pass a word instead of a number. It
        // goes into the record before listed() hands the record to the scheduler.
        if (c.maxSetting) boosters.set("custom_settings", rt::Value::object({{"maxBoostersCount", c.maxSetting}}));
        listed({record("ask_for_coins"), record("ask_for_credits"), boosters});
        EXPECT_EQ(AskForCoinsPromo::getInstance()->isConditionsFulfilled("lobby"), c.coins);
        EXPECT_EQ(AskForCreditsPromo::getInstance()->isConditionsFulfilled("lobby"), c.credits);
        EXPECT_EQ(AskForBoostersPromo::getInstance()->isConditionsFulfilled("lobby"), c.boosterPromo);
    }
}

TEST_F(AskForPromosTest, TheDirectOpeningAsksForThePermissionAndOpensOnlyWithSomebodyToAsk) {
    // Refused: a toast, nothing loaded.
    friendsInAndOut(2, 0);
    network->granted = false;
    // Stands in for a player who declines: it calls the "no" callback at once, without showing
    // anything.
    PermissionsManager::showExplainer = [](PermissionsManager::Explainer, std::function<void()>,
                                           std::function<void()> no) { no(); };
    openDirect(*AskForCreditsPromo::getInstance());
    EXPECT_FALSE(AskForCreditsPromo::getInstance()->isVisible());
    EXPECT_EQ(network->loads, 0);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{Locale::T("giftCenterNoUsersToSendHelp")});

    // Nobody to ask: the "need" story of the kind, then the toast.
    TearDown();
    // SetUp() builds a new StoryNetwork, so the refused permission, the load count and the noted
    // stories of the part above are gone, and storyNetwork points at the new one.
    SetUp();
    friendsAre({});
    openDirect(*AskForBoostersPromo::getInstance());
    EXPECT_FALSE(AskForBoostersPromo::getInstance()->isVisible());
    EXPECT_EQ(storyNetwork->stories, std::vector<std::string>{"need boosters"});
    EXPECT_EQ(toastTexts(), std::vector<std::string>{Locale::T("giftCenterNoUsersToSendHelp")});

    // Friends loaded on the way: the window opens with them, its title and picture.
    TearDown();
    SetUp();
    // loadFriends() is left out on purpose: the single load counted below has to come from the
    // opening itself.
    friendsInAndOut(2, 1);
    openDirect(*AskForBoostersPromo::getInstance());
    ASSERT_TRUE(AskForBoostersPromo::getInstance()->isVisible());
    EXPECT_EQ(network->loads, 1);
    EXPECT_EQ(tickedCells().size(), 3u);
    EXPECT_EQ(textOf(pickerPart("txtTitle1")), Locale::T("txtAskForBoosters"));
    auto item = std::dynamic_pointer_cast<rt::vector::MovieClip>(pickerPart("item"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->currentFrameLabel(), "boosters");
    EXPECT_TRUE(storyNetwork->stories.empty());
}

TEST_F(AskForPromosTest, ADirectOpeningWaitingForFriendsThatFailedOpensAtTheNextPreparation) {
    friendsInAndOut(2, 0);
    // The load fails, so the opening neither shows the window nor gives up; it stays pending for
    // the next time the lists are prepared.
    network->load = FriendsNetwork::Load::Failing;
    openDirect(*AskForCoinsPromo::getInstance());
    EXPECT_FALSE(AskForCoinsPromo::getInstance()->isVisible());
    network->load = FriendsNetwork::Load::Loaded;
    // The scheduler's next check prepares the lists again: the waiting opening goes on.
    AskForCreditsPromo::getInstance()->isConditionsFulfilled("lobby");
    wait([] { return Friends::friendsLoaded; });
    quiet();
    EXPECT_TRUE(AskForCoinsPromo::getInstance()->isVisible());
    EXPECT_EQ(textOf(pickerPart("txtTitle1")), Locale::T("txtAskForCredits"));
}

TEST_F(AskForPromosTest, TheSchedulersWindowOpensEmptyWhileTheFriendsLoad) {
    friendsInAndOut(2, 0);
    network->load = FriendsNetwork::Load::Silent;
    listed({record("ask_for_coins")});
    // The record's place_to_show contains "login", so the scheduler may offer it here. An empty
    // result would turn into "" and fail the comparison.
    EXPECT_EQ(PromoManager::showNextPromo("login").value_or(""), "ask_for_coins");
    quiet();
    ASSERT_TRUE(AskForCoinsPromo::getInstance()->isVisible());
    EXPECT_EQ(network->loads, 1) << "the check started the loading";
    EXPECT_TRUE(picker()->grid.usersArray.empty());
    EXPECT_TRUE(child(pickerPart("checkbox"), "checked")->visible()) << "nobody listed: all of them ticked";
    EXPECT_TRUE(child(pickerPart("btnPage2"), "dark")->visible());
}

TEST_F(AskForPromosTest, TheCloseButtonDoesNothingInTheFirstSecond) {
    friendsInAndOut(2, 0);
    ASSERT_TRUE(loadFriends());
    auto promo = AskForCoinsPromo::getInstance();
    // Called directly and not through openDirect(), whose quiet() would let extra time pass and
    // spoil the count of the first second.
    promo->showPromoPopup();
    frames(frameCount(300 + 500));  // the fade, then half a second
    ASSERT_TRUE(promo->isVisible());
    tap(pickerPart("btnClose"));
    EXPECT_TRUE(promo->isVisible());
    // 500 + 600 = 1100 ms since the end of the fade, just past the second in which the button is
    // deaf.
    frames(frameCount(600));
    EXPECT_TRUE(promo->closeArmed());
    tap(pickerPart("btnClose"));
    EXPECT_FALSE(promo->isVisible());
    EXPECT_FALSE(promo->closeArmed());
    // A second show waits its second again.
    promo->showPromoPopup();
    frames(frameCount(300 + 500));
    ASSERT_TRUE(promo->isVisible());
    tap(pickerPart("btnClose"));
    EXPECT_TRUE(promo->isVisible());
}

TEST_F(AskForPromosTest, OnlyASendingThatReachedSomebodyCompletesTheCreditsAndBoostersPromotions) {
    struct Case {
        const char* name;
        const char* promo;
        bool networkReaches;
        bool untickAll;
        bool completes;
    };
    // A sending that reached somebody completes credits and boosters, but not coins. The last two
    // rows fail for different reasons: the network reached nobody, or there was nobody to send to.
    const Case cases[] = {
        {"credits, reached", "credits", true, false, true},
        {"boosters, reached", "boosters", true, false, true},
        {"coins, reached", "coins", true, false, false},
        {"credits, the network refused", "credits", false, false, false},
        {"credits, nobody ticked", "credits", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        friendsInAndOut(2, 0);
        ASSERT_TRUE(loadFriends());
        if (!c.networkReaches)
            MessageSender::appRequest = [](const MessageSender::AppRequest&, MessageSender::AppAnswer answer) {
                // Answers within the call itself, with a failure status and an empty list.
                answer("failed", rt::Value::array());
            };
        listed({record("ask_for_coins"), record("ask_for_credits"), record("ask_for_boosters")});
        std::shared_ptr<AskForPromo> promo;
        if (std::string(c.promo) == "coins") promo = AskForCoinsPromo::getInstance();
        if (std::string(c.promo) == "credits") promo = AskForCreditsPromo::getInstance();
        if (std::string(c.promo) == "boosters") promo = AskForBoostersPromo::getInstance();
        openDirect(*promo);
        ASSERT_TRUE(promo->isVisible());
        // The server's records outlive the fixture's rounds.
        const size_t sentBefore = sent(), completedBefore = completed().size();
        // Everybody starts ticked, so one tap on the select-all box leaves no receiver.
        if (c.untickAll) tap(pickerPart("checkbox"));
        tap(pickerPart("btnSend"));
        // Gives the sending time to start; without it the wait below could find nothing being sent
        // yet and end too early. The second quiet() lets the answer take effect.
        quiet(300);
        wait([&] { return !MessageCenter::sending(); });
        quiet(300);
        EXPECT_FALSE(promo->isVisible()) << "the window hides whatever the answer";
        EXPECT_TRUE(picker()->receivers.empty());
        // One message carries both friends, so a round that reaches them adds 1 and not 2.
        EXPECT_EQ(sent() - sentBefore, c.networkReaches && !c.untickAll ? 1u : 0u);
        if (c.networkReaches && !c.untickAll) {
            EXPECT_EQ(set.mail.sent().back().to, (std::vector<std::string>{"f1|fb", "f2|fb"}));
        }
        const std::vector<std::string> all = completed();
        // Keeps only this round's completions: with one recorded before and two now, the slice
        // holds the second alone.
        const std::vector<std::string> done(all.begin() + static_cast<long>(completedBefore), all.end());
        EXPECT_EQ(done, c.completes ? std::vector<std::string>{promo->code()} : std::vector<std::string>{});
    }
}

TEST_F(AskForPromosTest, TheAskForCoinsWindowAsAPlayerSeesIt) {
    friendsInAndOut(3, 2);
    ASSERT_TRUE(loadFriends());
    openDirect(*AskForCoinsPromo::getInstance());
    ASSERT_TRUE(AskForCoinsPromo::getInstance()->isVisible());
    // One friend is unticked so that the picture shows ticked and unticked cells together, and the
    // select-all box without its mark.
    tapCell("f2|fb");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "ask_for_coins"));
}

}  // namespace
