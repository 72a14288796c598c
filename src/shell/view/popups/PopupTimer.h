#pragma once
// One timer of a popup at a time, on the runtime that was current when it
// was set: setting another replaces it; stop() and the destructor clear it,
// but only on that same runtime (a timer of another loop is not touched).
// The callback should hold its popup weakly: a timer left on another loop
// may still fire.

#include <functional>
#include <memory>

#include "rt/core/Runtime.h"

class PopupTimer {
public:
    PopupTimer() = default;
    PopupTimer(const PopupTimer&) = delete;
    PopupTimer& operator=(const PopupTimer&) = delete;
    ~PopupTimer() { stop(); }

    // Runs `fire` once after `ms`; without a current runtime nothing is set (false).
    bool once(double ms, std::function<void()> fire) { return start(ms, false, std::move(fire)); }
    // Runs `fire` every `ms` until stopped; without a current runtime nothing is set (false).
    bool every(double ms, std::function<void()> fire) { return start(ms, true, std::move(fire)); }
    void stop();
    // Set and not yet fired (a repeating one until it is stopped).
    bool pending() const { return *id_ != 0; }

private:
    bool start(double ms, bool repeat, std::function<void()> fire);

    rt::Runtime* run_ = nullptr;
    // Shared with the callback, which marks a single shot as fired while the timer lives.
    std::shared_ptr<rt::TimerId> id_ = std::make_shared<rt::TimerId>(0);
};
