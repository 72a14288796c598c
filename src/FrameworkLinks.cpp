#include "FrameworkLinks.h"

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
