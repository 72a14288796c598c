/*
 * Builds, copies and prints events, and lets a listener drop itself while it is being called.
 */
#include "engine/events/FwEvent.h"

#include "engine/events/EventDispatcher.h"

FwEvent::FwEvent(std::string t, rt::Value d, bool b, bool c)
    : type(std::move(t)), data(std::move(d)), bubbles(b), cancelable(c) {}

// The copy starts without dispatcher or listener id, so removeCurrentListener on it does nothing
// until the copy is itself dispatched.
FwEvent FwEvent::clone() const { return FwEvent(type, data, bubbles, cancelable); }

std::string FwEvent::toString() const {
    // eventPhase 2: the target itself, the only phase this bus has.
    return "[FwEvent type=\"" + type + "\" bubbles=" + (bubbles ? "true" : "false") +
           " cancelable=" + (cancelable ? "true" : "false") + " eventPhase=" + (target_ ? "2" : "0") +
           " data=" + (data.isString() ? data.asString() : data.dump()) + "]";
}

void FwEvent::removeCurrentListener() const {
    if (target_ && currentId_) target_->removeEntry(currentId_);
}
