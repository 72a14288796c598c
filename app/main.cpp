// The slots executable: reads the flags, sets up storage, starts the
// framework on a window or off screen and runs the loop.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "CompositionRoot.h"
#include "Framework.h"
#include "FrameworkGpu.h"
#include "android_splash_loader.h"
#include "application.h"
#include "controller/mobile/MobileEvents.h"
#include "engine/debug/Debug.h"
#include "engine/debug/DeviceLoggingService.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/FwEventType.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/MobileUtils.h"
#include "mobile_boot.h"
#include "model/common/DeploymentSettings.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "model/generated/MobileSettingsData.h"
#include "rt/audio/AudioOutput.h"
#include "rt/core/Random.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/core/UncaughtErrors.h"
#include "rt/engine/Engine.h"
#include "rt/engine/FrameHashes.h"
#include "rt/engine/FrameTimes.h"
#include "rt/engine/InputScript.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/io/Storage.h"
#include "rt/net/HttpClient.h"
#include "rt/platform/BuildProperties.h"
#include "rt/platform/Capabilities.h"
#include "rt/platform/Memory.h"

namespace {

struct Flags {
    bool headless = false;
    long long frames = 0;  // 0 = until the window closes or SIGINT
    std::string dataDir;
    std::string screenshot;  // write the last frame here as PNG
    std::string appName;     // the descriptor's name; "[DEV]" or "[LOCAL]" pick the mode
    std::string vendor;      // presents another platform: amazon, ios, windows, web
    double screenW = 0, screenH = 0, dpi = 0;
    std::string buildProp;   // the Android build properties file
    std::string deployment;  // the deployment's secrets and switches
    std::string installDir;  // the installed content ("app:/")
    bool desktop = false;    // the desktop build instead of the phone
    // Scripted, repeatable runs (the end-to-end tests).
    bool virtualClock = false;
    bool seeded = false;
    uint64_t seed = 0;
    std::string input;             // the input script (rt::InputScript)
    std::string frameHashes;       // a hash of each frame's pixels, one line a frame
    std::string frameTimes;        // each frame's walk and render time, one line a frame (benchmarks)
    bool paintEveryFrame = false;  // rasterise frames that changed nothing too (to compare with)
    std::vector<std::pair<uint64_t, std::string>> screenshotsAt;  // frame, PNG file
};

#ifndef SLOTS_CONTENT_DIR
#define SLOTS_CONTENT_DIR ""
#endif

void usage(FILE* out) {
    std::fprintf(out,
                 "Usage: slots [options]\n"
                 "  --headless        off screen, no window: only the frames read (screenshots,\n"
                 "                    hashes, times) are painted, the others only walked\n"
                 "  --frames N        stop after N frames\n"
                 "  --data-dir DIR    keep settings, caches and logs under DIR\n"
                 "  --screenshot FILE write the last frame as PNG (1 frame unless --frames)\n"
                 "  --app-name NAME   application name; \"[DEV]\" or \"[LOCAL]\" in it pick the mode\n"
                 "  --vendor V        present another platform: amazon, ios, windows or web\n"
                 "  --desktop         present the game's desktop build (Windows, standalone)\n"
                 "                    instead of the Android phone: no connect screen, guest play\n"
                 "  --screen WxH      device screen in pixels (default 1280x720)\n"
                 "  --dpi N           device screen density (default 320)\n"
                 "  --build-prop FILE Android build properties (default /system/build.prop)\n"
                 "  --deployment FILE deployment secrets and switches (JSON)\n"
                 "  --virtual-clock   run on a virtual clock: frames as fast as they are made, every\n"
                 "                    answer awaited before time moves on, the wall clock from 2026-01-01\n"
                 "  --seed N          seed every random source (the spins' draws among them)\n"
                 "  --input FILE      play the input script FILE (\"<frame> tap X Y\", \"<frame> key back\", ...)\n"
                 "  --frame-hashes FILE  write \"<frame> <hash>\" of every frame's pixels to FILE\n"
                 "  --frame-times FILE   write \"<frame> <walk ms> <render ms> <quads> <painted> <composed>\"\n"
                 "                    of every frame to FILE: the tree walk with its draw commands, timed\n"
                 "                    by walking the drawn frame once more, the whole software frame, and\n"
                 "                    whether it was rasterised and composed its vector layer (measuring)\n"
                 "  --paint-every-frame  rasterise every frame, also those that change nothing\n"
                 "  --screenshot-at N FILE  write frame N as PNG (may be given more than once)\n"
                 "  --install-dir DIR the installed content, \"app:/\" (also SLOTS_INSTALL_DIR;\n"
                 "                    default %s)\n"
                 "  --help            show this text\n"
                 "  --version         show the version\n"
                 "\n"
                 "The data folder is --data-dir, else $SLOTS_DATA_DIR, else $XDG_DATA_HOME/slots,\n"
                 "else ~/.local/share/slots.\n",
                 *SLOTS_CONTENT_DIR ? SLOTS_CONTENT_DIR : "<data dir>/install");
}

bool parseFlags(int argc, char** argv, Flags& f, int& exitCode) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "slots: %s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            usage(stdout);
            exitCode = 0;
            return false;
        } else if (a == "--version") {
            std::printf("slots %s\n", SLOTS_VERSION);
            exitCode = 0;
            return false;
        } else if (a == "--headless") {
            f.headless = true;
        } else if (a == "--desktop") {
            f.desktop = true;
        } else if (a == "--paint-every-frame") {
            f.paintEveryFrame = true;
        } else if (a == "--virtual-clock") {
            f.virtualClock = true;
        } else if (a == "--seed") {
            const char* v = value("--seed");
            char* end = nullptr;
            if (!v || (f.seed = std::strtoull(v, &end, 10), *end != 0 || *v == '-')) {
                std::fprintf(stderr, "slots: --seed takes a whole number\n");
                exitCode = 2;
                return false;
            }
            f.seeded = true;
        } else if (a == "--input" || a == "--frame-hashes" || a == "--frame-times") {
            const char* v = value(a.c_str());
            if (!v) {
                exitCode = 2;
                return false;
            }
            (a == "--input" ? f.input : a == "--frame-hashes" ? f.frameHashes : f.frameTimes) = v;
        } else if (a == "--screenshot-at") {
            const char* n = value("--screenshot-at");
            char* end = nullptr;
            unsigned long long frame = n ? std::strtoull(n, &end, 10) : 0;
            const char* file = n && *end == 0 && frame > 0 ? value("--screenshot-at") : nullptr;
            if (!file) {
                std::fprintf(stderr, "slots: --screenshot-at takes a frame from 1 and a file\n");
                exitCode = 2;
                return false;
            }
            f.screenshotsAt.emplace_back(frame, file);
        } else if (a == "--frames") {
            const char* v = value("--frames");
            char* end = nullptr;
            if (!v || (f.frames = std::strtoll(v, &end, 10), *end != 0) || f.frames < 0) {
                std::fprintf(stderr, "slots: --frames takes a whole number\n");
                exitCode = 2;
                return false;
            }
        } else if (a == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) {
                exitCode = 2;
                return false;
            }
            f.dataDir = v;
        } else if (a == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v) {
                exitCode = 2;
                return false;
            }
            f.screenshot = v;
        } else if (a == "--install-dir") {
            const char* v = value("--install-dir");
            if (!v) {
                exitCode = 2;
                return false;
            }
            f.installDir = v;
        } else if (a == "--app-name" || a == "--vendor" || a == "--build-prop" || a == "--deployment") {
            const char* v = value(a.c_str());
            if (!v) {
                exitCode = 2;
                return false;
            }
            (a == "--app-name"     ? f.appName
             : a == "--vendor"     ? f.vendor
             : a == "--build-prop" ? f.buildProp
                                   : f.deployment) = v;
            if (a == "--vendor" && f.vendor != "amazon" && f.vendor != "ios" && f.vendor != "windows" &&
                f.vendor != "web" && f.vendor != "android") {
                std::fprintf(stderr, "slots: --vendor takes android, amazon, ios, windows or web\n");
                exitCode = 2;
                return false;
            }
        } else if (a == "--screen") {
            const char* v = value("--screen");
            if (!v || std::sscanf(v, "%lfx%lf", &f.screenW, &f.screenH) != 2 || f.screenW <= 0 || f.screenH <= 0) {
                std::fprintf(stderr, "slots: --screen takes WIDTHxHEIGHT\n");
                exitCode = 2;
                return false;
            }
        } else if (a == "--dpi") {
            const char* v = value("--dpi");
            char* end = nullptr;
            if (!v || (f.dpi = std::strtod(v, &end), *end != 0) || f.dpi <= 0) {
                std::fprintf(stderr, "slots: --dpi takes a positive number\n");
                exitCode = 2;
                return false;
            }
        } else {
            std::fprintf(stderr, "slots: unknown option %s\n", a.c_str());
            usage(stderr);
            exitCode = 2;
            return false;
        }
    }
    return true;
}

