// The chat client against the test server's chat endpoint on the virtual clock.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/ChatManager.h"
#include "engine/transport/HttpLogger.h"
#include "rt/core/Value.h"
#include "support/LogCapture.h"
#include "support/TransportFixture.h"
#include "testserver/ChatServer.h"

namespace {

class ChatManagerTest : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        chat = std::make_unique<testserver::ChatServer>(server);
        Urls::CHAT_URL = chat->url();
        User& me = Framework::user();
        me.set("authKey", rt::Value("secret-key-42"));
        me.setExternalID("device-1|gst");
        me.setFirstName("Ann");
        Locale::setGameTokens(rt::Value::object(
            {{"typeToChat", rt::Value::object({{"all", rt::Value::object({{"en", "Type to chat"}})}})}}));
        EventDispatcherFW::addEventListener(std::string(FwEventType::ADD_MESSAGE_TO_CHAT),
                                            [this](const FwEvent& e) { dispatched.push_back(e.data); });
    }
    void TearDown() override {
        TransportTest::TearDown();
        chat.reset();
    }
    // Waits until the server has `n` posts and the client has handled the replies.
    void waitPosts(size_t n) {
        ASSERT_TRUE(pumpUntil(run, [&] { return chat->posts().size() >= n; }));
        settle(60);
    }
    // Runs the virtual clock to just before and past one poll interval.
    void passInterval() {
        run.advance(ChatManager::UPDATE_INTERVAL);
        settle(60);
    }

    std::unique_ptr<testserver::ChatServer> chat;
    std::vector<rt::Value> dispatched;
};

TEST_F(ChatManagerTest, EveryRequestCarriesItsFields) {
    Settings::setSetting("LANGUAGE", "");
    struct Case {
        const char* act;
        std::function<void()> send;
        std::vector<std::pair<const char*, const char*>> fields;
    };
    const std::vector<Case> cases = {
        {"saveMessage",
         [] { ChatManager::sendMessage("  hello there \t"); },
         {{"message", "hello there"}, {"lmID", "0"}, {"lang", "en"}, {"nickName", "Ann"}}},
        {"blockUser", [] { ChatManager::blockUser("p-2", "DAY"); }, {{"blockedId", "p-2"}, {"blockTime", "DAY"}}},
        {"ignoreUser", [] { ChatManager::ignoreUser("p-3"); }, {{"ignoredId", "p-3"}}},
        {"unIgnoreUser", [] { ChatManager::unIgnoreUser("p-4"); }, {{"ignoredId", "p-4"}}},
        {"getIgnoredUsers", [] { ChatManager::getIgnoredUsers("p-5"); }, {{"ignoredId", "p-5"}}},
        {"auth", [] { ChatManager::auth(); }, {{"nickName", "Guest"}}},
        {"auth", [] { ChatManager::auth("Zed"); }, {{"nickName", "Zed"}}},
        {"reportUser", [] { ChatManager::reportUser("p-6", 17); }, {{"reportId", "p-6"}, {"messageId", "17"}}},
    };
    // One at a time, so the posts arrive in the order of the table.
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].send();
        waitPosts(i + 1);
    }
    std::vector<rt::Value> posts = chat->posts();
    ASSERT_EQ(posts.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].act);
        const rt::Value& p = posts[i];
        EXPECT_EQ(p.get("act").toString(), cases[i].act);
        EXPECT_EQ(p.get("authKey").toString(), "secret-key-42");
        EXPECT_EQ(p.get("idExternal").toString(), "device-1|gst");
        for (const auto& [name, value] : cases[i].fields) EXPECT_EQ(p.get(name).toString(), value) << name;
    }
}

TEST_F(ChatManagerTest, NickAndLanguageOfAMessage) {
    Settings::setSetting("LANGUAGE", "de");
    Framework::user().setGameNickname("Annie");
    ChatManager::sendMessage("hi");
    waitPosts(1);
    rt::Value p = chat->posts("saveMessage").at(0);
    EXPECT_EQ(p.get("nickName").toString(), "Annie");
    EXPECT_EQ(p.get("lang").toString(), "de");
}

TEST_F(ChatManagerTest, BlanksThePromptAndTheSystemMarkerSendNothing) {
    LogCapture log;
    ChatManager::sendMessage(" \t\n ");
    ChatManager::sendMessage("");
    ChatManager::sendMessage(" Type to chat ");
    Framework::user().setGameNickname(ChatManager::SYSTEM_MESSAGE);
    ChatManager::sendMessage("I am the server");
    settle(100);
    EXPECT_TRUE(chat->posts().empty());
    EXPECT_NE((log.text() + Debug::getAllLog()).find("system-message marker"), std::string::npos);
}

TEST_F(ChatManagerTest, LastMessageIdFollowsTheReplyKeysInOrder) {
    EXPECT_EQ(ChatManager::currentLocalIdForMessage(), "0");
    chat->answerNext(R"({"7":{"id":"7","message":"a"},"8":{"id":"8","message":"b"},"9":{"id":"9","message":"c"}})");
    ChatManager::getMessages();
    waitPosts(1);
    EXPECT_EQ(ChatManager::currentLocalIdForMessage(), "9");
    ASSERT_EQ(dispatched.size(), 1u);
    ASSERT_NE(dispatched[0].members(), nullptr);
    EXPECT_EQ(dispatched[0].members()->size(), 3u);

    ChatManager::sendMessage("next");
    waitPosts(2);
    EXPECT_EQ(chat->posts("saveMessage").at(0).get("lmID").toString(), "9");
}

