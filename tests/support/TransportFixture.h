#pragma once
// A fresh transport for each test: the one reset, a test server with the
// game API on loopback, settings pointing at it, a virtual clock for timers
// (sockets are waited on for real through pumpUntil).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameApi.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/transport/Http.h"
#include "engine/transport/HttpChecker.h"
#include "engine/transport/TransportLinks.h"
#include "engine/user/User.h"
#include "model/common/Urls.h"
#include "support/CoreState.h"
#include "support/NetWait.h"
#include "support/ServicesLinks.h"
#include "support/VirtualRuntime.h"
#include "testserver/GameApiServer.h"
#include "testserver/TestServer.h"

// The one reset, then the game API and the own player's auth key wired into
// the core as the start-up does.
inline void resetTransport() {
    resetCoreState();
    testsupport::gameApiLinks();
    TransportLinks::authKey = [] { return Framework::user().authKey(); };
}

class TransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetTransport();
        ASSERT_TRUE(server.start());
        api = std::make_unique<testserver::GameApiServer>(server);
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        Settings::setSetting("UDID", "device-1");
        Settings::setSetting("NETWORK", "gst");
        Settings::setSetting("GID", "g7");
    }
    void TearDown() override {
        resetCoreState();  // drops queued requests and timers while this runtime lives
        // The server's threads may still be answering a late request: they stop
        // before the game API server they call into goes.
        server.stop();
    }

    // Lets the loop run a little longer, so a second callback would show.
    void settle(int ms = 30) {
        pumpUntil(
            run, [] { return false; }, ms);
    }
    // Records the names of bus events as they are raised.
    std::shared_ptr<std::vector<std::string>> recordEvents(std::initializer_list<std::string_view> names) {
        auto log = std::make_shared<std::vector<std::string>>();
        for (auto n : names) {
            std::string name(n);
            EventDispatcherFW::addEventListener(name, [log, name](const FwEvent&) { log->push_back(name); });
        }
        return log;
    }

    testserver::TestServer server;
    std::unique_ptr<testserver::GameApiServer> api;
    rt::Runtime run{testsupport::virtualClock()};
};
