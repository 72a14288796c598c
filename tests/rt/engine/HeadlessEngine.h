#pragma once
// A 100 x 50 off-screen engine on the virtual clock, for the engine's tests.

#include "rt/core/Runtime.h"
#include "rt/engine/Engine.h"
#include "support/VirtualRuntime.h"

struct Headless {
    rt::Runtime runtime{testsupport::virtualClock()};
    rt::Engine engine{runtime, [] {
                          rt::Engine::Options o;
                          o.width = 100;
                          o.height = 50;
                          return o;
                      }()};
};
