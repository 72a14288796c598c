/*
 * Drives the GPU engine for the framework: creates it, layers the vector display list over its
 * tree, and keeps both at the stage's size. The engine may come from an early window or from the
 * start, and whichever runs second reuses it. Start-up then pauses until the engine reports its
 * root, and continues in the listener with the asset manager, the pointer shield and the base
 * initialization. Later scaling passes copy the scene's factor and offsets to the GPU layers and
 * refit the viewport. Engine and listener id sit in one static state that the reset clears.
 */
#include "FrameworkGpu.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/Debug.h"
#include "engine/display/GpuInputLinks.h"
#include "engine/display/GpuMouseShield.h"
#include "engine/display/scene/Scene.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/utils/CapabilitiesFW.h"
#include "framework/ApplicationDimensions.h"
#include "model/common/Settings.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/platform/Capabilities.h"
#include "rt/vector/Stage.h"

namespace {
struct GpuState {
    std::unique_ptr<rt::Engine> engine;
    rt::ListenerId rootListener = 0;
};
// Built on first use, so it does not depend on the order in which static objects of other files
// are initialized.
GpuState& gpu() {
    static GpuState g;
    return g;
}

// The engine's options with the window's size, when there is a window.
rt::Engine::Options sizedTo(rt::Engine::Options o, const std::shared_ptr<rt::RuntimeStage>& stage) {
    // Without a stage the width and height already in the options stand.
    if (stage) {
        o.width = stage->stageWidth();
        o.height = stage->stageHeight();
    }
    return o;
}
}  // namespace

std::shared_ptr<rt::AssetManager> FrameworkGpu::assetManager = std::make_shared<rt::AssetManager>(1);

rt::Engine* FrameworkGpu::fGpu() { return gpu().engine.get(); }
rt::Stage* FrameworkGpu::stageGpu() { return gpu().engine ? &gpu().engine->stage() : nullptr; }
rt::DisplayObjectPtr FrameworkGpu::sceneGpu() { return gpu().engine ? gpu().engine->root() : nullptr; }

rt::Engine* FrameworkGpu::openWindow() {
    // A repeated call returns the running engine and leaves its options and layers untouched.
    if (gpu().engine) return gpu().engine.get();
    if (!rt::Runtime::hasCurrent()) {
        Debug::error("FrameworkGpu::openWindow - no runtime loop to run the GPU engine on");
        return nullptr;
    }
    const auto& stage = Framework::stage();
    const rt::Engine::Options o = sizedTo(engineOptions, stage);
    gpu().engine = std::make_unique<rt::Engine>(rt::Runtime::current(), o);
    rt::Engine& engine = *gpu().engine;
    if (stage) stage->attach(engine);
    // The layer is at least 1 x 1, even when the options give a zero size. The engine receives a
    // raw pointer, so the scene's shared reference has to keep the layer alive.
    auto vectorStage = std::make_shared<rt::vector::Stage>(std::max(1, o.width), std::max(1, o.height));
    Scene::setStage(vectorStage);
    engine.setVectorLayer(vectorStage.get());
    engine.start();
    return &engine;
}

// Base steps run first, because the stage and the tracked dimensions are read right after them.
// Without a runtime loop the start ends early and the framework never reaches its initialized
// state from here.
void FrameworkGpu::start() {
    Framework::start();
    Settings::GPU = true;
    // Touches arrive as plain pointer events: the engine has no multi-touch of its own.
    Debug::log("FrameworkGpu::start - creating the GPU engine");
    ApplicationDimensions& d = dimensions();
    const auto& stage = Framework::stage();
    // The window is the runtime stage; the GPU stage takes the tracked size.
    const rt::Engine::Options o = sizedTo(engineOptions, stage);
    if (!rt::Runtime::hasCurrent()) {
        Debug::error("FrameworkGpu::start - no runtime loop to run the GPU engine on");
        return;
    }
    // A window opened before the framework (the start-up's screens) is kept.
    bool opened = gpu().engine != nullptr;
    // Whether a window was open is noted before this line, since afterwards an engine exists in
    // both cases. The flag later prevents attaching the stage twice and replacing a vector layer
    // that already holds screens.
    if (!opened) gpu().engine = std::make_unique<rt::Engine>(rt::Runtime::current(), o);
    rt::Engine& engine = *gpu().engine;
    Debug::log("FrameworkGpu::start - stage " + rt::numberToString(d.stageWidth()) + " x " +
               rt::numberToString(d.stageHeight()));
    // Sizes not yet known are skipped; fractions are cut, so 1024.7 becomes 1024.
    if (d.stageWidth() > 0 && d.stageHeight() > 0)
        engine.stage().setSize(static_cast<int>(d.stageWidth()), static_cast<int>(d.stageHeight()));
    if (stage && !opened) stage->attach(engine);
    engine.setRoot([] { return SceneGpu::createRoot(); });
    // The vector display list is drawn above the GPU tree, at the stage's size.
    if (!opened || !Scene::stage()) {
        auto vectorStage = std::make_shared<rt::vector::Stage>(std::max(1, static_cast<int>(d.stageWidth())),
                                                               std::max(1, static_cast<int>(d.stageHeight())));
        Scene::setStage(vectorStage);
    } else if (d.stageWidth() > 0 && d.stageHeight() > 0) {
        Scene::stage()->setSize(static_cast<int>(d.stageWidth()), static_cast<int>(d.stageHeight()));
    }
    engine.setVectorLayer(Scene::stage().get());
    // The generation is captured so that a listener surviving a reset returns before it touches
    // this instance. It is added before the engine starts, so the root cannot appear unnoticed.
    uint64_t gen = generation();
    gpu().rootListener = engine.addEventListener(rt::Event::ROOT_CREATED, [this, gen](rt::Event&) {
        if (gen != generation()) return;
        // Removing itself first keeps the second half of the start-up from running twice.
        gpu().engine->removeEventListener(gpu().rootListener);
        onGpuInitialized();
    });
    // The root is made on the engine's first frame.
    engine.start();
}

