#pragma once
// What the framework needs of the application object: its stage and the extra
// diagnostic data that exception and support reports carry.

#include <memory>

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
};
