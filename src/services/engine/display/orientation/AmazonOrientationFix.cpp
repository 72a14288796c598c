/*
 * Polls the device orientation on a timer and turns the stage when a new landscape reading
 * appears. apply() starts the timer, tick() compares each reading with the last one, and reset()
 * clears both the timers and that memory.
 */
#include "engine/display/orientation/AmazonOrientationFix.h"

#include <vector>

#include "engine/display/scene/Scene.h"
#include "engine/utils/CapabilitiesFW.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/RuntimeStage.h"

namespace {

struct State {
    std::optional<std::string> last;
    std::vector<rt::TimerId> timers;
};

State& st() {
    static State s;
    return s;
}

const rt::StaticState::Join joinReset{"AmazonOrientationFix", &AmazonOrientationFix::reset};

}  // namespace

void AmazonOrientationFix::apply() {
    if (!CapabilitiesFW::isAmazon() || !rt::Runtime::hasCurrent()) return;
    st().timers.push_back(rt::Runtime::current().setInterval(POLL_MS, &AmazonOrientationFix::tick));
}

void AmazonOrientationFix::tick() {
    rt::RuntimeStage* stage = Scene::applicationStage ? Scene::applicationStage() : nullptr;
    // Without a stage nothing is remembered, so the first reading is handled once a stage exists.
    if (!stage) return;
    const std::string device = stage->deviceOrientation();
    auto& last = st().last;
    if (last && *last == device) return;
    if (device == rt::RuntimeStage::ORIENTATION_ROTATED_LEFT || device == rt::RuntimeStage::ORIENTATION_ROTATED_RIGHT)
        stage->setOrientation(device);
    // Upright readings are remembered too, so going from left to upright and back to left turns
    // the stage again.
    last = device;
}

const std::optional<std::string>& AmazonOrientationFix::lastOrientation() { return st().last; }

int AmazonOrientationFix::polls() { return static_cast<int>(st().timers.size()); }

void AmazonOrientationFix::reset() {
    // Timers are cleared before the state is replaced, because their ids are kept only there.
    if (rt::Runtime::hasCurrent())
        for (auto id : st().timers) rt::Runtime::current().clearTimer(id);
    st() = State();
}
