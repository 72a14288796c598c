/*
 * Lays the added images out in a grid of fixed cells, fits each one into its cell over a
 * checkerboard and prints its name below. The entries are borrowed pointers, so the images must
 * outlive the call.
 */
#include "democontent/ContactSheet.h"

#include <algorithm>

#include "democontent/Drawing.h"
#include "democontent/Palette.h"

namespace democontent {

rt::PixelBuffer ContactSheet::draw() const {
    // Rounds up, so 15 items take (15 + 13) / 14 = 2 rows; an empty sheet still gets one.
    const int rows = std::max<int>(1, (static_cast<int>(items_.size()) + COLUMNS - 1) / COLUMNS);
    const int w = COLUMNS * CELL, h = rows * (CELL + LABEL);
    Drawing d(w, h);
    d.rect(0, 0, w, h, 0x101010);
    for (size_t i = 0; i < items_.size(); ++i) {
        const auto& [name, p] = items_[i];
        const double x = static_cast<double>(i % COLUMNS) * CELL, y = static_cast<double>(i / COLUMNS) * (CELL + LABEL);
        // A checker shows transparency.
        for (int cy = 0; cy < CELL - 8; cy += 12)
            for (int cx = 0; cx < CELL - 8; cx += 12)
                d.rect(x + 4 + cx, y + 4 + cy, std::min(12, CELL - 8 - cx), std::min(12, CELL - 8 - cy),
                       ((cx + cy) / 12) % 2 ? 0x3a3a3a : 0x2a2a2a);
        const double box = CELL - 12;
        const double s = std::min(box / p->width(), box / p->height());
        const double iw = p->width() * s, ih = p->height() * s;
        d.image(*p, x + 6 + (box - iw) / 2, y + 6 + (box - ih) / 2, iw, ih);
        // Keeps the tail of a long name, counted in bytes: 30 become the ellipsis and the last 25.
        std::string label = name.size() > 26 ? "…" + name.substr(name.size() - 25) : name;
        d.text(label, x + 2, y + CELL - 2, CELL - 4, LABEL, 10, palette::CREAM, false);
    }
    return d.pixels();
}

}  // namespace democontent
