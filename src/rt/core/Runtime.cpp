/*
 * A single-threaded event loop with timers, frames, posted calls and pollers, run on either the
 * real clock or a virtual one. run drives it through tick on the real clock, which does what is
 * due and returns how long to wait, or through advance on the virtual clock, which jumps from
 * event to event without sleeping. Both pump pollers and posted calls before looking at timers and
 * frames. Callbacks may add or cancel entries while a list is being worked through, so cancelling
 * only sets a flag and the entries are erased after the pass.
 */
#include "rt/core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace rt {

struct Runtime::Timer {
    TimerId id;
    double due;
    double interval;  // 0 for one-shot
    uint64_t seq;     // timers due at the same time fire in the order they were set
    std::function<void()> fn;
    bool cancelled = false;
};

// Used for pollers as well, which are called with 0 and ignore it.
struct Runtime::FrameListener {
    std::function<void(double)> fn;
    bool removed = false;
};

namespace {
thread_local Runtime* gCurrent = nullptr;

double steadyMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
double systemMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

Runtime::Runtime() : Runtime(Options{}) {}

Runtime::Runtime(const Options& opts)
    : virtual_(opts.virtualClock), frameRate_(opts.frameRate > 0 ? opts.frameRate : 60) {
    realStart_ = steadyMs();
    wallStart_ = opts.wallClockStartMs > 0 ? opts.wallClockStartMs : systemMs();
    nextFrameDue_ = frameIntervalMs();
    // Runtimes on one thread nest: the newest is current, and its destructor brings back the one
    // before.
    previous_ = gCurrent;
    gCurrent = this;
}

Runtime::~Runtime() {
    // Services may still use the loop while they shut down.
    auto services = std::move(services_);
    // The services are cleared from a local map, so one that calls service or setService while it
    // is destroyed does not touch the map being emptied. gCurrent is reset only afterwards, so
    // current() still works for them.
    services_.clear();
    services.clear();
    if (gCurrent == this) gCurrent = previous_;
}

std::shared_ptr<void> Runtime::service(const std::string& name) const {
    auto it = services_.find(name);
    return it == services_.end() ? nullptr : it->second;
}

void Runtime::setService(const std::string& name, std::shared_ptr<void> s) {
    if (s)
        services_[name] = std::move(s);
    else
        services_.erase(name);
}

Runtime& Runtime::current() {
    if (!gCurrent) throw std::logic_error("no rt::Runtime is alive on this thread");
    return *gCurrent;
}
bool Runtime::hasCurrent() { return gCurrent != nullptr; }

double Runtime::now() const { return virtual_ ? virtualNow_ : steadyMs() - realStart_; }
double Runtime::wallTimeMs() const { return virtual_ ? wallStart_ + virtualNow_ : systemMs(); }

// Works without a runtime too, falling back to the system clock.
double Runtime::wallClockMs() {
    if (hasCurrent()) return current().wallTimeMs();
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

TimerId Runtime::setTimeout(double ms, std::function<void()> fn) {
    auto t = std::make_shared<Timer>(Timer{nextId_++, now() + std::max(0.0, ms), 0, 0, std::move(fn)});
    // Ids and sequence numbers come from the same counter, so they can be compared with the fresh
    // number an interval gets each time it fires.
    t->seq = t->id;
    timers_.push_back(t);
    return t->id;
}

TimerId Runtime::setInterval(double ms, std::function<void()> fn) {
    // An interval of 0 would spin; the runtime's timers have a floor of 1 ms.
    double iv = std::max(1.0, ms);
    auto t = std::make_shared<Timer>(Timer{nextId_++, now() + iv, iv, 0, std::move(fn)});
    t->seq = t->id;
    timers_.push_back(t);
    return t->id;
}

void Runtime::clearTimer(TimerId id) {
    for (auto& t : timers_)
        if (t->id == id) t->cancelled = true;
}

// A one-shot timer already counts as inactive inside its own callback, an interval does not.
bool Runtime::timerActive(TimerId id) const {
    for (const auto& t : timers_)
        if (t->id == id && !t->cancelled) return true;
    return false;
}

bool Runtime::isCurrent(const Runtime* run) { return run && run == gCurrent; }

// With no current runtime this returns 0, which clearTimerOn takes as no timer, and leaves run as
// it was.
TimerId Runtime::setTimeoutOnCurrent(Runtime*& run, double ms, std::function<void()> fn) {
    if (!gCurrent) return 0;
    run = gCurrent;
    return run->setTimeout(ms, std::move(fn));
}

TimerId Runtime::setIntervalOnCurrent(Runtime*& run, double ms, std::function<void()> fn) {
    if (!gCurrent) return 0;
    run = gCurrent;
    return run->setInterval(ms, std::move(fn));
}

// run is only compared by address until it proves to be the current runtime, so it may point to
// one already destroyed. id is zeroed in either case.
void Runtime::clearTimerOn(Runtime* run, TimerId& id) {
    if (id != 0 && isCurrent(run)) run->clearTimer(id);
    id = 0;
}

void Runtime::nextFrame(std::function<void()> fn) { nextFrameCalls_.push_back(std::move(fn)); }

Subscription Runtime::onFrame(std::function<void(double)> fn) {
    auto l = std::make_shared<FrameListener>(FrameListener{std::move(fn)});
    frameListeners_.push_back(l);
    // The weak pointer lets the subscription outlive the runtime and its list.
    std::weak_ptr<FrameListener> w = l;
    return Subscription([w] {
        if (auto s = w.lock()) s->removed = true;
    });
}

void Runtime::post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

Subscription Runtime::addPoller(std::function<void()> fn) {
    auto l = std::make_shared<FrameListener>(FrameListener{[f = std::move(fn)](double) { f(); }});
    pollers_.push_back(l);
    std::weak_ptr<FrameListener> w = l;
    return Subscription([w] {
        if (auto s = w.lock()) s->removed = true;
    });
}

// Gives -1 when no timer is waiting.
double Runtime::nextTimerDue() const {
    double best = -1;
    for (const auto& t : timers_)
        if (!t->cancelled && (best < 0 || t->due < best)) best = t->due;
    return best;
}

void Runtime::fireDueTimers(double upTo) {
    // Fire one at a time in (due, seq) order so a timer set by another fires
    // in the right place, and a cancelled one never fires.
    for (;;) {
        std::shared_ptr<Timer> next;
        for (const auto& t : timers_) {
            if (t->cancelled || t->due > upTo) continue;
            if (!next || t->due < next->due || (t->due == next->due && t->seq < next->seq)) next = t;
        }
        if (!next) break;
        if (virtual_ && next->due > virtualNow_) virtualNow_ = next->due;
        if (next->interval > 0) {
            // Counted from the due time, not from now, so intervals do not drift and missed rounds
            // are made up. With an interval of 10 due at 10, a tick at 35 fires it for 10, 20 and
            // 30 and leaves it due at 40.
            next->due += next->interval;
            // A fresh number puts it behind timers already set for the same time.
            next->seq = nextId_++;
        } else {
            next->cancelled = true;
        }
        auto fn = next->fn;  // the timer may be cleared by its own callback
        fn();
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->cancelled; }),
                  timers_.end());
}

