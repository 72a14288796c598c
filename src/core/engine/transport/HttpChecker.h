#pragma once
// The online gate: one monitor at a time checks the setup server's address,
// gives one verdict, and the next one starts 5 s later. connectionAvailable
// is what every gated request and feature reads.

#include <memory>
#include <string>

#include "rt/core/Runtime.h"
#include "rt/net/UrlMonitor.h"

class HttpChecker {
public:
    static constexpr double POLL_MS = 5000;
    static constexpr double WAIT_MS = 6000;
    // Watched when the start-up passes no address.
    static inline std::string DEFAULT_CHECK_URL = "https://www.google.com/";

    // Starts watching checkUrl (on phone builds only); the stage is not used.
    explicit HttpChecker(const std::string& checkUrl, const void* stage = nullptr);
    ~HttpChecker();
    HttpChecker(const HttpChecker&) = delete;
    HttpChecker& operator=(const HttpChecker&) = delete;

    static bool connectionAvailable();
    // The availability flag itself (tests and the start-up's offline replay).
    static bool flag() { return available_; }
    static void reset();

    bool hasMonitor() const { return monitor_ != nullptr; }

private:
    void createMonitor();
    void onStatus(bool available);
    void onWaitEnd();
    void scheduleCreation();
    // (Re)starts `timer`; when it fires, while this checker lives, it is zeroed and `then` runs.
    void startTimer(rt::TimerId& timer, double ms, void (HttpChecker::*then)());

    rt::Runtime* run_ = nullptr;
    std::string url_;
    std::unique_ptr<rt::UrlMonitor> monitor_;
    bool dispatched_ = false;
    rt::TimerId creationTimer_ = 0;
    rt::TimerId waitTimer_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    static inline bool available_ = false;
};
