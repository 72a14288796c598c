#pragma once
// The device log of phones: the lines of this run and of the run before, kept
// in the shared-object store under "logs" as {current, previous}. Lines are
// batched and stored at most once a second (errors, and every line when no
// loop runs, at once; pending lines also at exit), and
// each run's text is capped, keeping the newest lines.

#include <string>
#include <vector>

class ILogSink;

class DeviceLoggingService {
public:
    static constexpr const char* KEY = "logs";
    static constexpr size_t DEFAULT_MAX_CHARS = 256 * 1024;
    static constexpr double FLUSH_DELAY_MS = 1000;

    // Rolls the stored log: the last run's "current" becomes "previous".
    static void initialize();
    static void log(const std::vector<std::string>& texts);
    static void warn(const std::vector<std::string>& texts) { log(texts); }
    // Errors are stored at once: they are what a crash report needs most.
    static void error(const std::vector<std::string>& texts);
    static void fatal(const std::vector<std::string>& texts) { error(texts); }
    static std::string getAllLog(const std::string& splitter = "\r\n");
    static bool visible() { return false; }
    static void clear() {}
    // Stores what is pending, then drops the record; nothing may log here after.
    static void finalize();

    // Stores pending lines now.
    static void flush();
    // The sink that Debug writes to.
    static ILogSink* sink();
    // Cap of each run's kept text in characters.
    static void setMaxChars(size_t chars);
    static void reset();

private:
    static void append(const std::string& text);
    static void scheduleFlush();
};
