/*
 * Runs rt::UrlMonitor against a local HTTP server while the Runtime follows a virtual clock. Tests
 * pump the loop until a reply has come in, and step over the wait between checks with run.advance.
 * Verdicts are collected through the onStatus callback, and the server's hit counts show how many
 * requests were really made.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <vector>

#include "rt/net/UrlMonitor.h"
#include "support/NetWait.h"
#include "support/VirtualRuntime.h"
#include "testserver/TestServer.h"

using testserver::Reply;
using testserver::TestServer;

namespace {

rt::UrlMonitor::Options watch(const std::string& url) {
    rt::UrlMonitor::Options o;
    o.url = url;
    return o;
}

class UrlMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // server.
        ASSERT_TRUE(server.start());
        server.on("/ok", [](const httplib::Request&) { return Reply{200, "1"}; });
        server.on("/missing", [](const httplib::Request&) { return Reply{404, "no"}; });
    }
    TestServer server;
    rt::Runtime run{testsupport::virtualClock()};
};

TEST_F(UrlMonitorTest, FirstCheckGivesTheVerdict) {
    struct Case {
        std::string url;
        bool available;
    };
    const Case cases[] = {
        {server.baseUrl() + "/ok", true},
        {server.baseUrl() + "/missing", false},
        {"http://127.0.0.1:" + std::to_string(TestServer::deadPort()) + "/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        rt::UrlMonitor m(run, watch(c.url));
        std::vector<bool> got;
        m.onStatus([&](bool a) { got.push_back(a); });
        m.start();
        ASSERT_TRUE(pumpUntil(run, [&] { return !got.empty(); }));
        EXPECT_EQ(got, std::vector<bool>{c.available});
        EXPECT_EQ(m.available(), c.available);
    }
}

TEST_F(UrlMonitorTest, ChecksAgainEveryIntervalUntilStopped) {
    rt::UrlMonitor m(run, watch(server.baseUrl() + "/ok"));
    int reports = 0;
    m.onStatus([&](bool) { ++reports; });
    m.start();
    ASSERT_TRUE(pumpUntil(run, [&] { return reports == 1; }));
    // watch() sets only the url, so this measures the default interval: nothing at 4999 ms, a
    // second check at 5000.
    run.advance(4999);
    // The condition never holds; the pump just gives an unwanted request the chance to show up.
    pumpUntil(
        run, [] { return false; }, 50);
    EXPECT_EQ(server.hits("/ok"), 1);
    run.advance(1);
    ASSERT_TRUE(pumpUntil(run, [&] { return reports == 2; }));
    m.stop();
    run.advance(20000);
    pumpUntil(
        run, [] { return false; }, 50);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(server.hits("/ok"), 2);
}

TEST_F(UrlMonitorTest, ACallbackMayDestroyItsMonitor) {
    auto m = std::make_unique<rt::UrlMonitor>(run, watch(server.baseUrl() + "/ok"));
    bool called = false;
    m->onStatus([&](bool) {
        called = true;
        // The reset runs while the monitor is still calling out, so the monitor must not touch its
        // own members once the callback returns.
        m.reset();
    });
    m->start();
    ASSERT_TRUE(pumpUntil(run, [&] { return called; }));
    run.advance(10000);
    EXPECT_EQ(server.hits("/ok"), 1);
}

}  // namespace
