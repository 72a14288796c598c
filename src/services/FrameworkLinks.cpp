/*
 * Gives the two preloader hooks defaults that return false, and registers the class's reset and
 * its check for untouched hooks under one name during static initialisation.
 */
#include "FrameworkLinks.h"

#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

FrameworkLinks::FrameworkLinks() {
    setPreloaderProgress = [](int) { return false; };
    removePreloader = [] { return false; };
}

static const rt::StaticState::Join joinReset{"FrameworkLinks", &FrameworkLinks::reset};
static const SeamList::Join joinSeam{"FrameworkLinks", &FrameworkLinks::unfilled};

std::vector<std::string> FrameworkLinks::unfilled() {
    // A fresh object holds exactly the constructor's defaults, to compare the live one against.
    const FrameworkLinks standIn;
    return SeamCheck<FrameworkLinks>(get(), standIn)("setPreloaderProgress", &FrameworkLinks::setPreloaderProgress)(
               "removePreloader", &FrameworkLinks::removePreloader)
        .names();
}
