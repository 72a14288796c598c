/*
 * Formats each value as a line, echoes it to standard error if wanted, and keeps it in memory for
 * `getAllLog` until `reset`.
 */
#include "engine/debug/Debug.h"

#include <cstdio>
#include <ctime>
#include <vector>

namespace {
std::vector<std::string> gEarlyLines;
bool gEcho = true;

const char* tag(Debug::Level l) {
    switch (l) {
        case Debug::Level::Log: return "[LOG]";
        case Debug::Level::Warn: return "[WARNING]";
        case Debug::Level::Error: return "[ERROR]";
        case Debug::Level::Fatal: return "[FATAL]";
    }
    return "[LOG]";
}
}  // namespace

void Debug::write(Level level, const rt::Value& value) {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char ts[16];
    std::strftime(ts, sizeof ts, "%H:%M:%S", &tm);
    // Strings and numbers appear as plain text, without the quoting a dump may add; other values
    // are dumped.
    std::string text = value.isString() || value.isNumber() ? value.toString() : value.dump();
    std::string line = std::string(tag(level)) + " " + ts + " >> " + text;
    if (gEcho) std::fprintf(stderr, "%s\n", line.c_str());
    // Stored even with the echo off, and last, because the move leaves `line` unusable for
    // printing.
    gEarlyLines.push_back(std::move(line));
}

std::string Debug::getAllLog(const std::string&) {
    std::string out;
    for (size_t i = 0; i < gEarlyLines.size(); ++i) {
        if (i) out += "\n";
        out += gEarlyLines[i];
    }
    return out;
}

void Debug::setEcho(bool on) { gEcho = on; }
void Debug::reset() { gEarlyLines.clear(); }
