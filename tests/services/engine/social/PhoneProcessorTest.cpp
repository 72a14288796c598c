/*
 * Runs the phone processor against a scripted desktop kit and a scripted graph server, from login
 * and permissions to request dialogs, feed posts and the profile load. A test first scripts the
 * kit's answer, then calls the processor, lets a few frames pass and compares the events it heard.
 * Answers that need the graph server take longer and are waited for. The processor is one shared
 * instance that keeps its session and any waiting operation between calls, so tests that run
 * several cases in a loop drop their listeners or reset state between rounds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FacebookFixture.h"
#include "engine/user/UserConsts.h"

namespace {

using SessionEvent = rt::SocialSdkService::SessionEvent;
using DialogOutcome = rt::SocialSdkService::DialogOutcome;

// Used to check that nothing is granted before login, so a permission missing from this list goes
// unchecked there.
const char* const kAllPermissions[] = {"public_profile", "user_photos",  "user_birthday",        "publish_actions",
                                       "user_friends",   "create_event", "manage_notifications", "rsvp_event"};

class PhoneProcessorTest : public FacebookTest {
protected:
    std::shared_ptr<SNProcessorFBMobile> processor() { return SNProcessorFBMobile::getInstance(); }
    // Lets the kit's answers (next loop turns) arrive.
    void turns() {
        // Frames carry only the kit's own answers; a test that depends on a graph reply uses
        // waitFor after this.
        for (int i = 0; i < 3; ++i) frame();
    }
    // The texts are checked further on: title and description become a dialog's title and message,
    // and a feed post sends the description as its message.
    static rt::Value viral() {
        return rt::Value::object(
            {{"token_id", "v1"}, {"title", "Spin with me"}, {"description", "Come and play"}, {"caption", "c"}});
    }
};

TEST_F(PhoneProcessorTest, LoginThroughTheKitReachesTheOwnId) {
    // Grants two of the permissions, so the test can tell granted ones from those merely known.
    sdk().logInAs("777", "tok-777", {"public_profile", "user_friends"});
    auto heard = listen({SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED, SocialNetworkEvents::PERMISSIONS_UPDATED,
                         SocialNetworkEvents::LOGIN_FAILED});
    auto p = processor();
    EXPECT_TRUE(p->ready());
    EXPECT_EQ(sdk().appId(), "app-7");
    // Nothing counts as granted before a session granted it.
    for (const char* name : kAllPermissions) EXPECT_FALSE(p->hasPermission(name)) << name;

    // Goes through the static entry point by network name, not through p, and still has to reach
    // the same instance, whose token is checked below.
    SocialNetworkBase::getUserId("fb");
    turns();
    // The permissions are announced before the id, so a listener that reacts to the id can already
    // ask hasPermission.
    ASSERT_EQ(names(*heard), (std::vector<std::string>{std::string(SocialNetworkEvents::PERMISSIONS_UPDATED),
                                                       std::string(SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED)}));
    const rt::Value& id = heard->back().data;
    // The id is the kit's bare one here; the |fb suffix is not part of this event.
    EXPECT_EQ(id.get("eid").toString(), "777");
    EXPECT_EQ(id.get("external_data").toString(), "tok-777");
    EXPECT_EQ(id.get("network").toString(), "fb");
    EXPECT_EQ(p->ACCESS_TOKEN(), "tok-777");
    EXPECT_TRUE(p->hasPermission("user_friends"));
    EXPECT_FALSE(p->hasPermission("publish_actions"));
    EXPECT_TRUE(p->permissionsLoaded());
}

TEST_F(PhoneProcessorTest, ALoginThatDoesNotOpenASessionFailsWithTwoEvents) {
    struct Case {
        const char* name;
        std::function<void()> script;
    } cases[] = {
        {"cancelled", [] { sdk().refuse(SessionEvent::OpenCancelled); }},
        {"disabled", [] { sdk().refuse(SessionEvent::OpenDisabled, "disabled"); }},
        {"error", [] { sdk().refuse(SessionEvent::OpenError, "no network"); }},
        {"cannot start", [] { sdk().failToStart(true); }},
    };
    // One instance goes through all the cases, so a failed login must leave nothing behind that
    // changes the outcome of the next.
    auto p = processor();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        sdk().failToStart(false);
        k.script();
        auto heard =
            listen({SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED,
                    SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED, SocialNetworkEvents::LOGIN_FAILED});
        p->getUserId();
        turns();
        // The specific failure comes first and the general LOGIN_FAILED second, whichever way the
        // login failed.
        EXPECT_EQ(names(*heard),
                  (std::vector<std::string>{std::string(SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED),
                                            std::string(SocialNetworkEvents::LOGIN_FAILED)}));
        EXPECT_FALSE(p->hasPermission("public_profile"));
        // Drops this case's listeners before the next round adds its own.
        EventDispatcherFW::reset();
    }
}

TEST_F(PhoneProcessorTest, ALoginThatNeverAnswersLeavesTheOperationWaiting) {
    sdk().timeOut();
    auto heard = listen({SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED,
                         SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED, SocialNetworkEvents::LOGIN_FAILED});
    auto p = processor();
    p->getUserId();
    turns();
    // Two minutes pass without an event: the processor has no time limit of its own for a login.
    run.advance(120000);
    turns();
    EXPECT_TRUE(heard->empty());
    EXPECT_EQ(sdk().pendingOpenings(), 1);
    EXPECT_TRUE(p->hasWaitingOperation());
    // The next login replaces the waiting one and answers.
    sdk().logInAs("777", "tok-777");
    p->getUserId();
    turns();
    // Two getUserId calls give one event, because the second took the place of the first and did
    // not queue behind it.
    EXPECT_EQ(names(*heard), (std::vector<std::string>{std::string(SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED)}));
    EXPECT_FALSE(p->hasWaitingOperation());
}

TEST_F(PhoneProcessorTest, WithoutTheKitALoginFailsAtOnceAndTheNetworkStaysUnchanged) {
    // Covers the two ways to be without a kit: one that says it is not supported, and one that
    // claims support but fails in setUpApplication. Both must look the same from outside.
    for (bool setUpFails : {false, true}) {
        SCOPED_TRACE(setUpFails ? "set-up fails" : "not supported");
        // The processor is shared and may already be tied to the fixture's kit. It is dropped here
        // so that the next request for it meets the kit installed below.
        SNProcessorFBMobile::reset();
        SocialNetworkBase::reset();
        rt::NativeServices::reset();
        // A kit that says it works but cannot set the application up is no kit either.
        auto kit = std::make_shared<rt::DesktopSocialSdk>();
        if (setUpFails) {
            struct Broken : rt::DesktopSocialSdk {
                bool setUpApplication(const std::string&) override { return false; }
            };
            kit = std::make_shared<Broken>();
        } else {
            kit->setSupported(false);
        }
        rt::NativeServices::setSocialSdk(kit);
        auto heard = listen({SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED, SocialNetworkEvents::LOGIN_FAILED,
                             SocialNetworkEvents::SOCIAL_NETWORK_NOT_CHANGED});
        Settings::setSetting("NETWORK", "gst");
        own().setNetwork("gst");
        SocialNetwork::changeNetwork("fb");
        // No frame runs between the call and this check, so all three events must be sent from
        // within changeNetwork. SOCIAL_NETWORK_NOT_CHANGED comes between the other two: the change
        // is already over when LOGIN_FAILED goes out.
        EXPECT_EQ(names(*heard),
                  (std::vector<std::string>{std::string(SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED),
                                            std::string(SocialNetworkEvents::SOCIAL_NETWORK_NOT_CHANGED),
                                            std::string(SocialNetworkEvents::LOGIN_FAILED)}))
            << "failed at once, not held";
        auto p = SNProcessorFBMobile::getInstance();
        EXPECT_FALSE(p->supported());
        EXPECT_EQ(p->ACCESS_TOKEN(), "");
        // The kit was never asked to open a session; the failure comes from the processor alone.
        EXPECT_EQ(kit->openings(), 0);
        EXPECT_FALSE(SocialNetwork::changePending());
        EventDispatcherFW::reset();
    }
}

TEST_F(PhoneProcessorTest, WithTheNetworksOwnAppTheOwnIdStartsFromAFreshSession) {
    sdk().setOwnAppInstalled(true);
    sdk().logInAs("777", "tok-777");
    auto p = processor();
    // Opens a session beforehand with a callback that does nothing, so that getUserId below has
    // one to close.
    p->checkConnect([](SNProcessorFBMobile&, const rt::Value&) {});
    turns();
    ASSERT_TRUE(sdk().isSessionOpen());
    // The journal already holds the opening from checkConnect. Searching from this mark on counts
    // only what getUserId did.
    size_t mark = rt::NativeServices::journal().size();
    auto heard = listen({SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED});
    p->getUserId();
    turns();
    ASSERT_EQ(heard->size(), 1u);
    const auto& j = rt::NativeServices::journal();
    auto close = std::find(j.begin() + mark, j.end(), "social.closeSession");
    auto open = std::find(j.begin() + mark, j.end(), "social.openSession");
    ASSERT_NE(close, j.end());
    ASSERT_NE(open, j.end());
    // Both iterators point into the same journal, so the smaller one is the earlier entry: the old
    // session is closed before the new one opens.
    EXPECT_LT(close, open);
}

TEST_F(PhoneProcessorTest, PermissionRequestsAskAsReadOrPublishAndReplaceTheList) {
    sdk().logInAs("777", "tok-777", {"public_profile"});
    auto p = processor();
    p->checkConnect([](SNProcessorFBMobile&, const rt::Value&) {});
    turns();
    auto heard = listen({SocialNetworkEvents::PERMISSIONS_UPDATED});
    struct Case {
        // A comma-separated list is asked for in one request. The first mixes a publish permission
        // with user_photos and goes out as publish as a whole; the second has no publish
        // permission and goes out as read.
        const char* ask;
        const char* journal;
    } cases[] = {{"publish_actions,user_photos", "social.requestPermissions publish"},
                 {"user_friends", "social.requestPermissions read"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.ask);
        size_t before = heard->size();
        p->requestPermission(k.ask);
        turns();
        EXPECT_EQ(rt::NativeServices::journal().back(), k.journal);
        EXPECT_EQ(heard->size(), before + 1);
    }
    // What the session granted adds up: public_profile from the login and both permissions of the
    // first request still hold after the second asked for user_friends alone.
    for (const char* name : {"public_profile", "publish_actions", "user_photos", "user_friends"})
        EXPECT_TRUE(p->hasPermission(name)) << name;
    // A closed session takes what it granted with it.
    p->disconnect();
    EXPECT_FALSE(p->permissionsLoaded());
    EXPECT_FALSE(p->hasPermission("user_friends"));
    EXPECT_FALSE(sdk().isSessionOpen());
}

// Sends game requests and invitations through the kit's dialog and checks what is shown and what
// is reported back. An invitation reports success and failure with the same event, told apart by
// status, while a request has an event for each.
TEST_F(PhoneProcessorTest, GameRequestDialogs) {
    sdk().logInAs("777", "tok-777");
    auto p = processor();
    struct Case {
        const char* name;
        bool invite;
        rt::Value to;
        DialogOutcome outcome;
        // The recipients the kit reports back, not those asked for. "Request to nobody" asks for 5
        // and completes with an empty list, which counts as failed.
        std::vector<std::string> recipients;
        const char* event;  // nullptr: no dialog, no event
        const char* status;
    } cases[] = {
        {"request sent",
         false,
         rt::Value::array({"5", "6"}),
         DialogOutcome::Completed,
         {"5", "6"},
         SocialNetworkEvents::APP_REQUESTS_SUCCESS.data(),
         "success"},
        {"request to nobody",
         false,
         rt::Value::array({"5"}),
         DialogOutcome::Completed,
         {},
         SocialNetworkEvents::APP_REQUESTS_FAIL.data(),
         "failed"},
        {"request cancelled",
         false,
         rt::Value::array({"5"}),
         DialogOutcome::Cancelled,
         {},
         SocialNetworkEvents::APP_REQUESTS_FAIL.data(),
         "failed"},
        {"request without recipients", false, rt::Value::array(), DialogOutcome::Completed, {"5"}, nullptr, ""},
        {"invitation sent",
         true,
         rt::Value::array(),
         DialogOutcome::Completed,
         {"8"},
         SocialNetworkEvents::FRIENDS_INVITE_DONE.data(),
         "success"},
        {"invitation failed",
         true,
         rt::Value::array({"8"}),
         DialogOutcome::Error,
         {},
         SocialNetworkEvents::FRIENDS_INVITE_DONE.data(),
         "failed"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        sdk().answerDialog(k.outcome, k.recipients, "req-1");
        // Left over from an earlier operation, as it were: each call must clear it, even the one
        // that shows no dialog.
        SocialNetworkBase::afterConnectFunction = "feed";
        size_t shown = sdk().dialogsShown().size();
        auto heard = listen({SocialNetworkEvents::APP_REQUESTS_SUCCESS, SocialNetworkEvents::APP_REQUESTS_FAIL,
                             SocialNetworkEvents::FRIENDS_INVITE_DONE});
        // The position in the table gives each case its own call id, 30 for the first and 35 for
        // the last, so an event can be matched to its call. This needs k to be a reference into
        // cases; with a copy the subtraction would be meaningless.
        const unsigned call = 30 + static_cast<unsigned>(&k - cases);
        if (k.invite)
            p->invite(k.to, viral(), nullptr, call);
        else
            p->appRequest(k.to, rt::Value::array({"9"}), viral(), nullptr, nullptr, call);
        turns();
        EXPECT_EQ(SocialNetworkBase::afterConnectFunction, "");
        EXPECT_EQ(SocialNetworkBase::lastViralRequestType, k.invite ? "invite" : "appRequest");
        // A request without recipients stops before the dialog, even though the kit was set to
        // answer with success.
        if (!k.event) {
            EXPECT_TRUE(heard->empty());
            EXPECT_EQ(sdk().dialogsShown().size(), shown);
        } else {
            ASSERT_EQ(names(*heard), (std::vector<std::string>{k.event}));
            EXPECT_EQ(heard->front().data.get("status").toString(), k.status);
            EXPECT_EQ(SNProcessor::callIdOf(heard->front().data), call);
            ASSERT_EQ(sdk().dialogsShown().size(), shown + 1);
            const auto& dialog = sdk().dialogsShown().back();
            EXPECT_EQ(dialog.title, "Spin with me");
            EXPECT_EQ(dialog.message, "Come and play");
            // An empty list opens the dialog to people who do not use the application yet. That
            // holds for "invitation sent"; the failed invitation names 8 and must not set it.
            EXPECT_EQ(dialog.appNonUsers, k.to.size() == 0);
            if (std::string(k.status) == "success") {
                EXPECT_EQ(heard->front().data.get("requestId").toString(), "req-1");
                EXPECT_EQ(heard->front().data.get("receivers").size(), k.recipients.size());
            }
        }
        EventDispatcherFW::reset();
    }
    // A dialog that cannot show now shows nothing and answers nothing.
    sdk().setDialogAvailable(false);
    auto heard = listen({SocialNetworkEvents::FRIENDS_INVITE_DONE});
    size_t shown = sdk().dialogsShown().size();
    p->invite(rt::Value::array(), viral(), nullptr, 0);
    turns();
    EXPECT_TRUE(heard->empty());
    EXPECT_EQ(sdk().dialogsShown().size(), shown);
}

TEST_F(PhoneProcessorTest, AFeedAskedTwiceWhileTheSessionOpensPostsOnlyTheSecond) {
    sdk().logInAs("777", "tok-777", {"public_profile", "publish_actions"});
    graph->reply("/me/feed", R"({"id":"post-1"})");
    auto heard = listen({SocialNetworkEvents::FEED_SUCCESS, SocialNetworkEvents::FEED_FAIL});
    auto p = processor();
    rt::Value first = viral(), second = viral();
    first.set("description", "first");
    second.set("description", "second");
    // No frame runs between the two calls, so the session is still opening when the second arrives
    // and takes the place of the first.
    p->feed(first, nullptr, nullptr, "me", 0);
    p->feed(second, nullptr, nullptr, "me", 0);
    turns();
    ASSERT_TRUE(waitFor([&] { return !heard->empty(); }));
    // The first event only proves that one post went through. Settling gives a second post time to
    // arrive before the calls are counted.
    settle();
    auto calls = graph->calls("/me/feed");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "POST");
    EXPECT_EQ(calls[0].params.get("message").toString(), "second");
    EXPECT_EQ(calls[0].params.get("access_token").toString(), "tok-777");
    EXPECT_EQ(names(*heard), (std::vector<std::string>{std::string(SocialNetworkEvents::FEED_SUCCESS)}));
    EXPECT_EQ(heard->front().data.get("id").toString(), "post-1");
}

TEST_F(PhoneProcessorTest, ReloginOpensANewSessionAndLoadsTheProfile) {
    sdk().logInAs("777", "tok-777");
    // The birthday is month first: 7/4/1990 has to be stored as 1990-07-04, the fourth of July.
    graph->reply("/me", R"({"id":"777","first_name":"Ann","last_name":"Lee","birthday":"7/4/1990","gender":"female"})");
    graph->reply("/777/picture", R"({"data":{"url":"http://photos/777.jpg"}})");
    auto heard = listen({SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED});
    auto p = processor();
    p->relogin();
    turns();
    ASSERT_TRUE(waitFor([&] { return !heard->empty(); }));
    EXPECT_EQ(own().firstName(), "Ann");
    EXPECT_EQ(own().birthday(), "1990-07-04");
    EXPECT_EQ(own().sex(), UserConsts::FEMALE);
    EXPECT_EQ(own().externalID(), "777|fb");
    // Compares addresses: the lookup by id and network must return the own player object itself.
    EXPECT_EQ(SocialNetworkBase::getUser("777", "fb").get(), &own());
    // Phones load no price points and no promotion.
    settle();
    // Looks at every profile call, since a request for price points could come in a call of its
    // own.
    for (const auto& c : graph->calls("/me"))
        EXPECT_EQ(c.params.get("fields").toString().find("pricepoints"), std::string::npos);
    ASSERT_TRUE(waitForCalls("/777/picture", 1));
}

}  // namespace
