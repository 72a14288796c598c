/*
 * Collects log lines in memory and stores them as one record, with the text of the run before,
 * through SharedObjectManager. initialize needs the store to be open, since it reads the old
 * record and writes the new one; until it has run, append drops lines. Each append trims the text,
 * marks it dirty and sees to a flush, which writes only what is dirty. Storing can itself log a
 * line that comes back here, and the flushing flag stops that from recursing.
 */
#include "engine/debug/DeviceLoggingService.h"

#include <cstdlib>
#include <optional>

#include "engine/data/SharedObjectManager.h"
#include "engine/debug/ILogSink.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"

namespace {
struct State {
    bool active = false;
    std::string current;
    std::optional<std::string> previous;
    bool dirty = false;
    bool flushing = false;
    rt::Runtime* timerRuntime = nullptr;
    rt::TimerId timer = 0;
    size_t maxChars = DeviceLoggingService::DEFAULT_MAX_CHARS;
};
State& st() {
    static State s;
    return s;
}

const std::string kBanner(58, '-');

// Keeps the newest lines: cuts at a line start so that a quarter of the cap is
// free again, so trimming does not run on every line.
void trim(std::string& text, size_t cap) {
    if (text.size() <= cap) return;
    // With a cap of 1000, a text of 1001 characters is cut at 251 or just after the next line
    // break, so at most 750 remain. If no line break follows, the cut falls inside a line.
    size_t keep = cap - cap / 4;
    size_t from = text.size() - keep;
    size_t nl = text.find("\r\n", from);
    from = nl == std::string::npos ? from : nl + 2;
    text.erase(0, from);
}

class Sink : public ILogSink {
public:
    void log(const std::string& line) override { DeviceLoggingService::log({line}); }
    void warn(const std::string& line) override { DeviceLoggingService::warn({line}); }
    void error(const std::string& line) override { DeviceLoggingService::error({line}); }
    void fatal(const std::string& line) override { DeviceLoggingService::fatal({line}); }
    std::string getAllLog(const std::string& splitter) override { return DeviceLoggingService::getAllLog(splitter); }
    bool visible() const override { return false; }
    void setVisible(bool) override {}
};
}  // namespace

void DeviceLoggingService::initialize() {
    State& s = st();
    static bool atExit = false;
    if (!atExit) {
        // Registered once per process, however often initialize runs. st() has built its static
        // state by now, so at exit the handler runs before that state is destroyed.
        atExit = true;
        std::atexit([] { flush(); });
    }
    s.active = true;
    s.current.clear();
    s.previous.reset();
    // Asked first because getData logs a warning for a missing key, as on a first run.
    if (SharedObjectManager::hasData(KEY)) {
        rt::Value record = SharedObjectManager::getData(KEY);
        if (record.isObject() && record.has("current")) s.previous = record.get("current").toString();
    }
    if (s.previous) trim(*s.previous, s.maxChars);
    // Marked dirty although the new text is empty, so the roll is stored even if this run logs
    // nothing.
    s.dirty = true;
    flush();
}

void DeviceLoggingService::log(const std::vector<std::string>& texts) {
    std::string joined;
    for (const auto& t : texts) joined += t + "\r\n";
    append(joined);
}

void DeviceLoggingService::error(const std::vector<std::string>& texts) {
    log(texts);
    flush();
}

void DeviceLoggingService::append(const std::string& text) {
    State& s = st();
    if (!s.active) return;
    s.current += text;
    trim(s.current, s.maxChars);
    s.dirty = true;
    scheduleFlush();
}

void DeviceLoggingService::scheduleFlush() {
    State& s = st();
    if (s.flushing) return;  // a line written by the store's own failure waits for the next flush
    if (!rt::Runtime::hasCurrent()) {
        flush();
        return;
    }
    // One pending timer covers the lines that arrive before it fires, so steady logging cannot
    // push the write back.
    if (rt::Runtime::isCurrent(s.timerRuntime) && s.timerRuntime->timerActive(s.timer)) return;
    s.timer = rt::Runtime::setTimeoutOnCurrent(s.timerRuntime, FLUSH_DELAY_MS, [] { flush(); });
}

void DeviceLoggingService::flush() {
    State& s = st();
    if (!s.active || !s.dirty || s.flushing) return;
    s.flushing = true;
    rt::Value record = rt::Value::object({{"current", s.current}});
    if (s.previous) record.set("previous", *s.previous);
    // Cleared before the write, so that a line logged while setData runs marks the text dirty
    // again for the next flush.
    s.dirty = false;
    SharedObjectManager::setData(KEY, record);
    s.flushing = false;
}

std::string DeviceLoggingService::getAllLog(const std::string& splitter) {
    const State& s = st();
    std::string out = splitter + kBanner + "CURRENT-LOG" + kBanner + splitter + splitter + s.current;
    if (s.previous) out += splitter + splitter + kBanner + "PREVIOUS-LOG" + kBanner + splitter + splitter + *s.previous;
    return out;
}

void DeviceLoggingService::finalize() {
    // Has to come before the state is replaced, since the fresh state is inactive and flush would
    // then do nothing. Only the cap is carried over.
    flush();
    State& s = st();
    rt::Runtime::clearTimerOn(s.timerRuntime, s.timer);
    size_t cap = s.maxChars;
    s = State{};
    s.maxChars = cap;
}

ILogSink* DeviceLoggingService::sink() {
    static Sink sink;
    return &sink;
}

void DeviceLoggingService::setMaxChars(size_t chars) { st().maxChars = chars < 16 ? 16 : chars; }

void DeviceLoggingService::reset() { st() = State{}; }

static const rt::StaticState::Join joinReset{"DeviceLoggingService", &DeviceLoggingService::reset};
