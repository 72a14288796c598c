#pragma once
// Watches whether an address answers: one check at start, then one every
// interval, each reported as available or not. A check that gets no answer
// within its idle limit counts as not available.

#include <functional>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/net/HttpClient.h"

namespace rt {

class UrlMonitor {
public:
    struct Options {
        std::string url;
        std::string method = "HEAD";
        double pollIntervalMs = 5000;
        HttpLimits limits;  // per check
        std::vector<int> acceptableStatus = {200, 202, 204, 205, 206};
    };

    UrlMonitor(Runtime& run, Options opts);
    ~UrlMonitor();
    UrlMonitor(const UrlMonitor&) = delete;
    UrlMonitor& operator=(const UrlMonitor&) = delete;

    // Called with each check's verdict; may stop or destroy the monitor.
    void onStatus(std::function<void(bool available)> fn) { onStatus_ = std::move(fn); }
    void start();
    void stop();
    bool running() const { return running_; }
    bool available() const { return available_; }

private:
    void check();
    void report(bool available);

    Runtime& run_;
    Options opts_;
    std::function<void(bool)> onStatus_;
    bool running_ = false;
    bool available_ = false;
    TimerId timer_ = 0;
    HttpClient::RequestId request_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rt
