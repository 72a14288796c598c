// The friends popup in the product's form: opening in each mode with the
// friends loaded, loading, failing, silent and with nobody to receive; the
// lazy rows, taps decoded by position, picks and select all, the send, tabs,
// the search, the all-friends mode's rows and actions, the status refresh.

#include "FriendsFixture.h"
#include "ProductVariants.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "support/ReferenceImage.h"
#include "view/popups/common/FriendsPopupTandrimo.h"
#include "view/popups/common/profile/Profile.h"

namespace {

// Puts the friends popup on top of the fixture and counts its completed sends. The tests look both
// at the popup's own state, such as receivers and grid, and at what is drawn and what the server
// received.
class FriendsPopupTest : public FriendsFixture {
protected:
    void SetUp() override {
        FriendsFixture::SetUp();
        // The variants go in before the first getInstance(), so the popup created is the product's
        // form; the first test checks its type.
        ProductVariants::install(FriendsPopup::QUALIFIED_NAME);
        ProductVariants::install(UserInfoPopup::QUALIFIED_NAME);
        PopupManager::addPopup<FriendsPopup>();
        popup = FriendsPopup::getInstance();
        EventDispatcherFW::addEventListener(FriendsPopup::SEND_COMPLETED, [this](const FwEvent&) { ++completed; });
    }
    // Looked up anew on each call, so a test that goes through here after a rebuild gets the part
    // now shown.
    rt::vector::DisplayObjectPtr part(const std::string& name) { return popup->part(name); }
    rt::vector::DisplayObjectPtr sendButton() { return child(part("panelSend"), "sendButton"); }
    rt::vector::DisplayObjectPtr mark() { return child(child(part("panelSend"), "selectBlock"), "selectMark"); }
    // The pause lets the popup finish opening; the tests that use this have loaded the friends
    // beforehand.
    void openSend() {
        popup->showSendGift("credits");
        quiet();
    }
    std::shared_ptr<FriendsPopup> popup;
    // Tests wait for this to rise above 0 and then check that it is exactly 1, which would catch a
    // send reported twice.
    int completed = 0;
};

// Picks cover the whole list while rows are built for its top alone: 12 friends with the app and 1
// without give 13 entries and 13 receivers, but 2 columns by 4 grid rows make 8 rows and 8 ticks.
TEST_F(FriendsPopupTest, SendModeOpensWithEverybodyPickedAndTheFirstGridRowsBuilt) {
    EXPECT_TRUE(std::dynamic_pointer_cast<FriendsPopupTandrimo>(popup));
    auto list = many(12);
    list.push_back({"n1|fb", "Out", "Side", false});
    friendsAre(list);
    ASSERT_TRUE(loadFriends());
    openSend();
    ASSERT_TRUE(popup->isVisible());
    // Friends with the app not yet gifted, then those without the app; two columns, four grid rows at once.
    EXPECT_EQ(placed(popup->grid).size(), 13u);
    EXPECT_EQ(placed(popup->grid).back(), "n1|fb");
    EXPECT_EQ(built(popup->grid).size(), 8u);
    EXPECT_EQ(popup->receivers.size(), 13u);
    EXPECT_TRUE(popup->allPicked);
    EXPECT_TRUE(mark()->visible());
    EXPECT_EQ(tickedRows(popup->grid).size(), 8u);
    EXPECT_TRUE(friendart::enabled(sendButton()));
    EXPECT_EQ(textOf(part("txtTitle")), Locale::T("chooseCardsTooltips_send_gift_title"));
    EXPECT_TRUE(part("btnPageGiftCenter1")->visible());
    EXPECT_FALSE(part("txtFindFriends")->visible());
    EXPECT_FALSE(part("preloader") && part("preloader")->parent());
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "friends_popup_send"));
}

