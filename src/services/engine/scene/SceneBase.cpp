/*
 * Two tables, keyed by the index of the other scene in a change, hold the panels to animate; show
 * and hide look up their list and pass it to the animator, which the caller then starts. The rest
 * is the wait for a background: updateBackground listens for success and failure alike, and either
 * answer ends in onBackgroundChanged.
 */
#include "engine/scene/SceneBase.h"

#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/scene/SceneAnimations.h"
#include "engine/scene/SceneLinks.h"

SceneBase::~SceneBase() { stopWaitingForBackground(); }

// Drops both listeners together, so the first answer, good or bad, ends the whole wait.
void SceneBase::stopWaitingForBackground() {
    EventDispatcherFW::stopListening(FwEventType::BACKGROUND_CHANGED, backgroundToken_);
    EventDispatcherFW::stopListening(FwEventType::BACKGROUND_LOADING_ERROR, backgroundErrorToken_);
}

void SceneBase::ifShowAfter(int sceneIndex, const std::string& dialogClass, int code) {
    // Repeated calls for one scene add to its list, and the panels keep the order of declaration.
    showAfter_[sceneIndex].push_back({dialogClass, code});
}

void SceneBase::ifHideBefore(int sceneIndex, const std::string& dialogClass, int code) {
    hideBefore_[sceneIndex].push_back({dialogClass, code});
}

void SceneBase::prepared() { EventDispatcherFW::dispatchEventWith(FwEventType::SCENE_PREPARED); }

void SceneBase::prepare(int) { prepared(); }

void SceneBase::addPanels(const std::vector<PanelAnimation>* list, SceneAnimations& animator) {
    if (!list) return;
    // A panel whose dialog has not been made is skipped, so the animator may receive fewer items
    // than declared, or none.
    for (const auto& p : *list)
        if (auto dialog = SceneLinks::get().dialogInstance(p.dialogClass)) animator.addAnimation(dialog, p.code);
}

void SceneBase::show(int previousSceneIndex, SceneAnimations& animator) {
    auto it = showAfter_.find(previousSceneIndex);
    addPanels(it == showAfter_.end() ? nullptr : &it->second, animator);
}

void SceneBase::hide(int nextSceneIndex, SceneAnimations& animator) {
    auto it = hideBefore_.find(nextSceneIndex);
    addPanels(it == hideBefore_.end() ? nullptr : &it->second, animator);
}

void SceneBase::updateBackground(const std::string& name) {
    if (!backgroundToken_) {
        // The listeners hold the scene weakly and do not keep it alive. This needs a scene owned
        // by a shared_ptr, as create makes it; otherwise lock gives null and the answer is
        // dropped.
        std::weak_ptr<SceneBase> weak = weak_from_this();
        backgroundToken_ =
            EventDispatcherFW::addEventListener(FwEventType::BACKGROUND_CHANGED, [weak](const FwEvent& e) {
                if (auto self = weak.lock()) self->onBackgroundChanged(e);
            });
        // A picture that cannot be loaded leaves the former one; the change goes on without it.
        backgroundErrorToken_ =
            EventDispatcherFW::addEventListener(FwEventType::BACKGROUND_LOADING_ERROR, [weak](const FwEvent& e) {
                if (auto self = weak.lock()) self->onBackgroundChanged(e);
            });
    }
    // Asked for only after the listeners are in place, so an answer sent during this very call is
    // still heard.
    SceneLinks::get().changeBackground(name);
}

void SceneBase::onBackgroundChanged(const FwEvent&) { stopWaitingForBackground(); }
