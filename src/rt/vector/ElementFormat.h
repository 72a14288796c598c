#pragma once
// The look of a run of the text line layout (TextBlock): font, size, colour,
// alpha, a baseline shift (positive moves the run down) and tracking.

#include <cstdint>
#include <string>

#include "rt/text/Fonts.h"

namespace rt::vector {

struct FontDescription {
    std::string fontName = Fonts::DEFAULT;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontDescription&) const = default;
};

struct ElementFormat {
    FontDescription fontDescription;
    double fontSize = 12;
    uint32_t color = 0;
    double alpha = 1;
    double baselineShift = 0;
    // Space added before and after each character.
    double trackingLeft = 0;
    double trackingRight = 0;
    bool operator==(const ElementFormat&) const = default;
};

}  // namespace rt::vector
