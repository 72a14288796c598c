#pragma once
// Scene 0, the lobby: the player's volume levels, the lobby music (requested
// from the application's files, played endlessly once it is there; the
// preparation does not wait for it), the "Lobby" background unless entered
// from no scene or from the tutorial; shows the lobby view and its halls.

#include "engine/scene/SceneBase.h"

class SceneLobby : public SceneBase {
public:
    static constexpr const char* MUSIC = "lobby_music";

    void prepare(int previousSceneIndex) override;
    void show(int previousSceneIndex, SceneAnimations& animator) override;
    void onBackgroundChanged(const FwEvent& event) override;

    // The three collections at the player's levels.
    static void applyVolumes();
};
