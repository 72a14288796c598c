// Connecting a guest to the network through the phone processor over the
// scripted SDK and the setup server, the balance choice, disconnecting; every failure end puts back what
// the attempt replaced.

#include <algorithm>

#include "SocialFixture.h"
#include "engine/events/FwEventType.h"
#include "engine/mobile/ApplicationExtended.h"
#include "engine/social/Friends.h"
#include "engine/social/SNProcessorFBMobile.h"
#include "engine/social/SocialNetworkPool.h"

namespace {

// This reply ends a change in one step: success, new authorisation data and no choose_balance. Its
// idExternal has to agree with the scripted login, as the id 555 given to logInAs goes out as
// 555|fb.
constexpr const char* kConnected =
    R"({"success": 1, "userAuthData": {"idExternal": "555|fb", "authKey": "ak-2", "network": "fb", "connected": 1},
        "userData": {"account": {"credits": 10}}})";
// The same new authorisation, but with choose_balance beside it, which stops the change halfway:
// it stays pending until setActiveBalance is answered.
constexpr const char* kChooseBalance =
    R"({"success": 1, "userAuthData": {"idExternal": "555|fb", "authKey": "ak-2", "network": "fb"},
        "choose_balance": {"guest": {"credits": 100, "rating": 5, "level": 2, "vipStatus": 1, "progress": 10},
                           "social": {"credits": 900, "rating": 50, "level": 9, "vipStatus": 3, "progress": 70}}})";

// Each test starts as the guest device-1|gst with key ak-1 and runs one or more attempts against
// scripted answers. The events are recorded in order, so a test can check the whole sequence and
// not just the last event.
class NetworkChangeTest : public SocialTest {
protected:
    // The base set-up comes first because the settings below are laid over what it prepares.
    // Listening starts last, so nothing sent while seeding gets into the recorded sequence.
    void SetUp() override {
        SocialTest::SetUp();
        // Whatever the flag says, the fb network is served by the phone processor's shared
        // instance, the one that talks to the scripted kit.
        SocialLinks::get().makeFacebookProcessor = [](bool) { return SNProcessorFBMobile::getInstance(); };
        Settings::setSetting("EXTERNAL_ID", "device-1|gst");
        // A value that differs from the login token, so a failed attempt that left the token
        // behind shows up in expectRestored.
        Settings::setSetting("EXTERNAL_DATA", "previous");
        // A registry, handled pool ids and loaded friend lists that a change resets.
        SocialNetwork::registerUser("9|gst", player("9|gst"));
        SocialNetworkPool::updatedIDs().push_back("9|gst");
        Friends::friendsLoaded = true;
        Friends::allFriends() = {"9|gst"};
        events = listen({FwEventType::MAIN_APP_SHOW_PRELOADER, FwEventType::MAIN_APP_HIDE_PRELOADER,
                         SocialNetworkEvents::SOCIAL_NETWORK_CHANGED, SocialNetworkEvents::SOCIAL_NETWORK_NOT_CHANGED,
                         SocialNetworkEvents::SOCIAL_NETWORK_CHOOSE_BALANCE, SocialNetworkEvents::LOGGED_OUT});
    }
    // Returns once one of the four ends is in the list, including an old one: a second attempt in
    // the same test must clear the events first, or the wait is over before anything happened. The
    // hide event follows the end event and outcome() is read straight after the wait, so both have
    // to arrive before the condition is checked again.
    bool waitForEnd() {
        return waitFor([this] {
            return heard(*events, SocialNetworkEvents::SOCIAL_NETWORK_CHANGED) ||
                   heard(*events, SocialNetworkEvents::SOCIAL_NETWORK_NOT_CHANGED) ||
                   heard(*events, SocialNetworkEvents::SOCIAL_NETWORK_CHOOSE_BALANCE) ||
                   heard(*events, SocialNetworkEvents::LOGGED_OUT);
        });
    }
    std::vector<std::string> outcome() const {
        std::vector<std::string> out;
        for (const auto& h : *events) out.push_back(h.name);
        return out;
    }
    // The identity before the attempt is back, and the social state untouched.
    void expectRestored() {
        EXPECT_EQ(Settings::EXTERNAL_ID(), "device-1|gst");
        EXPECT_EQ(Settings::EXTERNAL_DATA(), "previous");
        EXPECT_EQ(Settings::NETWORK(), "gst");
        EXPECT_EQ(Settings::USER_AUTH_DATA.get("authKey").toString(), "ak-1");
        EXPECT_EQ(Settings::USER_AUTH_DATA.get("network").toString(), "gst");
        // The guest registered in SetUp is still there, which shows that the registry was not
        // reset along the way.
        EXPECT_EQ(SocialNetwork::Users().count("9|gst"), 1u);
        EXPECT_TRUE(Friends::friendsLoaded);
        EXPECT_FALSE(SocialNetwork::changePending());
    }
    // The full sequence of an attempt that ended: indicator shown, one outcome, indicator hidden.
    // Tests compare it for equality, so a second outcome, a missing hide or another order fails.
    static std::vector<std::string> ends(const char* outcomeName) {
        return {"FwEventType::MAIN_APP_SHOW_PRELOADER", outcomeName, "FwEventType::MAIN_APP_HIDE_PRELOADER"};
    }

