#pragma once
// The scenes' seams toward the game (the own player, the machine's code, the
// forced clean) as the program's wiring fills them, for the tests of the
// game layer, which do not link the shell.

#include "Framework.h"
#include "FrameworkHooks.h"
#include "GameFacade.h"
#include "engine/scene/SceneLinks.h"

namespace testsupport {

inline void sceneLinks() {
    SceneLinks& links = SceneLinks::get();
    links.user = [] { return &Framework::user(); };
    links.currentHallCode = &GameFacade::currentHallCode;
    links.forcedClean = &FrameworkHooks::forcedClean;
}

}  // namespace testsupport