// A table of openings, each on a fresh fixture. Where the popup stays closed, the message to the
// player is checked as well.
TEST_F(FriendsPopupTest, EachModeOpensWithTheFriendsLoadingFailingSilentOrNobodyToReceive) {
    struct Case {
        const char* name;
        FriendsNetwork::Load load;
        bool preloaded;
        bool allGifted;
        int mode;
        double waitMs;
        bool open;
        const char* message;
    };
    const Case cases[] = {
        {"loaded", FriendsNetwork::Load::Loaded, true, false, 1, 0, true, ""},
        {"loading", FriendsNetwork::Load::Loaded, false, false, 2, 0, true, ""},
        {"failing", FriendsNetwork::Load::Failing, false, false, 1, 0, false, "something_wrong_press_ok"},
        {"silent", FriendsNetwork::Load::Silent, false, false, 1, 15000, false, "something_wrong_press_ok"},
        {"all gifted", FriendsNetwork::Load::Loaded, true, true, 1, 0, false, "giftCenterNoUsersToSendGift"},
        {"all asked", FriendsNetwork::Load::Loaded, true, true, 2, 0, false, "giftCenterNoUsersToSendHelp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp() once, so each case first takes that down. The last
        // SetUp() is matched by the framework's own TearDown().
        TearDown();
        SetUp();
        // A failed ASSERT inside SetUp() only leaves SetUp(), so it has to be looked for here
        // before the fixture is used.
        if (HasFatalFailure()) return;
        auto list = many(3);
        // With 0 for all three, n1 without the app is the only one left who has not received
        // anything, and the cases expect that this does not open the popup.
        for (auto& f : list) f.gift = c.allGifted ? 0 : 1;
        list.push_back({"n1|fb", "Out", "Side", false});
        friendsAre(list);
        if (c.preloaded) {
            ASSERT_TRUE(loadFriends());
        }
        // SetUp() made a new network that loads normally, so the script is set again for each
        // case.
        network->load = c.load;
        if (c.mode == 1)
            popup->showSendGift("credits");
        else
            popup->showRequestHelp("credits");
        settle();
        if (c.load == FriendsNetwork::Load::Silent) {
            // The busy overlay over the background while the network says nothing.
            ASSERT_TRUE(popup->isVisible());
            ASSERT_TRUE(part("preloader"));
            EXPECT_TRUE(seen(part("preloader")));
            // Milliseconds are turned into frames of the virtual clock. The popup must still be up
            // after about 13.5 seconds and gone after about one more, which places its limit
            // between the two.
            frames(static_cast<int>(13500 / run.frameIntervalMs()));
            EXPECT_TRUE(popup->isVisible());
            frames(static_cast<int>(1000 / run.frameIntervalMs()));
        }
        quiet();
        EXPECT_EQ(popup->isVisible(), c.open);
        // The cases that open have an empty message, and messageText() gives "" for a hidden one,
        // so this line also checks that no error came up.
        EXPECT_EQ(messageText(), c.message[0] ? Locale::T(c.message) : "");
        if (c.open) {
            EXPECT_EQ(placed(popup->grid), (std::vector<std::string>{"f1|fb", "f2|fb", "f3|fb", "n1|fb"}));
            EXPECT_EQ(popup->receivers.size(), 4u);
            EXPECT_FALSE(part("preloader") && part("preloader")->parent());
            EXPECT_EQ(textOf(part("txtTitle")),
                      Locale::T(c.mode == 1 ? "chooseCardsTooltips_send_gift_title" : "askGiftFriends"));
        }
        // Friends arriving later do not reopen a popup given up.
        if (!c.open && c.load != FriendsNetwork::Load::Loaded) {
            // Reached by the failing and the silent case. The message is put away first, then the
            // friends are announced as ready, and the popup must not answer that event any more.
            Message::getInstance()->hide();
            EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY);
            quiet();
            EXPECT_FALSE(popup->isVisible());
        }
    }
}

// Having no friends at all opens the popup with a hint, whereas having friends who have all
// received their gift leaves it closed with a message.
TEST_F(FriendsPopupTest, APlayerWithoutFriendsSeesTheInvitationTextAndSendsNothing) {
    friendsAre({});
    ASSERT_TRUE(loadFriends());
    openSend();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_TRUE(seen(part("txtFindFriends")));
    EXPECT_TRUE(popup->grid.usersArray.empty());
    EXPECT_FALSE(friendart::enabled(sendButton()));
    // Called directly, past the disabled button, to show that send() itself does nothing without
    // receivers.
    popup->send();
    quiet();
    EXPECT_EQ(sent(), 0u);
}

