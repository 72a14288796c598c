#pragma once
// The statistics hub against servers on loopback: the game API and the
// statistics endpoint, which re-checks every signature with the salt of the
// deployment file. The hub's keys reach the settings as the application's
// production start writes them; the clock is virtual (sockets are waited on
// for real through pumpUntil).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/events/EventDispatcherFW.h"
#include "engine/mobile/Statistic.h"
#include "engine/mobile/StatisticLinks.h"
#include "engine/transport/Http.h"
#include "engine/transport/HttpChecker.h"
#include "engine/transport/TransportLinks.h"
#include "engine/utils/Time.h"
#include "model/common/DeploymentSettings.h"
#include "rt/core/StaticState.h"
#include "rt/io/Storage.h"
#include "support/CoreState.h"
#include "support/NetWait.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"
#include "testserver/GameApiServer.h"
#include "testserver/StatisticServer.h"
#include "testserver/TestServer.h"

class StatisticTest : public ::testing::Test {
protected:
    static constexpr const char* kSalt = "Kq3vX8mZ0pL5tR7wY2nB4cF6hJ9dG1sA";

    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        EventDispatcherFW::reset();
        Http::reset();
        HttpChecker::reset();
        TransportLinks::reset();
        Debug::setEcho(false);
        ASSERT_TRUE(server.start());
        api = std::make_unique<testserver::GameApiServer>(server);
        stats = std::make_unique<testserver::StatisticServer>(server, kSalt);
        rt::Storage::writeFileAtomic(dir.file("deployment.json"), std::string(R"({"STATISTIC_SERVER": ")") +
                                                                      server.baseUrl() + R"(", "STATISTIC_SALT": ")" +
                                                                      kSalt + R"("})");
        DeploymentSettings::setPath(dir.file("deployment.json"));
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        Settings::setSetting("UDID", "device-1");
        Settings::setSetting("NETWORK", "gst");
        Settings::setSetting("GID", "g7");
        Settings::setSetting("EXTERNAL_ID", "setting-id|gst");
        Time::timezoneOffsetMinutes = [] { return 0.0; };
        player.inited = true;
        player.externalID = "42|gst";
        player.externalIDClean = "42";
        StatisticLinks::get().ownUser = [this] { return player; };
        StatisticLinks::get().friends = [this] { return friends; };
    }
    void TearDown() override {
        Http::reset();
        rt::StaticState::resetAll();
        resetCoreState();
        EventDispatcherFW::reset();
        HttpChecker::reset();
        TransportLinks::reset();
    }

    // The keys as the production start writes them, then the hub.
    void createHub() {
        rt::Value keys = DeploymentSettings::statisticKeys();
        for (const auto& k : {"STATISTIC_SERVER_API", "STATISTIC_CID", "STATISTIC_SALT"})
            Settings::setSetting(k, keys.get(k));
        Statistic::getInstance();
    }
    // Moves the pump on until the endpoint holds n rows (and then a little longer).
    bool waitForRows(size_t n, int pumps = 50) {
        for (int i = 0; i < pumps; ++i) {
            if (stats->rows().size() >= n) break;
            run.advance(Statistic::PUMP_MS);
            pumpUntil(
                run, [&] { return !Statistic::isSendingNow(); }, 5000);
        }
        return stats->rows().size() == n;
    }
    void settle(int ms = 30) {
        pumpUntil(
            run, [] { return false; }, ms);
    }

    TempDir dir;
    testserver::TestServer server;
    std::unique_ptr<testserver::GameApiServer> api;
    std::unique_ptr<testserver::StatisticServer> stats;
    StatisticLinks::OwnUser player;
    StatisticLinks::FriendCounts friends;
    rt::Runtime run{testsupport::virtualClock(1798000000000)};  // during 2026
};
