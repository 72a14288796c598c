/*
 * Lays items out in equal tiles, column after column. One pass finds the largest width and height
 * for the tile, the row count follows from the request or from the viewport's height, and the
 * column count from the rows. Only then is the grid's width known, which the horizontal alignment
 * needs before the first item is placed.
 */
#include "rt/ui/TiledColumnsLayout.h"

#include <algorithm>
#include <cmath>

#include "rt/scene/DisplayObject.h"
#include "rt/time/NamedProperties.h"

namespace rt {

void TiledColumnsLayout::setRequestedRowCount(int n) {
    n = std::max(0, n);
    if (n != rows_) rows_ = n, touch();
}

void TiledColumnsLayout::setHorizontalAlign(std::string a) {
    if (a != align_) align_ = std::move(a), touch();
}

Point TiledColumnsLayout::apply(const std::vector<DisplayObject*>& items, double viewportWidth, double viewportHeight) {
    double tileW = 0, tileH = 0;
    for (auto* item : items) {
        tileW = std::max(tileW, item->width());
        tileH = std::max(tileH, item->height());
    }
    int rows = rows_;
    if (rows <= 0) {
        // One gap is added because n rows need only n - 1 of them: height 100, no padding, tile 20
        // and gap 10 give floor(110 / 30) = 3 rows, using 80.
        double room = viewportHeight - paddingTop() - paddingBottom() + verticalGap_;
        rows = tileH + verticalGap_ > 0 ? static_cast<int>(std::floor(room / (tileH + verticalGap_))) : 1;
    }
    rows = std::max(1, rows);
    int n = static_cast<int>(items.size());
    // Rounded up: 7 items in 3 rows take (7 + 2) / 3 = 3 columns, the last holding one.
    int cols = n == 0 ? 0 : (n + rows - 1) / rows;
    int usedRows = std::min(rows, n);
    double gridW = cols > 0 ? cols * tileW + (cols - 1) * gap() : 0;
    double gridH = usedRows > 0 ? usedRows * tileH + (usedRows - 1) * verticalGap_ : 0;

    double room = viewportWidth - paddingLeft() - paddingRight();
    double shift = 0;
    if (gridW < room) {
        if (align_ == "center")
            shift = (room - gridW) / 2;
        else if (align_ == "right")
            shift = room - gridW;
    }
    for (int i = 0; i < n; ++i) {
        int col = i / rows, row = i % rows;
        DisplayObject& item = *items[i];
        // Centred in its tile.
        double x = paddingLeft() + shift + col * (tileW + gap()) + (tileW - item.width()) / 2;
        double y = paddingTop() + row * (tileH + verticalGap_) + (tileH - item.height()) / 2;
        place(item, x, y);
    }
    // The alignment's shift counts into the content's width.
    return Point(paddingLeft() + shift + gridW + paddingRight(), paddingTop() + gridH + paddingBottom());
}

bool TiledColumnsLayout::tweenProperty(const std::string& name, Getter& get, Setter& set) {
    static const NamedProperties<TiledColumnsLayout> properties{
        {"horizontalGap", &TiledColumnsLayout::gap, &TiledColumnsLayout::setGap},
        {"verticalGap", [](TiledColumnsLayout& l) { return l.verticalGap_; }, &TiledColumnsLayout::setVerticalGap},
    };
    return properties.bind(*this, name, get, set) || Layout::tweenProperty(name, get, set);
}

}  // namespace rt
