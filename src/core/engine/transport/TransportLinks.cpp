/*
 * Answers two questions of the transport through wired functions, falling back to an empty key and
 * an active application while they are unset. One hook list serves both reset() and unfilled(), so
 * a new link must be added there.
 */
#include "engine/transport/TransportLinks.h"

#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

std::string TransportLinks::currentAuthKey() { return authKey ? authKey() : std::string(); }
bool TransportLinks::isAppActive() { return appIsActive ? appIsActive() : true; }

static StaticSeamCheck hooks() {
    return StaticSeamCheck()("authKey", TransportLinks::authKey)("appIsActive", TransportLinks::appIsActive);
}

void TransportLinks::reset() { hooks().clear(); }

static const rt::StaticState::Join joinReset{"TransportLinks", &TransportLinks::reset};
static const SeamList::Join joinSeam{"TransportLinks", &TransportLinks::unfilled};

std::vector<std::string> TransportLinks::unfilled() { return hooks().names(); }