TEST_F(ChatManagerTest, AReplyWithoutKeysKeepsTheLastId) {
    chat->answerNext(R"({"4":{"id":"4"}})");
    chat->answerNext("{}");
    chat->answerNext("true");
    ChatManager::getMessages();
    waitPosts(1);
    ChatManager::getMessages();
    waitPosts(2);
    ChatManager::getMessages();
    waitPosts(3);
    EXPECT_EQ(ChatManager::currentLocalIdForMessage(), "4");
    // Values without keys pass on unchanged; the panel adds nothing for them.
    ASSERT_EQ(dispatched.size(), 3u);
    EXPECT_TRUE(dispatched[2].isBool());
}

TEST_F(ChatManagerTest, PollingArmsOnePollAndStopsOnStop) {
    chat->addMessage("p-2", "Bob", "hello");
    ChatManager::startServerRequestsTimer();
    waitPosts(1);
    EXPECT_TRUE(ChatManager::hasPendingPoll());
    ASSERT_EQ(dispatched.size(), 1u);

    passInterval();
    waitPosts(2);
    EXPECT_EQ(chat->posts("getMessages").size(), 2u);
    EXPECT_TRUE(ChatManager::hasPendingPoll());

    ChatManager::stopServerRequestsTimer();
    EXPECT_FALSE(ChatManager::hasPendingPoll());
    passInterval();
    passInterval();
    EXPECT_EQ(chat->posts().size(), 2u);
}

TEST_F(ChatManagerTest, AReplyAfterAStopIsDispatchedAndArmsNothing) {
    chat->addMessage("p-2", "Bob", "late");
    ChatManager::startServerRequestsTimer();
    ChatManager::stopServerRequestsTimer();
    waitPosts(1);
    EXPECT_EQ(dispatched.size(), 1u);
    EXPECT_FALSE(ChatManager::hasPendingPoll());
    passInterval();
    EXPECT_EQ(chat->posts().size(), 1u);
}

TEST_F(ChatManagerTest, TwoStartsLeaveOnePendingPoll) {
    ChatManager::startServerRequestsTimer();
    ChatManager::startServerRequestsTimer();
    waitPosts(2);
    EXPECT_TRUE(ChatManager::hasPendingPoll());
    passInterval();
    waitPosts(3);
    settle(100);
    // One poll went out for the interval, not two.
    EXPECT_EQ(chat->posts("getMessages").size(), 3u);
}

TEST_F(ChatManagerTest, AnEmptyPollReplyDispatchesNothingAndStillArms) {
    chat->answerNext("");
    ChatManager::startServerRequestsTimer();
    waitPosts(1);
    EXPECT_TRUE(dispatched.empty());
    EXPECT_TRUE(ChatManager::hasPendingPoll());
}

TEST_F(ChatManagerTest, AReportRestartsTheWaitAndCallsBack) {
    ChatManager::startServerRequestsTimer();
    waitPosts(1);
    run.advance(6000);
    std::vector<rt::Value> replies;
    ChatManager::reportUser("p-2", 3, [&](const rt::Value& r) { replies.push_back(r); });
    waitPosts(2);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(dispatched.size(), 2u);
    // The first poll's 10 s would end now; the report moved the wait on.
    run.advance(5000);
    settle(60);
    EXPECT_EQ(chat->posts().size(), 2u);
    run.advance(5000);
    waitPosts(3);
    EXPECT_EQ(chat->posts("getMessages").size(), 2u);
}

TEST_F(ChatManagerTest, AReplyNotInJsonIsLoggedAndArmsNothing) {
    LogCapture log;
    chat->answerNext("<html>oops</html>");
    chat->answerNext("{not json");
    ChatManager::startServerRequestsTimer();
    waitPosts(1);
    bool called = false;
    ChatManager::reportUser("p-2", 3, [&](const rt::Value&) { called = true; });
    waitPosts(2);
    EXPECT_TRUE(dispatched.empty());
    EXPECT_FALSE(called);
    EXPECT_FALSE(ChatManager::hasPendingPoll());
    EXPECT_FALSE((log.text() + Debug::getAllLog()).empty());
}

TEST_F(ChatManagerTest, TheIgnoreListComesBackDecoded) {
    ChatManager::ignoreUser("p-3");
    waitPosts(1);
    ChatManager::ignoreUser("p-4");
    waitPosts(2);
    ChatManager::unIgnoreUser("p-3");
    waitPosts(3);
    rt::Value reply;
    ChatManager::getIgnoredUsers("", [&](const rt::Value& r) { reply = r; });
    waitPosts(4);
    EXPECT_NE(reply.toString().find("p-4"), std::string::npos);
    EXPECT_EQ(reply.toString().find("p-3"), std::string::npos);
}

TEST_F(ChatManagerTest, TheAuthKeyIsInNoLog) {
    LogCapture log;
    chat->answerNext("{not json");
    ChatManager::getMessages();
    ChatManager::sendMessage("hello");
    waitPosts(2);
    std::string logged = (log.text() + Debug::getAllLog());
    for (const auto& r : HttpLogger::requestsLog()) logged += r.toValue().dump();
    for (const auto& [id, r] : HttpLogger::notCompleatedRequestsLog()) logged += r.toValue().dump();
    EXPECT_FALSE(logged.empty());
    EXPECT_EQ(logged.find("secret-key-42"), std::string::npos);
}

}  // namespace
