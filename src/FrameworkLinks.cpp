#include "FrameworkLinks.h"

#include "rt/core/StaticState.h"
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
    loadingStep = [](int s) { record().loadingSteps.push_back(s); };
    funnelStep = [](int s) { record().funnelSteps.push_back(s); };
    addEvent = [](const std::string& name, const std::string&, const rt::Value&) { record().events.push_back(name); };
    isSendingEndSession = [] { return record().sendingEndSession; };
    setSendingEndSession = [](bool on) { record().sendingEndSession = on; };
    stopPing = [] { ++record().pingsStopped; };
    setInitialDataSended = [](bool on) { record().initialDataSended = on; };
    sendUserInitialData = [] {
        ++record().sessionStarts;
        record().events.push_back("user.session");
    };
    somethingClicked = [](const rt::Value& click) { record().clicks.push_back(click); };
    attributionEvent = [](const std::string& name) { record().attribution.push_back(name); };
    volumeLevel = [] { return record().volume; };
    setVolumeLevel = [](double v) { record().volume = v; };
    initSocialNetworkPool = [] { ++record().poolInits; };
    setPreloaderProgress = [](int) { return false; };
    removePreloader = [] { return false; };
}

static const rt::StaticState::Join joinReset{"FrameworkLinks", &FrameworkLinks::reset, rt::StaticState::System};
