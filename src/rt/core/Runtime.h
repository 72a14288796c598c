#pragma once
// The single-threaded loop: clock, timers, next-frame calls, the frame event,
// completions from I/O, all run one after another on one thread. The clock is
// real or virtual; tests advance virtual time with advance(ms).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

using TimerId = uint64_t;

// Handle of a subscription; removing through a dead or stale handle does nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    void cancel() {
        if (cancel_) {
            auto c = std::move(cancel_);
            cancel_ = nullptr;
            c();
        }
    }
    explicit operator bool() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

class Runtime {
public:
    struct Options {
        bool virtualClock = false;
        double frameRate = 60;
        double wallClockStartMs = 0;  // virtual clock: epoch ms at time 0 (0 = real now)
    };

    Runtime();
    explicit Runtime(const Options& opts);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime in use: the most recently constructed one still alive.
    static Runtime& current();
    static bool hasCurrent();

    bool isVirtual() const { return virtual_; }
    // Milliseconds since the runtime started (monotonic).
    double now() const;
    // Wall clock, milliseconds since the epoch; follows virtual time in tests.
    double wallTimeMs() const;
    // The current runtime's wall clock; with no runtime, the system clock in
    // whole milliseconds.
    static double wallClockMs();
    double frameIntervalMs() const { return 1000.0 / frameRate_; }
    uint64_t frameCount() const { return frames_; }

    TimerId setTimeout(double ms, std::function<void()> fn);
    TimerId setInterval(double ms, std::function<void()> fn);
    void clearTimer(TimerId id);
    bool timerActive(TimerId id) const;

    // Whether run is the current runtime. Timer ids count from 1 on every
    // runtime, so an id kept from another one must not be cleared on this one.
    static bool isCurrent(const Runtime* run);
    // Sets a timer on the current runtime and records that runtime in run;
    // with none, sets nothing, leaves run as it is and returns 0.
    static TimerId setTimeoutOnCurrent(Runtime*& run, double ms, std::function<void()> fn);
    static TimerId setIntervalOnCurrent(Runtime*& run, double ms, std::function<void()> fn);
    // Clears id when it is set and run is the current runtime; id is 0 after either way.
    static void clearTimerOn(Runtime* run, TimerId& id);

    // Runs fn at the start of the next frame, in the order of the calls.
    void nextFrame(std::function<void()> fn);
    // Called every frame with the time since the previous frame in seconds.
    Subscription onFrame(std::function<void(double dtSeconds)> fn);
    // Runs fn on the loop as soon as possible (before the next frame's work).
    void post(std::function<void()> fn);
    // Polled every loop turn (network clients, input sources).
    Subscription addPoller(std::function<void()> fn);

    // Virtual clock: moves time forward by ms, firing timers and frames on the way.
    void advance(double ms);
    // Runs posted calls and pollers without moving time.
    void pump();
    // Real clock: one turn of the loop; returns the ms until the next due work.
    double tick();
    // Real clock: runs until stop() (or maxFrames frames when > 0).
    void run(uint64_t maxFrames = 0);
    void stop() { stopRequested_ = true; }
    bool stopRequested() const { return stopRequested_; }

    // Services that belong to this runtime (the HTTP client ...): kept by name
    // and destroyed first when the runtime goes, so none outlives its loop.
    std::shared_ptr<void> service(const std::string& name) const;
    void setService(const std::string& name, std::shared_ptr<void> s);

private:
    struct Timer;
    struct FrameListener;
    void runFrame(double dtSeconds);
    void fireDueTimers(double upTo);
    double nextTimerDue() const;
    void runPosted();
    void runPollers();

    bool virtual_;
    double frameRate_;
    double virtualNow_ = 0;
    double wallStart_ = 0;
    double realStart_ = 0;
    double nextFrameDue_ = 0;
    double lastFrameTime_ = 0;
    uint64_t frames_ = 0;
    bool stopRequested_ = false;
    TimerId nextId_ = 1;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::function<void()>> nextFrameCalls_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::shared_ptr<FrameListener>> frameListeners_;
    std::vector<std::shared_ptr<FrameListener>> pollers_;
    Runtime* previous_ = nullptr;
    std::map<std::string, std::shared_ptr<void>> services_;
};

}  // namespace rt
