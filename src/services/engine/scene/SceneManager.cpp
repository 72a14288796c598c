/*
 * A change of scene is a chain of steps driven by bus events: changeScene takes the lock, and each
 * step listens for the event that ends it, arms the watchdog and only then starts its work. One
 * listener and one timer serve the whole chain, each step replacing those of the last.
 * nextSceneShown closes the chain normally, giveUp closes it when the timer fires, and both
 * release the lock.
 */
#include "engine/scene/SceneManager.h"

#include "engine/debug/Debug.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/scene/SceneAnimations.h"
#include "engine/scene/SceneBase.h"
#include "engine/scene/SceneLinks.h"

SceneManager::SceneManager(std::shared_ptr<SceneAnimations> showAnimations,
                           std::shared_ptr<SceneAnimations> hideAnimations)
    : show_(std::move(showAnimations)), hide_(std::move(hideAnimations)) {}

SceneManager::~SceneManager() {
    stopListening();
    disarmWatchdog();
}

void SceneManager::setLock(bool on) {
    lock_ = on;
    if (on) {
        PopupManager::stop(false);
        return;
    }
    PopupManager::start();
    if (Scene::inCast()) Scene::updateCast();
}

// Replaces the former listener, so an event that belongs to an earlier step can no longer move the
// chain on.
void SceneManager::listen(std::string_view type, void (SceneManager::*step)()) {
    stopListening();
    listening_ = std::string(type);
    // The callback holds a bare this; the weak pointer to alive_ expires with the manager and
    // turns a late event into nothing. The watchdog uses the same guard.
    std::weak_ptr<bool> alive = alive_;
    token_ = EventDispatcherFW::addEventListener(type, [this, alive, step](const FwEvent&) {
        if (alive.lock()) (this->*step)();
    });
}

void SceneManager::stopListening() {
    EventDispatcherFW::stopListening(listening_, token_);
    listening_.clear();
}

void SceneManager::armWatchdog() {
    disarmWatchdog();
    std::weak_ptr<bool> alive = alive_;
    watchdog_ = rt::Runtime::setTimeoutOnCurrent(watchdogRuntime_, STEP_TIMEOUT_MS, [this, alive] {
        if (!alive.lock()) return;
        // The timer has already fired, so its id is cleared before giveUp goes on.
        watchdog_ = 0;
        giveUp();
    });
}

void SceneManager::disarmWatchdog() {
    rt::Runtime::clearTimerOn(watchdogRuntime_, watchdog_);
    watchdogRuntime_ = nullptr;
}

void SceneManager::giveUp() {
    // Indexed by the value of Step, so the texts must keep the order of that enum; the empty first
    // one stands for None.
    static const char* const steps[] = {"", "the current scene to hide", "the next scene to prepare",
                                        "the next scene to show"};
    Debug::warn("SceneManager, the change to scene " + std::to_string(next_) + " waited " +
                std::to_string(static_cast<int>(STEP_TIMEOUT_MS)) + " ms for " + steps[static_cast<int>(step_)] +
                "; given up and unlocked");
    // current_ is left alone, so the same scene can be asked for again. The waiting callbacks are
    // dropped without being called.
    stopListening();
    step_ = Step::None;
    onChanged_ = nullptr;
    onHidden_ = nullptr;
    setLock(false);
}

void SceneManager::changeScene(int sceneIndex, Callback onSceneChanged, Callback onCurrentSceneHidden) {
    if (lock_) {
        Debug::warn("SceneManager, can`t change scene, now locked!");
        return;
    }
    onHidden_ = std::move(onCurrentSceneHidden);
    // Asking for the current scene or an index outside the table does nothing, and does so before
    // the lock is taken: with five scenes, 5 is refused.
    if (sceneIndex == current_ || sceneIndex < 0 || sceneIndex >= static_cast<int>(scenes_.size())) return;
    if (!scenes_[sceneIndex]) {
        Debug::warn("SceneManager, no scene at index " + std::to_string(sceneIndex));
        return;
    }
    setLock(true);
    next_ = sceneIndex;
    onChanged_ = std::move(onSceneChanged);
    if (current_ != NO_SCENE && scenes_[current_]) {
        step_ = Step::Hiding;
        // Listening starts before the animation, since a batch with nothing to play may end inside
        // startAnimation.
        listen(FwEventType::SCENE_ANIMATIONS_COMPLETED, &SceneManager::currentSceneHidden);
        armWatchdog();
        scenes_[current_]->hide(next_, *hide_);
        hide_->startAnimation();
        return;
    }
    // On the first change there is nothing to hide, so the chain starts at its second step.
    currentSceneHidden();
}

void SceneManager::currentSceneHidden() {
    // Moved out and cleared before the call, so it runs once; a moved-from std::function is not
    // sure to be empty, hence the explicit null.
    if (auto hidden = std::move(onHidden_)) {
        onHidden_ = nullptr;
        hidden();
    }
    step_ = Step::Preparing;
    listen(FwEventType::SCENE_PREPARED, &SceneManager::nextScenePrepared);
    armWatchdog();
    // Must come last: a scene may announce SCENE_PREPARED inside prepare, and nextScenePrepared
    // then runs before this call returns. current_ is still the scene being left, or -1 on the
    // first change.
    scenes_[next_]->prepare(current_);
}

void SceneManager::nextScenePrepared() {
    step_ = Step::Showing;
    listen(FwEventType::SCENE_ANIMATIONS_COMPLETED, &SceneManager::nextSceneShown);
    armWatchdog();
    scenes_[next_]->show(current_, *show_);
    show_->startAnimation();
}

void SceneManager::nextSceneShown() {
    stopListening();
    disarmWatchdog();
    step_ = Step::None;
    // Sent before current_ moves on: going from 0 to 2 the event carries 2 and 0, while
    // currentSceneIndex still answers 0. The callback below sees the same, and a changeScene made
    // from it is refused by the lock.
    EventDispatcherFW::dispatchEventWith(
        FwEventType::SCENE_CHANGED,
        rt::Value::object({{"currentSceneIndex", next_}, {"previousSceneIndex", current_}}));
    if (auto changed = std::move(onChanged_)) {
        onChanged_ = nullptr;
        changed();
    }
    current_ = next_;
    if (rt::Runtime* run = rt::Runtime::hasCurrent() ? &rt::Runtime::current() : nullptr) {
        run->nextFrame([] { SceneLinks::get().forcedClean(); });
    } else {
        SceneLinks::get().forcedClean();
    }
    setLock(false);
}
