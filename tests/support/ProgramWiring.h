#pragma once
// The program's own wiring for tests of the shell: every seam filled as the
// game fills it at start (`CompositionRoot::wire`). A fixture that wants a
// journal or a narrower stand-in in one seam installs it afterwards.

#include "CompositionRoot.h"

namespace testsupport {

inline void wireProgram() { CompositionRoot::wire(); }

}  // namespace testsupport
