#pragma once
// Items in one row, left to right, `gap` apart, inside the padding.

#include "rt/ui/Layout.h"

namespace rt {

class HorizontalLayout : public Layout {
public:
    Point apply(const std::vector<DisplayObject*>& items, double viewportWidth, double viewportHeight) override;
};

}  // namespace rt
