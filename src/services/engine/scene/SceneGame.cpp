/*
 * Entering waits for the hall's background unless the player comes from scene 1, and the end of
 * preparation is announced at once or after a short delay. The previous index is stored in prepare
 * because the background event arrives later without it.
 */
#include "engine/scene/SceneGame.h"

#include "engine/classes/Locale.h"
#include "engine/scene/SceneLinks.h"
#include "rt/core/Runtime.h"

void SceneGame::defineAnimations() {
    ifShowAfter(0, "WinnersPanel", 6);
    ifShowAfter(0, "CounterPanel", 6);
    ifHideBefore(0, "WinnersPanel", 2);
    ifHideBefore(0, "CounterPanel", 2);
    ifHideBefore(0, "ChatDialog", 3);
    ifHideBefore(0, "Tutorial", 11);
}

void SceneGame::prepare(int previousSceneIndex) {
    previousSceneIndex_ = previousSceneIndex;
    if (previousSceneIndex == 1) {
        prepared();
        return;
    }
    updateBackground(SceneLinks::get().currentHallCode());
}

void SceneGame::onBackgroundChanged(const FwEvent& event) {
    // The base stops listening first, so the wait is over before prepared lets the scene change
    // move on.
    SceneBase::onBackgroundChanged(event);
    rt::Runtime* run = rt::Runtime::hasCurrent() ? &rt::Runtime::current() : nullptr;
    // Coming from scene 4, or with no runtime to hold a timer, there is no delay; from scene 0 the
    // announcement comes 200 ms after the answer.
    if (previousSceneIndex_ == 4 || !run) {
        prepared();
        return;
    }
    // The callback captures nothing, as prepared is static, so it does not depend on this scene
    // still existing.
    run->setTimeout(PREPARED_DELAY_MS, [] { prepared(); });
}

void SceneGame::show(int previousSceneIndex, SceneAnimations& animator) {
    auto& links = SceneLinks::get();
    auto visible = [&](const char* name) { return links.dialogVisible(name); };
    // At most one of the two messages appears: with both "Kassa" and "Profile" visible, only the
    // popup is shown.
    if (visible("Kassa") || visible("FreeCreditsDialog") || visible("BuySpottersDialog"))
        links.showInformationPopup(Locale::T("roundAlreadyStarted"));
    else if (visible("Profile") || visible("ChooseAvatar") || visible("ChooseCountry") || visible("ProfileEditDialog"))
        links.showReturnGameDialog();
    SceneBase::show(previousSceneIndex, animator);
}

void SceneGame::hide(int nextSceneIndex, SceneAnimations& animator) {
    SceneBase::hide(nextSceneIndex, animator);
    if (nextSceneIndex == 0) SceneLinks::get().lobbyHidePopupsAndMessages();
}
