#pragma once
// The base of every scene: the panels that animate after entering from a
// given scene (show-after) and before leaving to one (hide-before), declared
// by defineAnimations; prepare announces "FwEventType::SCENE_PREPARED" at
// once; updateBackground asks the background layer for a picture and finishes
// the preparation (onBackgroundChanged) when the layer reports the change, or
// that the picture could not be loaded.
//
// Scenes are made through create<T>(), which runs defineAnimations once the
// scene's own overrides answer.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/FwEvent.h"

class SceneAnimations;

class SceneBase : public std::enable_shared_from_this<SceneBase> {
public:
    struct PanelAnimation {
        std::string dialogClass;
        int code = 0;
    };

    template <class T, class... A>
    static std::shared_ptr<T> create(A&&... args) {
        auto s = std::make_shared<T>(std::forward<A>(args)...);
        static_cast<SceneBase&>(*s).defineAnimations();
        return s;
    }

    virtual ~SceneBase();

    virtual void defineAnimations() {}
    void ifShowAfter(int sceneIndex, const std::string& dialogClass, int code);
    void ifHideBefore(int sceneIndex, const std::string& dialogClass, int code);
    virtual void prepare(int previousSceneIndex);
    virtual void show(int previousSceneIndex, SceneAnimations& animator);
    virtual void hide(int nextSceneIndex, SceneAnimations& animator);
    virtual void updateBackground(const std::string& name);
    virtual void onBackgroundChanged(const FwEvent& event);

    const std::map<int, std::vector<PanelAnimation>>& showAfter() const { return showAfter_; }
    const std::map<int, std::vector<PanelAnimation>>& hideBefore() const { return hideBefore_; }
    bool waitingForBackground() const { return static_cast<bool>(backgroundToken_); }

protected:
    static void prepared();
    // The index of the scene being left, kept by prepare for the background's answer.
    int previousSceneIndex_ = -1;

private:
    static void addPanels(const std::vector<PanelAnimation>* list, SceneAnimations& animator);
    std::map<int, std::vector<PanelAnimation>> showAfter_, hideBefore_;
    void stopWaitingForBackground();
    EventToken backgroundToken_, backgroundErrorToken_;
};
