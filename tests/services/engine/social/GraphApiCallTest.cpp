/*
 * Checks how a Graph API call ends: with a reply, after retries, or in a failure that is
 * announced, reported or turned into a new login. Each test scripts the Graph server's replies,
 * runs one or more calls and compares the requests the server saw with the callbacks, events and
 * log lines on this side. Retries wait on the virtual clock while replies come over a real
 * connection, so a reply has to be handled before the clock is moved. The last test skips the call
 * and sends a failure report directly.
 */
#include <gtest/gtest.h>

#include "FacebookFixture.h"
#include "engine/social/FacebookError.h"

namespace {

// The search goes on one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa". The part must not be empty.
int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class GraphApiCallTest : public FacebookTest {
protected:
    // A call of "/me" through the proxy with the token "tok-1", noting what it hears.
    std::shared_ptr<GraphApiCall> call(bool proxy = true) {
        // The callbacks write into the fixture's lists, so a call must not answer after the
        // fixture is gone.
        auto c = GraphApiCall::create("/me", rt::Value::object({{"fields", "id"}}), std::string("tok-1"));
        c->setDebugName("getUserId")
            .setEventIfError("Test::GRAPH_FAILED")
            .setUseGraphProxy(proxy)
            .setFunctionComplete([this](const rt::Value& reply) { completions.push_back(reply); })
            .setFunctionError([this](const rt::Value& failure) {
                // A failure is noted twice: its data in errors, and its place in order, where a
                // test's relogin listener also writes, so the sequence of the two can be compared.
                errors.push_back(failure);
                order.push_back("error callback");
            });
        return c;
    }
    // Runs the loop until the answers in flight are handled.
    void handled() { settle(40); }

    std::vector<rt::Value> completions, errors;
    std::vector<std::string> order;
};

TEST_F(GraphApiCallTest, RetriesEmptyAndTransientRepliesHalfASecondApartMarkingEachRetry) {
    // Five replies that are worth a retry, then a good one: an ioError text, an empty body, and
    // the error codes 1, 2 and 100.
    graph->replies("/me", {"ioError", "", R"({"error":{"code":1}})", R"({"error":{"code":2}})",
                           R"({"error":{"code":100}})", R"({"id":"42"})"});
    auto c = call();
    c->execute();
    for (size_t n = 1; n < 6; ++n) {
        ASSERT_TRUE(waitForCalls("/me", n));
        // The 500 ms start when the reply is handled. Moving the clock before that would leave the
        // retry timer unset and shift every later step.
        handled();
        EXPECT_EQ(graph->calls("/me").size(), n) << "no retry before the 500 ms";
        run.advance(499);
        handled();
        EXPECT_EQ(graph->calls("/me").size(), n);
        // 499 and 1 make exactly 500, so the next turn finds request n + 1; five turns lead to the
        // sixth request.
        run.advance(1);
    }
    ASSERT_TRUE(waitForCalls("/me", 6));
    ASSERT_TRUE(waitFor([&] { return !completions.empty(); }));
    auto calls = graph->calls("/me");
    EXPECT_FALSE(calls[0].rerequest);
    for (size_t i = 1; i < calls.size(); ++i) EXPECT_TRUE(calls[i].rerequest) << i;
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].get("id").toString(), "42");
    // Success puts the counter back to zero after five retries.
    EXPECT_EQ(c->rerequestsCount(), 0);
    // Every retry is the same request of the same call.
    EXPECT_EQ(calls[5].params.get("fields").toString(), "id");
    EXPECT_EQ(calls[5].params.get("access_token").toString(), "tok-1");
    EXPECT_EQ(calls[0].vendor, "android");
    EXPECT_EQ(calls[0].eid, "42");
    EXPECT_EQ(calls[0].method, "GET");
}

