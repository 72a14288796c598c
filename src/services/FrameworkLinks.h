#pragma once
// What the framework drives of a part that lives above it: the preloader.
// The boot installs these hooks at start-up (the composition root calls it);
// the defaults below answer that no preloader takes them. reset() restores them.

#include <functional>
#include <string>
#include <vector>

#include "framework/SeamInstance.h"
#include "rt/core/Value.h"

class FrameworkLinks : public SeamInstance<FrameworkLinks> {
public:
    // The preloader: `setProgress` and `removePreloader`; false when the loader cannot.
    std::function<bool(int percent)> setPreloaderProgress;
    std::function<bool()> removePreloader;

    // The members still holding their stand-in (logged at start in debug builds).
    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<FrameworkLinks>;
    FrameworkLinks();
};
