#pragma once
// What the framework needs of the application object: its stage, the extra
// diagnostic data that exception and support reports carry, and the refresh
// of the own player from the server.

#include <memory>

#include "engine/billing/DepositGroups.h"
#include "engine/billing/PayResult.h"
#include "rt/core/Value.h"

namespace rt {
class RuntimeStage;
}

class IFwApplication {
public:
    virtual ~IFwApplication() = default;
    virtual std::shared_ptr<rt::RuntimeStage> stage() const = 0;
    // Written into exception reports as JSON; null in the base application.
    virtual rt::Value errorAdditionalData() const { return nullptr; }
    // Reads the own player again from the game server; the reply updates the
    // player and raises "FwEventType::USER_DATA_UPDATED". The base application
    // has no game server and does nothing.
    virtual void updateUserData() {}
    // Orders the catalogue's lists after each parse; the base leaves them as built.
    virtual void sortDeposits(DepositGroups&) {}
    // The catalogue is ready for sale (every announcement).
    virtual void onDepositsLoaded() {}
    // The billing processor's results, before the statistics and the bus hear them.
    virtual void requestBuyDone(const PayResult&) {}
    virtual void requestBuyFailed(const PayResult&) {}
    virtual void requestBuyDismissed(const PayResult&) {}
};
