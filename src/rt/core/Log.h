#pragma once
// How the runtime reports trouble without depending on the system's logger:
// warnings and errors go to a sink that the system installs (Debug does);
// without one they go to standard error.

#include <functional>
#include <string>

namespace rt {

class Log {
public:
    enum class Level { Warn, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    // Returns the sink it replaces, so a temporary one can put it back.
    static Sink setSink(Sink sink);
    static void warn(const std::string& text);
    static void error(const std::string& text);
};

}  // namespace rt
