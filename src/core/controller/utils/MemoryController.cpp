/*
 * Polls memory use on a repeating timer and starts a clean when it passes either of two limits. A
 * clean collects, times itself and, through a next-frame callback, logs how much memory was freed.
 * Each unforced clean bars further unforced ones until a timeout calls MakeAbleToForce(). The
 * callbacks hold only a weak reference to alive_, so they do nothing once it has expired.
 */
#include "controller/utils/MemoryController.h"

#include <cmath>

#include "engine/debug/Debug.h"
#include "engine/events/NextFrameEvent.h"
#include "rt/platform/Memory.h"

MemoryController::MemoryController(double refreshInterval, double warningMemoryLimit, double criticalMemoryLimit,
                                   double forcedCleanInterval, int forcedIterationsNum, Function abortFunction,
                                   Function warningFunction)
    : mInterval(refreshInterval),
      mWarningMemoryLimit(warningMemoryLimit),
      mCriticalMemoryLimit(criticalMemoryLimit),
      mForcedCleanInterval(forcedCleanInterval),
      mForcedIterationsNum(forcedIterationsNum),
      mAbortFunction(std::move(abortFunction)),
      mWarningFunction(std::move(warningFunction)),
      run_(rt::Runtime::current()),
      alive_(std::make_shared<MemoryController*>(this)) {
    mCustomName = rt::Value(std::floor(run_.wallTimeMs())).toString();
    std::weak_ptr<MemoryController*> weak = alive_;
    poll_ = run_.setInterval(mInterval, [weak] {
        if (auto self = weak.lock()) (*self)->checkMemoryUsage();
    });
}

MemoryController::~MemoryController() {
    run_.clearTimer(poll_);
    run_.clearTimer(reenable_);
}

// The critical limit is tested first, so a poll above both calls only the abort hook. That hook
// runs before the clean, the warning hook after it, and either may be empty. They are called on
// each poll over the limit, even when the clean itself is barred.
void MemoryController::checkMemoryUsage() {
    double used = static_cast<double>(rt::Memory::totalMemory());
    if (used > mCriticalMemoryLimit) {
        if (mAbortFunction) mAbortFunction();
        doForcedClean(false);
    } else if (used > mWarningMemoryLimit) {
        doForcedClean(false);
        if (mWarningFunction) mWarningFunction();
    }
}

void MemoryController::doForcedClean(bool force) {
    // A forced clean skips the bar and leaves it, and any pending timeout, as they were.
    if (!force) {
        if (!mIsAbleToForce) return;
        mIsAbleToForce = false;
        std::weak_ptr<MemoryController*> weak = alive_;
        reenable_ = run_.setTimeout(mForcedCleanInterval, [weak] {
            if (auto self = weak.lock()) (*self)->MakeAbleToForce();
        });
    }
    double start = run_.now();
    // Handing freed pages back is this platform's way to make memory collectable.
    for (int i = 0; i < mForcedIterationsNum; ++i) rt::Memory::collect();
    double elapsed = run_.now() - start;
    double noted = static_cast<double>(rt::Memory::totalMemory());
    std::weak_ptr<MemoryController*> weak = alive_;
    NextFrameEvent([weak, elapsed, noted] {
        if (auto self = weak.lock()) (*self)->freeingMemory(elapsed, noted);
    });
}

void MemoryController::freeingMemory(double elapsedMs, double memoryNoted) {
    double now = static_cast<double>(rt::Memory::totalMemory());
    // Positive when use has dropped since the clean: 3145728 bytes noted and 1048576 now give 2048
    // kb. Growth in the meantime shows as a negative number.
    double freedKb = std::trunc(memoryNoted - now) / 1024;
    Debug::log("ForcedClean done. " + rt::Value(elapsedMs).toString() + "ms. " + rt::Value(freedKb).toString() + "kb.");
}
