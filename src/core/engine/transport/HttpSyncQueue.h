#pragma once
// Delivers the answers of synchronous requests in the order the requests were
// made, each within 3 s of its creation or as the time-out answer "7777".

#include <deque>
#include <memory>

#include "rt/core/Runtime.h"

class HttpRequest;

class HttpSyncQueue {
public:
    static constexpr double TIMEOUT_MS = 3000;
    static constexpr double POLL_MS = 100;

    static void addRequestToSyncQueue(std::shared_ptr<HttpRequest> request);
    // Schedules one poll in 100 ms.
    static void processSyncQueue();
    static size_t size() { return queue_.size(); }
    static void reset();

private:
    static void poll();

    static inline std::deque<std::shared_ptr<HttpRequest>> queue_;
    static inline bool polling_ = false;
    static inline rt::TimerId timer_ = 0;
    static inline rt::Runtime* runtime_ = nullptr;
};
