/*
 * Drives the reporting done by Exception against a test server. Constructing one logs a framed
 * text and queues a report; a single request then fetches the table of types to send, and the
 * waiting reports follow in order, one per second. Table requests and reports use the same
 * general/exception call and differ by the parameter gs. Queue, load flags and sent count are
 * static, so the expected numbers hold only from a fresh state. Tests move the clock with
 * run.advance, and use pumpUntil or settle to let network answers arrive.
 */
#include <gtest/gtest.h>

#include "Framework.h"
#include "engine/debug/Exception.h"
#include "engine/events/FwEventType.h"
#include "engine/user/User.h"
#include "support/ServicesLinks.h"
#include "support/TransportFixture.h"

using rt::Value;

namespace {

class ExceptionTest : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        Debug::setEcho(false);
        // This is the key that reports must carry as ak.
        Framework::user().set("authKey", "key-1");
    }
    // The switch-table requests and the reports, in arrival order.
    std::vector<testserver::Received> tableRequests() const { return filtered(true); }
    std::vector<testserver::Received> reports() const { return filtered(false); }
    std::vector<std::string> reportedDefinitions() const {
        std::vector<std::string> out;
        for (const auto& r : reports()) out.push_back(r.param("definition"));
        return out;
    }
    // Waits for at least n reports, so a test that needs an exact number settles and compares
    // afterwards. The assertion returns from this helper only; after a timeout the calling test is
    // marked failed but runs on.
    void waitForReports(size_t n) {
        ASSERT_TRUE(pumpUntil(run, [&] { return reports().size() >= n; })) << "reports: " << reports().size();
    }
    // Has to be set before the Exception that sets off the table request, as the table is fetched
    // once.
    void table(const std::string& body) { api->answer("general", "exception", body); }

private:
    std::vector<testserver::Received> filtered(bool table) const {
        std::vector<testserver::Received> out;
        // Comparing the two truth values lets one loop serve both lists: with table true it keeps
        // the calls with gs=1, with false the others. Arrival order is kept, and the order checks
        // rely on it.
        for (auto& r : api->calls("general", "exception"))
            if ((r.param("gs") == "1") == table) out.push_back(r);
        return out;
    }
};

TEST_F(ExceptionTest, ReportsWaitForTheSingleTableRequestThenGoOnePerSecondInOrder) {
    table(R"({"CONFIG":{},"SRV_PARAMS":"srv-7"})");
    // The objects are temporaries, so a report must live on in the queue after its Exception is
    // gone. Nothing is pumped inside the loop, hence all five are still queued when it ends.
    for (int i = 1; i <= 5; ++i) Exception("general", "report " + std::to_string(i), "e");
    EXPECT_EQ(Exception::QUEUE().size(), 5u);
    EXPECT_TRUE(Exception::CONFIG_LOAD_STARTED());
    waitForReports(1);  // the first right after the table
    // Gives the network time without moving the clock, which shows that the second report is held
    // back by the one-second timer and not by a slow answer.
    settle();
    EXPECT_EQ(reports().size(), 1u);
    for (size_t n = 2; n <= 5; ++n) {
        run.advance(1000);
        waitForReports(n);
    }
    // Five reports raised before the answer share one table request.
    EXPECT_EQ(tableRequests().size(), 1u);
    EXPECT_EQ(reportedDefinitions(),
              (std::vector<std::string>{"report 1", "report 2", "report 3", "report 4", "report 5"}));
    const auto first = reports().front();  // a copy: reports() is a temporary
    EXPECT_EQ(first.param("type"), "general");
    // The server name comes from SRV_PARAMS in the table answer, so it can only be filled in once
    // the table has arrived.
    EXPECT_EQ(first.param("server"), "srv-7");
    EXPECT_EQ(first.param("eid"), "0");  // no user data yet
    EXPECT_EQ(first.param("ak"), "key-1");
    EXPECT_NE(first.param("data").find("report 1"), std::string::npos);  // the whole log
    // Once the table is there a report goes at once, and the same definition goes again.
    Exception("general", "report 5", "e");
    waitForReports(6);
    EXPECT_EQ(tableRequests().size(), 1u);
}

