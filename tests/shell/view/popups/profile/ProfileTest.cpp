// The profile popup: who may be shown (at the tap and after the fresh
// record), the remembered player, the refusal toast, the product popup's
// tabs, page, totals, bar and visibility toggle, on screen.

#include <cmath>
#include <limits>

#include "ApplicationListeners.h"
#include "GameFacade.h"
#include "ProfileFixture.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/user/UserConsts.h"
#include "model/game/slots/GameModel.h"
#include "rt/codec/Amf3Writer.h"
#include "support/ReferenceImage.h"
#include "wiring/CoreWiring.h"

namespace {

// Packs a value as an AMF3 body, in the string form that api->answer() takes for a canned reply.
std::string amf(const rt::Value& v) {
    rt::Bytes b = rt::amf3::write(v).bytes;
    return std::string(b.begin(), b.end());
}

class ProfileTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        ApplicationListeners::addListeners();
    }
    bool shown() { return popup()->isVisible(); }
    void clearToasts() {
        // The loop ends only if each hide takes a toast off the stack at once; a hide that merely
        // started a fade would keep it spinning.
        auto stack = InformationPopup::getInstance();
        while (!stack->toasts().empty()) stack->hideInformationPopup();
    }
    // A bound view of the player on the stage, tapped on its photo's tap layer.
    void tapPhotoOf(const std::shared_ptr<User>& u) {
        // Builds the smallest view addUserSprite() is given here: a sprite with a child named
        // "photoHolder" holding an 80 by 80 square. Binding the user puts a layer named after the
        // external id into that holder, and this layer is what gets tapped.
        auto view = std::make_shared<rt::vector::Sprite>();
        view->setName("view_" + u->externalID());
        auto holder = std::make_shared<rt::vector::Sprite>();
        holder->setName("photoHolder");
        holder->graphics().beginFill(0x888888);
        holder->graphics().drawRect(0, 0, 80, 80);
        view->addChild(holder);
        view->setX(700);
        view->setY(120);
        list->addChild(view);
        u->addUserSprite(view, true);
        tap(holder->getChildByName(u->externalID()));
        // The view is taken off again so that the next case's view at the same place is not
        // stacked on it.
        list->removeChild(view.get());
    }
};

