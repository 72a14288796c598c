/*
 * Places the items in one pass with a running x and ignores the viewport size.
 */
#include "rt/ui/HorizontalLayout.h"

#include <algorithm>

#include "rt/scene/DisplayObject.h"

namespace rt {

Point HorizontalLayout::apply(const std::vector<DisplayObject*>& items, double, double) {
    double x = paddingLeft(), tallest = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // Gaps stand between items only: two items 50 wide with gap 10 and no padding make 110.
        if (i > 0) x += gap();
        place(*items[i], x, paddingTop());
        x += items[i]->width();
        tallest = std::max(tallest, items[i]->height());
    }
    return Point(x + paddingRight(), paddingTop() + tallest + paddingBottom());
}

}  // namespace rt
