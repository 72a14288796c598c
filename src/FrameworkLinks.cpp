/*
 * Holds the process-wide hook set; by default the attribution hook appends names to a record and
 * the preloader hooks answer false.
 */
#include "FrameworkLinks.h"

#include "rt/core/StaticState.h"

FrameworkLinks& FrameworkLinks::get() {
    static FrameworkLinks links;
    return links;
}

FrameworkLinks::Record& FrameworkLinks::record() {
    static Record r;
    return r;
}

void FrameworkLinks::reset() {
    get() = FrameworkLinks();
    // Cleared on its own, since the record is a separate static and not part of the hook object.
    record() = Record();
}

FrameworkLinks::FrameworkLinks() {
    attributionEvent = [](const std::string& name) { record().attribution.push_back(name); };
    setPreloaderProgress = [](int) { return false; };
    removePreloader = [] { return false; };
}

static const rt::StaticState::Join joinReset{"FrameworkLinks", &FrameworkLinks::reset, rt::StaticState::System};
