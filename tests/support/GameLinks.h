#pragma once
// The game layer's seams as the program's wiring fills them, for the tests of
// the game layer, which do not link the shell: the scenes' seams toward the
// game (the own player, the machine's code, the forced clean) and the
// machines' engine maker.

#include "Framework.h"
#include "FrameworkHooks.h"
#include "GameFacade.h"
#include "engine/scene/SceneLinks.h"
#include "model/game/slots/HallModel.h"
#include "slots/core/CombinationEngine.h"

namespace testsupport {

inline void sceneLinks() {
    SceneLinks& links = SceneLinks::get();
    links.user = [] { return &Framework::user(); };
    links.currentHallCode = &GameFacade::currentHallCode;
    links.forcedClean = &FrameworkHooks::forcedClean;
}

// Before the first machine is built.
inline void engines() { HallModel::setEngineMaker(&CombinationEngine::getCombinationEngineByID); }

}  // namespace testsupport