void Runtime::runPosted() {
    // Calls posted while running are run too, in order.
    for (size_t i = 0; i < posted_.size(); ++i) {
        // Moved out first, since a call that posts another may reallocate posted_. The index loop
        // is needed for the same reason.
        auto fn = std::move(posted_[i]);
        fn();
    }
    posted_.clear();
}

void Runtime::runPollers() {
    // Iterating over a copy lets a poller add others, which first run at the next pump.
    auto list = pollers_;
    for (auto& p : list)
        if (!p->removed) p->fn(0);
    pollers_.erase(std::remove_if(pollers_.begin(), pollers_.end(), [](const auto& p) { return p->removed; }),
                   pollers_.end());
}

void Runtime::pump() {
    // Pollers go first so that what they post runs in the same pump.
    runPollers();
    runPosted();
}

void Runtime::runFrame(double dt) {
    ++frames_;
    // Calls added during this frame's calls wait for the next frame.
    auto calls = std::move(nextFrameCalls_);
    nextFrameCalls_.clear();
    for (auto& c : calls) c();
    auto list = frameListeners_;  // listeners added now start next frame
    for (auto& l : list)
        if (!l->removed) l->fn(dt);
    frameListeners_.erase(
        std::remove_if(frameListeners_.begin(), frameListeners_.end(), [](const auto& l) { return l->removed; }),
        frameListeners_.end());
}

// Steps through events in time order. From time 0, with frames due at 20 and 40 and a timer at 20,
// advance(40) fires the timer, runs the frame at 20, then the one at 40 with a dt of 0.02 seconds.
void Runtime::advance(double ms) {
    if (!virtual_) throw std::logic_error("advance() needs a virtual clock");
    double target = virtualNow_ + std::max(0.0, ms);
    for (;;) {
        // Pumped before each choice, because a posted call may set a timer that comes before the
        // next frame.
        pump();
        double t = nextTimerDue();
        bool timerFirst = t >= 0 && t <= nextFrameDue_;
        double when = timerFirst ? t : nextFrameDue_;
        if (when > target) break;
        // An overdue timer must not turn the clock back.
        virtualNow_ = std::max(virtualNow_, when);
        if (timerFirst) {
            fireDueTimers(virtualNow_);
        } else {
            double dt = (virtualNow_ - lastFrameTime_) / 1000.0;
            lastFrameTime_ = virtualNow_;
            nextFrameDue_ += frameIntervalMs();
            runFrame(dt);
        }
    }
    // The clock ends on the target even if no event falls there, and the last pump sees that time.
    virtualNow_ = target;
    pump();
}

double Runtime::tick() {
    pump();
    double t = now();
    fireDueTimers(t);
    if (t >= nextFrameDue_) {
        double dt = (t - lastFrameTime_) / 1000.0;
        lastFrameTime_ = t;
        // At most one frame runs per tick. With an interval of 20 and a frame due at 40, a tick at
        // 100 first gives 60, already past, so the next is set for 120; dt still covers the whole
        // stall.
        nextFrameDue_ += frameIntervalMs();
        // After a stall, do not run a burst of frames to catch up.
        if (nextFrameDue_ < t) nextFrameDue_ = t + frameIntervalMs();
        runFrame(dt);
    }
    // The clock is read again because the callbacks took time.
    double wait = nextFrameDue_ - now();
    double td = nextTimerDue();
    if (td >= 0) wait = std::min(wait, td - now());
    return std::max(0.0, wait);
}

void Runtime::run(uint64_t maxFrames) {
    uint64_t start = frames_;
    // maxFrames counts the frames of this call only, and 0 means no limit.
    while (!stopRequested_ && (maxFrames == 0 || frames_ - start < maxFrames)) {
        if (virtual_) {
            advance(frameIntervalMs());
            continue;
        }
        double wait = tick();
        // Short sleeps keep network polling responsive.
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::min(wait, 4.0)));
    }
}

}  // namespace rt
