#pragma once
// What the framework reads and drives of parts that live above it: the
// attribution service and the preloader. Those parts wire these hooks when
// they exist; until then (and in tests) the defaults below keep the values
// here, so the framework's effects can be read back. reset() restores them.

#include <functional>
#include <string>
#include <vector>

#include "rt/core/Value.h"

class FrameworkLinks {
public:
    // Attribution service: a named event.
    std::function<void(const std::string& name)> attributionEvent;

    // The preloader: `setProgress` and `removePreloader`; false when the loader cannot.
    std::function<bool(int percent)> setPreloaderProgress;
    std::function<bool()> removePreloader;

    static FrameworkLinks& get();
    static void reset();

    // What the default hooks recorded (tests read it).
    struct Record {
        std::vector<std::string> attribution;
    };
    static Record& record();

private:
    FrameworkLinks();
};
