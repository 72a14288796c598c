#pragma once
// The player's broker: the address every game-server request starts with,
// the move to another broker (a forced log-out, then the game action
// "updateUsersBroker"), and the broker-state check ("brokerState").
// Brokers are the game data's "brokers" table: id -> {host, path}.

#include <string>

#include "rt/core/Value.h"

class Broker {
public:
    static constexpr const char* STATE_ERROR = "error";
    static constexpr const char* STATE_ACTIVE = "active";
    static constexpr const char* STATE_UPDATING = "updating";
    static constexpr double RECHECK_MS = 5000;

    // Request addresses are this text followed by the request name.
    static const std::string& URL();
    static const std::string& STATE();

    // Sets the address for the broker, moving the player there first when it
    // is not the player's; ends with "ApplicationEventType::BROKER_CHANGED"
    // (not when the move's log-out or server call fails).
    static void updateGameServerUrl(int brokerId);
    // Ends with BROKER_ACTIVE, BROKER_UPDATED, BROKER_UPDATING (checked again
    // 5 s later) or BROKER_ERROR.
    static void checkBrokerState();

    static void reset();

private:
    static void onUserBrokerUpdated(const rt::Value& answer);
    static void onStateReceived(const rt::Value& answer);
    static void onError(const rt::Value& error);
};
