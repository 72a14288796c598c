/*
 * Probes one address again and again and keeps the latest answer for connectionAvailable().
 * createMonitor() starts a probe and a timer for it; either onStatus() takes the answer or
 * onWaitEnd() reports the connection as not available. Both drop the monitor and schedule the next
 * createMonitor(), so a checker has at most one probe running.
 */
#include "engine/transport/HttpChecker.h"

#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/transport/TransportLinks.h"
#include "engine/utils/CapabilitiesFW.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"

HttpChecker::HttpChecker(const std::string& checkUrl, const void*) {
    // Outside mobile no probe ever starts and run_ stays null, which is why the destructor tests
    // it.
    if (!Settings::MOBILE) return;
    run_ = &rt::Runtime::current();
    url_ = checkUrl.empty() ? DEFAULT_CHECK_URL : checkUrl;
    createMonitor();
}

HttpChecker::~HttpChecker() {
    *alive_ = false;
    monitor_.reset();
    if (run_) {
        run_->clearTimer(creationTimer_);
        run_->clearTimer(waitTimer_);
    }
}

bool HttpChecker::connectionAvailable() {
    if (Settings::INITIAL_DATA_CREATION_MODE) return true;
    if (CapabilitiesFW::isWEB() || !Settings::OFFLINE_BEHAVIOR) return true;
    return available_;
}

void HttpChecker::reset() { available_ = false; }

void HttpChecker::startTimer(rt::TimerId& timer, double ms, void (HttpChecker::*then)()) {
    run_->clearTimer(timer);
    std::weak_ptr<bool> alive = alive_;
    // The callback refers to a timer member of this checker, so it must see that the checker is
    // alive before touching it. The id is zeroed before the handler runs, because the handler may
    // start the same timer again.
    timer = run_->setTimeout(ms, [this, alive, &timer, then] {
        if (alive.expired()) return;
        timer = 0;
        (this->*then)();
    });
}

void HttpChecker::scheduleCreation() { startTimer(creationTimer_, POLL_MS, &HttpChecker::createMonitor); }

void HttpChecker::createMonitor() {
    run_->clearTimer(creationTimer_);
    creationTimer_ = 0;
    monitor_.reset();
    dispatched_ = false;
    // While the application is inactive nothing is probed; only this check repeats every POLL_MS.
    if (!TransportLinks::isAppActive()) {
        scheduleCreation();
        return;
    }
    // Each wait belongs to its own monitor: an older one must not cut a newer check short.
    startTimer(waitTimer_, WAIT_MS, &HttpChecker::onWaitEnd);
    rt::UrlMonitor::Options o;
    o.url = url_;
    o.pollIntervalMs = POLL_MS;
    o.limits.connectTimeoutMs = static_cast<long>(WAIT_MS);
    o.limits.totalMs = static_cast<long>(WAIT_MS);
    monitor_ = std::make_unique<rt::UrlMonitor>(*run_, o);
    monitor_->onStatus([this](bool available) { onStatus(available); });
    monitor_->start();
}

void HttpChecker::onStatus(bool available) {
    run_->clearTimer(creationTimer_);
    creationTimer_ = 0;
    // A status that arrives after onWaitEnd() has dropped the monitor is ignored, as that probe
    // was already reported.
    if (!monitor_) return;
    // The answer came in time, so the wait must not report the same probe a second time.
    run_->clearTimer(waitTimer_);
    waitTimer_ = 0;
    available_ = available;
    dispatched_ = true;
    // The monitor is dropped before the event goes out (a listener may read the
    // gate or end this checker), but freed only after its own callback returns.
    std::shared_ptr<rt::UrlMonitor> old(std::move(monitor_));
    old->stop();
    scheduleCreation();
    run_->post([old] {});
    EventDispatcherFW::dispatchEventWith(
        std::string(available ? FwEventType::HTTP_AVAILABLE : FwEventType::HTTP_NOT_AVAILABLE));
}

void HttpChecker::onWaitEnd() {
    if (dispatched_) return;
    EventDispatcherFW::dispatchEventWith(std::string(FwEventType::HTTP_NOT_AVAILABLE));
    monitor_.reset();
    scheduleCreation();
}

static const rt::StaticState::Join joinReset{"HttpChecker", &HttpChecker::reset};
