#pragma once
// What the framework reads and drives of parts that live above it: the layer
// roots of both display trees, the GPU mouse shield, the attribution service,
// the sound volume and the preloader. Those parts
// wire these hooks when they exist; until then (and in tests) the defaults below keep the values here,
// so the framework's effects can be read back. reset() restores them.

#include <functional>
#include <string>

#include "rt/core/Value.h"
#include "rt/scene/DisplayObject.h"

class FrameworkLinks {
public:
    // The scaling state of a layer root (`Scene` of the vector list, `SceneGpu` of the GPU tree).
    struct SceneScale {
        double scaleFactor = 1;
        double offsetX = 0;
        double offsetY = 0;
        int alignments = 0;  // times alignChildren ran (default hooks)
    };

    // `Scene`: the scaling state, alignChildren, the popup backdrop.
    std::function<void(double scaleFactor, double offsetX, double offsetY)> setSceneScale;
    std::function<SceneScale()> sceneScale;
    std::function<void()> sceneAlignChildren;
    std::function<bool()> sceneInCast;
    std::function<void()> sceneUpdateCast;

    // `SceneGpu`: the root the GPU engine makes, its scaling state and alignChildren.
    std::function<rt::DisplayObjectPtr()> makeSceneGpu;
    std::function<void(double scaleFactor, double offsetX, double offsetY)> setSceneGpuScale;
    std::function<SceneScale()> sceneGpuScale;
    std::function<void()> sceneGpuAlignChildren;

    // `activate` of the GPU mouse shield.
    std::function<void()> activateGpuMouseShield;

    // Attribution service: a named event.
    std::function<void(const std::string& name)> attributionEvent;

    // `volumeLevel` of the sound manager (0..1); setting it stores "soundLevel".
    std::function<double()> volumeLevel;
    std::function<void(double)> setVolumeLevel;

    // The preloader: `setProgress` and `removePreloader`; false when the loader cannot.
    std::function<bool(int percent)> setPreloaderProgress;
    std::function<bool()> removePreloader;

    static FrameworkLinks& get();
    static void reset();

    // What the default hooks recorded (tests read it).
    struct Record {
        SceneScale scene, sceneGpu;
        std::vector<std::string> attribution;
        int castUpdates = 0, shieldActivations = 0;
        double volume = 1;
        bool inCast = false;
    };
    static Record& record();

private:
    FrameworkLinks();
};
