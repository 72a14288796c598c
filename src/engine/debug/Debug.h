#pragma once
// Logging with the levels log, warn, error and fatal. Each value handed in
// becomes one line: level tag, local time "HH:mm:ss", " >> ", the text.

#include <string>

#include "rt/core/Value.h"

class Debug {
public:
    enum class Level { Log, Warn, Error, Fatal };

    template <class... A>
    static void log(const A&... values) {
        (write(Level::Log, rt::Value(values)), ...);
    }
    template <class... A>
    static void warn(const A&... values) {
        (write(Level::Warn, rt::Value(values)), ...);
    }
    template <class... A>
    static void error(const A&... values) {
        (write(Level::Error, rt::Value(values)), ...);
    }
    // Only logs; nothing stops.
    template <class... A>
    static void fatal(const A&... values) {
        (write(Level::Fatal, rt::Value(values)), ...);
    }

    static void write(Level level, const rt::Value& value);
    static std::string getAllLog(const std::string& splitter = "\r\n");
    // Whether lines also go to standard error (off in tests that check output).
    static void setEcho(bool on);
    static void reset();
};
