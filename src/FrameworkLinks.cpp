#include "FrameworkLinks.h"

#include "rt/scene/Sprite.h"

FrameworkLinks& FrameworkLinks::get() {
    static FrameworkLinks links;
    return links;
}

FrameworkLinks::Record& FrameworkLinks::record() {
    static Record r;
    return r;
}

void FrameworkLinks::reset() {
    get() = FrameworkLinks();
    record() = Record();
}

FrameworkLinks::FrameworkLinks() {
    setSceneScale = [](double s, double x, double y) {
        auto& r = record().scene;
        r.scaleFactor = s, r.offsetX = x, r.offsetY = y;
    };
    sceneScale = [] { return record().scene; };
    sceneAlignChildren = [] { ++record().scene.alignments; };
    sceneInCast = [] { return record().inCast; };
    sceneUpdateCast = [] { ++record().castUpdates; };
    makeSceneGpu = [] { return rt::make<rt::Sprite>(); };
    setSceneGpuScale = [](double s, double x, double y) {
        auto& r = record().sceneGpu;
        r.scaleFactor = s, r.offsetX = x, r.offsetY = y;
    };
    sceneGpuScale = [] { return record().sceneGpu; };
    sceneGpuAlignChildren = [] { ++record().sceneGpu.alignments; };
    activateGpuMouseShield = [] { ++record().shieldActivations; };
    attributionEvent = [](const std::string& name) { record().attribution.push_back(name); };
    volumeLevel = [] { return record().volume; };
    setVolumeLevel = [](double v) { record().volume = v; };
    setPreloaderProgress = [](int) { return false; };
    removePreloader = [] { return false; };
}
