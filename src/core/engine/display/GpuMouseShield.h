#pragma once
// Keeps the native stage's mouse events that hit a vector object off the GPU
// layer beneath, so a tap on a vector popup never also presses a GPU button.
// The rule itself lives in the runtime's input router; this switches it.

#include "rt/input/InputRouter.h"

class GpuMouseShield {
public:
    // Does nothing when a router is watched already.
    static void activate(rt::InputRouter& router);
    static void deactivate();
    static bool active();
    static void reset();
};
