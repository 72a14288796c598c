// Permission requests: granted at once, the explainer by text, asked without
// one, the close answering false, requests in a row, a network that never
// reports back.

#include <gtest/gtest.h>

#include "SocialNetwork.h"
#include "controller/social/PermissionsManager.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/social/SNProcessor.h"
#include "engine/social/SocialNetworkEvents.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "support/CoreState.h"
#include "support/VirtualRuntime.h"

namespace {

// The network: the permissions it grants, and the requests it was asked.
class PermissionProcessor : public SNProcessor {
public:
    bool hasPermission(const std::string& p) const override { return granted.count(p) > 0; }
    // Only notes the request. No event is raised here, so a test decides when the network reports,
    // or that it stays silent.
    void requestPermission(const rt::Value& p) override { asked.push_back(p.toString()); }
    std::set<std::string> granted;
    std::vector<std::string> asked;
};

class PermissionsManagerTest : public ::testing::Test {
protected:
    using Explainer = PermissionsManager::Explainer;
    // The reset comes first because the network registry, the explainer hook and the event
    // listeners are shared between tests.
    void SetUp() override {
        resetCoreState();
        Settings::setSetting("NETWORK", "fb");
        processor->setReady(true);
        SocialNetwork::initializedNetworks()["fb"] = processor;
        // The explainer is not answered here: both callbacks are kept so that a test can press OK
        // or close later, even after the request is over.
        PermissionsManager::showExplainer = [this](Explainer e, std::function<void()> ok, std::function<void()> no) {
            shown.push_back(e == Explainer::ShareFriends ? "share" : "join");
            this->ok = std::move(ok);
            this->no = std::move(no);
        };
    }
    void TearDown() override { resetCoreState(); }
    // Tags each answer with its caller, so the order of the entries also shows the order in which
    // callers were answered.
    PermissionsManager::Callback note(const std::string& who) {
        return [this, who](bool granted) { answers.push_back(who + (granted ? " yes" : " no")); };
    }
    // The network grants (or not) and reports it.
    void networkAnswers(bool grant, const std::string& p) {
        if (grant) processor->granted.insert(p);
        // The event carries no result. The manager has to look at hasPermission again, which is
        // why the grant is inserted before the dispatch.
        EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::PERMISSIONS_UPDATED);
    }

    rt::Runtime run{testsupport::virtualClock()};
    std::shared_ptr<PermissionProcessor> processor = std::make_shared<PermissionProcessor>();
    std::vector<std::string> shown, answers;
    std::function<void()> ok, no;
};

// With both names of the list already granted, the callback runs inside requestPermission, before
// any turn of the loop.
TEST_F(PermissionsManagerTest, AGrantedPermissionAnswersAtOnceWithoutExplainerOrListener) {
    processor->granted = {"publish_actions", "user_photos"};
    PermissionsManager::requestPermission("publish_actions,user_photos", note("a"));
    EXPECT_EQ(answers, std::vector<std::string>{"a yes"});
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(EventDispatcherFW::hasEventListener(SocialNetworkEvents::PERMISSIONS_UPDATED));
    EXPECT_FALSE(PermissionsManager::pending());
}

