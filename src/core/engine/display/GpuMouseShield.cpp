/*
 * Switches the input router's shield on and off and remembers which router it was switched on for.
 * One router is held at a time, by a plain pointer, so deactivate must run while that router is
 * still alive; afterwards only reset may be used.
 */
#include "engine/display/GpuMouseShield.h"

#include "engine/display/GpuInputLinks.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

namespace {
rt::InputRouter* watched = nullptr;

void resetAll() {
    GpuMouseShield::reset();
    GpuInputLinks::reset();
}
const rt::StaticState::Join joinReset{"GpuMouseShield", &resetAll};
const SeamList::Join joinSeam{"GpuInputLinks", &GpuInputLinks::unfilled};
}  // namespace

void GpuMouseShield::activate(rt::InputRouter& router) {
    if (watched) return;
    watched = &router;
    router.setShieldActive(true);
}

void GpuMouseShield::deactivate() {
    if (!watched) return;
    watched->setShieldActive(false);
    watched = nullptr;
}

bool GpuMouseShield::active() { return watched != nullptr; }

// The router belongs to an engine that may be gone: only forget it.
void GpuMouseShield::reset() { watched = nullptr; }
