#pragma once
// Opens an address in the system's browser. Only http and https addresses are
// opened, handed as one argument to the desktop's opener (no shell), so an
// address from outside cannot run a command. Tests replace the opener.

#include <functional>
#include <string>

namespace rt {

class UrlOpener {
public:
    using Opener = std::function<bool(const std::string& url)>;

    // False (with a log line) for an address that is not http(s) or when the
    // opener cannot be started.
    static bool open(const std::string& url);
    // An address the opener accepts: "http://" or "https://" (any case), a
    // host, and no control characters.
    static bool isOpenable(const std::string& url);
    // Replaces the system opener (tests record instead of opening).
    static void setOpener(Opener opener);
    static void reset();
};

}  // namespace rt
