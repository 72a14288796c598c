/*
 * Runs the GPU engine beside the framework. start() creates it on the current runtime loop, the
 * engine's ROOT_CREATED event leads to onGpuInitialized(), and calculateOffsetsAndScaleFactor()
 * refits its stage and viewport afterwards. The engine and the id of the root listener live in one
 * function-local state, so the accessors give null before start() has made the engine and after
 * resetGpu() has dropped it.
 */
#include "FrameworkGpu.h"

#include <cmath>

#include "FrameworkLinks.h"
#include "engine/debug/Debug.h"
#include "engine/utils/CapabilitiesFW.h"
#include "framework/ApplicationDimensions.h"
#include "model/common/Settings.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/platform/Capabilities.h"

namespace {
struct GpuState {
    std::unique_ptr<rt::Engine> engine;
    rt::ListenerId rootListener = 0;
};
GpuState& gpu() {
    static GpuState g;
    return g;
}
}  // namespace

// Scale 1 serves until onGpuInitialized() replaces this manager with one made for the GPU scene's
// factor.
std::shared_ptr<rt::AssetManager> FrameworkGpu::assetManager = std::make_shared<rt::AssetManager>(1);

rt::Engine* FrameworkGpu::fGpu() { return gpu().engine.get(); }
rt::Stage* FrameworkGpu::stageGpu() { return gpu().engine ? &gpu().engine->stage() : nullptr; }
rt::DisplayObjectPtr FrameworkGpu::sceneGpu() { return gpu().engine ? gpu().engine->root() : nullptr; }

void FrameworkGpu::start() {
    Framework::start();
    Settings::GPU = true;
    // Touches arrive as plain pointer events: the engine has no multi-touch of its own.
    Debug::log("FrameworkGpu::start - creating the GPU engine");
    ApplicationDimensions& d = dimensions();
    rt::Engine::Options o = engineOptions;
    const auto& stage = Framework::stage();
    // The window is the runtime stage; the GPU stage takes the tracked size.
    if (stage) {
        o.width = stage->stageWidth();
        o.height = stage->stageHeight();
    }
    // The engine is built on the current loop, so without one it stays unset and the accessors
    // keep giving null.
    if (!rt::Runtime::hasCurrent()) {
        Debug::error("FrameworkGpu::start - no runtime loop to run the GPU engine on");
        return;
    }
    gpu().engine = std::make_unique<rt::Engine>(rt::Runtime::current(), o);
    rt::Engine& engine = *gpu().engine;
    Debug::log("FrameworkGpu::start - stage " + rt::numberToString(d.stageWidth()) + " x " +
               rt::numberToString(d.stageHeight()));
    if (d.stageWidth() > 0 && d.stageHeight() > 0)
        engine.stage().setSize(static_cast<int>(d.stageWidth()), static_cast<int>(d.stageHeight()));
    if (stage) stage->attach(engine);
    engine.setRoot([] { return FrameworkLinks::get().makeSceneGpu(); });
    // The listener compares this copy with the current generation, so an event that belongs to an
    // earlier start does nothing.
    uint64_t gen = generation();
    gpu().rootListener = engine.addEventListener(rt::Event::ROOT_CREATED, [this, gen](rt::Event&) {
        if (gen != generation()) return;
        // One-shot: the id is read from the shared state because it is not yet known when the
        // lambda is created.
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
    assetManager = std::make_shared<rt::AssetManager>(FrameworkLinks::get().sceneGpuScale().scaleFactor);
    // Presses on objects of the vector layer stay off the GPU tree.
    gpu().engine->input().setShieldActive(true);
    Framework::checkInitialization();
}

void FrameworkGpu::onProtectedKeyEvent() { Framework::onProtectedKeyEvent(); }

// The base pass goes first, then the scale and offsets of the vector scene are copied to the GPU
// scene so that the two layers line up, and the viewport is fitted last.
void FrameworkGpu::calculateOffsetsAndScaleFactor() {
    Framework::calculateOffsetsAndScaleFactor();
    FrameworkLinks& links = FrameworkLinks::get();
    FrameworkLinks::SceneScale s = links.sceneScale();
    links.setSceneGpuScale(s.scaleFactor, s.offsetX, s.offsetY);
    links.sceneGpuAlignChildren();
    resizeGpu();
}

// Fits the stage into the target rectangle with its proportions kept, and centres it. The target
// is the stage itself, giving scale 1, except for a landscape stage outside normal display state.
// A 1000 x 500 stage on a 1920 x 1200 screen gets min(1.92, 2.4) = 1.92, so the viewport is 1920 x
// 960 at y = 120. Nothing happens before the root exists.
void FrameworkGpu::resizeGpu() {
    rt::Engine* engine = fGpu();
    if (!engine || !engine->root()) return;
    ApplicationDimensions& d = dimensions();
    double w = d.stageWidth(), h = d.stageHeight();
    if (w < MIN_STAGE || h < MIN_STAGE) return;
    engine->stage().setSize(static_cast<int>(w), static_cast<int>(h));
    rt::Rect target(0, 0, w, h);
    const auto& stage = Framework::stage();
    bool normal = !stage || stage->displayState() == rt::RuntimeStage::NORMAL;
    if (!normal && w > h) target = rt::Rect(0, 0, d.fullScreenWidth(), d.fullScreenHeight());
    double scale = std::min(target.width / w, target.height / h);
    if (CapabilitiesFW::isIOS() && scale > 0) {
        // Pixel-perfect: whole factors up, one over a whole number down.
        scale = scale >= 1 ? std::floor(scale) : 1 / std::ceil(1 / scale);
    }
    double vw = w * scale, vh = h * scale;
    engine->setViewport(rt::Rect(target.x + (target.width - vw) / 2, target.y + (target.height - vh) / 2, vw, vh));
    if (!CapabilitiesFW::isMac()) engine->render();
}

// Detaches the runtime stage while the engine it was attached to still exists, then destroys the
// engine and puts the defaults back for a later start().
void FrameworkGpu::resetGpu() {
    GpuState& g = gpu();
    if (g.engine && Framework::stage()) Framework::stage()->detach();
    g.engine.reset();
    g.rootListener = 0;
    assetManager = std::make_shared<rt::AssetManager>(1);
    engineOptions = rt::Engine::Options{};
}
