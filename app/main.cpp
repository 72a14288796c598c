// The slots executable: reads the flags, sets up storage and runs the loop.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/debug/Debug.h"
#include "rt/core/Runtime.h"
#include "rt/engine/Engine.h"
#include "rt/io/Storage.h"

namespace {

struct Flags {
    bool headless = false;
    long long frames = 0;  // 0 = until the window closes or SIGINT
    std::string dataDir;
    std::string screenshot;  // write the last frame here as PNG
};

void usage(FILE* out) {
    std::fprintf(out,
                 "Usage: slots [options]\n"
                 "  --headless        render off screen, no window\n"
                 "  --frames N        stop after N frames\n"
                 "  --data-dir DIR    keep settings, caches and logs under DIR\n"
                 "  --screenshot FILE write the last frame as PNG (1 frame unless --frames)\n"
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
        } else {
            std::fprintf(stderr, "slots: unknown option %s\n", a.c_str());
            usage(stderr);
            exitCode = 2;
            return false;
        }
    }
    return true;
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
