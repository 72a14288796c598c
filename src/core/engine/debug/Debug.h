#pragma once
// Logging with the levels log, warn, error and fatal. Each value handed in
// becomes one line: level tag, local time "HH:mm:ss", " >> ", the text. Texts
// (and, for log, numbers) are written as they are; other values are dumped by
// TracerExtended. Lines go to the trace output (stderr) and to the sink; until
// a sink is set they collect as the early lines. Secret fields are hidden.

#include <functional>
#include <string>

#include "rt/core/Value.h"

class ILogSink;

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
    // Appends to the separate super-log, which goes to no sink.
    template <class... A>
    static void superLog(const A&... values) {
        (appendSuperLog(rt::Value(values)), ...);
    }

    static void write(Level level, const rt::Value& value);
    // "[LOG] 12:00:00 >> text" at the current local time.
    static std::string addDebugPrefix(const std::string& tag, const std::string& text);
    static const char* tag(Level level);
    // Routes one finished line: trace output and, without a sink, the early lines.
    static void tracer(const std::string& line);

    // With a sink, its whole log; without, the early lines joined by line feeds.
    static std::string getAllLog(const std::string& splitter = "\r\n");

    // The sink is set once by the framework's start; null clears it (tests).
    static void setDebugger(ILogSink* sink);
    static ILogSink* debugger();
    static bool visible();
    static void setVisible(bool on);

    // The hidden key sequence: Ctrl held and four releases of the secret key
    // call the function (the framework feeds key-ups from the stage).
    static constexpr int SECRET_KEY_CODE = 192;  // the back-quote key
    static void addSecretKeyEvent(std::function<void()> onSequence);
    static void onSecretKeyUp(bool ctrlHeld, int keyCode);

    static const std::string& getSuperLog();
    static void clearSuperLog();

    // Whether lines also go to standard error (off in tests that check output).
    static void setEcho(bool on);
    // Clears the early lines, the sink, the super-log and the key state.
    static void reset();

private:
    static void appendSuperLog(const rt::Value& value);
};
