/*
 * Keeps a registry of live providers under a running id. The constructor enters the object, the
 * destructor takes it out, and fromPayload turns the id carried by an event back into a pointer.
 */
#include "controller/game/slots/server/SocketServerProvider.h"

#include <map>

#include "engine/events/EventDispatcherFW.h"
#include "rt/core/StaticState.h"

namespace {
// Live providers by the id their events carry.
std::map<int, SocketServerProvider*>& live() {
    static std::map<int, SocketServerProvider*> m;
    return m;
}
int nextId = 1;
const rt::StaticState::Join joinReset{"SocketServerProvider", &SocketServerProvider::reset};
}  // namespace

SocketServerProvider::SocketServerProvider() : id_(nextId++) { live()[id_] = this; }

// A payload that outlives its provider finds no entry here, so fromPayload gives null instead of a
// dangling pointer.
SocketServerProvider::~SocketServerProvider() { live().erase(id_); }

void SocketServerProvider::reset() { nextId = 1; }

void SocketServerProvider::connect() {
    EventDispatcherFW::dispatchEventWith(CONNECTION_FAILED, rt::Value::object({{"server", id_}}));
}

SocketServerProvider* SocketServerProvider::fromPayload(const rt::Value& payload) {
    if (!payload.isObject() || !payload["server"].isNumber()) return nullptr;
    auto it = live().find(payload["server"].toInt());
    return it == live().end() ? nullptr : it->second;
}
