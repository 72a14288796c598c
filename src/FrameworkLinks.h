#pragma once
// What the framework (and the cast of the scene roots) reads and drives of
// parts that live above it: the GPU mouse shield, the statistics hub, the
// attribution service, the sound volume, the profile-loading pool and the
// preloader. Those parts wire these hooks when they exist; until then (and in
// tests) the defaults below keep the values here, so the framework's effects
// can be read back. reset() restores them.

#include <functional>
#include <string>

#include "rt/core/Value.h"
#include <vector>

class FrameworkLinks {
public:
    // `activate` of the GPU mouse shield.
    std::function<void()> activateGpuMouseShield;

    // Statistics hub: a loading or funnel step, a queued event, the session marks.
    std::function<void(int step)> loadingStep;
    std::function<void(int step)> funnelStep;
    std::function<void(const std::string& name, const std::string& type, const rt::Value& payload)> addEvent;
    std::function<bool()> isSendingEndSession;
    std::function<void(bool)> setSendingEndSession;
    std::function<void()> stopPing;
    std::function<void(bool)> setInitialDataSended;
    std::function<void()> sendUserInitialData;
    std::function<void(const rt::Value& click)> somethingClicked;
    // Attribution service: a named event.
    std::function<void(const std::string& name)> attributionEvent;

    // `volumeLevel` of the sound manager (0..1); setting it stores "soundLevel".
    std::function<double()> volumeLevel;
    std::function<void(double)> setVolumeLevel;

    // `init` of the profile-loading pool.
    std::function<void()> initSocialNetworkPool;

    // The preloader: `setProgress` and `removePreloader`; false when the loader cannot.
    std::function<bool(int percent)> setPreloaderProgress;
    std::function<bool()> removePreloader;

    static FrameworkLinks& get();
    static void reset();

    // What the default hooks recorded (tests read it).
    struct Record {
        std::vector<int> loadingSteps, funnelSteps;
        std::vector<std::string> events, attribution;
        bool sendingEndSession = false;
        bool initialDataSended = false;
        int pingsStopped = 0, sessionStarts = 0, poolInits = 0, shieldActivations = 0;
        std::vector<rt::Value> clicks;
        double volume = 1;
    };
    static Record& record();

private:
    FrameworkLinks();
};
