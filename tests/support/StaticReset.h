#pragma once
// Puts every class's static state back to a fresh run, so tests run in any
// order: the one reset that each class with statics joins from its source
// (rt::StaticState). The shared main also calls it before every test; a
// fixture calls it where its own set-up must come after it.

#include "rt/core/StaticState.h"

inline void resetCoreState() { rt::StaticState::resetAll(); }
