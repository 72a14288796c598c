/*
 * Checks single requests from the outside: what the test server received, which callbacks ran and
 * with what value. Decoding of answers and building of addresses are tested directly, without
 * sending anything. Transfers run in real time, while the pauses between retries run on the
 * virtual clock, so the tests pump until a transfer is over before they advance it. Tests that
 * expect silence settle or advance further before they count. The last test follows who holds a
 * request while it is under way.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <stdexcept>

#include "engine/debug/Debug.h"
#include "engine/events/FwEventType.h"
#include "engine/transport/HttpLogger.h"
#include "engine/transport/HttpRequest.h"
#include "rt/codec/Amf3Writer.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Zlib.h"
#include "rt/net/UrlEncoding.h"
#include "support/TransportFixture.h"
#include "support/VirtualRuntime.h"

using rt::Value;
using testserver::Fault;
using testserver::Reply;

namespace {

rt::Bytes bytesOf(const std::string& s) { return rt::Bytes(s.begin(), s.end()); }

// The fixed decoding order, without the network.
TEST(HttpDecode, AnswersArriveDecodedInTheFixedOrder) {
    // The "é" takes two bytes above 127 in UTF-8, so these cases also show that text outside ASCII
    // survives each way of decoding.
    const std::string json = R"({"a":[1,2],"b":"é"})";
    rt::Bytes zjson = rt::zlib::compress(bytesOf(json));
    std::string b64 = rt::base64::encode(json);
    std::string b64zlib = rt::base64::encode(std::span<const uint8_t>(zjson));
    // The servers' variant: "/" as "-" and "+" as "_".
    const std::string slashPlus = "?>?>>>" + json;  // standard base64 "Pz4_Pj4+..." holds "/" and "+"
    std::string servers;
    // Both replacements happen in one pass, so neither undoes the other: the opening "Pz4/Pj4+"
    // becomes "Pz4-Pj4_". This is the reverse of the usual URL-safe alphabet, in which "-" stands
    // for "+" and "_" for "/".
    for (char c : rt::base64::encode(slashPlus)) servers += c == '/' ? '-' : c == '+' ? '_' : c;
    rt::amf3::Writer w;
    w.writeValue(Value::object({{"n", 5}}));
    rt::Bytes amf = w.take();

    struct Case {
        const char* name;
        rt::Bytes received;
        bool deserialize;
        Value expected;
    };
    // JSON is not parsed here: it arrives as text, and even "true" or "null" stay words. The
    // deserialize flag matters only for the AMF rows, where switching it off returns the received
    // bytes; base64 is unwrapped either way. Short plain words are the delicate rows: "1234" is
    // valid base64 for the bytes D7 6D F8, which are not UTF-8 text, so the original has to be
    // kept.
    const Case cases[] = {
        {"true stays text", bytesOf("true"), true, Value("true")},
        {"false stays text", bytesOf("false"), true, Value("false")},
        {"null stays text", bytesOf("null"), true, Value("null")},
        {"JSON text", bytesOf(json), true, Value(json)},
        {"zlib JSON", zjson, true, Value(json)},
        {"empty", {}, true, Value("")},
        {"base64 JSON", bytesOf(b64), true, Value(json)},
        {"base64 JSON, deserialize off", bytesOf(b64), false, Value(json)},
        {"base64 of zlib JSON", bytesOf(b64zlib), true, Value(json)},
        {"plain text of base64 characters", bytesOf("1234"), true, Value("1234")},
        {"plain word of base64 characters", bytesOf("abcd"), true, Value("abcd")},
        {"plain date with dashes", bytesOf("2024-06-11"), true, Value("2024-06-11")},
        {"plain text with a dash, not decodable", bytesOf("12-34"), true, Value("12-34")},
        {"AMF 3", amf, true, Value::object({{"n", 5}})},
        {"AMF 3, deserialize off", amf, false, Value::bytes(amf)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Value got = HttpRequest::decode(c.received, c.deserialize);
        EXPECT_TRUE(got.deepEquals(c.expected)) << got.dump();
    }
    // "-" reads as "/" and "_" as "+".
    ASSERT_NE(servers.find('-'), std::string::npos);
    // Both exchanged characters must occur in the text, or the comparison below would pass without
    // testing the exchange.
    ASSERT_NE(servers.find('_'), std::string::npos);
    EXPECT_EQ(HttpRequest::decode(bytesOf(servers), true).toString(), slashPlus);
}

TEST(HttpDecode, UnreadableBinaryGivesAnEmptyByteArray) {
    Value got = HttpRequest::decode(rt::Bytes{0x0A, 0x02, 0xFF}, true);
    // The type stays a byte array, so a caller can tell unreadable binary from an empty answer,
    // which decodes to an empty text.
    ASSERT_TRUE(got.isBytes()) << got.dump();
    EXPECT_TRUE(got.bytesData()->empty());
}

using HttpTest = TransportTest;

TEST_F(HttpTest, PostSendsTheFormWithTheDefaultSuffix) {
    server.on("/p", [](const httplib::Request&) { return Reply{200, R"({"ok":1})"}; });
    Value answer;
    Value vars;
    Http::Request(server.baseUrl() + "/p", Value::object({{"x", "a b"}, {"y", 2}}),
                  [&](const Value& a, const Value& v) {
                      answer = a;
                      vars = v;
                  });
    // A fresh Value is undefined, so this waits until the callback has run.
    ASSERT_TRUE(pumpUntil(run, [&] { return !answer.isUndefined(); }));
    EXPECT_EQ(answer.toString(), R"({"ok":1})");
    // The callback gets the caller's variables as they were given, not in their encoded form.
    EXPECT_EQ(vars["x"].toString(), "a b");
    auto got = server.received("/p");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    // The body holds just the caller's form, with the space as %20 and not as "+". The default
    // parameters checked below are therefore not part of it.
    EXPECT_EQ(got[0].body, "x=a%20b&y=2");
    for (auto [name, value] :
         {std::pair{"v", "1.000.133"}, std::pair{"network", "gst"}, std::pair{"lang", "en"},
          std::pair{"udid", "device-1"}, std::pair{"vendor", "android"}, std::pair{"cpv", "1"}, std::pair{"gid", "g7"}})
        EXPECT_EQ(got[0].param(name), value) << name;
    // The cache breaker "t" is left out unless SUPPRESS_CACHE is set.
    EXPECT_FALSE(got[0].hasParam("t"));
}

TEST_F(HttpTest, OneParameterCallbackGetsTheAnswerOnly) {
    server.on("/p", [](const httplib::Request&) { return Reply{200, "done"}; });
    Value answer;
    Http::Request(server.baseUrl() + "/p", Value::object(), [&](const Value& a) { answer = a; });
    ASSERT_TRUE(pumpUntil(run, [&] { return !answer.isUndefined(); }));
    // "done" is base64 characters but decodes to no text: it stays itself.
    EXPECT_EQ(answer.toString(), "done");
}

TEST_F(HttpTest, GetPutsVariablesInTheQuery) {
    server.on("/g", [](const httplib::Request&) { return Reply{200, "ok"}; });
    bool done = false;
    // Three sources meet in one query: the address brings v and keep, the variables bring q, and
    // the default suffix brings its own v. The version replaces "old", keep survives, and the body
    // stays empty.
    Http::Request(
        server.baseUrl() + "/g?v=old&keep=1", Value::object({{"q", "z"}}), [&](const Value&) { done = true; }, {}, {},
        {}, "GET");
    ASSERT_TRUE(pumpUntil(run, [&] { return done; }));
    auto got = server.received("/g");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_TRUE(got[0].body.empty());
    EXPECT_EQ(got[0].param("v"), "1.000.133");
    EXPECT_EQ(got[0].param("keep"), "1");
    EXPECT_EQ(got[0].param("q"), "z");
}

TEST_F(HttpTest, QuerySuffixCases) {
    // Decodes what follows the first "?" so that the checks do not depend on the order of the
    // parameters. An address without "?" gives an undefined value.
    auto query = [](const std::string& url) {
        auto q = url.find('?');
        return q == std::string::npos ? Value() : *rt::decodeQuery(url.substr(q + 1));
    };
    // A single word is kept and the suffix follows after "&".
    std::string stat = Http::addSuffix("http://s/api?getData");
    EXPECT_EQ(stat.rfind("http://s/api?getData&", 0), 0u) << stat;
    // Own "v" is replaced by the version; a GET variable "v" replaces both.
    EXPECT_EQ(query(Http::addSuffix("http://s/?v=9"))["v"].toString(), "1.000.133");
    // The order of precedence is variable, then version, then address: "x" wins over "1.000.133",
    // which wins over "9".
    EXPECT_EQ(query(Http::addSuffix("http://s/?v=9", true, Value::object({{"v", "x"}})))["v"].toString(), "x");
    // No suffix and no variables: the address ends in "?".
    EXPECT_EQ(Http::addSuffix("http://s/a", false), "http://s/a?");
    // Language falls back to "en"; the cache breaker only when asked.
    Settings::setSetting("LANGUAGE", "de");
    EXPECT_EQ(query(Http::addSuffix("http://s/"))["lang"].toString(), "de");
    EXPECT_FALSE(query(Http::addSuffix("http://s/")).has("t"));
    Settings::setSetting("SUPPRESS_CACHE", true);
    EXPECT_TRUE(query(Http::addSuffix("http://s/")).has("t"));
}

TEST_F(HttpTest, RetriesAreOneSecondApartAndEndInOneErrorCallback) {
    server.on("/fail", [](const httplib::Request&) { return Reply{200, "never"}; });
    Fault f;
    f.kind = Fault::Kind::Fail;
    // A count of -1 keeps the fault on for all the attempts, so the handler's "never" is not
    // delivered.
    f.count = -1;
    server.fault("/fail", f);
    int errors = 0, completions = 0;
    // The closing 2 is the number of retries after the first attempt, so the server is hit three
    // times in all.
    Http::Request(
        server.baseUrl() + "/fail", Value::object(), [&](const Value&) { ++completions; }, {},
        [&](const Value&) { ++errors; }, {}, "POST", false, true, true, {}, 2);
    // The failure has to be processed before the clock moves, since the pause before the retry
    // starts from there.
    ASSERT_TRUE(pumpUntil(run, [&] { return server.hits("/fail") == 1 && rt::HttpClient::current().pending() == 0; }));
    settle();
    EXPECT_EQ(server.hits("/fail"), 1);
    // 999 ms without a new hit and one more ms with it pin the pause to exactly one second.
    run.advance(999);
    settle();
    EXPECT_EQ(server.hits("/fail"), 1);
    run.advance(1);
    ASSERT_TRUE(pumpUntil(run, [&] { return server.hits("/fail") == 2 && rt::HttpClient::current().pending() == 0; }));
    run.advance(1000);
    ASSERT_TRUE(pumpUntil(run, [&] { return errors == 1; }));
    // Five more seconds would show a fourth attempt or a second error callback.
    run.advance(5000);
    settle();
    EXPECT_EQ(server.hits("/fail"), 3);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(HttpTest, RetriesAgainstADeadServer) {
    std::string dead = "http://127.0.0.1:" + std::to_string(testserver::TestServer::deadPort()) + "/x";
    int errors = 0;
    Value event;
    Http::Request(
        dead, Value::object(), {}, {},
        [&](const Value& e) {
            ++errors;
            event = e;
        },
        {}, "POST", false, true, true, {}, 2);
    // Each attempt fails at once; only the 1 s pauses stand between them.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // No server counts the attempts here, so the loop follows them through the pending
        // transfers. Two rounds use up the two retries, and no error may be reported in either;
        // the third failure is the one that is.
        pumpUntil(run, [] { return rt::HttpClient::current().pending() == 0; });
        settle();
        EXPECT_EQ(errors, 0);
        run.advance(1000);
    }
    ASSERT_TRUE(pumpUntil(run, [&] { return errors == 1; }));
    EXPECT_EQ(event["type"].toString(), "ioError");
    run.advance(5000);
    settle();
    EXPECT_EQ(errors, 1);
}

TEST_F(HttpTest, SecurityFailureIsNotRetried) {
    int security = 0, io = 0;
    // The port speaks plain http, so the TLS handshake fails.
    std::string tls = "https://127.0.0.1:" + std::to_string(server.port()) + "/x";
    Http::Request(
        tls, Value::object(), {}, {}, [&](const Value&) { ++io; },
        [&](const Value& e) {
            ++security;
            EXPECT_EQ(e["type"].toString(), "securityError");
        },
        "POST", false, true, true, {}, 3);
    ASSERT_TRUE(pumpUntil(run, [&] { return security == 1; }));
    // Three retries are allowed, and at one second apart they would fit into these five seconds. A
    // retry that failed again would raise one of the two counters.
    run.advance(5000);
    settle();
    EXPECT_EQ(security, 1);
    EXPECT_EQ(io, 0);
}

TEST_F(HttpTest, StalledServerEndsInTheErrorPath) {
    server.on("/stall", [](const httplib::Request&) { return Reply{200, "late", "text/plain", 10000}; });
    // The limit of 300 ms is far below the 10000 ms the server takes to answer, so the request
    // ends by the limit. No retry count is passed, and the first failure is reported without
    // advancing the clock.
    Http::limits.totalMs = 300;
    int errors = 0;
    Http::Request(server.baseUrl() + "/stall", Value::object(), {}, {}, [&](const Value&) { ++errors; });
    EXPECT_TRUE(pumpUntil(run, [&] { return errors == 1; }));
}

TEST_F(HttpTest, MultipartUploadArrivesAsSent) {
    server.on("/up", [](const httplib::Request&) { return Reply{200, "ok"}; });
    bool done = false;
    // The content holds a zero byte and a 255, so an upload that treated it as a C string or as
    // text would not arrive whole.
    Http::RequestMultipart(server.baseUrl() + "/up", Value::object({{"title", "shot"}}),
                           {HttpFileData("file", rt::Bytes{1, 0, 2, 255}, "image/jpeg", "a.jpg")},
                           [&](const Value&) { done = true; });
    ASSERT_TRUE(pumpUntil(run, [&] { return done; }));
    auto got = server.received("/up");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].param("title"), "shot");
    ASSERT_EQ(got[0].files.size(), 1u);
    EXPECT_EQ(got[0].files[0].name, "file");
    EXPECT_EQ(got[0].files[0].fileName, "a.jpg");
    EXPECT_EQ(got[0].files[0].contentType, "image/jpeg");
    // The length is given because the literal holds a zero byte; without it the string would end
    // after the first byte.
    EXPECT_EQ(got[0].files[0].content, std::string("\x01\x00\x02\xFF", 4));
    std::string type = got[0].header("Content-type");
    ASSERT_EQ(type.rfind("multipart/form-data; boundary=", 0), 0u);
    // The prefix checked above is 30 characters long, so what remains is the boundary itself.
    std::string boundary = type.substr(30);
    EXPECT_FALSE(boundary.empty());
    // The boundary may consist of digits only.
    EXPECT_EQ(boundary.find_first_not_of("0123456789"), std::string::npos);
}

TEST_F(HttpTest, ClosedGateSendsNothingAndCallsNothing) {
    Settings::OFFLINE_BEHAVIOR = true;  // phone build, no verdict yet: offline
    server.on("/p", [](const httplib::Request&) { return Reply{200, "ok"}; });
    int calls = 0;
    auto count = [&](const Value&) { ++calls; };
    // One counter stands in all four callback places, so a call to any of them shows.
    Http::Request(server.baseUrl() + "/p", Value::object(), count, count, count, count);
    settle(100);
    EXPECT_EQ(server.hits("/p"), 0);
    EXPECT_EQ(calls, 0);
    // The log line is the only sign of a refused request. This differs from a synchronous request,
    // which still gets its time-out from the queue.
    EXPECT_NE(Debug::getAllLog().find("Request while connection not available"), std::string::npos);
}

TEST_F(HttpTest, BlockMutesCallbacksButAnswersAreStillLogged) {
    server.on("/p", [](const httplib::Request&) { return Reply{200, R"({"r":1})"}; });
    Http::BLOCK = true;
    int calls = 0;
    Http::Request(server.baseUrl() + "/p", Value::object(), [&](const Value&) { ++calls; });
    // The muted callback cannot signal the end, so the wait watches the request log instead.
    ASSERT_TRUE(pumpUntil(run, [&] { return HttpLogger::requestsLog().size() == 1; }));
    settle();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(HttpLogger::requestsLog().back().on_complete.toString(), R"({"r":1})");
}

TEST_F(HttpTest, ACallbackThatThrowsIsLoggedAndReachesNobodyElse) {
    server.on("/p", [](const httplib::Request&) { return Reply{200, "x"}; });
    bool called = false;
    Http::Request(server.baseUrl() + "/p", Value::object(), [&](const Value&) {
        // Set before the throw, so the wait below can end. Had the exception escaped from the
        // request, it would have come out of the pumping and failed the test.
        called = true;
        throw std::runtime_error("boom");
    });
    ASSERT_TRUE(pumpUntil(run, [&] { return called; }));
    EXPECT_NE(Debug::getAllLog().find("Http::Request - CALLBACK ERROR."), std::string::npos);
    EXPECT_NE(Debug::getAllLog().find("boom"), std::string::npos);
}

TEST_F(HttpTest, RequestedEventCarriesTheCallersAddressAndVariables) {
    server.on("/p", [](const httplib::Request&) { return Reply{200, "x"}; });
    Value payload;
    EventDispatcherFW::addEventListener(FwEventType::HTTP_REQUESTED, [&](const FwEvent& e) { payload = e.data; });
    Http::Request(server.baseUrl() + "/p", Value::object({{"k", 1}}));
    // There is no pumping before this check: the event is sent during the call to Request. Its
    // address is the caller's own, without the default suffix.
    EXPECT_EQ(payload["url"].toString(), server.baseUrl() + "/p");
    EXPECT_EQ(payload["variables"]["k"].toInt(), 1);
}

}  // namespace

namespace {

// A request under way is held by its transfer and its retry timer, so it goes
// when it finishes, when it is dropped from the synchronous queue, and when its
// runtime goes before it could finish.
TEST_F(HttpTest, RequestsNeverKeepThemselvesAlive) {
    server.on("/ok", [](const httplib::Request&) { return Reply{200, "fine"}; });
    server.on("/slow", [](const httplib::Request&) { return Reply{200, "late", "text/plain", 5000}; });
    std::string dead = "http://127.0.0.1:" + std::to_string(testserver::TestServer::deadPort()) + "/x";
    // Weak pointers watch the requests without holding them, so expired() tells whether anyone
    // else still does.
    std::weak_ptr<HttpRequest> finished, inFlight, retrying;
    {
        // The block gives this runtime an end in the middle of the test. It is declared first and
        // so goes last, after the other locals of the block.
        rt::Runtime own{testsupport::virtualClock()};
        bool done = false;
        auto a = std::make_shared<HttpRequest>(server.baseUrl() + "/ok", Value::object(),
                                               [&](const Value&) { done = true; });
        a->execute();
        finished = a;
        auto b = std::make_shared<HttpRequest>(server.baseUrl() + "/slow");
        b->execute();
        inFlight = b;
        // The address fails at once and five retries are allowed, so this request spends the test
        // waiting for its retry timer.
        auto c =
            std::make_shared<HttpRequest>(dead, Value::object(), HttpCallback{}, HttpCallback{}, HttpCallback{},
                                          HttpCallback{}, "", Value{}, true, false, std::vector<HttpFileData>{}, 5);
        c->execute();
        retrying = c;
        Http::SyncRequest(server.baseUrl() + "/slow", Value::object());
        // From here on the test holds none of the three, and only their transfers and timers can
        // keep them.
        a.reset(), b.reset(), c.reset();
        // The finished request has to be gone while its runtime still lives, not merely when the
        // runtime ends.
        ASSERT_TRUE(pumpUntil(own, [&] { return done && finished.expired(); }));
        // The condition is never true, so this pumps until its limit of 200 is used up.
        pumpUntil(
            own, [] { return false; }, 200);  // the dead address fails at once; its retry waits
        // The virtual clock has not moved, so the retry is still due and its timer holds the
        // request.
        EXPECT_FALSE(retrying.expired());
        Http::reset();  // the synchronous queue lets go of its request
    }
    EXPECT_TRUE(finished.expired());
    // Neither this request nor the retrying one could finish; the end of the runtime released
    // both.
    EXPECT_TRUE(inFlight.expired());
    EXPECT_TRUE(retrying.expired());
}

}  // namespace
