#pragma once
// Collects the runtime's warnings and errors for tests of rt alone, where no
// system logger has installed its sink. The sink that was there before comes
// back when the capture ends.

#include <string>
#include <utility>

#include "rt/core/Log.h"

class LogCapture {
public:
    LogCapture()
        : before_(rt::Log::setSink([this](rt::Log::Level, const std::string& text) { lines_ += text + "\n"; })) {}
    ~LogCapture() { rt::Log::setSink(std::move(before_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& text() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    rt::Log::Sink before_;
    std::string lines_;
};
