// The slots executable: reads the flags, sets up storage and runs the loop.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/debug/Debug.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/MobileUtils.h"
#include "model/common/DeploymentSettings.h"
#include "model/common/Settings.h"
#include "rt/platform/BuildProperties.h"
#include "rt/platform/Capabilities.h"
#include "rt/core/Runtime.h"
#include "rt/engine/Engine.h"
#include "rt/io/Storage.h"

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
};

void usage(FILE* out) {
    std::fprintf(out,
                 "Usage: slots [options]\n"
                 "  --headless        render off screen, no window\n"
                 "  --frames N        stop after N frames\n"
                 "  --data-dir DIR    keep settings, caches and logs under DIR\n"
                 "  --screenshot FILE write the last frame as PNG (1 frame unless --frames)\n"
                 "  --app-name NAME   application name; \"[DEV]\" or \"[LOCAL]\" in it pick the mode\n"
                 "  --vendor V        present another platform: amazon, ios, windows or web\n"
                 "  --screen WxH      device screen in pixels (default 1280x720)\n"
                 "  --dpi N           device screen density (default 320)\n"
                 "  --build-prop FILE Android build properties (default /system/build.prop)\n"
                 "  --deployment FILE deployment secrets and switches (JSON)\n"
                 "  --help            show this text\n"
                 "  --version         show the version\n");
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
        } else if (a == "--app-name" || a == "--vendor" || a == "--build-prop" || a == "--deployment") {
            const char* v = value(a.c_str());
            if (!v) {
                exitCode = 2;
                return false;
            }
            (a == "--app-name" ? f.appName : a == "--vendor" ? f.vendor : a == "--build-prop" ? f.buildProp : f.deployment) = v;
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

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    int exitCode = 0;
    if (!parseFlags(argc, argv, flags, exitCode)) return exitCode;

    if (!flags.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        flags.headless = true;
        Debug::log("slots - no display found, running headless");
    }
    if (!flags.dataDir.empty()) rt::Storage::setRoot(flags.dataDir);
    applyPlatformFlags(flags);
    if (!rt::Storage::makeDirs(rt::Storage::applicationStorageDir())) {
        std::fprintf(stderr, "slots: cannot create the data folder %s\n", rt::Storage::root().c_str());
        return 1;
    }

    rt::Runtime runtime;
    rt::Engine::Options display;
    display.headless = flags.headless;
    rt::Engine engine(runtime, display);
    engine.start();
    Debug::log("slots - started" + std::string(engine.headless() ? " headless" : ""));
    long long frames = flags.frames;
    if (frames == 0 && !flags.screenshot.empty()) frames = 1;
    runtime.run(static_cast<uint64_t>(frames));
    Debug::log("slots - stopped after " + std::to_string(runtime.frameCount()) + " frames");
    if (!flags.screenshot.empty()) {
        if (!engine.writeScreenshot(flags.screenshot)) return 1;
        Debug::log("slots - screenshot written to " + flags.screenshot);
    }
    return 0;
}
