/*
 * Maps a machine id to an engine type number, then builds the engine of that type. The two steps
 * are separate so that several machines can share one engine. Both are static and keep no state. A
 * type number returned by the first switch needs a case in the second, or the machine falls back
 * to type 1.
 */
#include "slots/core/CombinationEngine.h"

#include "engine/debug/Debug.h"
#include "slots/core/CombinationEngineType1.h"
#include "slots/core/CombinationEngineType12.h"
#include "slots/core/CombinationEngineType14.h"
#include "slots/core/CombinationEngineType19.h"
#include "slots/core/CombinationEngineType2.h"
#include "slots/core/CombinationEngineType3.h"
#include "slots/core/CombinationEngineType4.h"
#include "slots/core/CombinationEngineType5.h"
#include "slots/core/CombinationEngineType6.h"
#include "slots/core/CombinationEngineType8.h"
#include "slots/core/CombinationEngineType9.h"

// Type numbers are not machine ids: machine 13 runs on type 3, machine 10 on type 5, and an id
// with no case, such as 11, on type 1.
int CombinationEngine::engineTypeForMachine(int machineId) {
    switch (machineId) {
        case 2: return 2;
        case 3:
        case 13: return 3;
        case 4: return 4;
        case 5:
        case 7:
        case 10: return 5;
        case 6: return 6;
        case 8:
        case 17: return 8;
        case 9: return 9;
        case 12: return 12;
        case 14: return 14;
        case 19:
        case 25: return 19;
        default: return 1;
    }
}

// The caller owns the engine. Engines keep prepared tables as members, so each call builds a fresh
// one.
std::unique_ptr<ICombinationEngine> CombinationEngine::getCombinationEngineByID(int machineId) {
    switch (int type = engineTypeForMachine(machineId)) {
        case 1: return std::make_unique<CombinationEngineType1>();
        case 2: return std::make_unique<CombinationEngineType2>();
        case 3: return std::make_unique<CombinationEngineType3>();
        case 4: return std::make_unique<CombinationEngineType4>();
        case 5: return std::make_unique<CombinationEngineType5>();
        case 6: return std::make_unique<CombinationEngineType6>();
        case 8: return std::make_unique<CombinationEngineType8>();
        case 9: return std::make_unique<CombinationEngineType9>();
        case 12: return std::make_unique<CombinationEngineType12>();
        case 14: return std::make_unique<CombinationEngineType14>();
        case 19: return std::make_unique<CombinationEngineType19>();
        default:
            // Every type number returned above has a case, so this is reached only when a new
            // number is added there without one here.
            Debug::warn("CombinationEngine::getCombinationEngineByID - no engine of type " + std::to_string(type) +
                        " for machine " + std::to_string(machineId) + "; using type 1");
            return std::make_unique<CombinationEngineType1>();
    }
}
