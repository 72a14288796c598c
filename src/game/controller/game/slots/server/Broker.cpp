/*
 * Keeps the address and state of the player's broker as process-wide values and changes them
 * through asynchronous game calls. A move runs from updateGameServerUrl through a forced log-out
 * and the "updateUsersBroker" action to onUserBrokerUpdated, which builds the address; a call for
 * the player's own broker goes there directly. The state check runs from checkBrokerState to
 * onStateReceived, which sets a timer for another check while the broker is updating. Outcomes
 * reach the rest of the program as application events, not as return values.
 */
#include "controller/game/slots/server/Broker.h"

#include <functional>
#include <optional>
#include <stdexcept>

#include "Framework.h"
#include "GameApi.h"
#include "GameMembers.h"
#include "controller/game/slots/server/IHttpServer.h"
#include "controller/game/slots/server/IRequestProvider.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/transport/URLParser.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "model/common/CommonVariables.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/SetupTables.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"

namespace {
// Empty until onUserBrokerUpdated finds a broker's row; until then a request address is the bare
// request name.
std::string gUrl;
std::string gState = Broker::STATE_ACTIVE;
// Belongs to the runtime in gRuntime; both are needed to clear the timer.
rt::TimerId gRecheck = 0;
rt::Runtime* gRuntime = nullptr;

const rt::StaticState::Join joinReset{"Broker", &Broker::reset};

int playerBrokerId() { return Framework::user().brokerId(); }

void raise(std::string_view name) { EventDispatcherFW::dispatchEventWith(name); }

// The server part of the lobby's forced log-out, while no lobby fills the seam:
// a forced "logOut", the watchdog disarmed by its answer, then the continuation.
void serverForceLogOut(std::function<void()> continuation) {
    IRequestProvider* request = GameMembers::request();
    // Without a provider the continuation is dropped, so the move is not made and BROKER_CHANGED
    // does not follow.
    if (!request) return;
    request->logOut(1, [continuation](const rt::Value& answer) {
        Game::clearRequestTimeout(answer);
        if (IHttpServer* http = GameMembers::httpServer()) http->stopRequestTimeout();
        if (continuation) continuation();
    });
}

}  // namespace

const std::string& Broker::URL() { return gUrl; }
const std::string& Broker::STATE() { return gState; }

void Broker::reset() {
    // Must come before gRuntime is set to null, or the pending check could no longer be found and
    // cleared.
    rt::Runtime::clearTimerOn(gRuntime, gRecheck);
    gRuntime = nullptr;
    gUrl.clear();
    gState = STATE_ACTIVE;
}

void Broker::updateGameServerUrl(int brokerId) {
    if (brokerId != playerBrokerId()) {
        auto move = [brokerId] {
            GameApi::callGame("updateUsersBroker", rt::Value::object({{"newBrokerId", brokerId}}),
                              HttpCallback([](const rt::Value& answer) { onUserBrokerUpdated(answer); }));
        };
        // Either way the move is handed over as a continuation, not sent at once.
        if (auto& forceLogOut = ServerUiLinks::get().forceLogOut)
            forceLogOut(std::move(move));
        else
            serverForceLogOut(std::move(move));
        return;
    }
    // The handler gets a ready-made answer here, so staying on the same broker needs no log-out
    // and no server call.
    onUserBrokerUpdated(rt::Value::object({{"id", brokerId}}));
}

void Broker::onUserBrokerUpdated(const rt::Value& received) {
    const rt::Value answer = JsonUtil::decodedOrNone(received);
    std::optional<int> id =
        answer.isObject() && answer.has("id") ? SetupTables::wholeNumber(answer["id"]) : std::nullopt;
    rt::Value row = id ? CommonVariables::Brokers[std::to_string(*id)] : rt::Value();
    // An unreadable id or an unknown broker leaves the old address and the user's broker id as
    // they were. The event is raised all the same, so whoever waits for the move can go on.
    if (!row.isObject()) {
        if (id) Debug::warn("Broker - no broker " + std::to_string(*id) + " in the brokers table");
        raise(ApplicationEventType::BROKER_CHANGED);
        return;
    }
    std::string scheme = Settings::MODE() == "LOCAL" ? "http://" : Settings::PROTO();
    Framework::user().setBrokerId(*id);
    std::string host = row["host"].toString();
    if (Settings::OFFLINE_BEHAVIOR) {
        try {
            URLParser setup(SettingsMobile::INITIAL_SERVER_RELEASE());
            host = setup.host;
            // A setup server on its own port (a developer's or the test server)
            // serves the broker there too, unless the scheme changes.
            if (!setup.port.empty() && setup.protocol + "://" == scheme) host += ":" + setup.port;
        } catch (const std::invalid_argument& e) {
            Debug::warn(std::string("Broker - the setup server's address has no host, the broker's is used: ") +
                        e.what());
        }
    }
    gUrl = scheme + host + row["path"].toString();
    if (answer.has("updateUserData")) {
        // The listener is added before the update is asked for, so even an immediate answer finds
        // it. It removes itself, so later user data updates do not raise BROKER_CHANGED again.
        EventDispatcherFW::addEventListener(FwEventType::USER_DATA_UPDATED, [](const FwEvent& e) {
            e.removeCurrentListener();
            raise(ApplicationEventType::BROKER_CHANGED);
        });
        ServerUiLinks::get().updateUserData();
        return;
    }
    raise(ApplicationEventType::BROKER_CHANGED);
}

void Broker::checkBrokerState() {
    GameApi::callGame("brokerState", rt::Value::object({{"brokerId", Settings::BROKER_ID()}}),
                      HttpCallback([](const rt::Value& answer) { onStateReceived(answer); }),
                      HttpCallback([](const rt::Value& error) { onError(error); }));
}

void Broker::onStateReceived(const rt::Value& received) {
    const rt::Value answer = JsonUtil::decodedOrNone(received);
    if (!answer.isObject() || !answer.has("state")) {
        onError(answer);
        return;
    }
    const std::string state = answer["state"].toString();
    if (state == STATE_ACTIVE) {
        // Active after active is plain confirmation; the first active after updating is reported
        // as BROKER_UPDATED instead.
        if (gState == STATE_ACTIVE) {
            raise(ApplicationEventType::BROKER_ACTIVE);
        } else {
            gState = STATE_ACTIVE;
            raise(ApplicationEventType::BROKER_UPDATED);
        }
    } else if (state == STATE_UPDATING) {
        gState = STATE_UPDATING;
        raise(ApplicationEventType::BROKER_UPDATING);
        // Each "updating" answer sets one more check, so the polling goes on until another answer
        // or an error arrives.
        gRecheck = rt::Runtime::setTimeoutOnCurrent(gRuntime, RECHECK_MS, [] {
            gRecheck = 0;
            checkBrokerState();
        });
    }
}

// gState keeps its last value; an error is reported but not stored.
void Broker::onError(const rt::Value&) { raise(ApplicationEventType::BROKER_ERROR); }