TEST_F(ExceptionTest, SwitchedOffTypesAreOnlyLogged) {
    // Sent are 1, "1", true and a type that the table does not list; held back are false, 0 and
    // any other text such as "yes". Of the seven types raised here four therefore arrive.
    table(R"({"CONFIG":{"off":false,"zero":0,"one":1,"textOne":"1","on":true,"yes":"yes"}})");
    for (const char* type : {"off", "zero", "one", "textOne", "on", "yes", "missing"}) Exception(type, type, "e");
    ASSERT_TRUE(pumpUntil(run, [] { return Exception::CONFIG_LOADED(); }));
    // Eight seconds outlast seven queued types at one per second, so a report wrongly let through
    // would have arrived by the comparison.
    for (int i = 0; i < 8; ++i) {
        run.advance(1000);
        settle(5);
    }
    waitForReports(4);
    EXPECT_EQ(reportedDefinitions(), (std::vector<std::string>{"one", "textOne", "on", "missing"}));
    EXPECT_NE(Debug::getAllLog().find("\noff\n"), std::string::npos);  // logged all the same
}

TEST_F(ExceptionTest, AtMostTenReportsReachTheServerPerRunAndAllAreLogged) {
    ASSERT_TRUE(Exception::QUEUE().empty());
    // Brings in the table and takes the first of the ten places, so the loop below meets an empty
    // queue and its reports need no clock steps.
    Exception("general", "first", "e");
    ASSERT_TRUE(pumpUntil(run, [] { return Exception::CONFIG_LOADED(); }));
    waitForReports(1);
    // Eleven more make twelve in all: n2 to n10 fill the nine places left, while n11 and n12 are
    // logged but not sent.
    for (int i = 2; i <= 12; ++i) Exception("general", "n" + std::to_string(i), "e");
    waitForReports(10);
    settle();
    EXPECT_EQ(reports().size(), 10u);
    EXPECT_EQ(Exception::sentCount(), 10);
    std::string log = Debug::getAllLog("\n");
    // Counts the frame headings, going on one character behind each hit. All twelve must be there,
    // including the two that were not sent.
    size_t frames = 0;
    for (size_t at = log.find("MANUALLY GENERATED EXCEPTION"); at != std::string::npos;
         at = log.find("MANUALLY GENERATED EXCEPTION", at + 1))
        ++frames;
    EXPECT_EQ(frames, 12u);
}

TEST_F(ExceptionTest, OfflineReportsAreKeptAndSentWhenTheServerAnswers) {
    Settings::OFFLINE_BEHAVIOR = true;  // the gate stays closed until a checker says otherwise
    Exception("general", "offline 1", "e");
    Exception("general", "offline 2", "e");
    settle();
    EXPECT_TRUE(api->calls("general").empty());  // not even the table request
    EXPECT_FALSE(Exception::CONFIG_LOADED());
    EXPECT_EQ(Exception::QUEUE().size(), 2u);
    EXPECT_EQ(Exception::sentCount(), 0);

    // No further Exception is raised from here on: the checker reaching the server must by itself
    // start the table request and then release the queue in its old order.
    HttpChecker checker(api->baseUrl() + "mmr.php");
    waitForReports(1);
    run.advance(1000);
    waitForReports(2);
    EXPECT_EQ(tableRequests().size(), 1u);
    EXPECT_EQ(reportedDefinitions(), (std::vector<std::string>{"offline 1", "offline 2"}));
    EXPECT_EQ(Exception::sentCount(), 2);
}

TEST_F(ExceptionTest, TheOfflineGatesEmptyAnswerIsNoTable) {
    // Offline with a known auth key the game API answers an empty object at
    // once; that must not count as a table that switches every type on.
    Settings::OFFLINE_BEHAVIOR = true;
    Exception::loadConfig();
    EXPECT_FALSE(Exception::CONFIG_LOADED());
    Exception("general", "kept", "e");
    // Had the empty answer passed for a table, this report would have been treated as ready to
    // send instead of waiting.
    EXPECT_EQ(Exception::QUEUE().size(), 1u);
    EXPECT_EQ(Exception::sentCount(), 0);
}

TEST_F(ExceptionTest, ASendThatFailsDoesNotUseUpTheAllowance) {
    // Loads the table first, so that the fault set below meets a report and not the table request.
    Exception("general", "first", "e");
    waitForReports(1);
    ASSERT_EQ(Exception::sentCount(), 1);
    testserver::Fault fail;
    fail.kind = testserver::Fault::Kind::Fail;
    api->fault("general", "exception", fail);
    Exception("general", "lost", "e");
    ASSERT_TRUE(pumpUntil(run, [] { return Exception::sentCount() == 1; }));
    settle();
    // Only the delivered report counts towards the ten; the failed one leaves the number at 1 even
    // after everything has settled.
    EXPECT_EQ(Exception::sentCount(), 1);
}

