#pragma once
// The layer root of the GPU tree: the twin of Scene with the same eight
// layers, registry and placement rule, all inside one layer container
// (`scene`) that the engine's root holds. It also gives the picture of the GPU
// tree that Scene's casts and screenshots take, and keeps one half-size
// screenshot of it to cover the screen while the lobby swaps machines.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/scene/DesignScale.h"
#include "engine/display/scene/SceneElementGpu.h"
#include "rt/core/Value.h"
#include "rt/render/PixelBuffer.h"
#include "rt/scene/Image.h"

class SceneGpu : public DesignScale<SceneGpu> {
public:
    static constexpr int FPS_MOVIES = 20;
    static constexpr int FPS_EFFECTS = 12;
    static inline bool lockCast = false;

    // The engine's root: a sprite that holds `scene`.
    static rt::DisplayObjectPtr createRoot();
    static const rt::SpritePtr& scene();

    static void registerChild(const SceneElementGpuPtr& element, const std::string& layer, int index);
    static void unregisterChild(const std::string& name);
    static void moveElementToLayer(const SceneElementGpuPtr& element, const std::string& layer = "", int index = -1);
    static void showChild(const std::string& name);
    static void hideChild(const std::string& name);
    static bool checkChildVisibility(const rt::DisplayObject* element);
    static SceneElementGpuPtr getChild(const std::string& name);
    static std::optional<int> compositeIndex(const std::string& name);
    static int getPreviousChildrenIndex(int compositeIndex);
    static void alignChildren();

    static void storeScreenShot();
    static void showScreenShot();
    static void hideScreenShot();
    static const rt::TexturePtr& storedScreenShot();
    static const rt::ImagePtr& screenShotImage();
    // The GPU tree at the engine's stage size x scale, opaque; empty (and
    // reported) when there is no engine to draw.
    static rt::PixelBuffer makeScreenShot(double scale = 1);

    // The GPU cast (no caller in this product: popups cast through Scene).
    static void castDo(const std::vector<std::string>& layers, const std::vector<std::string>& keepOnStage = {},
                       bool blur = false, bool blackout = false);
    static void castUndo();
    static void disposeCastBitmap();
    static bool inCast();

    // Desktop full screen as Scene's, on the GPU tree's root; k is the GPU
    // stage's height / width. Nothing subscribes them in this product.
    static void onFullscreenEvent(const rt::Value& data);
    static void fullScreenInteractiveAccepted();
    static void fullScreenHide();
    static void updateScale();

    static void reset();
};
