#pragma once
// Scene 2, the game room: the current machine's background, the room's side
// panels sliding in from and out to the left, and on entry the toast or the
// return-to-game dialog when a cashier or profile dialog is open.

#include "engine/scene/SceneBase.h"

class SceneGame : public SceneBase {
public:
    static constexpr double PREPARED_DELAY_MS = 200;

    void defineAnimations() override;
    void prepare(int previousSceneIndex) override;
    void show(int previousSceneIndex, SceneAnimations& animator) override;
    void hide(int nextSceneIndex, SceneAnimations& animator) override;
    void onBackgroundChanged(const FwEvent& event) override;
};