    // The listeners from SetUp keep writing to this vector, so tests empty it in place between
    // attempts and do not assign a new one.
    std::shared_ptr<std::vector<Heard>> events;
};

TEST_F(NetworkChangeTest, ConnectingSwitchesTheAccountAndStartsTheSocialStateAfresh) {
    sdk().logInAs("555", "token-secret-1");
    api->answer("setup", "changeNetwork", kConnected);
    SocialNetwork::changeNetwork("fb");
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(outcome(), ends("SocialNetworkEvents::SOCIAL_NETWORK_CHANGED"));
    EXPECT_EQ(events->at(0).data.get("action").toString(), "CHANGE_NETWORK");
    // Index 1 is the end event, between show and hide; it carries the server's reply on to the
    // listeners.
    EXPECT_TRUE(events->at(1).data.has("userData"));

    auto calls = api->calls("setup", "changeNetwork");
    ASSERT_EQ(calls.size(), 1u);
    // The request still goes out with the key of the account being left; ak-2 is only known once
    // the reply is in.
    EXPECT_EQ(calls[0].param("ak"), "ak-1");
    EXPECT_EQ(calls[0].param("eid"), "555|fb");
    EXPECT_EQ(calls[0].param("external_data"), "token-secret-1");
    EXPECT_TRUE(calls[0].hasParam("loadUserData"));
    EXPECT_TRUE(calls[0].hasParam("offline_behavior"));

    EXPECT_EQ(Settings::EXTERNAL_ID(), "555|fb");
    EXPECT_EQ(Settings::EXTERNAL_DATA(), "token-secret-1");
    EXPECT_EQ(Settings::NETWORK(), "fb");
    EXPECT_EQ(Settings::USER_AUTH_DATA.get("authKey").toString(), "ak-2");
    EXPECT_FALSE(SocialNetwork::changePending());

    // The registry holds the own player alone, the lists are empty and to be loaded again.
    ASSERT_EQ(SocialNetwork::Users().size(), 1u);
    // The pointers are compared: the registry must hold the very object the framework uses, not an
    // equal copy.
    EXPECT_EQ(SocialNetwork::Users().begin()->second, Framework::sharedUser());
    EXPECT_FALSE(Friends::friendsLoaded);
    EXPECT_TRUE(Friends::allFriends().empty());
    EXPECT_TRUE(own().get("isSocialNetworkConnected").toBool());
    // The pool looks up again an id it had handled.
    SocialNetworkPool::addIDToPool("9|gst");
    // SetUp marked this id as handled, so it only comes back here if the change also emptied the
    // pool's record of handled ids.
    EXPECT_EQ(SocialNetworkPool::updatePool(), std::vector<std::string>{"9|gst"});

    // The new id may be logged, but neither the access token nor the new key may appear anywhere
    // in the log.
    std::string log = Debug::getAllLog();
    EXPECT_NE(log.find("SocialNetwork::EXTERNAL_ID = 555|fb"), std::string::npos);
    EXPECT_EQ(log.find("token-secret-1"), std::string::npos);
    EXPECT_EQ(log.find("ak-2"), std::string::npos);
}