// Each case is judged twice: at the tap from what the client knows, and again once the server's
// record has arrived. A profile can therefore open and then be closed by the answer.
TEST_F(ProfileTest, VisibilityAtTheTapAndAfterTheFreshRecord) {
    // The list has to count as loaded, otherwise a friends-only player would wait for it and be
    // neither shown nor refused at the tap.
    Friends::friendsLoaded = true;
    Friends::allFriends() = {"7|fb"};
    struct Case {
        const char* name;
        std::string eid;
        int atTap;
        int fresh;  // -1: the same
        // opens means the popup was shown at the tap, drawn that it is still up after the answer.
        // Opens without drawn is a profile that the fresh record closed, as for the player who
        // turned from 1 to 0.
        bool opens, drawn;
    };
    const Case cases[] = {
        {"everybody", "1|fb", 1, -1, true, true},
        {"only the player", "2|fb", 0, -1, false, false},
        {"a system player", "velm_3|fb", 1, -1, false, false},
        {"friends only, a friend", "7|fb", 2, -1, true, true},
        {"friends only, a stranger", "4|fb", 2, -1, false, false},
        {"another value: as everybody at the tap, as friends only after", "5|fb", 5, -1, true, false},
        {"hidden since", "6|fb", 1, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The client knows these players at level 2, so the 4 read from the screen later proves
        // that the record was merged and drawn.
        rt::Value record = rt::Value::object({{"level", 4}, {"rating", 3500}});
        if (c.fresh >= 0) record.set("publicProfile", c.fresh);
        auto u = player(c.eid, c.atTap, record);
        // Calls and events pile up over the cases, so each case notes where it starts and looks
        // only at what came after.
        const size_t asked = calls("getUserProfile");
        clearToasts();
        const size_t noted = events.size();
        tapPhotoOf(u);
        // The fresh record may already have closed it again: the showing is looked for in the events.
        bool opened = false;
        // rfind with position 0 is a test for the prefix: the entry must begin with the event's
        // name and mention Profile somewhere after it.
        for (size_t i = noted; i < events.size(); ++i)
            opened = opened ||
                     (events[i].rfind("DIALOG_SHOW_EVENT", 0) == 0 && events[i].find("Profile") != std::string::npos);
        EXPECT_EQ(opened, c.opens);
        // Only an opened profile is waited for; waiting for a request after a refused tap could
        // run into the time limit.
        if (c.opens) answered("getUserProfile", asked + 1);
        EXPECT_EQ(shown(), c.drawn);
        if (c.drawn) {
            EXPECT_EQ(Profile::currentUser, u);
            EXPECT_EQ(text("pageProfile/progressXPMC/level"), "4");
            EXPECT_FALSE(at("preloader")->visible());
            tap("btnClosed");
        } else {
            ASSERT_EQ(toastTexts().size(), 1u);
            EXPECT_EQ(toastTexts().back(), "This profile is hidden.");
            EXPECT_TRUE(seen(InformationPopup::getInstance()->toasts().back()->getChildByName("photoUsers")));
        }
        // Both branches meet here: closed by the button or refused, the popup is down and no
        // player is remembered, which is also the clean start the next case needs.
        EXPECT_FALSE(shown());
        EXPECT_FALSE(Profile::currentUser);
    }
}

TEST_F(ProfileTest, UnknownIdsAndPlayersWithoutTheGameOpenNothingAndAreNotRemembered) {
    photoTap("999|fb");
    photoTap("");
    EXPECT_FALSE(shown());
    // This player is registered and visible to everybody, so the missing game is the one thing
    // that can keep the profile shut.
    auto outsider = player("8|fb", 1);
    outsider->set("isApp", false);
    photoTap("8");  // without the network, as the friends popup passes it
    EXPECT_FALSE(shown());
    EXPECT_FALSE(Profile::currentUser);
    // The status-bar menu's profile entry then opens the own profile.
    PopupManager::showPopup(Profile::QUALIFIED_NAME);
    settle();
    ASSERT_TRUE(shown());
    // With no player remembered the popup falls back to the own one. Had one of the three taps
    // left its player behind, that player would be shown here instead.
    EXPECT_EQ(Profile::currentUser.get(), &Framework::user());
    EXPECT_EQ(text("pageProfile/fullnameHolder"), "Robin ");
    // Covers the whole test: neither the three taps nor the own profile asked the server for a
    // record.
    EXPECT_EQ(calls("getUserProfile"), 0u);
}

TEST_F(ProfileTest, ASecondTapOnTheShownPlayerDoesNothingAndEveryNonQueueHidingForgetsThePlayer) {
    auto u = player("1|fb", 1, rt::Value::object({{"level", 4}}));
    photoTap("1|fb");
    answered("getUserProfile", 1);
    ASSERT_TRUE(shown());
    // The player is already on screen, so the tap must not start a second request; the count stays
    // at 1.
    photoTap("1|fb");
    EXPECT_EQ(calls("getUserProfile"), 1u);
    // hide() without an argument is an ordinary hiding and forgets the player. The queue's hiding,
    // in the next test, keeps it.
    popup()->hide();  // the back key's way
    settle();
    EXPECT_FALSE(Profile::currentUser);
    photoTap("1|fb");  // the same player again opens again
    answered("getUserProfile", 2);
    EXPECT_TRUE(shown());
    tap("btnClosed");
    EXPECT_FALSE(Profile::currentUser);
    // The menu names no player, so whatever is remembered decides whose profile opens.
    PopupManager::showPopup(Profile::QUALIFIED_NAME);
    settle();
    EXPECT_EQ(Profile::currentUser.get(), &Framework::user()) << "no stranger's profile from the menu";
}

// Three ways an answer can arrive too late for the screen it was asked for. The delay fault holds
// the reply back long enough for the test to change the popup's state in between; it is set again
// before each request that needs it.
TEST_F(ProfileTest, TheAnswerAfterTheCloseButtonAQueueHidingAndAnotherTap) {
    auto u = player("1|fb", 1, rt::Value::object({{"level", 4}}));
    auto other = player("2|fb", 1, rt::Value::object({{"level", 5}}));
    // Closed before the answer: dropped, not merged.
    api->fault("game", "getUserProfile", testserver::Fault{testserver::Fault::Kind::Delay, 200});
    photoTap("1|fb");
    ASSERT_TRUE(shown());
    tap("btnClosed");
    answered("getUserProfile", 1);
    // The level is still the 2 that player() gave, not the 4 of the record: closing with the
    // button discards the pending answer.
    EXPECT_EQ(u->level(), 1 + 1) << "dropped";

    // Hidden by the queue: merged, nothing drawn, and the popup comes back with the player.
    api->fault("game", "getUserProfile", testserver::Fault{testserver::Fault::Kind::Delay, 200});
    photoTap("1|fb");
    // Showing another popup pushes the profile out through the queue, which is not a closing: the
    // player stays remembered.
    auto other_popup = registered<PopupA>();
    PopupManager::showPopup(*other_popup);
    settle();
    EXPECT_FALSE(shown());
    answered("getUserProfile", 2);
    EXPECT_EQ(u->level(), 4);
    EXPECT_EQ(Profile::currentUser, u);
    other_popup->hide();
    // Coming back from the queue shows the profile anew and asks again, hence the third call in
    // total.
    answered("getUserProfile", 3);
    EXPECT_TRUE(shown());
    EXPECT_EQ(Profile::currentUser, u);
    EXPECT_EQ(text("pageProfile/progressXPMC/level"), "4");

    // Another player tapped meanwhile: the first answer is merged into its own player only.
    u->set("level", 2);
    api->fault("game", "getUserProfile", testserver::Fault{testserver::Fault::Kind::Delay, 200});
    tap("btnClosed");
    photoTap("1|fb");
    popup()->hide(true);
    // hide(true) leaves the request running, and setting the current player by hand stands for the
    // other tap without sending a request of its own.
    Profile::currentUser = other;
    answered("getUserProfile", 4);
    EXPECT_EQ(u->level(), 4);
    // The server holds level 5 for this player and the answer carried 4; staying at 2 shows that
    // nothing was written to the wrong user.
    EXPECT_EQ(other->level(), 2);
}

TEST_F(ProfileTest, AFriendsOnlyPlayerWaitsForTheFriendsList) {
    // Visibility 2 means friends only, so the decision depends on a list that is not there yet
    // when the photo is tapped.
    auto friendOf = player("7|fb", 2, rt::Value::object({{"level", 4}}));
    Friends::friendsLoaded = false;
    photoTap("7|fb");
    EXPECT_FALSE(shown());
    Friends::friendsLoaded = true;
    Friends::allFriends() = {"7|fb"};
    // The event makes the waiting tap go on. The list must be filled before it is sent, because
    // the decision is taken on what the list holds at that moment.
    SocialNetwork::dispatchEventWith(SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY);
    settle();
    EXPECT_TRUE(shown());
    answered("getUserProfile", 1);
    EXPECT_TRUE(shown());
    tap("btnClosed");

    // A failing load ends in the same event, without the friend: refused.
    auto stranger = player("9|fb", 2, rt::Value::object());
    // Back to an unloaded and empty list, so that the second player waits as the first one did.
    Friends::friendsLoaded = false;
    Friends::allFriends().clear();
    photoTap("9|fb");
    SocialNetwork::dispatchEventWith(SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY);
    settle();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(Profile::currentUser);
    EXPECT_EQ(toastTexts().back(), "This profile is hidden.");
}

TEST_F(ProfileTest, UnknownOrFailingRecordsRefuse) {
    // A null record is not put on the server at all, while the client still knows the player as
    // visible to everybody.
    player("1|fb", 1, nullptr);  // the server answers false
    photoTap("1|fb");
    answered("getUserProfile", 1);
    EXPECT_FALSE(shown());
    EXPECT_EQ(toastTexts().back(), "This profile is hidden.");
    player("2|fb", 1);
    api->fault("game", "getUserProfile", testserver::Fault{});
    // Clearing first allows the exact comparison below: one toast, not one for the failure and
    // another for the refusal.
    clearToasts();
    photoTap("2|fb");
    answered("getUserProfile", 2);
    EXPECT_FALSE(shown());
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"This profile is hidden."});
}

