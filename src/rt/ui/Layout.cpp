/*
 * Padding, item placement and property lookup shared by the layouts.
 */
#include "rt/ui/Layout.h"

#include "rt/scene/DisplayObject.h"
#include "rt/time/NamedProperties.h"

namespace rt {

void Layout::setPadding(double v) {
    setPaddingTop(v);
    setPaddingRight(v);
    setPaddingBottom(v);
    setPaddingLeft(v);
}

void Layout::place(DisplayObject& item, double x, double y) {
    Rect b = item.boundsUnder(item.transformationMatrix());
    // Moves by the difference between wanted and present bounds, so content drawn off the item's
    // origin still lands right: x 5 with bounds from 2 and a wanted 10 gives 13.
    item.setPosition(item.x() + x - b.x, item.y() + y - b.y);
}

bool Layout::tweenProperty(const std::string& name, Getter& get, Setter& set) {
    // Built once for all layouts; bind() gets the instance.
    static const NamedProperties<Layout> properties{
        {"gap", &Layout::gap, &Layout::setGap},
        {"paddingTop", &Layout::paddingTop, &Layout::setPaddingTop},
        {"paddingRight", &Layout::paddingRight, &Layout::setPaddingRight},
        {"paddingBottom", &Layout::paddingBottom, &Layout::setPaddingBottom},
        {"paddingLeft", &Layout::paddingLeft, &Layout::setPaddingLeft},
    };
    return properties.bind(*this, name, get, set);
}

}  // namespace rt
