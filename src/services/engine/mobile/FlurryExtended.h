#pragma once
// Usage analytics of the phone build: a session for each stay in the
// foreground, and the named events and errors that the statistics hub raises
// on the bus. Without the service (or on a desktop developer build) every
// event is dropped.

#include <memory>

#include "rt/core/Singleton.h"
#include "rt/event/EventDispatcher.h"

namespace rt {
class RuntimeStage;
}

class FlurryExtended : public rt::Singleton<FlurryExtended> {
public:
    ~FlurryExtended();

    static bool sessionStarted() { return sessionStarted_; }

    static void reset();

private:
    friend class rt::Singleton<FlurryExtended>;
    FlurryExtended();
    void onActivate();
    void onDeactivate();

    static inline bool sessionStarted_ = false;
    std::weak_ptr<rt::RuntimeStage> stage_;
    rt::ListenerId stageListeners_[2] = {};
};
