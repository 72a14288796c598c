/*
 * Passes warnings and errors to the one installed sink, or prints them to stderr with a level
 * prefix while none is set.
 */
#include "rt/core/Log.h"

#include <cstdio>
#include <utility>

namespace rt {

namespace {
Log::Sink& sink() {
    // Built on first use, so code running during static initialisation can log too.
    static Log::Sink s;
    return s;
}
void emit(Log::Level level, const std::string& text) {
    if (sink()) {
        sink()(level, text);
        return;
    }
    std::fprintf(stderr, "%s %s\n", level == Log::Level::Warn ? "[WARNING]" : "[ERROR]", text.c_str());
}
}  // namespace

Log::Sink Log::setSink(Sink s) { return std::exchange(sink(), std::move(s)); }
void Log::warn(const std::string& text) { emit(Level::Warn, text); }
void Log::error(const std::string& text) { emit(Level::Error, text); }

}  // namespace rt
