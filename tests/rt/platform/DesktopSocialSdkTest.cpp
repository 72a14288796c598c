// The desktop social SDK a test scripts: a login as a given id, a refusal, a
// login that never answers; answers come on a later loop turn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/platform/DesktopSocialSdk.h"
#include "rt/platform/NativeServices.h"
#include "support/VirtualRuntime.h"

namespace {

using Event = rt::SocialSdkService::SessionEvent;

class DesktopSocialSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        // The listener captures the fixture, which is why TearDown resets the static state while
        // `events` and `messages` still exist.
        sdk().setListener([this](Event e, const std::string& message) {
            events.push_back(e);
            messages.push_back(message);
        });
    }
    void TearDown() override { rt::StaticState::resetAll(); }
    // Looked up at each use, so no reference to the SDK is held across a resetAll.
    static rt::DesktopSocialSdk& sdk() { return *rt::NativeServices::desktopSocialSdk(); }
    // The result tells only whether a login could start; how it ended arrives as an event.
    bool open() { return sdk().openSession({"public_profile"}, true, "native_with_fallback"); }

    rt::Runtime run{testsupport::virtualClock()};
    std::vector<Event> events;
    std::vector<std::string> messages;
};

TEST_F(DesktopSocialSdkTest, ALoginAsAGivenIdOpensTheSessionOnALaterTurn) {
    sdk().logInAs("555", "token-1", {"public_profile", "user_friends"});
    EXPECT_TRUE(open());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sdk().isSessionOpen());
    run.pump();
    EXPECT_EQ(events, std::vector<Event>{Event::Opened});
    EXPECT_TRUE(sdk().isSessionOpen());
    EXPECT_EQ(sdk().currentUserId(), "555");
    auto token = sdk().accessToken();
    EXPECT_EQ(token.token, "token-1");
    EXPECT_EQ(token.permissions, (std::vector<std::string>{"public_profile", "user_friends"}));

    sdk().closeSession();
    run.pump();
    EXPECT_EQ(events.back(), Event::Closed);
    EXPECT_EQ(sdk().currentUserId(), "");
    EXPECT_EQ(sdk().accessToken().token, "");
    // The journal records calls but must never contain the access token.
    for (const auto& line : rt::NativeServices::journal()) EXPECT_EQ(line.find("token-1"), std::string::npos);
}

TEST_F(DesktopSocialSdkTest, RefusalsAndLoginsThatNeverAnswer) {
    // `starts` is what openSession returns, `heard` the exact list of events, and `pending` the
    // logins still unanswered at the end. A login that times out starts, is heard of never and
    // stays pending: true, {}, 1.
    struct Case {
        const char* name;
        std::function<void()> script;
        bool starts;
        std::vector<Event> heard;
        int pending;
    } cases[] = {
        {"unscripted", [] {}, true, {Event::OpenCancelled}, 0},
        {"refused", [] { sdk().refuse(Event::OpenError, "no network"); }, true, {Event::OpenError}, 0},
        {"disabled", [] { sdk().refuse(Event::OpenDisabled); }, true, {Event::OpenDisabled}, 0},
        {"cannot start", [] { sdk().failToStart(true); }, false, {}, 0},
        {"not supported", [] { sdk().setSupported(false); }, false, {}, 0},
        {"times out", [] { sdk().timeOut(); }, true, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scripts are state inside the SDK, so each case begins from a reset. The listener was set
        // before that reset and is therefore set again.
        rt::StaticState::resetAll();
        events.clear();
        sdk().setListener([this](Event e, const std::string&) { events.push_back(e); });
        c.script();
        EXPECT_EQ(open(), c.starts);
        // A whole virtual minute, so that a late event would be caught; the login that never
        // answers must not turn into a cancellation by itself.
        run.advance(60000);
        EXPECT_EQ(events, c.heard);
        EXPECT_EQ(sdk().pendingOpenings(), c.pending);
        EXPECT_FALSE(sdk().isSessionOpen());
    }
}

TEST_F(DesktopSocialSdkTest, PermissionRequestsGrantWhatTheScriptAllows) {
    sdk().requestPermissions({"user_friends"}, true);
    run.pump();
    EXPECT_EQ(events, std::vector<Event>{Event::PermissionError});  // no session

    sdk().logInAs("555", "token-1");
    open();
    run.pump();
    sdk().grantOnly({"user_friends"});
    // One of the two requested permissions is withheld, yet the event is PermissionCompleted, not
    // an error. A caller has to read the token's permissions to learn what was granted.
    // public_profile is not in this request, so it stems from the login.
    sdk().requestPermissions({"user_friends", "publish_actions"}, false);
    run.pump();
    EXPECT_EQ(events.back(), Event::PermissionCompleted);
    EXPECT_EQ(sdk().accessToken().permissions, (std::vector<std::string>{"public_profile", "user_friends"}));
}

}  // namespace
