#pragma once
// The options of a runtime whose clock moves only when the test advances it
// (`advance`, `step`), the set-up the tests of timed behaviour share:
//
//     TempDir dir;  // dir.useAsStorageRoot() in SetUp, after the resets
//     rt::Runtime run{testsupport::virtualClock()};

#include "rt/core/Runtime.h"

namespace testsupport {

// wallClockStartMs is the epoch time at the runtime's time 0 (0: the real now).
inline rt::Runtime::Options virtualClock(double wallClockStartMs = 0) {
    rt::Runtime::Options o;
    o.virtualClock = true;
    o.wallClockStartMs = wallClockStartMs;
    return o;
}

}  // namespace testsupport