TEST_F(PermissionsManagerTest, TheExplainerGoesByTheText) {
    struct Case {
        const char* permissions;
        std::vector<std::string> shown;
    };
    // A list that contains publish_actions shows the share explainer, user_friends shows the join
    // one, and user_photos goes to the network directly.
    const Case cases[] = {{"publish_actions", {"share"}},
                          {"publish_actions,user_photos", {"share"}},
                          {"user_friends", {"join"}},
                          {"user_photos", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permissions);
        // The earlier round's grants must go as well, or publish_actions would count as granted in
        // the second case and the explainer might not match.
        shown.clear();
        answers.clear();
        processor->asked.clear();
        processor->granted.clear();
        PermissionsManager::requestPermission(c.permissions, note("a"));
        EXPECT_EQ(shown, c.shown);
        if (!c.shown.empty()) {
            EXPECT_TRUE(processor->asked.empty()) << "nothing is asked before the OK";
            ok();
        }
        EXPECT_EQ(processor->asked, std::vector<std::string>{c.permissions});
        std::string last = c.permissions;
        // Without a comma rfind gives npos, and npos + 1 wraps to 0, so a single name stays whole.
        // For publish_actions,user_photos the rest is user_photos, and publish_actions is granted
        // separately, because the answer is yes only when the whole list is held.
        last = last.substr(last.rfind(',') + 1);
        if (last != c.permissions) processor->granted.insert("publish_actions");
        networkAnswers(true, last);
        EXPECT_EQ(answers, std::vector<std::string>{"a yes"});
        EXPECT_FALSE(EventDispatcherFW::hasEventListener(SocialNetworkEvents::PERMISSIONS_UPDATED));
    }
}

// Closing the explainer ends the request before the network is asked. With no explainer hook
// installed the request ends the same way and does not hang.
TEST_F(PermissionsManagerTest, TheExplainersCloseAnswersFalseAndNoExplainerAnswersAsItsClose) {
    PermissionsManager::requestPermission("user_friends", note("a"));
    no();
    EXPECT_EQ(answers, std::vector<std::string>{"a no"});
    EXPECT_TRUE(processor->asked.empty());
    ok();  // a click after the answer does nothing
    EXPECT_TRUE(processor->asked.empty());
    EXPECT_FALSE(PermissionsManager::pending());

    PermissionsManager::showExplainer = nullptr;
    PermissionsManager::requestPermission("publish_actions", note("b"));
    EXPECT_EQ(answers, (std::vector<std::string>{"a no", "b no"}));
    EXPECT_FALSE(PermissionsManager::pending());
}

TEST_F(PermissionsManagerTest, RequestsInARowAreEachAnsweredOnce) {
    PermissionsManager::requestPermission("publish_actions", note("a"));
    PermissionsManager::requestPermission("publish_actions", note("b"));  // the same: answered with it
    PermissionsManager::requestPermission("user_friends", note("c"));     // another: after it
    EXPECT_EQ(shown, std::vector<std::string>{"share"});
    // Only c counts as waiting: b asks for the same permission as the running request and shares
    // its answer, so it takes no place in the queue.
    EXPECT_EQ(PermissionsManager::waiting(), 1);
    ok();
    networkAnswers(true, "publish_actions");
    EXPECT_EQ(answers, (std::vector<std::string>{"a yes", "b yes"}));
    // The report that answers a and b also starts the next request, so the join explainer is up
    // without a further turn of the loop.
    EXPECT_EQ(shown, (std::vector<std::string>{"share", "join"}));
    ok();
    // A report without the grant is a no, not a reason to keep waiting.
    networkAnswers(false, "user_friends");
    EXPECT_EQ(answers, (std::vector<std::string>{"a yes", "b yes", "c no"}));
    networkAnswers(true, "user_friends");  // a later report answers nobody
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(PermissionsManagerTest, ANetworkThatNeverReportsBackIsAnsweredAfterTheBoundedWait) {
    PermissionsManager::requestPermission("user_photos", note("a"));
    PermissionsManager::requestPermission("user_birthday", note("b"));
    // One millisecond short of the limit nothing may be answered yet. The next one ends the wait
    // for a, and only then is the network asked for user_birthday.
    run.advance(PermissionsManager::WAIT_MS - 1);
    EXPECT_TRUE(answers.empty());
    run.advance(1);
    EXPECT_EQ(answers, std::vector<std::string>{"a no"});
    EXPECT_EQ(processor->asked, (std::vector<std::string>{"user_photos", "user_birthday"}));
    // Granted without an event. The end of the wait checks the permission once more, so b hears
    // yes although the network reported nothing.
    processor->granted.insert("user_birthday");
    run.advance(PermissionsManager::WAIT_MS);
    EXPECT_EQ(answers, (std::vector<std::string>{"a no", "b yes"}));
}

}  // namespace
