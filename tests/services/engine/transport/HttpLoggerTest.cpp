/*
 * Checks what the request log keeps of real HTTP traffic. A request is first held among those not
 * completed; an answer moves it to a bounded list of finished ones, and a failure leaves it in
 * place until clearLogs finds it old enough. On the way into the log, secret values are masked and
 * long answers cut, while the server and the caller still get the full data. The filter is also
 * tested directly, for its results and for its cost on large or shared values.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <set>

#include "engine/debug/Debug.h"
#include "engine/transport/HttpLogger.h"
#include "engine/transport/HttpRequest.h"
#include "support/SharedTree.h"
#include "support/TransportFixture.h"

using rt::Value;
using testserver::Reply;

namespace {

using HttpLoggerTest = TransportTest;

TEST_F(HttpLoggerTest, KeepsTheLastTwentyCompleted) {
    server.on("/p", [](const httplib::Request& r) { return Reply{200, "[" + r.get_param_value("i") + "]"}; });
    int done = 0;
    for (int i = 0; i < 21; ++i)
        Http::Request(server.baseUrl() + "/p?i=" + std::to_string(i), Value::object(), [&](const Value&) { ++done; });
    ASSERT_TRUE(pumpUntil(run, [&] { return done == 21; }));
    const auto& log = HttpLogger::requestsLog();
    ASSERT_EQ(log.size(), 20u);
    std::set<std::string> answers;
    // Each answer carries its request's number, so 20 different texts prove 20 different records.
    // Which one was pushed out is not checked, because the requests may finish in any order.
    for (const auto& r : log) answers.insert(r.on_complete.toString());
    EXPECT_EQ(answers.size(), 20u);
    EXPECT_TRUE(HttpLogger::notCompleatedRequestsLog().empty());
}

// The caller and the log see different things: the callback gets the empty string as it came,
// while the record holds a placeholder object.
TEST_F(HttpLoggerTest, EmptyAnswerIsLoggedAsNoData) {
    server.on("/p", [](const httplib::Request&) { return Reply{200, ""}; });
    Value answer;
    Http::Request(server.baseUrl() + "/p", Value::object(), [&](const Value& a) { answer = a; });
    ASSERT_TRUE(pumpUntil(run, [&] { return !answer.isUndefined(); }));
    EXPECT_EQ(answer.toString(), "");
    ASSERT_EQ(HttpLogger::requestsLog().size(), 1u);
    EXPECT_EQ(HttpLogger::requestsLog()[0].on_complete.dump(), R"({"no_data":"no_data"})");
}

TEST_F(HttpLoggerTest, FailedRecordStaysThirtySecondsThenGoes) {
    std::string dead = "http://127.0.0.1:" + std::to_string(testserver::TestServer::deadPort()) + "/x";
    bool failed = false;
    Http::Request(dead, Value::object(), {}, {}, [&](const Value&) { failed = true; });
    ASSERT_TRUE(pumpUntil(run, [&] { return failed; }));
    // A reference to the live container, so the sizes below show what clearLogs did without
    // fetching it again.
    const auto& open = HttpLogger::notCompleatedRequestsLog();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open.begin()->second.on_error["type"].toString(), "ioError");
    // No completion ever came, so the field still has its initial mark beside the error.
    EXPECT_EQ(open.begin()->second.on_complete.toString(), "no_result");
    // The limit is exclusive: at exactly 30000 ms the record stays, at 30001 it goes. Time alone
    // removes nothing; clearLogs has to run.
    run.advance(30000);
    HttpLogger::clearLogs();
    EXPECT_EQ(open.size(), 1u);
    run.advance(1);
    HttpLogger::clearLogs();
    EXPECT_TRUE(open.empty());
}

// Sends the secret by each route a request offers: address query, object form, ready-made form
// text and GET parameters. The 500 answers make all three fail, which keeps their records open for
// inspection and writes error lines to the debug log.
TEST_F(HttpLoggerTest, RecordsAndLogLinesNeverHoldSecrets) {
    const std::string secret = "S3CR3T";
    server.on("/p", [](const httplib::Request&) { return Reply{500, "no"}; });
    int errors = 0;
    // A form with the auth key and the social token, a query with CSID and an access token.
    Http::Request(server.baseUrl() + "/p?CSID=" + secret + "&access_token=" + secret,
                  Value::object({{"ak", secret}, {"sat", secret}, {"other", "visible"}}), {}, {},
                  [&](const Value&) { ++errors; });
    Http::Request(server.baseUrl() + "/p", Value("p=1&ak=" + secret), {}, {}, [&](const Value&) { ++errors; });
    Http::Request(
        server.baseUrl() + "/p", Value::object({{"access_token", secret}}), {}, {}, [&](const Value&) { ++errors; }, {},
        "GET");
    ASSERT_TRUE(pumpUntil(run, [&] { return errors == 3; }));
    ASSERT_EQ(HttpLogger::notCompleatedRequestsLog().size(), 3u);
    for (const auto& [id, record] : HttpLogger::notCompleatedRequestsLog()) {
        std::string all = record.toValue().dump();
        EXPECT_EQ(all.find(secret), std::string::npos) << all;
    }
    std::string lines = Debug::getAllLog();
    EXPECT_NE(lines.find("HttpLog - IO_ERROR. url:"), std::string::npos);
    // Guards against a filter that hides too much: an ordinary field must still be readable.
    EXPECT_NE(lines.find("visible"), std::string::npos);
    EXPECT_EQ(lines.find(secret), std::string::npos) << lines;
    // The values really went to the server.
    int withKey = 0;
    // Masking must touch only the logged copy. The object form and the text form carried ak, the
    // GET request did not, hence two.
    for (const auto& r : server.received("/p")) withKey += r.param("ak") == secret;
    EXPECT_EQ(withKey, 2);
}

// Only the value is replaced, up to the next & or the closing quote, so r=5 and "n":1 survive. An
// empty ak stays empty, nested objects are filtered too, and JSON text remains text instead of
// becoming an object.
TEST(HttpLoggerSecrets, TextsAndObjectsLoseOnlyTheSecretValues) {
    struct Case {
        Value in;
        const char* out;
    };
    const Case cases[] = {
        {Value("http://h/b?CSID=x1&r=5"), R"("http://h/b?CSID=***&r=5")"},
        {Value("ak=&action=auth"), R"("ak=&action=auth")"},
        {Value(R"({"access_token":"tok","n":1})"), R"("{\"access_token\":\"***\",\"n\":1}")"},
        {Value::object({{"ak", "k"}, {"inner", Value::object({{"sat", "t"}})}, {"p", 2}}),
         R"({"ak":"***","inner":{"sat":"***"},"p":2})"},
        {Value("track=1&back=2"), R"("track=1&back=2")"},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpLogger::withoutSecrets(c.in).dump(), c.out);
}

// The filter runs on every answer: its cost follows the answer's size, never
// the number of ways through its shared parts or the length of one text.
TEST(HttpLoggerSecrets, FilterIsLinearInTheAnswer) {
    // Strict equality of the two children shows that the filtered copy shares its parts just as
    // the input does.
    Value small = HttpLogger::withoutSecrets(testsupport::sharedTree(4));
    EXPECT_TRUE(small.at(0).strictEquals(small.at(1)));
    EXPECT_TRUE(small.at(0).at(0).at(0).strictEquals(small.at(1).at(1).at(1)));
    // With two ways down at each level, depth 26 means 2^26, about 67 million paths. A filter that
    // copied a shared part once per path would in effect never finish; no time limit is asserted,
    // so such a change shows up as a hanging test.
    Value deep = HttpLogger::withoutSecrets(testsupport::sharedTree(26));
    EXPECT_TRUE(deep.at(0).strictEquals(deep.at(1)));

    const std::string longValue(200000, 'x');
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"{\"ak\":\"" + longValue + "\",\"n\":1}", R"({"ak":"***","n":1})"},
        {"a=1&sat=" + longValue, "a=1&sat=***"},
        {longValue, longValue},
        {std::string(100000, '\\'), std::string(100000, '\\')},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpLogger::withoutSecrets(c.in), c.out);
}

TEST_F(HttpLoggerTest, RequestLogKeepsABoundedPrefixOfEachAnswer) {
    const std::string big(200000, 'y');
    server.on("/big", [&](const httplib::Request&) { return Reply{200, big}; });
    server.on("/small", [](const httplib::Request&) { return Reply{200, "[5]"}; });
    Value bigAnswer, smallAnswer;
    Http::Request(server.baseUrl() + "/big", Value::object(), [&](const Value& a) { bigAnswer = a; });
    Http::Request(server.baseUrl() + "/small", Value::object(), [&](const Value& a) { smallAnswer = a; });
    ASSERT_TRUE(pumpUntil(run, [&] { return !bigAnswer.isUndefined() && !smallAnswer.isUndefined(); }));
    EXPECT_EQ(bigAnswer.toString(), big);  // the caller gets it whole
    ASSERT_EQ(HttpLogger::requestsLog().size(), 2u);
    for (const auto& r : HttpLogger::requestsLog()) {
        std::string kept = r.on_complete.dump();
        // The allowance of 16 covers what dump() adds around the kept text, such as the quotes.
        EXPECT_LE(kept.size(), HttpLogger::answerLogBytes + 16);
        // Records are told apart by address, since either request may finish first. An answer
        // below the limit is kept whole, and as text: "[5]" is not turned into an array.
        if (r.url.find("/small") != std::string::npos) {
            EXPECT_EQ(kept, R"("[5]")");
        }
    }
}

}  // namespace
