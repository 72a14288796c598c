#pragma once
// The system clipboard's text. Without a display (tests, headless runs) the
// text stays in the process.

#include <string>

namespace rt::textinput {

class Clipboard {
public:
    static void setText(const std::string& utf8);
    static std::string text();
    static bool hasText() { return !text().empty(); }
    // Forgets the in-process text (tests).
    static void reset();
};

}  // namespace rt::textinput
