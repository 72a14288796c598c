/*
 * Follows the repeated connection check: a request to the server, an event with the verdict, a
 * pause of five seconds, the next check. A monitor limits each check to six seconds, and the
 * latest verdict decides whether connectionAvailable() lets traffic through. Timers move only with
 * run.advance, while server answers are awaited with pumpUntil, so the tests alternate between the
 * two. The order of these steps matters, because the pause starts when a check ends.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/events/FwEventType.h"
#include "support/TransportFixture.h"

using testserver::Reply;

namespace {

class HttpCheckerTest : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        Settings::OFFLINE_BEHAVIOR = true;
        // Recording starts before a test builds its checker, so the first verdict cannot be
        // missed.
        events = recordEvents({FwEventType::HTTP_AVAILABLE, FwEventType::HTTP_NOT_AVAILABLE});
    }
    std::string checkUrl() const { return api->baseUrl() + "mmr.php"; }
    std::shared_ptr<std::vector<std::string>> events;
};

const std::string AVAILABLE(FwEventType::HTTP_AVAILABLE);
const std::string NOT_AVAILABLE(FwEventType::HTTP_NOT_AVAILABLE);

// Without a verdict the gate is closed only when mobile and offline are both true and initialData
// is false. The first case meets all three conditions and each other case breaks just one.
TEST(HttpCheckerGate, ClosedBeforeTheFirstVerdictOnlyOnPhonesWithOfflineBehaviour) {
    struct Case {
        const char* name;
        bool mobile, offline, initialData, open;
    };
    const Case cases[] = {
        {"phone, offline behaviour", true, true, false, false},
        {"web", false, true, false, true},
        {"no offline behaviour", true, false, false, true},
        {"initial-data creation mode", true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags and the verdict are static. Without this a case would inherit the state of the
        // one before, and the call after the loop keeps the last case from reaching later tests.
        resetTransport();
        Settings::MOBILE = c.mobile;
        Settings::OFFLINE_BEHAVIOR = c.offline;
        Settings::INITIAL_DATA_CREATION_MODE = c.initialData;
        EXPECT_EQ(HttpChecker::connectionAvailable(), c.open);
    }
    resetTransport();
}

TEST_F(HttpCheckerTest, EveryVerdictIsAnnouncedAndTheNextCheckFollowsFiveSecondsLater) {
    HttpChecker checker(checkUrl());
    ASSERT_TRUE(pumpUntil(run, [&] { return events->size() == 1; }));
    EXPECT_EQ(events->back(), AVAILABLE);
    EXPECT_TRUE(HttpChecker::connectionAvailable());
    EXPECT_FALSE(checker.hasMonitor());
    // One millisecond short of the pause: still the first request alone. The next millisecond
    // completes 5000 and starts the second check.
    run.advance(4999);
    settle();
    EXPECT_EQ(server.hits("/mmr.php"), 1);
    run.advance(1);
    ASSERT_TRUE(pumpUntil(run, [&] { return events->size() == 2; }));
    EXPECT_EQ(events->back(), AVAILABLE);  // again, though nothing changed
}

// The first check has to succeed, so that the closed gate at the end can come only from the 503
// answer.
TEST_F(HttpCheckerTest, FailedCheckClosesTheGate) {
    HttpChecker checker(checkUrl());
    ASSERT_TRUE(pumpUntil(run, [&] { return events->size() == 1; }));
    ASSERT_TRUE(HttpChecker::connectionAvailable());
    server.on("/mmr.php", [](const httplib::Request&) { return Reply{503, "down"}; });
    run.advance(5000);
    ASSERT_TRUE(pumpUntil(run, [&] { return events->size() == 2; }));
    EXPECT_EQ(events->back(), NOT_AVAILABLE);
    EXPECT_FALSE(HttpChecker::connectionAvailable());
}

// A timeout is announced like a failure but is not a verdict: listeners hear it at 6000 ms, while
// the flag keeps the value it had, here false from the start. The next check follows five seconds
// later, at 11000 ms.
TEST_F(HttpCheckerTest, NoVerdictInSixSecondsIsAnnouncedAsNotAvailableWithoutChangingTheFlag) {
    server.on("/mmr.php", [](const httplib::Request&) { return Reply{200, "1", "text/plain", 20000}; });
    HttpChecker checker(checkUrl());
    ASSERT_TRUE(pumpUntil(run, [&] { return server.hits("/mmr.php") == 1; }));
    run.advance(5999);
    EXPECT_TRUE(events->empty());
    run.advance(1);
    EXPECT_EQ(*events, std::vector<std::string>{NOT_AVAILABLE});
    EXPECT_FALSE(HttpChecker::flag());
    run.advance(5000);  // a new monitor
    ASSERT_TRUE(pumpUntil(run, [&] { return server.hits("/mmr.php") == 2; }));
}

TEST_F(HttpCheckerTest, AnOlderWaitDoesNotCutANewerCheckShort) {
    HttpChecker checker(checkUrl());
    ASSERT_TRUE(pumpUntil(run, [&] { return events->size() == 1; }));  // verdict at about 0
    server.on("/mmr.php", [](const httplib::Request&) { return Reply{200, "1", "text/plain", 20000}; });
    run.advance(5000);  // second check starts, its answer is slow
    // The clock stands at 6500. A wait left over from the first check would have ended at 6000 and
    // added an event; the second check's own limit falls at 5000 + 6000 = 11000.
    run.advance(1500);  // past the first check's 6 s
    EXPECT_EQ(events->size(), 1u);
    run.advance(4500);  // 6 s after the second check began
    EXPECT_EQ(events->size(), 2u);
    EXPECT_EQ(events->back(), NOT_AVAILABLE);
}

// While the application is inactive a check is put off, not dropped: the checker asks again every
// five seconds. Checks put off do not pile up, so one request goes out after activation.
TEST_F(HttpCheckerTest, InactiveApplicationPutsChecksOff) {
    bool active = false;
    TransportLinks::appIsActive = [&] { return active; };
    HttpChecker checker(checkUrl());
    run.advance(5000);
    settle();
    EXPECT_EQ(server.hits("/mmr.php"), 0);
    active = true;
    run.advance(5000);
    ASSERT_TRUE(pumpUntil(run, [&] { return events->size() == 1; }));
    EXPECT_EQ(server.hits("/mmr.php"), 1);
}

TEST_F(HttpCheckerTest, NothingOnAWebBuild) {
    Settings::MOBILE = false;
    HttpChecker checker(checkUrl());
    // Long enough for several five-second rounds, had any been scheduled.
    run.advance(20000);
    settle();
    EXPECT_EQ(server.hits("/mmr.php"), 0);
    EXPECT_TRUE(events->empty());
}

}  // namespace