TEST_F(NetworkChangeTest, ABalanceChoiceWaitsForThePlayerThenCompletesTheChange) {
    sdk().logInAs("555", "token-secret-1");
    api->answer("setup", "changeNetwork", kChooseBalance);
    SocialNetwork::changeNetwork("fb");
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(outcome(), ends("SocialNetworkEvents::SOCIAL_NETWORK_CHOOSE_BALANCE"));
    EXPECT_TRUE(events->at(1).data.get("choose_balance").has("social"));
    // The authorisation switched; the registry and lists wait for the choice.
    EXPECT_EQ(Settings::NETWORK(), "fb");
    EXPECT_EQ(Settings::USER_AUTH_DATA.get("authKey").toString(), "ak-2");
    // The guest 9|gst stays registered between the two steps; the count drops to 0 only after
    // setActiveBalance succeeds.
    EXPECT_EQ(SocialNetwork::Users().count("9|gst"), 1u);
    EXPECT_TRUE(Friends::friendsLoaded);
    EXPECT_TRUE(SocialNetwork::changePending());

    // Without this, waitForEnd would find the CHOOSE_BALANCE event of the first step and return at
    // once.
    events->clear();
    api->answer("setup", "setActiveBalance", R"({"success": 1})");
    SocialNetwork::setActiveBalance("guest");
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(outcome(), ends("SocialNetworkEvents::SOCIAL_NETWORK_CHANGED"));
    auto calls = api->calls("setup", "setActiveBalance");
    ASSERT_EQ(calls.size(), 1u);
    // The second step is signed with ak-2, since the authorisation already switched when the
    // choice was offered.
    EXPECT_EQ(calls[0].param("ak"), "ak-2");
    EXPECT_EQ(calls[0].param("eid"), "555|fb");
    EXPECT_EQ(calls[0].param("activeBalance"), "guest");
    EXPECT_EQ(SocialNetwork::Users().count("9|gst"), 0u);
    EXPECT_FALSE(Friends::friendsLoaded);
    EXPECT_EQ(Settings::NETWORK(), "fb");
}

