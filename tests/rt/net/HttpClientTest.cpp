/*
 * Runs the HTTP client against a local test server and compares both ends: the request as the
 * server recorded it, and the response or failure as the callbacks received it. The fixture owns
 * the server and a runtime. Callbacks arrive while pumpUntil() turns that runtime, so a test has
 * to pump before it reads a result. fetch() wraps this for tests that want one finished request;
 * tests of timing, cancelling or nesting call send() themselves. The lifetime test does without
 * the fixture, because its runtime must end while a request is open.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <string>

#include "rt/net/HttpClient.h"
#include "rt/net/Multipart.h"
#include "support/NetWait.h"
#include "testserver/TestServer.h"

using rt::HttpClient;
using rt::HttpFailure;
using rt::HttpFailureKind;
using rt::HttpRequestSpec;
using rt::HttpResponse;
using testserver::Reply;
using testserver::TestServer;

namespace {

// What one fetch() saw. Both callbacks raise the same counter, so a response followed by a failure
// shows as 2.
struct Outcome {
    std::optional<HttpResponse> response;
    std::optional<HttpFailure> failure;
    int callbacks = 0;
    bool done() const { return callbacks > 0; }
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp() keeps the test body from running, so no test asks for the
        // address of a server that did not start.
        ASSERT_TRUE(server.start());
        server.on("/echo", [](const httplib::Request& req) {
            return Reply{200, req.body, "application/octet-stream"};
        });
        server.on("/hello", [](const httplib::Request&) { return Reply{200, "hello"}; });
    }

    // Sends one request and turns the runtime until a callback has counted itself. A timeout is a
    // non-fatal expectation that leaves both optionals empty, so a test must check the one it
    // wants before reading it.
    Outcome fetch(HttpRequestSpec spec) {
        Outcome out;
        HttpClient::current().send(std::move(spec), {nullptr,
                                                     [&](HttpResponse& r) {
                                                         // Copied, so the Outcome does not depend on how long
                                                         // the client keeps its own response.
                                                         out.response = r;
                                                         ++out.callbacks;
                                                     },
                                                     [&](const HttpFailure& f) {
                                                         out.failure = f;
                                                         ++out.callbacks;
                                                     }});
        EXPECT_TRUE(pumpUntil(run, [&] { return out.done(); })) << "no callback for " << spec.url;
        // One more turn: a second callback for the same request would show here.
        pumpUntil(
            run, [] { return false; }, 20);
        return out;
    }

    HttpRequestSpec spec(const std::string& method, const std::string& path) {
        HttpRequestSpec s;
        s.method = method;
        s.url = server.baseUrl() + path;
        return s;
    }

    static rt::Bytes bytes(const std::string& s) { return rt::Bytes(s.begin(), s.end()); }

    TestServer server;
    // Declared after the server and so destroyed before it: the client goes with its runtime while
    // the server still stands.
    rt::Runtime run;  // real clock: these tests wait on sockets
};

// The query leaves as written and is decoded on the server's side, where x%20y reads as "x y". The
// record is looked up by the path without its query.
TEST_F(HttpClientTest, GetCarriesItsQueryAndDeliversTheAnswer) {
    auto out = fetch(spec("GET", "/hello?a=1&b=x%20y"));
    ASSERT_TRUE(out.response);
    EXPECT_EQ(out.callbacks, 1);
    EXPECT_EQ(out.response->status, 200);
    EXPECT_EQ(std::string(out.response->body.begin(), out.response->body.end()), "hello");
    auto got = server.received("/hello");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].param("a"), "1");
    EXPECT_EQ(got[0].param("b"), "x y");
}

// The test sets no Content-Type, so this also fixes the default for a body: a URL-encoded form.
// The raw body keeps %26, and the decoded field reads k&y, so the escaped ampersand does not split
// it.
TEST_F(HttpClientTest, PostFormArrivesAsSent) {
    auto s = spec("POST", "/echo");
    s.body = bytes("action=auth&ak=k%26y");
    auto out = fetch(s);
    ASSERT_TRUE(out.response);
    auto got = server.received("/echo");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].body, "action=auth&ak=k%26y");
    EXPECT_EQ(got[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(got[0].param("ak"), "k&y");
}

TEST_F(HttpClientTest, MultipartArrivesAsSent) {
    rt::Multipart m("12345");
    m.addField("user", "7");
    m.addFile("shot", "shot.png", "image/png", rt::Bytes{0x89, 'P', 'N', 'G', 0, 1, 2});
    auto s = spec("POST", "/echo");
    // The header has to come from the same Multipart object as the body, because it names the
    // boundary that separates the parts.
    s.headers.push_back({"Content-Type", m.contentType()});
    s.body = m.finish();
    auto out = fetch(s);
    ASSERT_TRUE(out.response);
    auto got = server.received("/echo");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].param("user"), "7");
    ASSERT_EQ(got[0].files.size(), 1u);
    EXPECT_EQ(got[0].files[0].name, "shot");
    EXPECT_EQ(got[0].files[0].fileName, "shot.png");
    EXPECT_EQ(got[0].files[0].contentType, "image/png");
    // The length 7 is needed: built from the literal alone, the string would end at the zero byte
    // after four bytes.
    EXPECT_EQ(got[0].files[0].content, std::string("\x89PNG\0\x01\x02", 7));
}

TEST_F(HttpClientTest, BinaryBodiesTravelByteForByte) {
    rt::Bytes body;
    // The cast keeps the low 8 bits: i = 37 gives 259, stored as 3. As 7 and 256 share no factor,
    // the bytes run through all 256 values, zero included, before they repeat.
    for (int i = 0; i < 70000; ++i) body.push_back(static_cast<uint8_t>(i * 7));
    auto s = spec("POST", "/echo");
    s.headers.push_back({"Content-Type", "application/octet-stream"});
    s.body = body;
    auto out = fetch(s);
    ASSERT_TRUE(out.response);
    EXPECT_EQ(out.response->body, body);
}

TEST_F(HttpClientTest, FailuresEndInOneErrorCallback) {
    // make builds the request when the case's turn comes. httpStatus is 0 where the request ended
    // without a status from a server.
    struct Case {
        const char* name;
        std::function<HttpRequestSpec()> make;
        HttpFailureKind kind;
        int httpStatus;
    };
    // This answer must come later than the stalled case's totalMs of 300, so that the client's
    // limit is what ends the request.
    server.on("/stall", [](const httplib::Request&) { return Reply{200, "late", "text/plain", 5000}; });
    server.on("/broken", [](const httplib::Request&) { return Reply{500, "oops"}; });
    server.on("/dropped", [](const httplib::Request&) {
        Reply r{200, "never"};
        // The status still reaches the client, as the 200 expected below shows, but an answer cut
        // off after it counts as a failure.
        r.drop = true;
        return r;
    });
    const Case cases[] = {
        {"refused",
         [] {
             HttpRequestSpec s;
             s.url = "http://127.0.0.1:" + std::to_string(TestServer::deadPort()) + "/x";
             return s;
         },
         HttpFailureKind::Io, 0},
        {"stalled",
         [&] {
             auto s = spec("GET", "/stall");
             s.limits.totalMs = 300;
             return s;
         },
         HttpFailureKind::Io, 0},
        {"status 500", [&] { return spec("GET", "/broken"); }, HttpFailureKind::Io, 500},
        {"dropped", [&] { return spec("GET", "/dropped"); }, HttpFailureKind::Io, 200},
        {"not a web scheme",
         [] {
             HttpRequestSpec s;
             // A file address must fail like an unreachable host, and not deliver the local file
             // as a response.
             s.url = "file:///etc/hostname";
             return s;
         },
         HttpFailureKind::Io, 0},
        {"no scheme: a relative path",
         [] {
             HttpRequestSpec s;
             s.url = "sources/countries/fra.png?v=17";
             return s;
         },
         HttpFailureKind::Io, 0},
        {"TLS to a plain server",
         [&] {
             HttpRequestSpec s;
             // A TLS handshake with a plain HTTP port cannot complete. This is the one case in the
             // table of kind Security, which keeps it apart from connection errors.
             s.url = "https://127.0.0.1:" + std::to_string(server.port()) + "/hello";
             return s;
         },
         HttpFailureKind::Security, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto out = fetch(c.make());
        EXPECT_EQ(out.callbacks, 1);
        EXPECT_FALSE(out.response);
        // Fatal, since the next lines read through the optional. It leaves the whole test, so
        // later cases do not run after it.
        ASSERT_TRUE(out.failure);
        EXPECT_EQ(out.failure->kind, c.kind) << out.failure->message;
        EXPECT_EQ(out.failure->httpStatus, c.httpStatus);
        EXPECT_FALSE(out.failure->message.empty());
    }
}

// A relative path fails before any transfer starts: no name lookup of its
// first word. An address that names its host without a scheme stays http.
TEST_F(HttpClientTest, ARelativePathStartsNoTransferAndAHostWithoutSchemeIsHttp) {
    for (const char* path : {"sources/countries/fra.png?v=17", "sounds/lobby.mp3", "", "../x.png"}) {
        SCOPED_TRACE(path);
        bool failed = false;
        HttpRequestSpec s;
        s.url = path;
        HttpClient::current().send(s, {nullptr, nullptr, [&](const HttpFailure&) { failed = true; }});
        // Read straight after send(), before the runtime turns: no transfer is open, while the
        // failure callback still waits for the pump below.
        EXPECT_EQ(HttpClient::current().pending(), 0u);
        EXPECT_TRUE(pumpUntil(run, [&] { return failed; }));
    }
    HttpRequestSpec s;
    s.url = "127.0.0.1:" + std::to_string(server.port()) + "/hello";
    auto out = fetch(s);
    ASSERT_TRUE(out.response) << (out.failure ? out.failure->message : "");
    EXPECT_EQ(std::string(out.response->body.begin(), out.response->body.end()), "hello");
}

TEST_F(HttpClientTest, LowSpeedLimitEndsATrickle) {
    server.on("/stall", [](const httplib::Request&) { return Reply{200, "late", "text/plain", 5000}; });
    auto s = spec("GET", "/stall");
    // With the total limit at 0, the low-speed pair is left to end the request: less than 1 byte a
    // second over 1 second.
    s.limits.totalMs = 0;
    s.limits.lowSpeedBytes = 1;
    s.limits.lowSpeedSeconds = 1;
    auto out = fetch(s);
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->kind, HttpFailureKind::Io);
}

// An answer larger than the body cap fails as an input-output error, whether
// its length is announced or not.
TEST_F(HttpClientTest, BodiesAboveTheCapFail) {
    // 64 << 20 is 67108864 bytes. The default cap may be raised but not set below this.
    EXPECT_GE(rt::HttpLimits{}.maxBodyBytes, size_t{64} << 20);  // the largest content pack fits
    server.on("/big", [](const httplib::Request&) { return Reply{200, std::string(5000, 'b')}; });
    for (const char* path : {"/big", "/hello"}) {
        auto s = spec("GET", path);
        // At 4096 the 5000 bytes of /big are over the cap and the 5 bytes of /hello under it, so
        // one limit is seen both to refuse and to let pass.
        s.limits.maxBodyBytes = 4096;
        auto out = fetch(s);
        if (std::string(path) == "/hello") {
            ASSERT_TRUE(out.response);
            EXPECT_EQ(std::string(out.response->body.begin(), out.response->body.end()), "hello");
            continue;
        }
        ASSERT_TRUE(out.failure);
        EXPECT_EQ(out.failure->kind, HttpFailureKind::Io);
        EXPECT_NE(out.failure->message.find("larger than"), std::string::npos) << out.failure->message;
        EXPECT_EQ(out.callbacks, 1);
    }
}

// A callback inside send() would run before the caller has the request's id. A refused connection
// fails quickly, which makes it a good probe for this.
TEST_F(HttpClientTest, CallbacksNeverRunInsideSend) {
    bool called = false;
    HttpRequestSpec s;
    s.url = "http://127.0.0.1:" + std::to_string(TestServer::deadPort()) + "/";
    HttpClient::current().send(
        s, {nullptr, [&](HttpResponse&) { called = true; }, [&](const HttpFailure&) { called = true; }});
    EXPECT_FALSE(called);
    // The callback must still come, or a request that was simply lost would pass the check above.
    EXPECT_TRUE(pumpUntil(run, [&] { return called; }));
}

TEST_F(HttpClientTest, CancelledRequestCallsNothing) {
    server.on("/slow", [](const httplib::Request&) { return Reply{200, "x", "text/plain", 200}; });
    int calls = 0;
    auto& client = HttpClient::current();
    auto id = client.send(spec("GET", "/slow"), {[&](uint64_t, uint64_t) { ++calls; }, [&](HttpResponse&) { ++calls; },
                                                 [&](const HttpFailure&) { ++calls; }});
    // Waits until the server has the request, so that cancel() ends a transfer under way.
    pumpUntil(run, [&] { return server.hits("/slow") > 0; });
    EXPECT_TRUE(client.cancel(id));
    // The first cancel took the request out, so the same id now reports false.
    EXPECT_FALSE(client.cancel(id));
    // Pumps on past the time the slow answer needs, so a late callback would be counted.
    pumpUntil(
        run, [] { return false; }, 400);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(client.pending(), 0u);
}

// The inner send() runs while the client is delivering the first response, so the client must bear
// a new request at that point. Handlers that are not wanted are passed as nullptr.
TEST_F(HttpClientTest, ACallbackMaySendAnotherRequest) {
    std::string second;
    auto& client = HttpClient::current();
    client.send(spec("GET", "/hello"),
                {nullptr,
                 [&](HttpResponse&) {
                     client.send(
                         spec("GET", "/hello"),
                         {nullptr, [&](HttpResponse& r) { second.assign(r.body.begin(), r.body.end()); }, nullptr});
                 },
                 nullptr});
    EXPECT_TRUE(pumpUntil(run, [&] { return !second.empty(); }));
    EXPECT_EQ(second, "hello");
}

TEST_F(HttpClientTest, ProgressIsReportedBeforeCompletion) {
    std::string big(200000, 'z');
    server.on("/big", [big](const httplib::Request&) { return Reply{200, big}; });
    uint64_t lastLoaded = 0, total = 0;
    bool complete = false, progressBeforeComplete = false;
    HttpClient::current().send(spec("GET", "/big"), {[&](uint64_t l, uint64_t t) {
                                                         lastLoaded = l;
                                                         total = t;
                                                         // Counts a report only while complete is false, so
                                                         // reports that came after the response would not
                                                         // satisfy the test.
                                                         if (!complete) progressBeforeComplete = true;
                                                     },
                                                     [&](HttpResponse& r) {
                                                         complete = true;
                                                         EXPECT_EQ(r.body.size(), big.size());
                                                     },
                                                     nullptr});
    EXPECT_TRUE(pumpUntil(run, [&] { return complete; }));
    EXPECT_TRUE(progressBeforeComplete);
    EXPECT_GT(lastLoaded, 0u);
    EXPECT_EQ(total, big.size());
}

TEST(HttpClientLifetime, ClientGoesWithItsRuntime) {
    TestServer server;
    ASSERT_TRUE(server.start());
    server.on("/slow", [](const httplib::Request&) { return Reply{200, "x", "text/plain", 300}; });
    // Lives outside the block, so a callback made while the first runtime is being destroyed would
    // be seen too.
    bool called = false;
    {
        rt::Runtime run;
        HttpRequestSpec s;
        s.url = server.baseUrl() + "/slow";
        HttpClient::current().send(
            s, {nullptr, [&](HttpResponse&) { called = true; }, [&](const HttpFailure&) { called = true; }});
        // One turn lets the request get going; the block then ends before the slow answer is due.
        run.tick();
    }
    // A new runtime gets a new client; the old request is gone without a call.
    rt::Runtime run2;
    EXPECT_EQ(HttpClient::current().pending(), 0u);
    EXPECT_FALSE(called);
}

}  // namespace