TEST_F(ProfileTest, InAMachineALevelBelowTheHallsIsRefused) {
    // The engines are wired before the facade is initialized, and the model must exist before its
    // state can be set to the machine's "Game".
    CoreWiring::engines();
    GameFacade::initialize();
    ASSERT_TRUE(GameFacade::model());
    GameFacade::model()->setState("Game");
    auto low = player("1|fb", 1);
    // Level 0 is refused in the machine even though the player is visible to everybody. The second
    // player, with the level 2 from player(), opens in the same state, so it is the level that
    // decides.
    low->set("level", 0);
    photoTap("1|fb");
    EXPECT_FALSE(shown());
    EXPECT_EQ(toastTexts().back(), "This profile is hidden.");
    player("2|fb", 1);
    photoTap("2|fb");
    EXPECT_TRUE(shown());
}

TEST_F(ProfileTest, PagesWithoutATabOpenTheProfileTab) {
    for (const char* page : {Profile::PAGE_SPOTTERS, Profile::PAGE_BOOSTERS}) {
        SCOPED_TRACE(page);
        // The requested page has no tab in this popup. The page name, the selected button and the
        // visible page must all fall back together, or the tabs would disagree with what is shown.
        popup()->showProfilePage(page);
        settle();
        ASSERT_TRUE(shown());
        EXPECT_EQ(popup()->currentPage, "profile");
        EXPECT_EQ(ToggleButton::getSelectedToggleButton(std::string(ProfileTandrimo::TAB_GROUP))->name(), "btnProfile");
        EXPECT_TRUE(seen(at("pageProfile")));
        tap("btnClosed");
    }
}

