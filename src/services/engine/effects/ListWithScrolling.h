#pragma once
// The vertical kinetic list: rows of equal height in a clipped viewport, a side
// bar to the right of it (see ScrollingList).

#include "engine/effects/ScrollingList.h"

class ListWithScrolling : public ScrollingList {
public:
    static std::shared_ptr<ListWithScrolling> create(const std::shared_ptr<rt::vector::Container>& parent, double x = 0,
                                                     double y = 0, double width = 200, double height = 200);
    ListWithScrolling(const std::shared_ptr<rt::vector::Container>& parent, double x, double y, double width,
                      double height)
        : ScrollingList(Axis::Vertical, parent, x, y, width, height, "listWithScrolling") {}

    double& rowHeight = rowSize;
    double& indicatorWidth = indicatorSize;

    // At least the backing height + 1; sizes the bar.
    void updateContainerHeight(double containerHeight = 0) { updateContainerSize(containerHeight); }
    void setContainerPosition(double valueY) { itemsContainer->setY(valueY); }

protected:
    const char* kindName() const override { return "ListWithScrolling"; }
};