// The platform this run presents: an Android phone unless the flags say otherwise.
void applyPlatformFlags(const Flags& f) {
    auto& caps = rt::Capabilities::info();
    if (f.screenW > 0) {
        caps.screenResolutionX = f.screenW;
        caps.screenResolutionY = f.screenH;
    }
    if (f.dpi > 0) caps.screenDPI = f.dpi;
    if (f.desktop) rt::Capabilities::presentDesktop();
    if (f.vendor == "amazon") {
        CapabilitiesFW::CUSTOM_VENDOR = "amazon";
    } else if (f.vendor == "ios") {
        caps.manufacturer = "iOS";
        caps.os = "iPhone OS 16.0 iPhone14,2";
    } else if (f.vendor == "windows") {
        caps.manufacturer = "Windows";
        caps.os = "Windows 10";
    } else if (f.vendor == "web") {
        Settings::MOBILE = false;
    }
    if (!f.buildProp.empty()) rt::BuildProperties::setPath(f.buildProp);
    if (!f.deployment.empty()) DeploymentSettings::setPath(f.deployment);
    if (!f.appName.empty()) {
        MobileUtils::Descriptor d;
        d.name = f.appName;
        MobileUtils::setDescriptor(d);
    }
}

// The build constants; the boot's device set-up builds the configuration from them.
void prepareSettings() {
    SettingsMobile::initSettings(MobileSettingsData::mobileSettings(), MobileSettingsData::developerSettings());
    Framework::sceneScalingMode = 2;
}

