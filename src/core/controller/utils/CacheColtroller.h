#pragma once
// The application's memory watchdog (the name is spelled so). Clears stale
// entries of the request log before every clean, even one that is barred.

#include "controller/utils/MemoryController.h"

class CacheColtroller : public MemoryController {
public:
    explicit CacheColtroller(double refreshInterval = 1000, double warningMemoryLimit = 104857600,
                             double criticalMemoryLimit = 1048576000, double forcedCleanInterval = 60000,
                             int forcedIterationsNum = 1, Function abortFunction = nullptr,
                             Function warningFunction = nullptr);
    ~CacheColtroller() override;

    // The first watchdog constructed (still alive), or null.
    static CacheColtroller* getInstance();
    void doForcedClean(bool force = false) override;

    static void reset();
};
