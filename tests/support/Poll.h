#pragma once
// Waiting on something outside the test's process (a child's files, an X
// server, a server's record): the condition is polled until it holds or a
// generous bound passes. The bound only stops a broken run from hanging; under
// load the other side may be slow to get there, and nothing is asserted about
// how long it took.

#include <unistd.h>

#include <chrono>
#include <functional>

namespace testsupport {

inline bool waitUntil(const std::function<bool()>& done, int boundMs, int everyMs = 100) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        ::usleep(static_cast<useconds_t>(everyMs) * 1000);
    }
    return true;
}

}  // namespace testsupport
