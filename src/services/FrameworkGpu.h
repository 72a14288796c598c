#pragma once
// The single framework instance: the framework with the GPU display tree. It
// starts the GPU engine with the GPU layer root, keeps the shared texture
// asset manager, copies the design-size scaling to the GPU layers and fits
// the engine's viewport to the stage. The start waits for the engine's root
// before it scales and announces itself.

#include <memory>

#include "Framework.h"
#include "rt/engine/Engine.h"
#include "rt/res/AssetManager.h"

class FrameworkGpu : public Framework {
public:
    // The engine's window: headless or not, title, colour (its size is the tracked stage's).
    static inline rt::Engine::Options engineOptions{};

    static rt::Engine* fGpu();
    // The window before the framework starts: the engine and the vector
    // display list, so the start-up's screens are drawn at once; start()
    // takes both over. Null without a runtime loop.
    static rt::Engine* openWindow();
    // What the GPU controls read: the texture store, whether a vector object
    // is under the pointer, and the vector layer's click mark (taken once).
    static std::shared_ptr<rt::AssetManager> textureStore();
    static bool vectorObjectUnderPointer();
    static bool takeDisplayListClicked();
    // Exists from the start with scale factor 1; replaced when the GPU root exists.
    static std::shared_ptr<rt::AssetManager> assetManager;
    static rt::Stage* stageGpu();
    static rt::DisplayObjectPtr sceneGpu();

    // Fits the viewport to the stage (nothing below 32 points either way).
    static void resizeGpu();
    static constexpr int MIN_STAGE = 32;

    // Drops the engine (Framework::reset calls it).
    static void resetGpu();

protected:
    friend class Framework;
    FrameworkGpu() = default;
    void start() override;
    // Runs once the GPU root exists (onGpuInitialized), not here.
    void checkInitialization() override {}
    void onProtectedKeyEvent() override;
    void calculateOffsetsAndScaleFactor() override;
    void onFullscreenModeChanged() override { Framework::onFullscreenModeChanged(); }
    void onGpuInitialized();
};
