#pragma once
// The application object of the device: its lifecycle ("activate",
// "deactivate"), invocations through a link ("invoke", data: the list of
// arguments, the link text first), key presses that reach the whole
// application ("keyDown", a KeyboardEvent) and the exit ("exiting", which a
// listener can cancel, then the exit handler). On the desktop the window and
// the flags drive it; tests call the same operations.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "rt/event/EventDispatcher.h"

namespace rt {

class NativeApplication : public EventDispatcher {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* INVOKE = "invoke";
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* EXITING = "exiting";

    static NativeApplication& get();
    static void reset();

    void activate();
    void deactivate();
    void invoke(const std::vector<Value>& arguments);
    void keyDown(uint32_t keyCode);
    // "exiting" first; unless a listener cancelled it (data {"cancel": true}), the exit handler runs.
    void exit(int code = 0);
    bool exited() const { return exited_; }
    // Default: asks the current runtime to stop.
    void setExitHandler(std::function<void(int)> handler) { exitHandler_ = std::move(handler); }

private:
    NativeApplication() = default;
    std::function<void(int)> exitHandler_;
    bool exited_ = false;
};

}  // namespace rt
