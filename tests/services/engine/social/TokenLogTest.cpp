#include <gtest/gtest.h>

#include "FacebookFixture.h"
#include "engine/transport/HttpLogger.h"
#include "rt/codec/Base64.h"

namespace {

constexpr const char* kToken = "tokSECRET9f3aZq";

// The token as it reads inside any base64 text, whatever its offset there.
std::vector<std::string> encodedForms(const std::string& token) {
    std::vector<std::string> out;
    for (size_t k = 0; k < 3; ++k) {
        std::string enc = rt::base64::encode(std::string(k, 'x') + token);
        size_t head = (k * 4 + 2) / 3 + 1, tail = 4;
        if (enc.size() > head + tail) out.push_back(enc.substr(head, enc.size() - head - tail));
    }
    return out;
}

void expectNoToken(const std::string& where, const std::string& text) {
    EXPECT_EQ(text.find(kToken), std::string::npos) << where << ":\n" << text;
    for (const auto& form : encodedForms(kToken))
        EXPECT_EQ(text.find(form), std::string::npos) << where << " holds the token in base64:\n" << text;
}

class TokenLogTest : public FacebookTest {};

// A run through the phone login, the network change, Graph calls that fail in
// every way both roads, and the failure reports; then every log line, the
// request log and everything reported to the server is searched for the token.
TEST_F(TokenLogTest, TheAccessTokenNeverReachesALogLineOrAReport) {
    Settings::setSetting("NETWORK", "gst");
    own().setNetwork("gst");
    own().setExternalID("device-1");
    sdk().logInAs("777", kToken, {"public_profile", "publish_actions", "user_friends"});
    // The network change's setup call fails on the transport: its fields are logged.
    server.fault(testserver::GameApiServer::pathOf("setup"),
                 testserver::Fault{testserver::Fault::Kind::Fail, 0, 500, 1});
    auto heard =
        listen({SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED, SocialNetworkEvents::SOCIAL_NETWORK_NOT_CHANGED});
    SocialNetwork::changeNetwork("fb");
    ASSERT_TRUE(waitFor([&] {
        frame();
        return heard->size() == 2;
    }));
    ASSERT_EQ(heard->front().data.get("external_data").toString(), kToken) << "the token does reach the facade";

    auto p = SNProcessorFBMobile::getInstance();
    ASSERT_EQ(p->ACCESS_TOKEN(), kToken);
    own().setNetwork("fb");
    own().setExternalID("777");
    Settings::setSetting("NETWORK", "fb");

    // Proxy and direct Graph calls: a transport failure, an unhandled error, a relogin answer.
    graph->reply("/me", R"({"error":{"code":4,"message":"limit"}})");
    graph->reply("/me/friends", R"({"error":{"code":190}})");
    for (bool proxy : {true, false}) {
        Settings::setSetting("USE_GRAPH_PROXY", proxy);
        server.fault(proxy ? testserver::GameApiServer::pathOf("general") : std::string("/graph/me/feed"),
                     testserver::Fault{testserver::Fault::Kind::Fail, 0, 500, 1});
        p->feed(rt::Value::object({{"description", "hi"}}), nullptr, nullptr, "me", 0);
        p->getUserId();
        p->loadInfo();
        p->loadFriendsList();
        ASSERT_TRUE(waitFor([&] {
            frame();
            return graph->calls("/me").size() >= (proxy ? 1u : 2u);
        }));
        settle(60);
    }
    // A page answer with an error and the login's token in it.
    FacebookJS::getInstance().callBack(
        rt::Value("-1"), rt::Value::object({{"scope", "user_photos"}}),
        rt::Value::object({{"error", "denied"}, {"authResponse", rt::Value::object({{"accessToken", kToken}})}}));
    // The exception reports wait for the report switch table, then go one a second.
    for (int i = 0; i < 15; ++i) {
        run.advance(1000);
        settle(10);
    }

    std::string log = Debug::getAllLog("\n");
    ASSERT_NE(log.find("HttpLog - IO_ERROR"), std::string::npos) << "failed requests were logged";
    ASSERT_NE(log.find("MANUALLY GENERATED EXCEPTION"), std::string::npos);
    expectNoToken("the log", log);
    for (const auto& record : HttpLogger::requestsLog()) expectNoToken("the request log", record.toValue().dump());
    auto reports = exceptionReports();
    ASSERT_FALSE(reports.empty());
    for (const auto& r : reports) expectNoToken("an exception report", r.body);
    ASSERT_FALSE(graph->reports().empty());
    for (const auto& r : graph->reports()) expectNoToken("a social failure report", r.data.dump());
    for (const auto& line : rt::NativeServices::journal()) expectNoToken("the kit's journal", line);
}

}  // namespace
