#pragma once
// Where finished log lines go once the framework has started: the device log
// on phones, the in-app console on desktop builds.

#include <string>

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void log(const std::string& line) = 0;
    virtual void warn(const std::string& line) = 0;
    virtual void error(const std::string& line) = 0;
    virtual void fatal(const std::string& line) = 0;
    virtual std::string getAllLog(const std::string& splitter) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool on) = 0;
};