// Twenty friends make 10 grid rows of 115 pixels, far more than fit on the screen, so there is
// something left to build after the opening.
TEST_F(FriendsPopupTest, RowsBeyondTheFirstGridRowsAreBuiltAsTheListMoves) {
    friendsAre(many(20));
    ASSERT_TRUE(loadFriends());
    openSend();
    EXPECT_EQ(built(popup->grid).size(), 8u);
    EXPECT_TRUE(photos.size() >= 8u);
    // Held before the release, so the list stops after 100 pixels: some further rows are built,
    // but not yet all.
    dragUp(popup->grid, 100, true);
    const auto now = built(popup->grid);
    EXPECT_GT(now.size(), 8u);
    EXPECT_LT(now.size(), 20u);
    // Rows built late show the pick everybody got at the opening.
    EXPECT_EQ(tickedRows(popup->grid), now);
    // This brings the list to its end. Rows built earlier stay, so the count reaches the full 20.
    dragUp(popup->grid, 900);
    EXPECT_EQ(built(popup->grid).size(), 20u);
    // A drag is no tap: nobody was unpicked.
    EXPECT_EQ(popup->receivers.size(), 20u);
}

// One row of taps on a single opening: each case starts from the picks the case before it left, so
// their order cannot be changed. All three friends are picked at the start.
TEST_F(FriendsPopupTest, TapsAreDecodedOverBothColumnsThePhotoStripAndPastTheLastEntry) {
    friendsAre(many(3));
    ASSERT_TRUE(loadFriends());
    openSend();
    auto content = popup->grid.content;
    ASSERT_TRUE(content);
    struct Case {
        const char* name;
        double x, y;
        std::vector<std::string> picked;
    };
    // The cells are 456 x 115: f1 | f2 on the first grid row, f3 below on the left.
    const Case cases[] = {
        {"left column", 200, 60, {"f2|fb", "f3|fb"}}, {"right column", 456 + 200, 60, {"f3|fb"}},
        {"second grid row", 300, 115 + 60, {}},       {"past the last entry", 456 + 300, 115 + 60, {}},
        {"back on the left", 200, 60, {"f1|fb"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tapContent(content, c.x, c.y);
        auto got = popup->receivers;
        // A friend picked again may stand elsewhere among the receivers, so a sorted copy is
        // compared and the popup's own list is left alone.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.picked);
        EXPECT_EQ(friendart::enabled(sendButton()), !c.picked.empty());
    }
    // The photo strip opens the friend's profile and picks nobody.
    auto before = popup->receivers;
    // 50 pixels from the left edge of the second cell and 40 from its top: on the photo of f2, not
    // on the part of the row that picks.
    tapContent(content, 456 + 10 + 40, 10 + 30);
    EXPECT_EQ(popup->receivers, before);
    ASSERT_TRUE(Profile::currentUser);
    EXPECT_EQ(Profile::currentUser->externalID(), "f2|fb");
}

// The mark stands for everybody being picked, so a single friend less puts it out and picking that
// friend again lights it. The block itself switches between everybody and nobody.
TEST_F(FriendsPopupTest, PicksSelectAllAndItsMarkFollowEachOther) {
    friendsAre(many(5));
    ASSERT_TRUE(loadFriends());
    openSend();
    auto content = popup->grid.content;
    auto selectBlock = child(part("panelSend"), "selectBlock");
    EXPECT_TRUE(mark()->visible());
    tapContent(content, 200, 60);  // f1 off
    EXPECT_FALSE(mark()->visible());
    EXPECT_FALSE(popup->allPicked);
    tapContent(content, 200, 60);  // f1 on: everybody again
    EXPECT_TRUE(mark()->visible());
    tap(selectBlock);  // everybody off
    EXPECT_TRUE(popup->receivers.empty());
    EXPECT_TRUE(tickedRows(popup->grid).empty());
    EXPECT_FALSE(mark()->visible());
    EXPECT_FALSE(friendart::enabled(sendButton()));
    // A disabled send button takes no tap.
    tap(sendButton());
    // Time for a send to reach the server, without which the zero below would prove little.
    quiet();
    EXPECT_EQ(sent(), 0u);
    // With nobody picked, the same tap that cleared the list now picks all five again.
    tap(selectBlock);
    EXPECT_EQ(popup->receivers.size(), 5u);
    EXPECT_EQ(tickedRows(popup->grid).size(), 5u);
    EXPECT_TRUE(friendart::enabled(sendButton()));
}

// Sends with only 8 of the 12 rows built, so the receivers have to come from the picks and not
// from the rows on screen.
TEST_F(FriendsPopupTest, ASendGoesToEverybodyPickedAndTheEmptiedListClosesThePopup) {
    auto list = many(12);
    friendsAre(list);
    ASSERT_TRUE(loadFriends());
    openSend();
    // Rows not built yet are picked too.
    ASSERT_EQ(built(popup->grid).size(), 8u);
    tap(sendButton());
    wait([&] { return completed > 0; });
    // Further time after the first completion, for the list to refresh and for a second completion
    // to show itself if there were one.
    quiet();
    auto to = sentTo();
    // The order of the receivers is not what this test is about.
    std::sort(to.begin(), to.end());
    auto all = placed(popup->grid);
    EXPECT_EQ(to.size(), 12u);
    // One send for all twelve: a single completion and a single app request, though the server's
    // mail box names 12 receivers.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(appRequests, 1);
    // Everybody got a gift: the list of friends not yet gifted is empty, so the popup went.
    EXPECT_FALSE(popup->isVisible());
}

// A send to two of four friends leaves the popup open with the other two.
TEST_F(FriendsPopupTest, ASendToSomeRebuildsTheListWithoutThemAndNobodyPicked) {
    friendsAre(many(4));
    ASSERT_TRUE(loadFriends());
    openSend();
    // The second tab lists the friends not yet gifted, so those who receive something now drop out
    // of it.
    tap(part("btnPageGiftCenter2"));
    // Changing the tab has picked everybody, so this tap clears all four before f1 and f2 are
    // picked by hand.
    tap(child(part("panelSend"), "selectBlock"));
    tapContent(popup->grid.content, 200, 60);
    tapContent(popup->grid.content, 456 + 200, 60);
    tap(sendButton());
    wait([&] { return completed > 0; });
    quiet();
    // Compared unsorted: the receivers arrive in the order in which they were picked.
    EXPECT_EQ(sentTo(), (std::vector<std::string>{"f1|fb", "f2|fb"}));
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(placed(popup->grid), (std::vector<std::string>{"f3|fb", "f4|fb"}));
    // Opening and changing tabs pick everybody, but the list rebuilt after a send starts with no
    // picks, so the next send needs a new choice.
    EXPECT_TRUE(popup->receivers.empty());
    EXPECT_FALSE(friendart::enabled(sendButton()));
    EXPECT_EQ(completed, 1);
}

// The friend without the app tells the tabs apart: the first lists 4 entries, the second 3.
TEST_F(FriendsPopupTest, TabsPickEverybodyAnewAndTheQueueBringsBackTheTabOfTheListShown) {
    auto list = many(3);
    list.push_back({"n1|fb", "Out", "Side", false});
    friendsAre(list);
    ASSERT_TRUE(loadFriends());
    openSend();
    auto one = part("btnPageGiftCenter1"), two = part("btnPageGiftCenter2");
    // Takes the tab as an argument, because the tabs are looked up again further down.
    auto lit = [&](const rt::vector::DisplayObjectPtr& tab) { return child(tab, "light")->visible(); };
    EXPECT_TRUE(lit(one));
    EXPECT_FALSE(lit(two));
    // Unpicks f1 before the change of tab. The 3 receivers found afterwards show that the picks
    // are made anew and not carried over.
    tapContent(popup->grid.content, 200, 60);
    tap(two);
    EXPECT_EQ(FriendsPopup::usersListType, Friends::FRIENDS_NOT_GIFTED);
    EXPECT_EQ(placed(popup->grid), (std::vector<std::string>{"f1|fb", "f2|fb", "f3|fb"}));
    EXPECT_EQ(popup->receivers.size(), 3u);
    EXPECT_TRUE(lit(two));
    EXPECT_FALSE(lit(one));
    // The selected tab is drawn above the other and takes no tap.
    EXPECT_FALSE(std::static_pointer_cast<rt::vector::InteractiveObject>(two)->mouseEnabled());
    // Another popup of the queue covers it; when it comes back, the lit tab is the one whose list shows.
    PopupManager::addPopup<PopupA>();
    PopupManager::showPopup(*UIContainer::getInstance<PopupA>(), nullptr, true);
    quiet();
    // Hiding the covering popup lets the queue show the friends popup again, with no call from the
    // test to open it.
    UIContainer::getInstance<PopupA>()->hide();
    quiet();
    ASSERT_TRUE(popup->isVisible());
    // Looked up again, so the checks go to the tabs of the popup as it is now and not to objects
    // held from before it was covered.
    one = part("btnPageGiftCenter1");
    two = part("btnPageGiftCenter2");
    EXPECT_EQ(placed(popup->grid), (std::vector<std::string>{"f1|fb", "f2|fb", "f3|fb"}));
    EXPECT_TRUE(lit(two));
    EXPECT_FALSE(lit(one));
    tap(one);
    EXPECT_EQ(placed(popup->grid).size(), 4u);
    // f1, unpicked on this tab earlier, is among the receivers again.
    EXPECT_EQ(popup->receivers.size(), 4u);
}

// The friends are chosen so that a match can come from the first name, the last name or both
// together, in either alphabet.
TEST_F(FriendsPopupTest, SearchMatchesFirstAndLastNamesInLatinAndCyrillicWithThePromptCutOut) {
    friendsAre({{"a|fb", "Anna", "Berg"},
                {"b|fb", "Olga", "Annenkova"},
                {"c|fb", "Пётр", "Иванов"},
                {"d|fb", "Мария", "Петрова"},
                {"e|fb", "Zoe", "Quinn"}});
    ASSERT_TRUE(loadFriends());
    openSend();
    auto field = std::dynamic_pointer_cast<rt::vector::TextField>(part("searchBlockText"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), Locale::T("typeHereToSearch"));
    struct Case {
        const char* typed;
        std::vector<std::string> found;
    };
    // "ANN" finds Anna by her first name and Annenkova by her last. "a berg" runs across the space
    // in "Anna Berg". "ПЁТР" finds Пётр and not Петрова, since ё and е count as different letters,
    // and "петров" finds Петрова alone for the same reason.
    const Case cases[] = {
        {"ANN", {"a|fb", "b|fb"}}, {"a berg", {"a|fb"}}, {"ПЁТР", {"c|fb"}},
        {"петров", {"d|fb"}},      {"ИВАНОВ", {"c|fb"}}, {"xyz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        tap(field);
        EXPECT_EQ(field->text(), "") << "the prompt leaves on the tap";
        // Typed straight after the tap, which gave the field the focus and took the prompt out.
        list->textInput(c.typed);
        settle();
        EXPECT_EQ(placed(popup->grid), c.found);
        // A search leaves nobody picked, even those found, so a send cannot go to friends who are
        // out of sight.
        EXPECT_TRUE(popup->receivers.empty());
        EXPECT_TRUE(seen(part("btnX")));
        // Clearing restores the prompt and the full list and hides the button itself, which leaves
        // the field ready for the next case.
        tap(part("btnX"));
        EXPECT_EQ(field->text(), Locale::T("typeHereToSearch"));
        EXPECT_EQ(placed(popup->grid).size(), 5u);
        EXPECT_FALSE(part("btnX")->visible());
    }
    // Typing while the prompt is still in the field keeps only what was typed, in lower case.
    field->setSelection(field->length(), field->length());
    // Focus is set directly, as a tap would remove the prompt. With the caret at the end, "ZO"
    // lands behind the prompt text, which then has to be cut out by the popup.
    list->setFocus(field.get());
    list->textInput("ZO");
    settle();
    EXPECT_EQ(field->text(), "zo");
    EXPECT_EQ(placed(popup->grid), std::vector<std::string>{"e|fb"});
}

TEST_F(FriendsPopupTest, TheStatusRefreshUpdatesTheRowsOfFriendsWithTheApp) {
    ProductVariants::install(FriendsPopup::QUALIFIED_NAME);
    friendsAre(many(2));
    ASSERT_TRUE(loadFriends());
    openSend();
    // Changes the registered user and nothing else. The event that follows carries no data, so the
    // row must read the name from that user again.
    SocialNetwork::Users()["f1|fb"]->setFirstName("Renamed");
    EventDispatcherFW::dispatchEventWith(FwEventType::FRIENDS_STATUS_UPDATED);
    settle();
    EXPECT_EQ(textOf(child(popup->grid.content->getChildByName("f1|fb"), "fullnameHolder")), "Renamed Family1");
    // A hidden popup builds nothing.
    popup->hide();
    quiet();
    SocialNetwork::Users()["f1|fb"]->setFirstName("Again");
    EventDispatcherFW::dispatchEventWith(FwEventType::FRIENDS_STATUS_UPDATED);
    settle();
    // After hiding there is no content, and the refresh must not create one for a popup nobody
    // sees.
    EXPECT_FALSE(popup->grid.content);
}

}  // namespace
