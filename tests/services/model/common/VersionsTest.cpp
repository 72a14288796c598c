/*
 * Checks how the client compares its own version with the server's limits and which of four events
 * follows, and how the project code and server addresses are read from the settings. The version
 * tests share a fixture that records those events, so an outcome is read as the list of names
 * gathered since the last clear. Limits come as an argument, from the settings, or by a request
 * that has to be pumped until an event arrives. Settings, links and addresses are global, so state
 * left by one case can decide the next.
 */
#include <gtest/gtest.h>

#include "engine/events/FwEventType.h"
#include "model/common/Project.h"
#include "model/common/Versions.h"
#include "support/ServicesLinks.h"
#include "support/TransportFixture.h"

using rt::Value;

namespace {

const std::string NEEDED(FwEventType::UPDATE_NEEDED);
const std::string ALLOWED(FwEventType::UPDATE_ALLOWED);
const std::string UNSUPPORTED(FwEventType::VERSION_UNSUPPORTED);
const std::string SUITABLE(FwEventType::VERSION_SUITABLE);

class VersionsTest : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        events = recordEvents({FwEventType::UPDATE_NEEDED, FwEventType::UPDATE_ALLOWED,
                               FwEventType::VERSION_UNSUPPORTED, FwEventType::VERSION_SUITABLE});
    }
    static Value limits(const char* minimum, const char* released, const char* allowed) {
        return Value::object(
            {{"VERSIONS_INFO",
              Value::object(
                  {{"minimum", minimum}, {"released", released}, {"allowed", allowed}, {"vendor", "android"}})}});
    }
    std::shared_ptr<std::vector<std::string>> events;
};

TEST_F(VersionsTest, CompareRunsPartByPartAsNumbers) {
    ASSERT_EQ(Versions::getVersion(), "1.000.133");
    struct Case {
        const char* other;
        int result;
    };
    // The sign is that of the own version against the other: 133 is below 134, so -1. Parts are
    // numbers, so 000 equals 0 and 133 beats 073. The first unequal part decides, a part missing
    // from the other version or a fourth one makes no difference, and "x" leaves the decision to
    // the next part.
    const Case cases[] = {{"1.000.133", 0}, {"1.0.133", 0},   {"1.000.133.1", 0}, {"1.000.134", -1}, {"1.000.073", 1},
                          {"2.0.0", -1},    {"0.999.999", 1}, {"1.x.200", -1},    {"", 0},           {"1", 0}};
    for (const auto& c : cases) EXPECT_EQ(Versions::compare(c.other), c.result) << c.other;
}

TEST_F(VersionsTest, CheckGivesEachOutcome) {
    struct Case {
        Value answer;
        std::string outcome;
    };
    // The order of the checks shows here. A minimum of 134 above 133 wins over the newer release
    // 140; a newer release wins over the allowed limit; and 133 above an allowed 120 is
    // unsupported. The last row has no minimum or release, and their absence triggers nothing.
    const Case cases[] = {
        {limits("1.000.134", "1.000.140", "9.0.0"), NEEDED},
        {limits("1.000.100", "1.000.140", "9.0.0"), ALLOWED},
        {limits("1.000.100", "1.000.133", "1.000.120"), UNSUPPORTED},
        {limits("1.000.100", "1.000.133", "999.999.999"), SUITABLE},
        {Value::object({{"VERSIONS_INFO", Value::object({{"allowed", "1.000.000"}})}}), UNSUPPORTED},
    };
    for (const auto& c : cases) {
        events->clear();
        Versions::checkVersions(c.answer);
        EXPECT_EQ(*events, std::vector<std::string>{c.outcome}) << c.answer.dump();
    }
    // Without limits in the answer the stored ones decide; with none at all it is suitable.
    events->clear();
    // The limits of the table's last row, allowed 1.000.000, are still stored, so moving that row
    // changes this expectation.
    Versions::checkVersions();
    EXPECT_EQ(*events, std::vector<std::string>{UNSUPPORTED});
    Settings::reset();
    events->clear();
    Versions::checkVersions();
    EXPECT_EQ(*events, std::vector<std::string>{SUITABLE});
}

