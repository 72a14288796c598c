#include "engine/transport/TransportLinks.h"

#include "rt/core/StaticState.h"

std::string TransportLinks::currentAuthKey() { return authKey ? authKey() : std::string(); }
bool TransportLinks::isAppActive() { return appIsActive ? appIsActive() : true; }
void TransportLinks::addGameRequestDelta(const std::string& url, double ms) {
    if (gameRequestDelta) gameRequestDelta(url, ms);
}
void TransportLinks::callExternal(const std::string& function, const rt::Value& args) {
    if (externalCall) externalCall(function, args);
}

void TransportLinks::reset() {
    authKey = nullptr;
    appIsActive = nullptr;
    gameRequestDelta = nullptr;
    externalCall = nullptr;
}

static const rt::StaticState::Join joinReset{"TransportLinks", &TransportLinks::reset, rt::StaticState::Engine};
