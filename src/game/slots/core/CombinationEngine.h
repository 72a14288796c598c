#pragma once
// The engine choice: which line engine evaluates a machine, by machine id.

#include <memory>

#include "slots/core/ICombinationEngine.h"

class CombinationEngine {
public:
    // The engine type number for a machine id (1 for ids without their own row).
    static int engineTypeForMachine(int machineId);
    // A new engine of the machine's type.
    static std::unique_ptr<ICombinationEngine> getCombinationEngineByID(int machineId);
};
