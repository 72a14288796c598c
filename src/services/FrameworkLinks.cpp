#include "FrameworkLinks.h"

#include "rt/core/StaticState.h"

FrameworkLinks& FrameworkLinks::get() {
    static FrameworkLinks links;
    return links;
}

void FrameworkLinks::reset() {
    get() = FrameworkLinks();
}

FrameworkLinks::FrameworkLinks() {
    setPreloaderProgress = [](int) { return false; };
    removePreloader = [] { return false; };
}

static const rt::StaticState::Join joinReset{"FrameworkLinks", &FrameworkLinks::reset};
