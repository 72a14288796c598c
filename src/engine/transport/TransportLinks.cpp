/*
 * Answers the transport's questions through static hooks that may be unset: each accessor tests
 * its hook first and otherwise gives an empty key, active, or no social network.
 */
#include "engine/transport/TransportLinks.h"

#include "rt/core/StaticState.h"

std::string TransportLinks::currentAuthKey() { return authKey ? authKey() : std::string(); }
bool TransportLinks::isAppActive() { return appIsActive ? appIsActive() : true; }
bool TransportLinks::usesSocialNetwork() { return isFacebook ? isFacebook() : false; }

void TransportLinks::reset() {
    authKey = nullptr;
    appIsActive = nullptr;
    isFacebook = nullptr;
}

static const rt::StaticState::Join joinReset{"TransportLinks", &TransportLinks::reset, rt::StaticState::Engine};
