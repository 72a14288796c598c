#pragma once
// A request provider that can be closed: it ends its work and lets go of what it holds.

#include "controller/game/slots/server/IRequestProvider.h"

class IServerProvider : public IRequestProvider {
public:
    virtual void close() = 0;
};
