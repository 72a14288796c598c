#pragma once
// Switches between the numbered scenes in one strict sequence under a lock:
// the current scene hides its panels (hide animator), the next prepares
// itself, then shows its panels (show animator); "FwEventType::SCENE_CHANGED"
// {currentSceneIndex, previousSceneIndex} and the on-changed callback run while
// the lock still holds, and the forced memory clean runs one frame later.
// The lock also holds back the popup queue (stopped without hiding its popup,
// started again at the end, and the picture behind a shown popup redrawn).
//
// A step that never reports (a background layer that never answers, an
// animator that never ends) would keep the lock for the rest of the run; after
// STEP_TIMEOUT_MS of one step the change is given up with a log line and the
// lock cleared, so later changes are not refused for ever.

#include <functional>
#include <memory>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "rt/core/Runtime.h"

class SceneBase;
class SceneAnimations;

class SceneManager {
public:
    static constexpr int NO_SCENE = -1;
    static constexpr double STEP_TIMEOUT_MS = 10000;
    using Callback = std::function<void()>;

    SceneManager(std::shared_ptr<SceneAnimations> showAnimations, std::shared_ptr<SceneAnimations> hideAnimations);
    virtual ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void changeScene(int sceneIndex, Callback onSceneChanged = nullptr, Callback onCurrentSceneHidden = nullptr);

    int currentSceneIndex() const { return current_; }
    int nextSceneIndex() const { return next_; }
    bool locked() const { return lock_; }
    const std::vector<std::shared_ptr<SceneBase>>& scenes() const { return scenes_; }

protected:
    std::vector<std::shared_ptr<SceneBase>> scenes_;

private:
    enum class Step { None, Hiding, Preparing, Showing };
    void setLock(bool on);
    void currentSceneHidden();
    void nextScenePrepared();
    void nextSceneShown();
    void listen(std::string_view type, void (SceneManager::*step)());
    void stopListening();
    void armWatchdog();
    void disarmWatchdog();
    void giveUp();

    int current_ = NO_SCENE;
    int next_ = NO_SCENE;
    bool lock_ = false;
    std::shared_ptr<SceneAnimations> show_, hide_;
    Callback onChanged_, onHidden_;
    Step step_ = Step::None;
    std::string listening_;
    EventToken token_;
    rt::Runtime* watchdogRuntime_ = nullptr;
    rt::TimerId watchdog_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
