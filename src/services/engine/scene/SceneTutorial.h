#pragma once
// Scene 4, the tutorial: the player's tutorial flags, the volumes and the
// lobby music at once; the tutorial dialog fades in and out (at once on phones).

#include "engine/scene/SceneBase.h"

class SceneTutorial : public SceneBase {
public:
    void defineAnimations() override;
    void prepare(int previousSceneIndex) override;
    void show(int previousSceneIndex, SceneAnimations& animator) override;

private:
    static void setTutorialFlags();
};