TEST_F(ProfileTest, TabsShowTheirPagesAndAGuestIsInvitedInsteadOfTheFriendsTab) {
    popup()->showProfilePage();
    settle();
    tap("btnCollection");
    // The collection tab has no page of its own yet its name is kept as the current page; what
    // shows is the "comingSoon" part.
    EXPECT_TRUE(seen(at("comingSoon")));
    EXPECT_FALSE(seen(at("pageProfile")));
    EXPECT_EQ(popup()->currentPage, "collections");
    tap("btnProfile");
    EXPECT_FALSE(seen(at("comingSoon")));
    EXPECT_TRUE(seen(at("pageProfile")));

    // Changes the network while the popup is open: the guest check has to happen at the tap on the
    // tab, not when the popup is built.
    Settings::setSetting("NETWORK", "gst");
    int invited = 0;
    SocialNetwork::addEventListener(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK,
                                    [&](const FwEvent&) { ++invited; });
    tap("btnFriends");
    EXPECT_EQ(invited, 1);
    // The invitation replaces the tab change, so the toggle group has to return to the profile
    // button although another one was pressed.
    EXPECT_EQ(popup()->currentPage, "profile");
    EXPECT_EQ(ToggleButton::getSelectedToggleButton(std::string(ProfileTandrimo::TAB_GROUP))->name(), "btnProfile");
    EXPECT_TRUE(seen(at("pageProfile")));
}

TEST_F(ProfileTest, TotalsAreGroupedByDots) {
    // The edges of the grouping: 999 has no dot and 1000 is the first with one. A fraction is left
    // out, as 1234567.4 becomes 1.234.567, and a value that is not a number is written as 0.
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {999, "999"},
                                                    {1000, "1.000"},
                                                    {1234567.4, "1.234.567"},
                                                    {std::numeric_limits<double>::quiet_NaN(), "0"}};
    for (const auto& [value, written] : cases) EXPECT_EQ(ProfileTandrimo::formatTotal(value), written) << value;
}

TEST_F(ProfileTest, TheOwnPageAndAnotherPlayersPage) {
    popup()->showProfilePage();
    settle();
    EXPECT_EQ(text("pageProfile/totalCreditsValue"), "1.234.567");
    EXPECT_EQ(text("pageProfile/totalWinValue"), "98.765");
    EXPECT_EQ(text("pageProfile/biggestWinValue"), "4.321");
    EXPECT_EQ(text("pageProfile/progressXPMC/level"), "3");
    // Level 3 ends at 3000, and 3000 - 2250 leaves 750. The bar shows the part already done: 250
    // of 1000, a scale of 0.25.
    EXPECT_EQ(text("pageProfile/progressXPMC/txtXP"), "NEXT LEVEL IN 750");
    EXPECT_DOUBLE_EQ(at("pageProfile/progressXPMC/progressXP")->scaleX(), 0.25);
    auto country = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(at("pageProfile/btnChooseCountry"));
    EXPECT_TRUE(country->mouseEnabled());
    EXPECT_FALSE(at("pageProfile/visibilityPanel")->visible());
    tap("btnClosed");

    // Another player: its own distance, the country button disabled.
    player("1|fb", 1, rt::Value::object({{"level", 2}, {"rating", 1100}, {"credits", 999}}));
    photoTap("1|fb");
    answered("getUserProfile", 1);
    // Level 2 ends at 2000, so a rating of 1100 leaves 900, and 100 of 1000 gives the bar 0.1.
    // Both come from the shown player's record, not from the own rating.
    EXPECT_EQ(text("pageProfile/progressXPMC/txtXP"), "NEXT LEVEL IN 900");
    EXPECT_DOUBLE_EQ(at("pageProfile/progressXPMC/progressXP")->scaleX(), 0.1);
    EXPECT_EQ(text("pageProfile/totalCreditsValue"), "999");
    // Looked up again instead of reusing the earlier pointer, since the popup was closed and shown
    // anew in between.
    country = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(at("pageProfile/btnChooseCountry"));
    EXPECT_FALSE(country->mouseEnabled());
    EXPECT_FALSE(country->filters().empty());
}

