#pragma once
// The look of a vector text field. Unset members leave the field's current
// value in place when a format is applied.

#include <cstdint>
#include <optional>
#include <string>

namespace rt::vector {

struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<std::string> align;  // "left", "center", "right"
    std::optional<double> leading;
    std::optional<double> letterSpacing;

    // This format with the set members of o written over it.
    TextFormat merged(const TextFormat& o) const {
        TextFormat r = *this;
        if (o.font) r.font = o.font;
        if (o.size) r.size = o.size;
        if (o.color) r.color = o.color;
        if (o.bold) r.bold = o.bold;
        if (o.italic) r.italic = o.italic;
        if (o.align) r.align = o.align;
        if (o.leading) r.leading = o.leading;
        if (o.letterSpacing) r.letterSpacing = o.letterSpacing;
        return r;
    }
    bool operator==(const TextFormat&) const = default;
};

}  // namespace rt::vector