TEST_F(GraphApiCallTest, SixEmptyRepliesEndInOneFailureEventAndOneReport) {
    // The one scripted reply serves every request, so the call runs into its limit.
    graph->reply("/me", "");
    auto heard = listen({"Test::GRAPH_FAILED"});
    call()->execute();
    for (size_t n = 1; n <= 6; ++n) {
        ASSERT_TRUE(waitForCalls("/me", n));
        handled();
        run.advance(500);
    }
    handled();
    // Four more retry intervals, in which a seventh request would have shown up.
    run.advance(2000);
    handled();
    EXPECT_EQ(graph->calls("/me").size(), 6u) << "a call sends at most six requests";
    // The event and the report come once for the whole call, not once for each empty reply.
    EXPECT_EQ(heard->size(), 1u);
    EXPECT_TRUE(completions.empty());
    std::string log = Debug::getAllLog("\n");
    EXPECT_EQ(count(log, "MANUALLY GENERATED EXCEPTION"), 1);
    EXPECT_NE(log.find("Error data: \"empty responses rerequests count limit reached\". externalID:42|fb"),
              std::string::npos);
    EXPECT_NE(log.find("SNProcessorFB::getUserId - rerequests count limit reached"), std::string::npos);
}

TEST_F(GraphApiCallTest, FailedRepliesThatAreNotRetried) {
    struct Case {
        const char* reply;
        bool relogin, failureEvent, report;
        const char* warning;
    } cases[] = {
        {R"({"error":{"code":190,"message":"expired"}})", true, false, false, nullptr},
        {R"({"error":{"code":4,"message":"limit"}})", false, true, true, "return unhandled error for this function"},
        {"<html>busy</html>", false, true, true, "return not valid data"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.reply);
        graph->reply("/me", k.reply);
        // Empties the log so that the lines searched below belong to this case alone; the echo is
        // switched off again afterwards.
        Debug::reset();
        Debug::setEcho(false);
        completions.clear();
        // The server's record grows over the cases, so each one compares with the count it started
        // from.
        size_t before = graph->calls("/me").size();
        auto log = listen({"Test::GRAPH_FAILED", SocialNetworkEvents::NEED_TO_RELOGIN});
        call()->execute();
        ASSERT_TRUE(waitForCalls("/me", before + 1));
        handled();
        // Six times the retry interval, enough for any retry to be sent.
        run.advance(3000);
        handled();
        EXPECT_EQ(graph->calls("/me").size(), before + 1) << "no retry";
        EXPECT_TRUE(completions.empty());
        EXPECT_EQ(heard(*log, SocialNetworkEvents::NEED_TO_RELOGIN), k.relogin);
        EXPECT_EQ(heard(*log, "Test::GRAPH_FAILED"), k.failureEvent);
        // With the two checks above, this means that exactly one of the two events was sent, and
        // only once.
        EXPECT_EQ(log->size(), 1u);
        std::string lines = Debug::getAllLog("\n");
        EXPECT_EQ(lines.find("MANUALLY GENERATED EXCEPTION") != std::string::npos, k.report);
        if (k.warning) {
            EXPECT_NE(lines.find(std::string("SNProcessorFB::getUserId - Facebook ") + k.warning), std::string::npos);
        }
        // Drops this case's listeners before the next case adds its own.
        EventDispatcherFW::reset();
    }
}

TEST_F(GraphApiCallTest, SuppressedReportsStillSendTheFailureEvent) {
    Settings::setSetting("SUPPRESS_GRAPH_ERROR_LOGS", true);
    graph->reply("/me", R"({"error":{"code":10}})");
    auto heard = listen({"Test::GRAPH_FAILED"});
    call()->execute();
    // The event still arrives, and waiting for it makes sure that the failure was handled before
    // the log is searched for lines that must be absent.
    ASSERT_TRUE(waitFor([&] { return !heard->empty(); }));
    std::string log = Debug::getAllLog("\n");
    EXPECT_EQ(log.find("GraphApiCall::GraphApiCallErrorHaldler"), std::string::npos);
    EXPECT_EQ(log.find("MANUALLY GENERATED EXCEPTION"), std::string::npos);
}

