/*
 * Builds the fixed scene table and hands the base its two animators. A scene's index is simply its
 * place in the order of the push_back calls, so moving one renumbers those after it.
 */
#include "engine/scene/SceneManagerSlots.h"

#include "engine/scene/AnimationsHideDL.h"
#include "engine/scene/AnimationsShowDL.h"
#include "engine/scene/SceneGame.h"
#include "engine/scene/SceneGameTouch169.h"
#include "engine/scene/SceneLobby.h"
#include "engine/scene/SceneMinigames.h"
#include "engine/scene/SceneTutorial.h"
#include "model/common/Settings.h"

SceneManagerSlots::SceneManagerSlots()
    : SceneManager(std::make_shared<AnimationsShowDL>(), std::make_shared<AnimationsHideDL>()) {
    scenes_.push_back(SceneBase::create<SceneLobby>());
    // Keeps the game room at index 2; changeScene refuses an empty slot with a warning.
    scenes_.push_back(nullptr);
    if (Settings::SCREEN_TYPE == "screen_type_small")
        scenes_.push_back(SceneBase::create<SceneGameTouch169>());
    else
        scenes_.push_back(SceneBase::create<SceneGame>());
    scenes_.push_back(SceneBase::create<SceneMinigames>());
    scenes_.push_back(SceneBase::create<SceneTutorial>());
}
