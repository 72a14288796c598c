#pragma once
// Places a scroller's items and tells the size of the content they make.
// Layouts are tweenable by their padding and gap names, and count their
// changes so a scroller knows when to place its items again.

#include <cstdint>
#include <string>
#include <vector>

#include "rt/geom/Point.h"
#include "rt/time/Tweenable.h"

namespace rt {

class DisplayObject;

class Layout : public Tweenable {
public:
    // Positions the items; returns the content's width and height.
    virtual Point apply(const std::vector<DisplayObject*>& items, double viewportWidth, double viewportHeight) = 0;
    uint64_t version() const { return version_; }

    double gap() const { return gap_; }
    double paddingTop() const { return top_; }
    double paddingRight() const { return right_; }
    double paddingBottom() const { return bottom_; }
    double paddingLeft() const { return left_; }
    void setGap(double v) { change(gap_, v); }
    void setPaddingTop(double v) { change(top_, v); }
    void setPaddingRight(double v) { change(right_, v); }
    void setPaddingBottom(double v) { change(bottom_, v); }
    void setPaddingLeft(double v) { change(left_, v); }
    // The same padding on all four sides.
    void setPadding(double v);

    // "gap", "paddingTop", "paddingRight", "paddingBottom", "paddingLeft".
    bool tweenProperty(const std::string& name, Getter& get, Setter& set) override;

protected:
    void change(double& field, double v) {
        if (field != v) field = v, touch();
    }
    void touch() { ++version_; }
    // Moves an item so that its bounds in its parent begin at (x, y).
    static void place(DisplayObject& item, double x, double y);

private:
    double gap_ = 0, top_ = 0, right_ = 0, bottom_ = 0, left_ = 0;
    uint64_t version_ = 1;
};

}  // namespace rt