void FrameworkGpu::onGpuInitialized() {
    Debug::log("FrameworkGpu::onGpuInitialized - GPU root created");
    gpu().engine->start();
    // Textures are registered at their natural size: the scaling has not run yet.
    assetManager = std::make_shared<rt::AssetManager>(SceneGpu::scaleFactor());
    // Presses on objects of the vector layer stay off the GPU tree.
    GpuMouseShield::activate(gpu().engine->input());
    // The qualified call is essential: this class overrides the method with an empty body, so a
    // plain virtual call would do nothing.
    Framework::checkInitialization();
}

std::shared_ptr<rt::AssetManager> FrameworkGpu::textureStore() { return assetManager; }

bool FrameworkGpu::vectorObjectUnderPointer() {
    return gpu().engine && gpu().engine->input().vectorObjectUnderPointer();
}

bool FrameworkGpu::takeDisplayListClicked() {
    // Reading clears the mark, so a second read gives false until the next click sets it.
    bool clicked = Framework::displayListClicked;
    Framework::displayListClicked = false;
    return clicked;
}

void FrameworkGpu::onProtectedKeyEvent() { Framework::onProtectedKeyEvent(); }

// The base has to compute first; the values copied below are its results.
void FrameworkGpu::calculateOffsetsAndScaleFactor() {
    Framework::calculateOffsetsAndScaleFactor();
    SceneGpu::setScaleFactor(Scene::scaleFactor());
    SceneGpu::setOffsetX(Scene::offsetX());
    SceneGpu::setOffsetY(Scene::offsetY());
    SceneGpu::alignChildren();
    resizeGpu();
}

void FrameworkGpu::resizeGpu() {
    rt::Engine* engine = fGpu();
    // Before the root exists there is nothing to fit, so early scaling passes end here.
    if (!engine || !engine->root()) return;
    ApplicationDimensions& d = dimensions();
    double w = d.stageWidth(), h = d.stageHeight();
    if (w < MIN_STAGE || h < MIN_STAGE) return;
    engine->stage().setSize(static_cast<int>(w), static_cast<int>(h));
    if (const auto& list = Scene::stage()) list->setSize(static_cast<int>(w), static_cast<int>(h));
    rt::Rect target(0, 0, w, h);
    const auto& stage = Framework::stage();
    bool normal = !stage || stage->displayState() == rt::RuntimeStage::NORMAL;
    // The full-screen area is used just for landscape stages; otherwise the target equals the
    // stage and the scale is 1.
    if (!normal && w > h) target = rt::Rect(0, 0, d.fullScreenWidth(), d.fullScreenHeight());
    // The smaller ratio keeps the whole stage visible. A 1000 x 500 stage on a 2000 x 1200 screen
    // gets min(2, 2.4) = 2, so the viewport is 2000 x 1000 with 100 left free above and below.
    double scale = std::min(target.width / w, target.height / h);
    // For example 2.4 becomes 2, and 0.4 becomes 1/3, because 1 / 0.4 = 2.5 rounds up to 3.
    // Rounding always shrinks, so the picture still fits.
    if (CapabilitiesFW::isIOS() && scale > 0) {
        // Pixel-perfect: whole factors up, one over a whole number down.
        scale = scale >= 1 ? std::floor(scale) : 1 / std::ceil(1 / scale);
    }
    double vw = w * scale, vh = h * scale;
    engine->setViewport(rt::Rect(target.x + (target.width - vw) / 2, target.y + (target.height - vh) / 2, vw, vh));
    if (!CapabilitiesFW::isMac()) engine->render();
}

// Order matters: the stage is detached while the engine still lives, and the engine lets go of its
// raw layer pointer before the scene drops the layer. The options return to their defaults, so
// custom ones must be set again before the next start.
void FrameworkGpu::resetGpu() {
    GpuState& g = gpu();
    if (g.engine && Framework::stage()) Framework::stage()->detach();
    if (g.engine) g.engine->setVectorLayer(nullptr);
    g.engine.reset();
    Scene::setStage(nullptr);
    g.rootListener = 0;
    assetManager = std::make_shared<rt::AssetManager>(1);
    engineOptions = rt::Engine::Options{};
}
