/*
 * Gives both hooks defaults that do nothing, so a call made before the real function is installed
 * passes quietly instead of throwing std::bad_function_call.
 */
#include "engine/setup/SetupLinks.h"

#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"SetupLinks", &SetupLinks::reset};
const SeamList::Join joinSeam{"SetupLinks", &SetupLinks::unfilled};
}  // namespace

SetupLinks::SetupLinks() {
    startNativeEvents = [] {};
    registerApplicationFont = [](const std::string&) {};
}

std::vector<std::string> SetupLinks::unfilled() {
    // A newly built object holds only the defaults, which gives SeamCheck the pattern to compare
    // the live instance with.
    const SetupLinks standIn;
    return SeamCheck<SetupLinks>(get(), standIn)("startNativeEvents", &SetupLinks::startNativeEvents)(
               "registerApplicationFont", &SetupLinks::registerApplicationFont)
        .names();
}
