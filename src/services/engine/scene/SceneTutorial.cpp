/*
 * Prepares without waiting for anything, and makes sure the tutorial dialog exists before its
 * panel is queued.
 */
#include "engine/scene/SceneTutorial.h"

#include "engine/scene/SceneLinks.h"
#include "engine/scene/SceneLobby.h"
#include "engine/sound/SoundManager.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"

void SceneTutorial::defineAnimations() {
    // -1 is the index given when no scene was open before; entered from another scene, the
    // tutorial queues no panel. Code 0 skips the fade.
    ifShowAfter(-1, "Tutorial", Settings::MOBILE ? 0 : 10);
    ifHideBefore(0, "Tutorial", Settings::MOBILE ? 0 : 11);
}

void SceneTutorial::setTutorialFlags() {
    if (User* user = SceneLinks::get().user()) {
        user->set("tutorialRunning", rt::Value(true));
        user->set("assistantEnabled", rt::Value(false));
    }
}

void SceneTutorial::prepare(int previousSceneIndex) {
    previousSceneIndex_ = previousSceneIndex;
    setTutorialFlags();
    SceneLobby::applyVolumes();
    SoundManager::play(SoundManager::COLLECTION_MUSIC, SceneLobby::MUSIC, "", SoundManager::LOOP_FOREVER, true);
    prepared();
}

void SceneTutorial::show(int previousSceneIndex, SceneAnimations& animator) {
    // Has to precede the base's show, which skips panels whose dialog has not been made.
    if (!SceneLinks::get().dialogInstance("Tutorial")) SceneLinks::get().makeTutorial();
    SceneBase::show(previousSceneIndex, animator);
    setTutorialFlags();
}
