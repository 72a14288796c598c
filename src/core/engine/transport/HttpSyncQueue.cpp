#include "engine/transport/HttpSyncQueue.h"

#include "engine/transport/HttpError.h"
#include "engine/transport/HttpRequest.h"
#include "rt/core/StaticState.h"

void HttpSyncQueue::addRequestToSyncQueue(std::shared_ptr<HttpRequest> request) {
    queue_.push_back(std::move(request));
    rt::Runtime& run = rt::Runtime::current();
    if (!polling_ || runtime_ != &run) {
        polling_ = true;
        runtime_ = &run;
        processSyncQueue();
    }
}

void HttpSyncQueue::processSyncQueue() {
    if (!runtime_) return;
    timer_ = runtime_->setTimeout(POLL_MS, [] { poll(); });
}

void HttpSyncQueue::poll() {
    timer_ = 0;
    while (!queue_.empty()) {
        std::shared_ptr<HttpRequest> head = queue_.front();
        const double now = rt::Runtime::current().now();
        // Each request leaves the queue before its callback runs, so a callback
        // that queues or polls again cannot see it a second time.
        if (head->state() == HttpRequest::COMPLETED && head->timeCompleted() - head->timeBegin() <= TIMEOUT_MS) {
            // Its answer came in time, even if this poll sees it a little later.
            queue_.pop_front();
            head->executeCallback(head->response(), head->functionComplete());
            continue;
        }
        if (head->state() == HttpRequest::FAILED && head->failureTold()) {
            // Already told through its error callback; told nothing more.
            queue_.pop_front();
            continue;
        }
        if (now - head->timeBegin() > TIMEOUT_MS) {
            queue_.pop_front();
            head->executeCallback(HttpError("7777", "Sync request timeout reached").getError(),
                                  head->functionComplete());
            continue;
        }
        break;
    }
    processSyncQueue();
}

void HttpSyncQueue::reset() {
    rt::Runtime::clearTimerOn(runtime_, timer_);
    queue_.clear();
    polling_ = false;
    runtime_ = nullptr;
}

static const rt::StaticState::Join joinReset{"HttpSyncQueue", &HttpSyncQueue::reset};
