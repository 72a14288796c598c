#pragma once
// How a text field writes: font, size, colour, style, alignment, spacing and
// an optional outline.

#include <cstdint>
#include <string>

namespace rt {

struct TextFormat {
    std::string font = "_sans";
    double size = 12;
    uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    std::string horizontalAlign = "center";  // "left", "center", "right"
    std::string verticalAlign = "center";    // "top", "center", "bottom"
    double leading = 0;                      // extra space between lines
    double letterSpacing = 0;
    bool kerning = true;
    // An outline drawn under the letters (TrueType fonts); 0 for none.
    int outlineWidth = 0;
    uint32_t outlineColor = 0x000000;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace rt