TEST_F(VersionsTest, GetVersionsAsksTheSetupServer) {
    api->answer("setup", "getClientVersions",
                R"({"VERSIONS_INFO":{"minimum":"1.000.200","released":"1.000.200","allowed":"1.000.200"}})");
    Versions::getVersions();
    ASSERT_TRUE(pumpUntil(run, [&] { return !events->empty(); }));
    EXPECT_EQ(*events, std::vector<std::string>{NEEDED});
    EXPECT_EQ(api->calls("setup", "getClientVersions").size(), 1u);
}

TEST_F(VersionsTest, GetVersionsOutcomes) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> expected;
        int sent;
    };
    const Case cases[] = {
        {"fixture limits", [] {}, {SUITABLE}, 1},
        {"gate closed", [] { Settings::OFFLINE_BEHAVIOR = true; }, {SUITABLE}, 0},
        {"garbled answer",
         [this] {
             testserver::Fault g;
             g.kind = testserver::Fault::Kind::Garble;
             api->fault("setup", "getClientVersions", g);
         },
         {SUITABLE},
         1},
        {"failed call: no outcome",
         [this] {
             testserver::Fault f;
             api->fault("setup", "getClientVersions", f);
         },
         {},
         1},
        {"no game API installed", [] { Versions::links() = {}; }, {SUITABLE}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Refills the links for each row, since a row may empty them.
        testsupport::gameApiLinks();
        Settings::OFFLINE_BEHAVIOR = false;
        // Limits stored by an earlier row would otherwise decide a row that gets none from the
        // server.
        Settings::setSetting("VERSIONS_INFO", nullptr);
        events->clear();
        // The server's call list grows across the rows, so a row is judged by the difference.
        size_t before = api->calls("setup", "getClientVersions").size();
        c.arrange();
        Versions::getVersions();
        // A row that expects no event has nothing to wait for, so it gets a short limit of 300 and
        // the result of the wait is not checked.
        pumpUntil(
            run, [&] { return !events->empty(); }, c.expected.empty() ? 300 : 10000);
        EXPECT_EQ(*events, c.expected);
        EXPECT_EQ(api->calls("setup", "getClientVersions").size() - before, static_cast<size_t>(c.sent));
    }
}

TEST(Project, IsATestsTheConfiguredCode) {
    Settings::reset();
    Settings::setSetting("PNAME", Project::TANDRIMO);
    EXPECT_TRUE(Project::isA(Project::TANDRIMO));
    EXPECT_TRUE(Project::isA(Project::MIRAVOSS, Project::TOLVIK, Project::TANDRIMO, Project::HESMARK));
    EXPECT_FALSE(Project::isA(Project::VELMARAN));
    // An empty list of codes matches nothing, and after the reset below no configured code is left
    // to match.
    EXPECT_FALSE(Project::isA());
    Settings::reset();
    EXPECT_FALSE(Project::isA(Project::TANDRIMO));
}

TEST(Urls, InitComposesOnceAndJoinsMissingPartsAsNull) {
    Settings::reset();
    Urls::reset();
    Settings::setSetting("PROTO", "https://");
    Settings::setSetting("HTTP_SERVER", "game.example");
    Settings::setSetting("HTTP_SERVER_PATH", "/app/");
    Settings::setSetting("STATIC_SERVER_SRC", "cdn.example");
    Settings::setSetting("CHAT_URL", "wss://chat");
    // The address is protocol, server and path joined. The static server's path is not set, so its
    // text becomes "null", while the chat address is taken whole, without the protocol.
    Urls::init();
    EXPECT_EQ(Urls::HTTP_SERVER, "https://game.example/app/");
    EXPECT_EQ(Urls::STATIC_SERVER_SRC, "https://cdn.examplenull");
    EXPECT_EQ(Urls::CHAT_URL, "wss://chat");
    Settings::setSetting("HTTP_SERVER", "other.example");
    // A second init keeps the composed addresses although the setting has changed; Urls::reset()
    // has to come first for new ones.
    Urls::init();
    EXPECT_EQ(Urls::HTTP_SERVER, "https://game.example/app/");
    EXPECT_EQ(Urls::BROKER_LEADERBOARD_URL, "");
    Urls::reset();
    Settings::reset();
}

}  // namespace