TEST_F(ExceptionTest, BeforeTheGameApiIsInstalledReportsWaitInTheQueue) {
    // Takes away the function through which Exception reaches the game API. A report raised now is
    // queued, but no table load may be marked as started, or later reports would wait for an
    // answer that cannot come.
    Exception::links().callGeneral = nullptr;
    Exception("general", "early", "e");
    EXPECT_EQ(Exception::QUEUE().size(), 1u);
    EXPECT_FALSE(Exception::CONFIG_LOAD_STARTED());
    settle();
    EXPECT_TRUE(api->calls("general", "exception").empty());
    testsupport::gameApiLinks();
    table(R"({"CONFIG":{}})");
    // With the links back, this Exception starts the load; "early" was queued first and so goes
    // out first, with "next" a second later.
    Exception("general", "next", "e");
    waitForReports(1);
    run.advance(1000);
    waitForReports(2);
    EXPECT_EQ(reportedDefinitions(), (std::vector<std::string>{"early", "next"}));
}

TEST_F(ExceptionTest, TheQueueIsBounded) {
    Settings::OFFLINE_BEHAVIOR = true;
    // Offline nothing leaves the queue, so five reports beyond the limit must be dropped. They all
    // carry the same definition, so the test fixes the size but not which ones go.
    for (size_t i = 0; i < Exception::QUEUE_LIMIT + 5; ++i) Exception("general", "r", "e");
    EXPECT_EQ(Exception::QUEUE().size(), Exception::QUEUE_LIMIT);
    EXPECT_EQ(Exception::QUEUE().front().get("definition").toString(), "r");
}

// The watchdog's report: an object as its error and the whole log, far over
// the 8 KB a form gets by default.
TEST_F(ExceptionTest, AStructuredErrorAndALongLogArriveWhole) {
    table(R"({"CONFIG":{}})");
    const std::string line(1000, 'x');
    // 200 lines of 1000 characters make 200000 before any time stamp, which is why the data must
    // be larger than that number.
    for (int i = 0; i < 200; ++i) Debug::log(line);
    Exception("request_timeout", "request_timeout",
              Value::object({{"requestsLog", Value::object({{"0", "a"}})}, {"pings", ""}}));
    // A fourth argument takes the place of the log: data is then its JSON text, "[1,2]".
    Exception("general", "listed data", "e", Value::array({1, 2}));
    waitForReports(1);
    run.advance(1000);
    waitForReports(2);
    const auto sent = reports();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].param("e"), R"({"requestsLog":{"0":"a"},"pings":""})");
    EXPECT_GT(sent[0].param("data").size(), 200000u);
    EXPECT_EQ(sent[1].param("data"), "[1,2]");
}

// Stands outside the fixture, so it resets the transport itself at both ends. Being offline keeps
// the two reports from being sent while only their text is examined.
TEST(ExceptionFrame, TheFramedTextByKindOfError) {
    resetTransport();
    Debug::setEcho(false);
    Settings::OFFLINE_BEHAVIOR = true;
    rt::Runtime run;
    Exception text("general", "the definition", "boom");
    const std::string& t = text.text();
    EXPECT_EQ(t.rfind("\n------------- MANUALLY GENERATED EXCEPTION -----------------\nthe definition\n", 0), 0u);
    // An error given as a plain string has no stack, so the section is left out entirely and not
    // printed empty.
    EXPECT_EQ(t.find("STACK:"), std::string::npos);
    EXPECT_NE(t.find("ERROR:\n" + std::string(46, '-') + "\n\"boom\"\n" + std::string(44, '-')), std::string::npos);
    EXPECT_NE(t.find("AppVersion:\n1.000.133\n"), std::string::npos);
    // No additional data was passed, and the frame says so with this fixed sentence in place of
    // JSON.
    EXPECT_NE(
        t.find("ErrorAdditionalData:\n" + std::string(46, '-') + "\nCan`t stringify errorAdditionalData to json\n"),
        std::string::npos);

    // An UncaughtError brings its own stack text: the heading changes to PROGRAMM EXCEPTION and
    // the STACK section appears with that text unaltered.
    rt::UncaughtError err{rt::UncaughtError::Kind::Error, 0, "RangeError: out of range", "RangeError\n\tat f()"};
    Exception object("uncaught", "RangeError: out of range", err);
    EXPECT_NE(object.text().find("PROGRAMM EXCEPTION"), std::string::npos);
    EXPECT_NE(object.text().find("STACK:\n" + std::string(46, '-') + "\nRangeError\n\tat f()\n"), std::string::npos);
    resetTransport();
}

}  // namespace
