#include "rt/ui/Layout.h"

#include "rt/scene/DisplayObject.h"

namespace rt {

void Layout::setPadding(double v) {
    setPaddingTop(v);
    setPaddingRight(v);
    setPaddingBottom(v);
    setPaddingLeft(v);
}

void Layout::place(DisplayObject& item, double x, double y) {
    Rect b = item.boundsUnder(item.transformationMatrix());
    item.setPosition(item.x() + x - b.x, item.y() + y - b.y);
}

bool Layout::tweenProperty(const std::string& name, Getter& get, Setter& set) {
    struct Accessor {
        const char* name;
        double (Layout::*get)() const;
        void (Layout::*set)(double);
    };
    static const Accessor table[] = {
        {"gap", &Layout::gap, &Layout::setGap},
        {"paddingTop", &Layout::paddingTop, &Layout::setPaddingTop},
        {"paddingRight", &Layout::paddingRight, &Layout::setPaddingRight},
        {"paddingBottom", &Layout::paddingBottom, &Layout::setPaddingBottom},
        {"paddingLeft", &Layout::paddingLeft, &Layout::setPaddingLeft},
    };
    for (const auto& a : table) {
        if (name != a.name) continue;
        get = [this, g = a.get] { return (this->*g)(); };
        set = [this, s = a.set](double v) { (this->*s)(v); };
        return true;
    }
    return false;
}

}  // namespace rt
