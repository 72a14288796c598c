#pragma once
// Items in tiles of the largest item's size, filling each column top to
// bottom before the next column; `gap` lies between columns, `verticalGap`
// between rows (negative gaps overlap). A grid narrower than the viewport is
// aligned by `horizontalAlign` ("left", "center", "right").

#include "rt/ui/Layout.h"

namespace rt {

class TiledColumnsLayout : public Layout {
public:
    // 0: as many rows as fit the viewport's height.
    int requestedRowCount() const { return rows_; }
    void setRequestedRowCount(int n);
    double horizontalGap() const { return gap(); }
    void setHorizontalGap(double v) { setGap(v); }
    double verticalGap() const { return verticalGap_; }
    void setVerticalGap(double v) { change(verticalGap_, v); }
    const std::string& horizontalAlign() const { return align_; }
    void setHorizontalAlign(std::string a);

    Point apply(const std::vector<DisplayObject*>& items, double viewportWidth, double viewportHeight) override;
    // Also "horizontalGap" and "verticalGap".
    bool tweenProperty(const std::string& name, Getter& get, Setter& set) override;

private:
    int rows_ = 0;
    double verticalGap_ = 0;
    std::string align_ = "left";
};

}  // namespace rt
