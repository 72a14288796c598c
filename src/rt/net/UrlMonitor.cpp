/*
 * Checks an address at once and then on a repeating timer, through the runtime's shared
 * HttpClient. request_ holds the id of the check under way, or 0, and the timer skips its turn
 * while one is open. Both outcomes of a request end in report(), which stores the verdict and
 * passes it on.
 */
#include "rt/net/UrlMonitor.h"

#include <algorithm>

namespace rt {

UrlMonitor::UrlMonitor(Runtime& run, Options opts) : run_(run), opts_(std::move(opts)) {}

UrlMonitor::~UrlMonitor() {
    *alive_ = false;
    stop();
}

void UrlMonitor::start() {
    if (running_) return;
    running_ = true;
    check();
    timer_ = run_.setInterval(opts_.pollIntervalMs, [this] {
        // One check at a time; a slow one is not stacked on.
        if (!request_) check();
    });
}

void UrlMonitor::stop() {
    running_ = false;
    if (timer_) run_.clearTimer(timer_);
    timer_ = 0;
    // Cancelling keeps a late answer from being reported after the stop.
    if (request_) HttpClient::of(run_).cancel(request_);
    request_ = 0;
}

void UrlMonitor::check() {
    HttpRequestSpec spec;
    spec.method = opts_.method;
    spec.url = opts_.url;
    spec.limits = opts_.limits;
    spec.noCache = true;
    // Error statuses must arrive as answers, so that acceptableStatus alone judges them.
    spec.failOnHttpError = false;
    std::weak_ptr<bool> alive = alive_;
    // send() never calls back before it returns, so this assignment cannot overwrite the 0 set by
    // a handler.
    request_ =
        HttpClient::of(run_).send(std::move(spec), {nullptr,
                                                    [this, alive](HttpResponse& r) {
                                                        if (alive.expired()) return;
                                                        // Cleared before report(), whose callback may stop
                                                        // or restart the monitor.
                                                        request_ = 0;
                                                        const auto& ok = opts_.acceptableStatus;
                                                        report(std::find(ok.begin(), ok.end(), r.status) != ok.end());
                                                    },
                                                    [this, alive](const HttpFailure&) {
                                                        if (alive.expired()) return;
                                                        request_ = 0;
                                                        report(false);
                                                    }});
}

void UrlMonitor::report(bool available) {
    if (!running_) return;
    available_ = available;
    if (onStatus_) {
        auto fn = onStatus_;  // the callback may destroy this monitor
        fn(available);
    }
}

}  // namespace rt
