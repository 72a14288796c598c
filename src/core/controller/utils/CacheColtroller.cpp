/*
 * Adds to the memory watchdog a record of the first live instance and a purge of the request log
 * ahead of each clean.
 */
#include "controller/utils/CacheColtroller.h"

#include "engine/transport/HttpLogger.h"
#include "rt/core/StaticState.h"

namespace {
CacheColtroller* first = nullptr;
const rt::StaticState::Join joinReset{"CacheColtroller", &CacheColtroller::reset};
}  // namespace

CacheColtroller::CacheColtroller(double refreshInterval, double warningMemoryLimit, double criticalMemoryLimit,
                                 double forcedCleanInterval, int forcedIterationsNum, Function abortFunction,
                                 Function warningFunction)
    : MemoryController(refreshInterval, warningMemoryLimit, criticalMemoryLimit, forcedCleanInterval,
                       forcedIterationsNum, std::move(abortFunction), std::move(warningFunction)) {
    if (!first) first = this;
}

CacheColtroller::~CacheColtroller() {
    // Only the recorded instance clears the pointer. A second watchdog still alive is not
    // promoted, so getInstance() gives null until another is constructed.
    if (first == this) first = nullptr;
}

CacheColtroller* CacheColtroller::getInstance() { return first; }

void CacheColtroller::doForcedClean(bool force) {
    HttpLogger::clearLogs();
    MemoryController::doForcedClean(force);
}

// Forgets the instance without destroying it; the next one constructed takes the place.
void CacheColtroller::reset() { first = nullptr; }