// SIGINT and SIGTERM end the run through the same orderly stop as the last
// frame, at any point of the start. Installed before SDL starts, which then
// leaves them alone (its own turns them into a quit event only a window reads).
volatile std::sig_atomic_t stopSignal = 0;

void stopOnSignals(rt::Runtime& runtime) {
    auto onSignal = [](int) { stopSignal = 1; };
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    runtime.addPoller([&runtime] {
        if (stopSignal) runtime.stop();
    });
}

// On the virtual clock a frame follows the last at once, but only when no
// answer is on its way, so a run does not depend on how fast the network was.
void runVirtual(rt::Runtime& runtime, long long frames) {
    auto& http = rt::HttpClient::of(runtime);
    while (!runtime.stopRequested() && (frames == 0 || runtime.frameCount() < static_cast<uint64_t>(frames))) {
        runtime.pump();
        // A bound, so an answer that never comes cannot hold the run for ever.
        for (int waited = 0; http.pending() > 0 && waited < 30000 && !runtime.stopRequested(); waited += 10) {
            http.wait(10);
            runtime.pump();
        }
        runtime.advance(runtime.frameIntervalMs());
    }
}

// Runs the loop; an error that nothing caught is reported and the loop goes on.
void runLoop(rt::Runtime& runtime, long long frames) {
    for (;;) {
        try {
            uint64_t done = runtime.frameCount();
            if (frames > 0 && done >= static_cast<uint64_t>(frames)) return;
            if (runtime.isVirtual())
                runVirtual(runtime, frames);
            else
                runtime.run(frames > 0 ? static_cast<uint64_t>(frames) - done : 0);
            return;
        } catch (...) {
            if (!rt::UncaughtErrors::report(rt::UncaughtErrors::fromCurrentException())) throw;
            if (runtime.stopRequested()) return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    rt::Memory::configureAllocator();
    Flags flags;
    int exitCode = 0;
    if (!parseFlags(argc, argv, flags, exitCode)) return exitCode;

    // Read before anything starts, so a bad script ends the run with nothing to undo.
    rt::InputScript input;
    if (!flags.input.empty()) {
        std::string error;
        if (!input.load(flags.input, error)) {
            std::fprintf(stderr, "slots: the input script %s: %s\n", flags.input.c_str(), error.c_str());
            return 2;
        }
    }
    if (!flags.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        flags.headless = true;
        Debug::log("slots - no display found, running headless");
    }
    if (!flags.dataDir.empty()) rt::Storage::setRoot(flags.dataDir);
    // The flag, else SLOTS_INSTALL_DIR, else the content the build made.
    if (!flags.installDir.empty())
        rt::Storage::setInstallDir(flags.installDir);
    else if (const char* env = std::getenv("SLOTS_INSTALL_DIR"); (!env || !*env) && *SLOTS_CONTENT_DIR)
        rt::Storage::setInstallDir(SLOTS_CONTENT_DIR);
    Debug::log("slots - installed content in " + rt::Storage::installDir());
    applyPlatformFlags(flags);
    if (!rt::Storage::makeDirs(rt::Storage::applicationStorageDir())) {
        std::fprintf(stderr, "slots: cannot create the data folder %s\n", rt::Storage::root().c_str());
        return 1;
    }

    rt::Runtime::Options clock;
    clock.virtualClock = flags.virtualClock;
    if (flags.virtualClock) clock.wallClockStartMs = 1767225600000.0;  // 2026-01-01 00:00 UTC
    rt::Runtime runtime(clock);
    stopOnSignals(runtime);
    if (flags.seeded) rt::Random::seedProcess(flags.seed);
    prepareSettings();
    const auto& caps = rt::Capabilities::info();
    // The application fills the device's screen.
    int screenW = static_cast<int>(caps.screenResolutionX), screenH = static_cast<int>(caps.screenResolutionY);
    auto stage = std::make_shared<rt::RuntimeStage>(screenW, screenH, screenW, screenH);
    // Every seam is filled once, here; the boot's last step makes the application object.
    std::shared_ptr<application> app;
    CompositionRoot::wire([&app, stage] { app = application::create(stage); });
    CompositionRoot::reportUnfilled();
    Framework::setStage(stage);
    bool initialized = false;
    Framework::addEventListener(FwEventType::FRAMEWORK_INITIALIZED, [&initialized](const FwEvent&) {
        initialized = true;
        Debug::log("slots - framework initialized");
    });
    Framework::addEventListener(FwEventType::FRAMEWORK_DOUBLE_WINDOW, [](const FwEvent&) {
        Debug::log("slots - blocked: another instance of the game has started on this device");
    });
    FrameworkGpu::engineOptions.headless = flags.headless;
    FrameworkGpu::engineOptions.deviceScreen = !flags.desktop;
    // Headless runs have no sound device: sounds play out silently.
    if (flags.headless) rt::AudioOutput::setDriver("dummy");
    // The window opens at once: the splash, the preloader and the connect screen are drawn before the framework.
    rt::Engine* engine = FrameworkGpu::openWindow();
    if (!engine || !Scene::stage()) {
        std::fprintf(stderr, "slots: the display engine did not start\n");
        return 1;
    }
    Framework::addEventListener(FwEventType::APP_LOAD_AND_READY, [](const FwEvent&) {
        Debug::log("slots - ready: " + std::string(FwEventType::APP_LOAD_AND_READY));
    });
    engine->setPaintEveryFrame(flags.paintEveryFrame);
    if (!flags.input.empty()) input.play(runtime, *engine);
    rt::FrameHashes hashes;
    if (!flags.frameHashes.empty()) hashes.record(runtime, *engine);
    rt::FrameTimes times;
    if (!flags.frameTimes.empty()) times.record(runtime, *engine);
    rt::Subscription shots;
    if (!flags.screenshotsAt.empty())
        shots = runtime.onFrame([&runtime, engine, &flags](double) {
            for (const auto& [frame, file] : flags.screenshotsAt)
                if (frame == runtime.frameCount() && engine->writeScreenshot(file))
                    Debug::log("slots - frame " + std::to_string(frame) + " written to " + file);
        });
    Scene::stage()->addChild(rt::vector::make<android_splash_loader>());
    Debug::log("slots - started" + std::string(engine->headless() ? " headless" : "") +
               (flags.desktop ? " as the desktop build" : ""));
    long long frames = flags.frames;
    if (frames == 0 && !flags.screenshot.empty()) frames = 1;
    runLoop(runtime, frames);
    // Every orderly stop ends here (the last frame, a signal, the window closed).
    Framework::savePendingDeviceData();
    Debug::log("slots - stopped after " + std::to_string(runtime.frameCount()) + " frames" +
               (initialized ? "" : " (the framework did not finish starting)"));
    int rc = 0;
    if (!flags.frameHashes.empty() && !hashes.write(flags.frameHashes)) rc = 1;
    if (!flags.frameTimes.empty() && !times.write(flags.frameTimes)) rc = 1;
    if (!flags.screenshot.empty()) {
        if (engine->writeScreenshot(flags.screenshot))
            Debug::log("slots - screenshot written to " + flags.screenshot);
        else
            rc = 1;
    }
    // The engine, the application and the boot's connectivity monitor live on
    // this loop: they go before the loop does.
    mobile_boot::reset();
    Framework::reset();
    app.reset();
    MobileEvents::reset();
    DeviceLoggingService::finalize();
    // Every singleton goes now, upper layers first, rather than in the
    // unordered destruction of statics at exit (a wrapper would outlive the
    // native service it unhooks from).
    rt::StaticState::resetAll();
    Debug::setDebugger(nullptr);
    return rc;
}
