#pragma once
// The horizontal kinetic list: columns of equal width, the bar below the
// viewport. Unlike the vertical list it is attached by addScroller, and its
// drag steps inside the ends tell the direction (moveLeft, moveRight).

#include "engine/effects/ScrollingList.h"

class ListWithScrollingHorisontal : public ScrollingList {
public:
    static std::shared_ptr<ListWithScrollingHorisontal> create(const std::shared_ptr<rt::vector::Container>& parent,
                                                               double x = 0, double y = 0, double width = 200,
                                                               double height = 200);
    ListWithScrollingHorisontal(const std::shared_ptr<rt::vector::Container>& parent, double x, double y, double width,
                                double height)
        : ScrollingList(Axis::Horizontal, parent, x, y, width, height, "listWithScrollingHorisontal") {}

    double& rowWidth = rowSize;
    double& indicatorHeight = indicatorSize;
    double& sideIndicatorShiftY = indicatorGap;
    // A drag step inside the ends moved the content towards +x; towards -x or nowhere.
    Callback& moveLeft = towardsEnd;
    Callback& moveRight = towardsStart;

    void addScroller() {
        if (!parentHoldsList()) attachToParent();
    }
    void removeScroller();
    // At least the backing width + 1; sizes the bar.
    void updateContainerWidth(double containerWidth = 0) { updateContainerSize(containerWidth); }

protected:
    const char* kindName() const override { return "ListWithScrollingHorisontal"; }
};
