#pragma once
// The time bonuses against the test server: fresh static state, the game API
// with its bonus actions and a player record on loopback, the framework's
// links installed, the own player with an auth key, and the server clock
// started at a fixed time on the virtual clock (the server's clock follows it).
// The message box, the promotions and the application's refresh of the
// player are recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/user/User.h"
#include "engine/utils/Time.h"
#include "model/common/TimeBonusLinks.h"
#include "rt/core/StaticState.h"
#include "support/GameDataFixtures.h"
#include "support/NetWait.h"
#include "support/ServicesLinks.h"
#include "support/TransportFixture.h"
#include "testserver/BonusServer.h"
#include "testserver/SpinResultServer.h"

class BonusTest : public TransportTest {
protected:
    static constexpr double NOW = 1800000000;  // unix seconds when each test starts
    static constexpr double BALANCE = 10000;   // the server's record of the player's credits

    struct Message {
        std::string text, title, button;
        bool operator==(const Message&) const = default;
    };
    struct Row {
        rt::Value param;
        std::string type, method;
    };

    void SetUp() override {
        rt::StaticState::resetAll();
        TransportTest::SetUp();
        Debug::setEcho(false);
        testsupport::frameworkLinks();
        gamedatafx::useGameData(gamedatafx::serverGameData());
        Framework::user().set("authKey", "key-1");
        Framework::user().set("externalID", "gst_77");
        Framework::user().set("credits", 500);
        Time::timezoneOffsetMinutes = [] { return 0.0; };
        Time::updateTimes(rt::Value::object({{"stime", NOW}}));
        Time::initialize();
        player = std::make_unique<testserver::SpinResultServer>(*api);
        bonuses = std::make_unique<testserver::BonusServer>(*api, *player);
        bonuses->setNow(NOW);
        TimeBonusLinks::updateUserData = [this] { ++refreshes; };
        TimeBonusLinks::addEventToQueue = [this](const rt::Value& param, std::string_view type,
                                                 std::string_view method) {
            rows.push_back({param, std::string(type), std::string(method)});
        };
        TimeBonusLinks::showMessage = [this](const std::string& text, const std::string& title,
                                             const std::string& button) {
            messages.push_back({text, title, button});
        };
        TimeBonusLinks::showNextPromo = [this](std::string_view place) { promos.emplace_back(place); };
        EventDispatcherFW::addEventListener(ApplicationEventType::TIME_BONUS_COLLECTED,
                                            [this](const FwEvent& e) { collected.push_back(e.data); });
        EventDispatcherFW::addEventListener(ApplicationEventType::TIME_BONUS_TIMER_CHANGE,
                                            [this](const FwEvent&) { ++timerEvents; });
    }
    void TearDown() override {
        rt::StaticState::resetAll();  // the tickers go while this runtime lives
        TransportTest::TearDown();
    }

    static double now() { return Time::serverUnixTime(); }
    static double field(const char* name) { return Framework::user().get(name).toNumber(); }
    static void setField(const char* name, double value) { Framework::user().set(name, rt::Value(value)); }
    // Moves both clocks on by whole seconds.
    void seconds(int n) {
        run.advance(1000.0 * n);
        bonuses->setNow(now());
    }
    size_t sent(const char* action) const { return api->calls("game", action).size(); }
    // Waits for answers, moving the clock a second at a time so retries run.
    bool waitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 10; ++i) {
            if (pumpUntil(run, done, 1000)) return true;
            seconds(1);
        }
        return done();
    }

    std::unique_ptr<testserver::SpinResultServer> player;
    std::unique_ptr<testserver::BonusServer> bonuses;
    int refreshes = 0;
    int timerEvents = 0;
    std::vector<Row> rows;
    std::vector<Message> messages;
    std::vector<std::string> promos;
    std::vector<rt::Value> collected;
};
