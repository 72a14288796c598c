#pragma once
// The system pointer's look: "auto", "arrow", "button", "hand" or "ibeam".
// The window applies it; headless runs only remember it.

#include <functional>
#include <string>

namespace rt {

class Mouse {
public:
    static constexpr const char* AUTO = "auto";
    static constexpr const char* ARROW = "arrow";
    static constexpr const char* BUTTON = "button";
    static constexpr const char* HAND = "hand";
    static constexpr const char* IBEAM = "ibeam";

    static void setCursor(const std::string& kind);
    static const std::string& cursor();
    // Called with every change (the window sets the system cursor).
    static void setApplier(std::function<void(const std::string&)> apply);
    static void reset();
};

}  // namespace rt
