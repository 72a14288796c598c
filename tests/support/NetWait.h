#pragma once
// Waiting on real sockets in tests: the loop is pumped until a condition holds
// or a generous real-time bound passes (the bound only stops a broken test
// from hanging; nothing is asserted about how long it took).

#include <chrono>
#include <functional>
#include <thread>

#include "rt/core/Runtime.h"
#include "rt/net/HttpClient.h"

inline bool pumpUntil(rt::Runtime& run, const std::function<bool()>& done, int boundMs = 10000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    auto& client = rt::HttpClient::current();
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        if (client.pending() > 0)
            client.wait(5);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (run.isVirtual())
            run.pump();
        else
            run.tick();
    }
    return true;
}
