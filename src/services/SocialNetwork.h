#pragma once
// The social-network facade: the bus operations (the same listeners as those
// of `Framework`), the registry, routing and id lists of `SocialNetworkBase`,
// and the flows that change the own player's account: connecting a guest to a
// network, applying the player's balance choice, disconnecting. Every flow
// shows the busy indicator at its start and hides it at every end; outcomes
// are bus events of `SocialNetworkEvents`. A flow that fails puts back the
// external id, external data, authorisation record and network it replaced.

#include <string>

#include "engine/events/EventBusFacade.h"
#include "engine/social/SocialNetworkBase.h"
#include "rt/core/Value.h"

class SocialNetwork : public EventBusFacade, public SocialNetworkBase {
public:
    SocialNetwork() = delete;

    static void changeNetwork(const std::string& network);
    static void setActiveBalance(const std::string& activeBalance = "social");
    static void disconnect(const rt::Value& data = nullptr);
    static void changeNetworkComplete(const rt::Value& reply);
    static void disconnectComplete(const rt::Value& reply);
    static void changeNetworkError(const rt::Value& e = nullptr);

    // Busy-indicator action of the flows.
    static constexpr const char* PRELOADER_ACTION = "CHANGE_NETWORK";

    // The Facebook processor of the web (true) or of the phone (false).
    static std::shared_ptr<SNProcessor> makeFacebookProcessor(bool web);
    // Whether a connection or balance choice is waiting to finish (its restore point kept).
    static bool changePending();
    static void reset();

private:
    // The failure end; `restore` puts back what a connection attempt replaced.
    static void notChanged(bool restore);
};
