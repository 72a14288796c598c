#pragma once
// What the GPU controls read of the framework above them: the shared texture
// store, whether a vector object lies under the pointer, and the framework's
// "the vector layer was clicked" mark (taken: reading clears it). The wiring
// points them at the GPU framework (`FrameworkGpu::textureStore` ...); tests
// set them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/SeamCheck.h"
#include "rt/res/AssetManager.h"

struct GpuInputLinks {
    static inline std::function<std::shared_ptr<rt::AssetManager>()> textureStore;
    static inline std::function<bool()> vectorObjectUnderPointer;
    static inline std::function<bool()> takeDisplayListClicked;

    static void reset() {
        textureStore = nullptr;
        vectorObjectUnderPointer = nullptr;
        takeDisplayListClicked = nullptr;
    }
    // The members still unset (logged at start in debug builds).
    static std::vector<std::string> unfilled() {
        return StaticSeamCheck()("textureStore", textureStore)("vectorObjectUnderPointer", vectorObjectUnderPointer)(
                   "takeDisplayListClicked", takeDisplayListClicked)
            .names();
    }
};