TEST_F(ProfileTest, TheBarAtARowsLimits) {
    // The own player stays at level 3, from 2000 to 3000. At 2999 the exact share is 0.999 but the
    // bar gets 0.99: it moves in whole hundredths and is not full before the limit.
    const std::pair<double, double> cases[] = {{2000, 0}, {2999, 0.99}, {2500, 0.5}};
    for (const auto& [rating, scale] : cases) {
        Framework::user().setRating(rating);
        popup()->showProfilePage();
        settle();
        EXPECT_DOUBLE_EQ(at("pageProfile/progressXPMC/progressXP")->scaleX(), scale) << rating;
        tap("btnClosed");
    }
}

TEST_F(ProfileTest, TheVisibilityCycleAndAnswersOutsideTheStates) {
    popup()->showProfilePage();
    settle();
    std::string lastToast;
    auto toggle = [&] {
        // The panel is hidden on the own page, so it is made visible by hand; tap() insists on a
        // part that can be seen.
        at("pageProfile/visibilityPanel")->setVisible(true);
        tap("pageProfile/visibilityPanel/btn");
        // Passing the present count makes this a wait for the pending requests to finish, whether
        // or not the tap's call has been counted yet.
        answered("setProfileState", calls("setProfileState"));
        // The toast is read before the clock moves on, so the text does not depend on how long a
        // toast stays up.
        lastToast = toastTexts().empty() ? "" : toastTexts().back();
        run.advance(1100);
        settle();
    };
    EXPECT_EQ(text("pageProfile/visibilityPanel/btnText"), "EVERYBODY");
    // The cycle starts at 1 and goes 1, 2, 0 and back to 1; the label must follow the state the
    // server confirmed.
    for (const auto& [state, label] :
         std::vector<std::pair<int, const char*>>{{2, "FRIENDS"}, {0, "ONLY ME"}, {1, "EVERYBODY"}}) {
        toggle();
        EXPECT_EQ(Framework::user().publicProfile(), state);
        EXPECT_EQ(text("pageProfile/visibilityPanel/btnText"), label);
    }
    EXPECT_EQ(profiles->states(KEY), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(lastToast, "Everybody can see your profile.");
    // None of these is one of the states 0, 1 and 2: a number out of range, a text, an object and
    // a fraction. The call is made, but the user's state and the label stay as they were.
    for (const rt::Value& answer : {rt::Value(7), rt::Value("x"), rt::Value::object(), rt::Value(1.5)}) {
        SCOPED_TRACE(answer.dump());
        api->answer("game", "setProfileState", amf(answer));
        const size_t sent = calls("setProfileState");
        toggle();
        EXPECT_EQ(calls("setProfileState"), sent + 1);
        EXPECT_EQ(Framework::user().publicProfile(), 1);
        EXPECT_EQ(text("pageProfile/visibilityPanel/btnText"), "EVERYBODY");
        EXPECT_FALSE(std::dynamic_pointer_cast<rt::vector::InteractiveObject>(at("pageProfile/visibilityPanel/btn"))
                         ->mouseEnabled())
            << "disabled until the popup is built again";
        // Closing and showing builds the popup again, which gives the next answer a working
        // button.
        tap("btnClosed");
        popup()->showProfilePage();
        settle();
    }
    api->answer("game", "setProfileState", amf("0"));
    toggle();
    EXPECT_EQ(Framework::user().publicProfile(), 0) << "0 as an integer text is a state";
}

// The pictures are compared with stored references, so changing the own player's numbers in the
// fixture or the record below means the references have to be made again.
TEST_F(ProfileTest, TheProfilesOnScreen) {
    popup()->showProfilePage();
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "profile_own"));
    tap("btnClosed");
    player("1|fb", 1, rt::Value::object({{"level", 2}, {"rating", 1100}, {"credits", 54321}, {"maxWin", 1200}}));
    photoTap("1|fb");
    answered("getUserProfile", 1);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "profile_other"));
}

}  // namespace
