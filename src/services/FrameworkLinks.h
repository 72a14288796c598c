#pragma once
// What the framework drives of a part that lives above it: the preloader.
// The boot installs these hooks at start-up; the defaults below (kept in
// tests) answer that no preloader takes them. reset() restores them.

#include <functional>
#include <string>
#include <vector>

#include "rt/core/Value.h"

class FrameworkLinks {
public:
    // The preloader: `setProgress` and `removePreloader`; false when the loader cannot.
    std::function<bool(int percent)> setPreloaderProgress;
    std::function<bool()> removePreloader;

    static FrameworkLinks& get();
    static void reset();

private:
    FrameworkLinks();
};
