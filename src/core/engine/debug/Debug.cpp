/*
 * Turns each value into one prefixed line and hands it to stderr and the sink. write formats the
 * value through textOf, which passes strings through SecretFilter, then tracer echoes the line and
 * keeps it while no sink is set, and last the sink gets it by the method of its level. Early lines
 * are not replayed to a sink set later, and getAllLog returns them only while there is none. The
 * runtime's own messages enter by the same path through a hook set during static initialization.
 */
#include "engine/debug/Debug.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "engine/debug/ILogSink.h"
#include "engine/debug/SecretFilter.h"
#include "engine/debug/TracerExtended.h"
#include "rt/core/Log.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"

namespace {
std::vector<std::string> gEarlyLines;
ILogSink* gSink = nullptr;
bool gEcho = true;
std::string gSuperLog;
bool gKeyFlags[3] = {false, false, false};
std::function<void()> gOnSequence;

double wallNowMs() { return rt::Runtime::wallClockMs(); }

std::string textOf(Debug::Level level, const rt::Value& value) {
    if (value.isString()) return SecretFilter::redactText(value.asString());
    if (level == Debug::Level::Log && value.isNumber()) return value.toString();
    return TracerExtended::obj(value);
}
// The runtime's warnings and errors become Debug lines.
const bool gRuntimeLogHooked = [] {
    rt::Log::setSink([](rt::Log::Level level, const std::string& text) {
        if (level == rt::Log::Level::Warn)
            Debug::warn(text);
        else
            Debug::error(text);
    });
    return true;
}();
}  // namespace

const char* Debug::tag(Level l) {
    switch (l) {
        case Level::Log: return "[LOG]";
        case Level::Warn: return "[WARNING]";
        case Level::Error: return "[ERROR]";
        case Level::Fatal: return "[FATAL]";
    }
    return "[LOG]";
}

std::string Debug::addDebugPrefix(const std::string& tagText, const std::string& text) {
    std::time_t t = static_cast<std::time_t>(std::floor(wallNowMs() / 1000));
    std::tm tm{};
    localtime_r(&t, &tm);
    // The text takes eight characters and a terminating NUL, nine bytes in all, so it fits.
    char ts[16];
    std::strftime(ts, sizeof ts, "%H:%M:%S", &tm);
    return tagText + " " + ts + " >> " + text;
}

void Debug::tracer(const std::string& line) {
    if (gEcho) std::fprintf(stderr, "%s\n", line.c_str());
    if (!gSink) gEarlyLines.push_back(line);
}

void Debug::write(Level level, const rt::Value& value) {
    std::string line = addDebugPrefix(tag(level), textOf(level, value));
    tracer(line);
    if (!gSink) return;
    switch (level) {
        case Level::Log: gSink->log(line); break;
        case Level::Warn: gSink->warn(line); break;
        case Level::Error: gSink->error(line); break;
        case Level::Fatal: gSink->fatal(line); break;
    }
}

std::string Debug::getAllLog(const std::string& splitter) {
    if (gSink) return gSink->getAllLog(splitter);
    std::string out;
    for (size_t i = 0; i < gEarlyLines.size(); ++i) {
        if (i) out += "\n";
        out += gEarlyLines[i];
    }
    return out;
}

void Debug::setDebugger(ILogSink* sink) { gSink = sink; }
ILogSink* Debug::debugger() { return gSink; }
bool Debug::visible() { return gSink && gSink->visible(); }
void Debug::setVisible(bool on) {
    if (gSink) gSink->setVisible(on);
}

void Debug::addSecretKeyEvent(std::function<void()> onSequence) {
    gOnSequence = std::move(onSequence);
    gKeyFlags[0] = gKeyFlags[1] = gKeyFlags[2] = false;
}

void Debug::onSecretKeyUp(bool ctrlHeld, int keyCode) {
    // A key released without Ctrl starts the count again, while a different key released with Ctrl
    // held leaves the count as it is.
    if (!ctrlHeld) {
        gKeyFlags[0] = gKeyFlags[1] = gKeyFlags[2] = false;
        return;
    }
    if (keyCode != SECRET_KEY_CODE) return;
    // Releases one to three each set the next free flag and return. The fourth finds all three
    // set, clears them and calls the function, so a fifth counts as the first of a new sequence.
    for (bool& f : gKeyFlags) {
        if (!f) {
            f = true;
            return;
        }
    }
    gKeyFlags[0] = gKeyFlags[1] = gKeyFlags[2] = false;
    if (gOnSequence) gOnSequence();
}

void Debug::appendSuperLog(const rt::Value& value) {
    gSuperLog += value.isString() ? SecretFilter::redactText(value.asString()) : TracerExtended::obj(value);
    gSuperLog += "\n";
}
const std::string& Debug::getSuperLog() { return gSuperLog; }
void Debug::clearSuperLog() { gSuperLog.clear(); }

void Debug::setEcho(bool on) { gEcho = on; }

// The echo switch and the runtime hook stay as they are, so output silenced with setEcho remains
// silent after a reset.
void Debug::reset() {
    gEarlyLines.clear();
    gSink = nullptr;
    gSuperLog.clear();
    gKeyFlags[0] = gKeyFlags[1] = gKeyFlags[2] = false;
    gOnSequence = nullptr;
}

static const rt::StaticState::Join joinReset{"Debug", &Debug::reset};
