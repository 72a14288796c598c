/*
 * Hands a callback to the current runtime for its next frame; with an empty callback or no runtime
 * it logs an error and schedules nothing.
 */
#include "engine/events/NextFrameEvent.h"

#include "engine/debug/Debug.h"
#include "rt/core/Runtime.h"

NextFrameEvent::NextFrameEvent(std::function<void()> callback) {
    if (!callback) {
        Debug::error("NextFrameEvent::construct - can`t create next frame event for null function");
        return;
    }
    if (!rt::Runtime::hasCurrent()) {
        Debug::error("NextFrameEvent::construct - no runtime is running, the call is dropped");
        return;
    }
    rt::Runtime::current().nextFrame(std::move(callback));
}
