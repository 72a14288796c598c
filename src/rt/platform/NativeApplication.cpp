/*
 * Holds the single application object and turns lifecycle calls into events for its listeners.
 * `get` creates the object on first use; `reset` destroys it with its exit handler and exit flag,
 * so references taken earlier must not be used afterwards.
 */
#include "rt/platform/NativeApplication.h"

#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/input/KeyboardEvent.h"

namespace rt {

namespace {
const StaticState::Join joinReset{"NativeApplication", &NativeApplication::reset};

std::unique_ptr<NativeApplication>& instance() {
    static std::unique_ptr<NativeApplication> app;
    return app;
}
}  // namespace

NativeApplication& NativeApplication::get() {
    // The constructor is private, so `make_unique` could not reach it.
    if (!instance()) instance().reset(new NativeApplication());
    return *instance();
}

void NativeApplication::reset() { instance().reset(); }

void NativeApplication::activate() { dispatchEventWith(ACTIVATE); }
void NativeApplication::deactivate() { dispatchEventWith(DEACTIVATE); }

void NativeApplication::invoke(const std::vector<Value>& arguments) {
    Value list = Value::array();
    for (const Value& a : arguments) list.push(a);
    dispatchEventWith(INVOKE, false, list);
}

void NativeApplication::keyDown(uint32_t keyCode) {
    KeyboardEvent e(KeyboardEvent::KEY_DOWN, keyCode);
    dispatchEvent(e);
}

void NativeApplication::exit(int code) {
    Value answer = Value::object({{"cancel", false}, {"code", code}});
    dispatchEventWith(EXITING, false, answer);
    // Listeners answer through the event's data; a cancelled exit leaves `exited_` false and calls
    // no handler.
    if (answer.get("cancel").toBool()) return;
    exited_ = true;
    if (exitHandler_)
        exitHandler_(code);
    else if (Runtime::hasCurrent())
        Runtime::current().stop();
}

}  // namespace rt
