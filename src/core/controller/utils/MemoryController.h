#pragma once
// The memory watchdog: polls the memory in use and, past the warning limit,
// cleans at most once per forced-clean interval; past the critical limit it
// calls the abort function first. A forced clean runs whenever asked.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "rt/core/Runtime.h"

class MemoryController {
public:
    using Function = std::function<void()>;

    explicit MemoryController(double refreshInterval = 1000, double warningMemoryLimit = 104857600,
                              double criticalMemoryLimit = 1048576000, double forcedCleanInterval = 60000,
                              int forcedIterationsNum = 2, Function abortFunction = nullptr,
                              Function warningFunction = nullptr);
    virtual ~MemoryController();
    MemoryController(const MemoryController&) = delete;
    MemoryController& operator=(const MemoryController&) = delete;

    virtual void doForcedClean(bool force = false);
    void checkMemoryUsage();
    void MakeAbleToForce() { mIsAbleToForce = true; }
    void freeingMemory(double elapsedMs, double memoryNoted);

    double mInterval;
    double mWarningMemoryLimit;
    double mCriticalMemoryLimit;
    double mForcedCleanInterval;
    int mForcedIterationsNum;
    Function mAbortFunction;
    Function mWarningFunction;
    bool mIsAbleToForce = true;
    std::string mCustomName;

private:
    rt::Runtime& run_;
    rt::TimerId poll_ = 0;
    rt::TimerId reenable_ = 0;
    // Lets timer and next-frame callbacks see whether the watchdog still lives.
    std::shared_ptr<MemoryController*> alive_;
};