TEST_F(GraphApiCallTest, DebugModeAddsDebugBesideTheToken) {
    Settings::setSetting("GRAPH_API_DEBUG_MODE", true);
    graph->reply("/me", R"({"id":"42"})");
    call()->execute();
    ASSERT_TRUE(waitForCalls("/me", 1));
    auto p = graph->calls("/me")[0].params;
    EXPECT_EQ(p.get("debug").toString(), "all");
    EXPECT_EQ(p.get("access_token").toString(), "tok-1");
}

TEST_F(GraphApiCallTest, DirectCallCarriesItsParametersInTheQuery) {
    graph->reply("/me", R"({"id":"42"})");
    call(false)->execute();
    ASSERT_TRUE(waitFor([&] { return !completions.empty(); }));
    auto calls = graph->calls("/me");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].proxy);
    EXPECT_EQ(calls[0].method, "GET");
    EXPECT_EQ(calls[0].params.get("fields").toString(), "id");
    EXPECT_EQ(calls[0].params.get("access_token").toString(), "tok-1");
    // The direct road must leave the game API's proxy untouched.
    EXPECT_TRUE(api->calls("general", "graphproxy").empty());
}

TEST_F(GraphApiCallTest, TransportFailureSendsTheReloginEventOnlyOnTheDirectRoad) {
    for (bool proxy : {false, true}) {
        SCOPED_TRACE(proxy ? "proxy" : "direct");
        order.clear();
        errors.clear();
        graph->reply("/me", R"({"id":"42"})");
        // Each road needs the fault on its own path: a proxied call goes to the game API's
        // "general" address, a direct one to the Graph address. The other road would not notice
        // it.
        server.fault(proxy ? testserver::GameApiServer::pathOf("general") : std::string("/graph/me"),
                     testserver::Fault{testserver::Fault::Kind::Fail, 0, 500, 1});
        auto token = EventDispatcherFW::addEventListener(SocialNetworkEvents::NEED_TO_RELOGIN,
                                                         [this](const FwEvent&) { order.push_back("relogin"); });
        call(proxy)->execute();
        ASSERT_TRUE(waitFor([&] { return !errors.empty(); }));
        handled();
        // On the direct road the relogin event comes before the error callback; through the proxy
        // the callback is all that is heard.
        if (proxy)
            EXPECT_EQ(order, (std::vector<std::string>{"error callback"}));
        else
            EXPECT_EQ(order, (std::vector<std::string>{"relogin", "error callback"}));
        EXPECT_TRUE(completions.empty()) << "a transport failure is not retried";
        // Without this the first turn's listener would stay on and write into order during the
        // second.
        EventDispatcherFW::removeEventListener(SocialNetworkEvents::NEED_TO_RELOGIN, token);
    }
}

TEST_F(GraphApiCallTest, FailureReportCarriesTheSubcodeTheOwnIdAndItsData) {
    FacebookError::handle(FacebookError::EMPTY_USER_ID,
                          rt::Value::object({{"function", "getUserIdHandler"}, {"data", rt::Value::object()}}));
    ASSERT_TRUE(waitForReports(1));
    auto r = graph->reports()[0];
    // The subcode is what the server receives for EMPTY_USER_ID.
    EXPECT_EQ(r.subcode, 111);
    // A report carries the full id with its network suffix, whereas a proxied call sends the bare
    // "42".
    EXPECT_EQ(r.eid, "42|fb");
    EXPECT_EQ(r.data.get("function").toString(), "getUserIdHandler");
    EXPECT_TRUE(r.data.get("data").isObject());
    // Reports use the same proxy address as calls, and the error parameter marks them as reports.
    auto raw = api->calls("general", "graphproxy");
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw[0].param("error"), "true");
    EXPECT_EQ(raw[0].param("ak"), "ak-1");
}

}  // namespace
