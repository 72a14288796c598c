/*
 * Preparation sets the volumes, stops the old music and asks for the lobby's, then either waits
 * for the background or reports at once. The music's answer plays no part in that report.
 */
#include "engine/scene/SceneLobby.h"

#include "engine/scene/SceneLinks.h"
#include "engine/sound/SoundManager.h"
#include "engine/user/User.h"

void SceneLobby::applyVolumes() {
    User* user = SceneLinks::get().user();
    // With no player the volumes stay as they were.
    if (!user) return;
    // The player's levels run on a scale of 100: a stored 50 becomes 0.5.
    SoundManager::changeCollectionVolumeLevel(SoundManager::COLLECTION_MUSIC, user->get("musicLevel").toNumber() / 100);
    SoundManager::changeCollectionVolumeLevel(SoundManager::COLLECTION_SOUNDS,
                                              user->get("soundLevel").toNumber() / 100);
    SoundManager::changeCollectionVolumeLevel(SoundManager::COLLECTION_VOICE, user->get("voiceLevel").toNumber() / 100);
}

void SceneLobby::prepare(int previousSceneIndex) {
    previousSceneIndex_ = previousSceneIndex;
    applyVolumes();
    SoundManager::stopAll(SoundManager::COLLECTION_MUSIC);
    // If the sound does not become ready, the lobby simply stays without music.
    SceneLinks::get().requestSound(SoundManager::COLLECTION_MUSIC, MUSIC, [](bool ready) {
        if (ready) SoundManager::play(SoundManager::COLLECTION_MUSIC, MUSIC, "", SoundManager::LOOP_FOREVER, true);
    });
    // From scene 2 or 3 the picture has to change first; from -1 or 4 the scene is prepared
    // immediately.
    if (previousSceneIndex != 4 && previousSceneIndex != -1) {
        updateBackground("Lobby");
        return;
    }
    prepared();
}

// Also reached when the picture failed to load, so the lobby still opens.
void SceneLobby::onBackgroundChanged(const FwEvent& event) {
    SceneBase::onBackgroundChanged(event);
    prepared();
}

void SceneLobby::show(int previousSceneIndex, SceneAnimations& animator) {
    auto& links = SceneLinks::get();
    // The view is shown and its halls updated before the panels are queued for the animator.
    links.lobbyShow();
    links.lobbyUpdateHalls();
    SceneBase::show(previousSceneIndex, animator);
}