TEST_F(NetworkChangeTest, AFailedAttemptPutsBackWhatItReplaced) {
    using testserver::Fault;
    struct Case {
        const char* name;
        std::function<void()> script;
        // Tells whether the attempt gets past the login: a refused or unstarted login must send no
        // changeNetwork call, the other two send exactly one.
        bool reachesServer;
    } cases[] = {
        {"the login is refused", [] { sdk().refuse(); }, false},
        {"the login cannot start", [] { sdk().failToStart(true); }, false},
        {"a reply without success",
         [this] {
             sdk().logInAs("555", "token-secret-1");
             // The reply carries new authorisation data but no success, so ak-2 must not remain in
             // the settings.
             api->answer("setup", "changeNetwork", R"({"userAuthData": {"authKey": "ak-2", "network": "fb"}})");
         },
         true},
        {"the setup call fails",
         [this] {
             sdk().logInAs("555", "token-secret-1");
             api->fault("setup", "changeNetwork", Fault{Fault::Kind::Fail, 0, 500, 1});
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events->clear();
        // Undoes the setting of the "cannot start" case, which would otherwise keep the logins of
        // the later cases from starting.
        sdk().failToStart(false);
        // The server's call list grows over the whole test, so each case counts only its own: the
        // last one starts at 1, ends at 2 and so gives 1.
        size_t before = api->calls("setup", "changeNetwork").size();
        c.script();
        SocialNetwork::changeNetwork("fb");
        ASSERT_TRUE(waitForEnd());
        EXPECT_EQ(outcome(), ends("SocialNetworkEvents::SOCIAL_NETWORK_NOT_CHANGED"));
        EXPECT_EQ(api->calls("setup", "changeNetwork").size() - before, c.reachesServer ? 1u : 0u);
        expectRestored();
        // Closes the session that the cases with a working login opened, so the next case does not
        // start with it.
        sdk().closeSession();
    }
}

TEST_F(NetworkChangeTest, AFailedBalanceChoicePutsBackTheAccountBeforeTheConnection) {
    sdk().logInAs("555", "token-secret-1");
    api->answer("setup", "changeNetwork", kChooseBalance);
    SocialNetwork::changeNetwork("fb");
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(Settings::NETWORK(), "fb");

    // Both ways to fail are run from the same point, with a choice pending, which is why each
    // round ends by connecting again.
    for (bool transportFailure : {false, true}) {
        SCOPED_TRACE(transportFailure ? "the call fails" : "a reply without success");
        events->clear();
        if (transportFailure)
            api->fault("setup", "setActiveBalance", testserver::Fault{testserver::Fault::Kind::Fail, 0, 500, 1});
        else
            api->answer("setup", "setActiveBalance", R"({"error": "no"})");
        SocialNetwork::setActiveBalance("social");
        ASSERT_TRUE(waitForEnd());
        EXPECT_EQ(outcome(), ends("SocialNetworkEvents::SOCIAL_NETWORK_NOT_CHANGED"));
        // The settings had already moved to 555|fb and ak-2, so what comes back must be the
        // identity from before changeNetwork, not the one in force when the balance was chosen.
        expectRestored();
        // Again into the choice for the second round.
        events->clear();
        // The changeNetwork answer set at the top still holds, so this leads to the choice again.
        // It also shows that a rolled-back change does not block a new one.
        SocialNetwork::changeNetwork("fb");
        ASSERT_TRUE(waitForEnd());
    }
}

TEST_F(NetworkChangeTest, ALoginThatNeverAnswersLeavesTheIndicatorToItsOwnTimeOut) {
    sdk().timeOut();
    SocialNetwork::changeNetwork("fb");
    settle();
    run.advance(60000);
    // Even after a minute there is neither an outcome nor a hide event: the change itself sets no
    // limit on the login.
    EXPECT_EQ(outcome(), std::vector<std::string>{"FwEventType::MAIN_APP_SHOW_PRELOADER"});
    EXPECT_EQ(sdk().pendingOpenings(), 1);
    EXPECT_TRUE(api->calls("setup").empty());
}

// Starts from a connected player instead of a guest, with the registry and friend lists of the
// base fixture still in place.
class DisconnectTest : public NetworkChangeTest {
protected:
    void SetUp() override {
        NetworkChangeTest::SetUp();
        // Only the network and the own id become social. The key stays ak-1, which is why the
        // disconnect request is expected to carry it.
        Settings::setSetting("NETWORK", "fb");
        own().setExternalID("555|fb");
        SocialNetwork::registerUser("555|fb", Framework::sharedUser());
        SocialNetwork::getSNProcesor("fb");
    }
};

TEST_F(DisconnectTest, ASocialPlayerBecomesTheDevicesGuestAndKeepsItsLists) {
    api->answer("setup", "disconnect", R"({"success": 1})");
    // The guest name kept on the device, which the player must take on again after disconnecting.
    DeviceSettingsManager::setSetting("firstName", "Guest 1234");
    SocialNetwork::disconnect();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(outcome(), ends("SocialNetworkEvents::LOGGED_OUT"));
    EXPECT_EQ(api->calls("setup", "disconnect").at(0).param("ak"), "ak-1");
    const auto& journal = rt::NativeServices::journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "social.closeSession"), 1);

    auto udid = ApplicationExtended::getInstance().udid();
    ASSERT_TRUE(udid.has_value());
    // The guest id is built from the device's udid and the gst suffix, not from the EXTERNAL_ID
    // that SetUp stored.
    EXPECT_EQ(own().externalID(), *udid + "|gst");
    EXPECT_TRUE(SocialNetwork::isGuest());
    EXPECT_FALSE(own().get("isSocialNetworkConnected").toBool());
    // The old id is not removed: both keys now lead to the same player object, so a lookup by
    // either finds it.
    EXPECT_EQ(SocialNetwork::Users().at("555|fb"), Framework::sharedUser());
    EXPECT_EQ(SocialNetwork::Users().at(*udid + "|gst"), Framework::sharedUser());
    EXPECT_EQ(own().firstName(), "Guest 1234");
    // Unlike connecting, disconnecting leaves the friend list as it was.
    EXPECT_EQ(Friends::allFriends(), std::vector<std::string>{"9|gst"});
}

TEST_F(DisconnectTest, AFailedDisconnectChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> script;
        size_t calls;
    } cases[] = {
        {"a guest", [] { Settings::setSetting("NETWORK", "gst"); }, 0},
        {"offline", [] { Settings::OFFLINE_BEHAVIOR = true; }, 0},
        {"a reply without success", [this] { api->answer("setup", "disconnect", "{}"); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events->clear();
        // Put back before each script, since the first case leaves the network at gst and the
        // second leaves the device offline; either would stop the last case from reaching the
        // server.
        Settings::setSetting("NETWORK", "fb");
        Settings::OFFLINE_BEHAVIOR = false;
        size_t before = api->calls("setup", "disconnect").size();
        c.script();
        SocialNetwork::disconnect();
        ASSERT_TRUE(waitForEnd());
        // The indicator is shown and hidden even when no request goes out, so listeners see the
        // same sequence for each failure.
        EXPECT_EQ(outcome(), ends("SocialNetworkEvents::SOCIAL_NETWORK_NOT_CHANGED"));
        EXPECT_EQ(api->calls("setup", "disconnect").size() - before, c.calls);
        EXPECT_EQ(own().externalID(), "555|fb");
    }
}

}  // namespace
