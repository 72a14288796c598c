#include "engine/transport/TransportLinks.h"

#include "Framework.h"
#include "engine/user/User.h"

std::string TransportLinks::currentAuthKey() { return Framework::user().authKey(); }
