#pragma once
// The game-server client against the test server: fresh static state, two
// brokers on loopback ("/broker1/", "/broker2/") in the brokers table of the
// server's game data, an auth key, and helpers that move the virtual clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "GameFacade.h"
#include "controller/game/slots/server/Broker.h"
#include "controller/game/slots/server/HttpServerProvider.h"
#include "controller/game/slots/server/IHttpServer.h"
#include "controller/game/slots/server/IRequestProvider.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/FwEventType.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/SlotConfigRegistry.h"
#include "model/game/slots/SlotServices.h"
#include "rt/core/StaticState.h"
#include "support/GameDataFixtures.h"
#include "support/GameLinks.h"
#include "support/TransportFixture.h"
#include "testserver/BrokerServer.h"

class GameServerTest : public TransportTest {
protected:
    static constexpr const char* KEY = "secret-auth-key-31337";

    void SetUp() override {
        rt::StaticState::resetAll();
        TransportTest::SetUp();
        SlotServices::reset();
        SlotConfigRegistry::reset();
        Framework::user().set("authKey", KEY);
        Settings::SCREEN_TYPE = "screen_type_small";
        Settings::setSetting("PROTO", "http://");
        broker = std::make_unique<testserver::BrokerServer>(server, *api);
        broker->addBroker(1, "/broker1/");
        broker->addBroker(2, "/broker2/");
        rt::Value data = gamedatafx::serverGameData().deepCopy();
        data.set("brokers", broker->brokersTable());
        gamedatafx::useGameData(data);
    }
    void TearDown() override {
        rt::StaticState::resetAll();  // lets go of the facade while this runtime lives
        TransportTest::TearDown();
        // Requests still arriving (a time-out report) must not reach the
        // game API or the brokers after they are gone.
        server.stop();
    }

    // The facade built and the broker address set, as the start does.
    void startFacade() {
        testsupport::engines();
        GameFacade::initialize();
        Broker::updateGameServerUrl(1);
    }

    // Waits on the sockets, moving the virtual clock `stepMs` at a time, until
    // `done` holds or `maxMs` of virtual time have passed.
    bool waitFor(const std::function<bool()>& done, double maxMs = 30000, double stepMs = 100) {
        for (double t = 0; t <= maxMs; t += stepMs) {
            if (pumpUntil(run, done, 5)) return true;
            run.advance(stepMs);
        }
        return done();
    }

    // Requests that reached one broker under one name.
    size_t hits(int brokerId, const std::string& name) const { return broker->requests(brokerId, name).size(); }

    std::unique_ptr<testserver::BrokerServer> broker;
};
