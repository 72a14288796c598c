// The desktop full-screen handling of both scene roots.
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/display/UIContainer.h"
#include "engine/display/UIContainerDisplayList.h"
#include "engine/display/scene/Scene.h"
#include "engine/display/scene/SceneGpu.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/scene/Sprite.h"
#include "rt/vector/Stage.h"

namespace {
// A pending hide belongs to the run it was asked in; a reset forgets it.
uint64_t& generation() {
    static uint64_t g = 0;
    return g;
}
void forgetPendingHides() { ++generation(); }
const rt::StaticState::Join joinReset{"SceneFullScreen", &forgetPendingHides};

// Finds the live background container through its alias; null when the alias has no class name or
// no instance is registered, and callers then skip showing or hiding it.
std::shared_ptr<UIContainer> fullScreenBackground() {
    const std::string name = UIContainerDisplayList::classForAlias("FullScreenBackground");
    auto& all = UIContainer::instances();
    auto it = name.empty() ? all.end() : all.find(name);
    return it == all.end() ? nullptr : it->second;
}

void hideLater() {
    // With no runtime there is no timer to wait on, so the background is hidden at once.
    if (!rt::Runtime::hasCurrent()) return Scene::fullScreenHide();
    const uint64_t gen = generation();
    rt::Runtime::current().setTimeout(Scene::FULL_SCREEN_HIDE_MS, [gen] {
        // Skipped if a reset came between, as the counter has then moved on.
        if (gen == generation()) Scene::fullScreenHide();
    });
}

bool interactiveFullScreen() {
    rt::RuntimeStage* stage = Scene::applicationStage ? Scene::applicationStage() : nullptr;
    return stage && stage->displayState() == rt::RuntimeStage::FULL_SCREEN_INTERACTIVE;
}

// Entering shows the background in interactive full screen, leaving hides it later; then the scale.
void onFullscreen(const rt::Value& data, void (*updateScale)()) {
    if (Settings::MOBILE) return;
    if (data.get("fullScreen").toBool()) {
        if (interactiveFullScreen())
            if (auto background = fullScreenBackground()) background->show();
    } else {
        hideLater();
    }
    updateScale();
}
}  // namespace

std::optional<std::pair<double, double>> Scene::toggledScale(double currentScaleX, double fullWidth,
                                                             double fullHeight) {
    if (currentScaleX != 1) return std::pair(1.0, 0.0);
    // A width of zero gives k = 0 and so no change, instead of a division by zero.
    const double k = fullWidth > 0 ? fullHeight / fullWidth : 0;
    if (k <= 0.75) return std::nullopt;
    const double over = (k - 0.75) * 1.41;
    return std::pair(1 - over, Settings::getSetting("APP_WIDTH").toNumber() * over / 2);
}

void Scene::onFullscreenEvent(const rt::Value& data) { onFullscreen(data, &Scene::updateScale); }

void Scene::fullScreenInteractiveAccepted() {
    if (!Settings::MOBILE) hideLater();
}

void Scene::fullScreenHide() {
    if (Settings::MOBILE) return;
    if (auto background = fullScreenBackground()) background->hide();
}

void Scene::updateScale() {
    if (Settings::MOBILE) return;
    const auto& root = stage();
    rt::RuntimeStage* app = applicationStage ? applicationStage() : nullptr;
    if (!root || !app) return;
    // The root's own scaleX is the state being toggled, so other code that changes it also changes
    // which way the next call goes.
    auto next = toggledScale(root->scaleX(), app->fullScreenWidth(), app->fullScreenHeight());
    if (!next) return;
    root->setScaleX(next->first);
    root->setScaleY(next->first);
    root->setX(next->second);
}

void SceneGpu::onFullscreenEvent(const rt::Value& data) { onFullscreen(data, &SceneGpu::updateScale); }
// The background belongs to Scene alone, so showing and hiding it has a single implementation for
// both roots.
void SceneGpu::fullScreenInteractiveAccepted() { Scene::fullScreenInteractiveAccepted(); }
void SceneGpu::fullScreenHide() { Scene::fullScreenHide(); }

void SceneGpu::updateScale() {
    if (Settings::MOBILE) return;
    const auto& root = scene();
    rt::Engine* engine = rt::Engine::current();
    if (!root || !engine) return;
    // Measured on the engine's stage, where the vector root uses the application's full-screen
    // size.
    const double w = engine->stage().stageWidth(), h = engine->stage().stageHeight();
    auto next = Scene::toggledScale(root->scaleX(), w, h);
    if (!next) return;
    root->setScaleX(next->first);
    root->setScaleY(next->first);
    root->setX(next->second);
}
