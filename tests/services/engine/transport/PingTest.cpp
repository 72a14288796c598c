/*
 * Checks the latency statistics, which are kept by zone and host, and the probes that feed them
 * alongside the game's own requests. Game samples are handed in directly, with -1 for a failure;
 * probes go to a local server while virtual time creeps forward. Too many failures or too large a
 * sum of recent times raises PING_IS_BAD, which the fixture collects in a list. The probe cycle is
 * followed from its start through the thinned table to the repeated probe of the game server.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "SocialNetwork.h"
#include "engine/events/FwEventType.h"
#include "engine/social/SocialLinks.h"
#include "engine/transport/Ping.h"
#include "rt/core/Json.h"
#include "rt/core/StaticState.h"
#include "support/ServicesLinks.h"
#include "support/TempDir.h"
#include "support/TransportFixture.h"

using testserver::Reply;

namespace {

class PingTest : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        // Ping is used through static methods, so samples of one test could reach the next without
        // a reset. It stands before the wiring and the listener, so it cannot undo either.
        rt::StaticState::resetAll();
        // The probes learn the player's network from the social layer, as the program wires it.
        testsupport::socialLinks();
        EventDispatcherFW::addEventListener(FwEventType::PING_IS_BAD,
                                            [this](const FwEvent& e) { bad.push_back(e.data); });
    }
    // Virtual time moves a millisecond at a time, a real millisecond apart while
    // requests are under way, so a probe's time is the virtual time its answer took.
    void advanceWithNetwork(int ms) {
        auto& client = rt::HttpClient::of(run);
        for (int i = 0; i < ms; ++i) {
            // Sleeps only while an answer is awaited; otherwise 31000 steps would cost over half a
            // minute of real time.
            if (client.pending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            run.advance(1);
        }
    }
    std::vector<rt::Value> bad;
};

TEST_F(PingTest, PhoneReportIsEmpty) {
    Ping::addGameRequestDelta("https://api.test/x", 120);
    // A sample has been recorded, yet the report stays empty because probing was not started.
    EXPECT_EQ(Ping::getStatisticStringForSupport(), "");
    EXPECT_FALSE(Ping::started());
}

TEST_F(PingTest, RequestsAreRecordedByHostWithPort) {
    Ping::addGameRequestDelta("https://api.test:8443/game/api.game.php?action=x", 120);
    Ping::addGameRequestDelta("no-scheme/path", 50);  // ignored
    // The key is the host with its port; scheme, path and query are dropped.
    const Ping::Entry* e = Ping::entry("GAME", "api.test:8443");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->count, 1);
    EXPECT_EQ(std::vector<double>(e->last10all.begin(), e->last10all.end()), std::vector<double>{120});
    EXPECT_EQ(std::vector<double>(e->last10success.begin(), e->last10success.end()), std::vector<double>{120});
    EXPECT_EQ(e->avg, "120.00");
    EXPECT_EQ(Ping::entry("GAME", "no-scheme"), nullptr);
}

TEST_F(PingTest, ElevenFailuresRaiseOneEventAndTheCountStartsAgain) {
    for (int i = 0; i < 11; ++i) {
        // Even turns go to b.test and odd ones to a.test, which makes six failures and five.
        // Neither host reaches eleven alone, so the event counts over all hosts.
        Ping::addGameRequestDelta(i % 2 ? "http://a.test/x" : "https://b.test/y", -1);
        Ping::addGameRequestDelta("http://c.test/ok", 30);  // successes between do not matter
    }
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0]["type"].toString(), "respond_errors_more_then_10");
    EXPECT_EQ(bad[0]["count"].toNumber(), 11);
    // Ten more failures stay below eleven because the count began again after the event.
    for (int i = 0; i < 10; ++i) Ping::addGameRequestDelta("http://a.test/x", -1);
    EXPECT_EQ(bad.size(), 1u);
    // The entry's own counter does not begin again: five failures from the first loop and ten from
    // the second.
    EXPECT_EQ(Ping::entry("GAME", "a.test")->errorsIO, 15);
}

TEST_F(PingTest, SlowAnswersRaiseTheSumEventAtEachStepOverTheLimit) {
    std::vector<size_t> eventsAfter;
    for (int i = 0; i < 11; ++i) {
        Ping::addGameRequestDelta("http://slow.test/x", 600);
        eventsAfter.push_back(bad.size());
    }
    // Running sums pass 5000 at nine times (5400) and ten times (6000).
    EXPECT_EQ(eventsAfter[7], 0u);
    // Each call sums the kept samples anew and raises one event for each partial sum above 5000.
    // Eight samples give 4800 and none, the ninth call gives one, and the tenth two, at 5400 and
    // 6000. The eleventh still sums ten samples and adds two more, which makes five.
    EXPECT_EQ(eventsAfter[8], 1u);
    EXPECT_EQ(eventsAfter[9], 3u);
    EXPECT_EQ(eventsAfter[10], 5u);
    EXPECT_EQ(bad.back()["type"].toString(), "respond_sum_so_big");
    EXPECT_EQ(bad.back()["sum"].toNumber(), 6000);
}

TEST_F(PingTest, ProbeCyclePrunesTheTableAndKeepsProbingTheGameServer) {
    server.on("/latency.txt", [](const httplib::Request&) { return Reply{200, "ok"}; });
    // Late enough that the answer comes some virtual milliseconds after the probe.
    server.fault("/latency.txt", {testserver::Fault::Kind::Delay, 15, 200, -1});
    TempDir dir;
    std::string base = server.baseUrl();
    std::string secure = "https://127.0.0.1:" + std::to_string(server.port()) + "/latency.txt";
    std::string dead = "http://127.0.0.1:" + std::to_string(testserver::TestServer::deadPort()) + "/latency.txt";
    // One host that answers, one that fails its handshake and one that refuses the connection.
    // Hosts not named here, such as Tokyo, are probed without an address.
    rt::Value hosts =
        rt::Value::object({{"OUR", rt::Value::object({{"ru", base + "/latency.txt"}, {"ru_stat", secure}})},
                           {"RU", rt::Value::object({{"Chelyabinsk", dead}})}});
    rt::Storage::writeFileAtomic(dir.file("deployment.json"),
                                 rt::json::stringify(rt::Value::object({{"PING_HOSTS", hosts}})));
    // The path is set before the start, so the probes find these addresses.
    DeploymentSettings::setPath(dir.file("deployment.json"));

    Ping::start();
    EXPECT_EQ(Ping::getStatisticStringForSupport(), "Game Server: ru | Game Server Zone: RU");
    advanceWithNetwork(31000);  // 30 probes a second apart, then the tick that finds the queue empty

    const Ping::Entry* ours = Ping::entry("OUR", "ru");
    ASSERT_NE(ours, nullptr);
    EXPECT_EQ(ours->count, 1);
    EXPECT_GT(ours->last, 0);
    const Ping::Entry* tls = Ping::entry("OUR", "ru_stat");
    ASSERT_NE(tls, nullptr);
    EXPECT_EQ(tls->last, Ping::SECURITY);
    EXPECT_EQ(tls->errorsIO, 1);  // an error, never a time
    EXPECT_TRUE(tls->last10success.empty());
    EXPECT_EQ(Ping::entry("RU", "Chelyabinsk")->errorsIO, 1);
    EXPECT_EQ(Ping::entry("Asia", "Tokyo")->errorsUnknown, 1);  // no address: cannot start

    using Table = std::vector<std::pair<std::string, std::vector<std::string>>>;
    // The table is already thinned when the entries above are read: ru_stat and Tokyo have left
    // it, but their counts are still there.
    EXPECT_EQ(Ping::probeTable(), (Table{{"RU", {"Moscow"}}, {"OUR", {"ru"}}}));
    std::string report = Ping::getStatisticStringForSupport();
    // Only the beginning is compared, because the measured times that follow "min:" differ from
    // run to run.
    EXPECT_EQ(
        report.rfind("Game Server: ru | Game Server Zone: RU | Client Best Zone: OUR-ru\n RU:\n  Moscow - count:1 | "
                     "errorsIO:0 | errorsUnknown:1 | min:0 | max:0 | avg:0.00 | last:-10 | last10all:-10 | "
                     "last10success:\n OUR:\n  ru - count:1 | errorsIO:0 | errorsUnknown:0 | min:",
                     0),
        0u)
        << report;

    advanceWithNetwork(15100);
    EXPECT_EQ(Ping::entry("OUR", "ru")->count, 2);  // the game-server probe
}

TEST_F(PingTest, SocialPlayersProbeTheAmericanServer) {
    // Set before the start, so that it decides the game server: "fb" gives usa in NA, where the
    // other test gets ru in RU.
    Settings::setSetting("NETWORK", "fb");
    Ping::start();
    EXPECT_EQ(Ping::getStatisticStringForSupport(), "Game Server: usa | Game Server Zone: NA");
}

}  // namespace
