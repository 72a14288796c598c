/*
 * Creates the shared engine on first use and lets the current Runtime's frames advance it. A
 * marker service on the runtime shows that the hook is in place, so repeated calls subscribe once
 * per runtime.
 */
#include "rt/tween/Tweens.h"

#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"

namespace rt::tween {

namespace {
constexpr const char* kService = "rt.tween.frames";

struct Shared {
    TweenEngine engine;
    Subscription frames;
};
std::unique_ptr<Shared>& shared() {
    static std::unique_ptr<Shared> s;
    return s;
}
}  // namespace

TweenEngine& Tweens::engine() {
    auto& s = shared();
    if (!s) s = std::make_unique<Shared>();
    // Marked on the runtime, so a new runtime is followed and a dead one forgotten.
    if (Runtime::hasCurrent() && !Runtime::current().service(kService)) {
        Runtime& run = Runtime::current();
        Shared* raw = s.get();
        s->frames.cancel();
        s->frames = run.onFrame([raw](double dt) { raw->engine.advance(dt); });
        run.setService(kService, std::make_shared<int>(0));
    }
    return s->engine;
}

void Tweens::reset() {
    // The frame callback holds a raw pointer into this object, so it is cancelled before the
    // object goes.
    if (shared()) shared()->frames.cancel();
    shared().reset();
    // With the mark left on, the next engine would get no frames from this runtime.
    if (Runtime::hasCurrent()) Runtime::current().setService(kService, nullptr);
}

static const StaticState::Join joinReset{"rt::Tweens", &Tweens::reset};

}  // namespace rt::tween
