/*
 * Sends queued synchronous requests to a local test server and checks the order, number and timing
 * of their callbacks. Answers travel in real time while the queue works on a virtual clock, so a
 * test usually pumps until the network is quiet and only then advances the clock, which runs the
 * queue's poll. The poll hands out answers from the head in the order of the requests, and a
 * request without an answer that is older than three seconds gets an error value with code 7777.
 * Callbacks mostly write to one log, so a report that is missing, doubled or out of order shows
 * up.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/transport/HttpRequest.h"
#include "engine/transport/HttpSyncQueue.h"
#include "support/TransportFixture.h"

using rt::Value;
using testserver::Reply;

namespace {

class HttpSyncQueueTest : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        server.on("/fast", [](const httplib::Request& r) {
            return Reply{200, "{\"n\":" + r.get_param_value("n") + "}"};
        });
        // Late in real time; the virtual clock decides what counts as late.
        server.on("/slow", [](const httplib::Request&) { return Reply{200, "{\"slow\":1}", "text/plain", 10000}; });
        server.on("/soon", [](const httplib::Request&) { return Reply{200, "{\"soon\":1}", "text/plain", 500}; });
    }
    // A synchronous request whose answers are written into the log as "name:answer".
    void sync(const std::string& path, const std::string& name, bool withError = false) {
        HttpCallback error;
        if (withError) error = [this, name](const Value&) { log.push_back(name + ":error"); };
        // The n value makes each address distinct: seq goes up with each call, so in the first
        // test A asks for n=0 and B for n=1.
        Http::SyncRequest(
            server.baseUrl() + path + "?n=" + std::to_string(log.size() + seq++), Value::object(),
            [this, name](const Value& a) {
                // An error answer is shortened to its code, as in "A:7777"; other answers are
                // logged as their whole text.
                log.push_back(name + ":" +
                              (a.isObject() && a.has("error") ? a["error"]["code"].toString() : a.toString()));
            },
            {}, error);
    }
    std::vector<std::string> log;
    int seq = 0;
};

TEST_F(HttpSyncQueueTest, DelayedHeadGetsTheTimeOutAndNothingOvertakesIt) {
    sync("/slow", "A");
    sync("/fast", "B");
    ASSERT_TRUE(pumpUntil(run, [&] { return server.hits("/fast") == 1 && rt::HttpClient::current().pending() == 1; }));
    // The poll at exactly 3000 finds A aged 3000, which is not yet over the limit, so nothing is
    // reported.
    run.advance(3000);  // B has its answer, A not: B waits
    settle();
    EXPECT_TRUE(log.empty());
    run.advance(100);  // A is older than 3 s: "7777", then B's own answer
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "A:7777");
    // rfind with position 0 is a test for a prefix; the value of n is left open.
    EXPECT_EQ(log[1].rfind("B:{\"n\":", 0), 0u) << log[1];
    run.advance(5000);
    settle();
    EXPECT_EQ(log.size(), 2u);  // each request reported once
}

TEST_F(HttpSyncQueueTest, AnAnswerThatArrivedInTimeIsDeliveredEvenIfSeenLate) {
    sync("/fast", "first");  // starts the poll at 0, 100, 200 ...
    ASSERT_TRUE(pumpUntil(run, [&] { return server.hits("/fast") == 1 && rt::HttpClient::current().pending() == 0; }));
    run.advance(150);
    ASSERT_EQ(log.size(), 1u);
    sync("/soon", "X");  // made at 150: its age reaches 3000 at 3150
    run.advance(2970);   // 3120: the answer is still on its way
    // The clock stands at 3120 while the answer lands, so X is 2970 old and in time. A poll that
    // looked at the age alone would report 7777 at 3200.
    ASSERT_TRUE(pumpUntil(run, [&] { return rt::HttpClient::current().pending() == 0; }));
    run.advance(80);  // the poll at 3200 sees it at age 3050
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "X:{\"soon\":1}");
}

TEST_F(HttpSyncQueueTest, HungHeadTimesOutEveryoneOldEnoughInOnePoll) {
    sync("/slow", "A");
    sync("/slow", "B");
    sync("/slow", "C");
    run.advance(3050);
    settle();
    EXPECT_TRUE(log.empty());
    // Only the poll at 3100 falls into this step, so the three time-outs come from one pass and in
    // queue order.
    run.advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"A:7777", "B:7777", "C:7777"}));
}

TEST_F(HttpSyncQueueTest, AFailedRequestIsReportedOnce) {
    std::string dead = "http://127.0.0.1:" + std::to_string(testserver::TestServer::deadPort());
    // With an error callback: that is its report; it does not hold up B.
    Http::SyncRequest(
        dead + "/x", Value::object(), [&](const Value&) { log.push_back("A:answer"); }, {},
        [&](const Value&) { log.push_back("A:error"); });
    sync("/fast", "B");
    ASSERT_TRUE(pumpUntil(run, [&] { return rt::HttpClient::current().pending() == 0; }));
    run.advance(200);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "A:error");
    EXPECT_EQ(log[1].rfind("B:", 0), 0u);
    // Runs well past the three seconds, to show that A does not get 7777 on top of its error
    // callback.
    run.advance(5000);
    EXPECT_EQ(log.size(), 2u);
    // Without one: the queue's time-out answer, once.
    log.clear();
    Http::SyncRequest(dead + "/y", Value::object(),
                      [&](const Value& a) { log.push_back(a["error"]["code"].toString()); });
    // The transfer has already failed here, but there is no error callback to tell, so the caller
    // hears of it only through the queue.
    ASSERT_TRUE(pumpUntil(run, [&] { return rt::HttpClient::current().pending() == 0; }));
    run.advance(10000);
    EXPECT_EQ(log, std::vector<std::string>{"7777"});
}

TEST_F(HttpSyncQueueTest, ASecurityFailureCountsAsToldOnlyWhenItsOwnCallbackHeardIt) {
    // https to the plain test server fails its handshake: a security failure.
    std::string tls = server.baseUrl();
    tls.replace(0, 4, "https");
    // The expected list is the whole log after ten virtual seconds, so a second report fails a
    // case as well. In the first row the error callback is not called for a security failure, and
    // the queue still owes the caller its time-out answer.
    struct Case {
        const char* name;
        bool errorCallback, securityCallback;
        std::vector<std::string> expected;
    } cases[] = {
        {"only an error callback", true, false, {"7777"}},
        {"only a security-error callback", false, true, {"security"}},
        {"both", true, true, {"security"}},
    };
    for (const auto& c : cases) {
        log.clear();
        HttpCallback error, security;
        if (c.errorCallback) error = [this](const Value&) { log.push_back("error"); };
        if (c.securityCallback) security = [this](const Value&) { log.push_back("security"); };
        Http::SyncRequest(
            tls + "/fast", Value::object(), [this](const Value& a) { log.push_back(a["error"]["code"].toString()); },
            {}, error, security);
        ASSERT_TRUE(pumpUntil(run, [&] { return rt::HttpClient::current().pending() == 0; })) << c.name;
        run.advance(10000);
        EXPECT_EQ(log, c.expected) << c.name;
        // The entry has to leave the queue whichever way it was reported, or it would still be
        // there in the next case.
        EXPECT_EQ(HttpSyncQueue::size(), 0u) << c.name;
    }
}

TEST_F(HttpSyncQueueTest, RefusedByTheGateStillGetsTheTimeOut) {
    Settings::OFFLINE_BEHAVIOR = true;
    sync("/fast", "A");
    // The refused request still takes its place in the queue and ages like a hung one: silent at
    // 3000, reported by the poll at 3100.
    run.advance(3000);
    EXPECT_TRUE(log.empty());
    run.advance(100);
    EXPECT_EQ(log, std::vector<std::string>{"A:7777"});
    EXPECT_EQ(server.hits("/fast"), 0);
}

TEST_F(HttpSyncQueueTest, ACallbackThatQueuesAnotherDoesNotSeeItselfAgain) {
    int first = 0;
    std::string second;
    Http::SyncRequest(server.baseUrl() + "/fast?n=1", Value::object(), [&](const Value&) {
        ++first;
        // Queues a request while the queue is handing out an answer. If the outer entry could
        // still be found at that moment, it would be delivered again and first would go past 1.
        Http::SyncRequest(server.baseUrl() + "/fast?n=2", Value::object(),
                          [&](const Value& a) { second = a.toString(); });
    });
    // The second answer needs real time to arrive and a further poll to be delivered, so the clock
    // moves inside the wait.
    ASSERT_TRUE(pumpUntil(run, [&] {
        run.advance(100);
        return !second.empty();
    }));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, "{\"n\":2}");
}

}  // namespace
