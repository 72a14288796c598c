#include "engine/transport/TransportLinks.h"

#include "rt/core/StaticState.h"

std::string TransportLinks::currentAuthKey() { return authKey ? authKey() : std::string(); }
bool TransportLinks::isAppActive() { return appIsActive ? appIsActive() : true; }

void TransportLinks::reset() {
    authKey = nullptr;
    appIsActive = nullptr;
}

static const rt::StaticState::Join joinReset{"TransportLinks", &TransportLinks::reset};
