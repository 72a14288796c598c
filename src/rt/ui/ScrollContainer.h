#pragma once
// A scroller of display objects its owner adds one by one (pages, panels),
// placed by its layout.

#include "rt/ui/Scroller.h"

namespace rt {

class ScrollContainer : public Scroller {
public:
    using Scroller::Scroller;

    // The item moves from any parent it had.
    DisplayObjectPtr addItem(const DisplayObjectPtr& item) { return viewPort()->addChild(item); }
    DisplayObjectPtr addItemAt(const DisplayObjectPtr& item, int index) { return viewPort()->addChildAt(item, index); }
    DisplayObjectPtr removeItem(const DisplayObjectPtr& item, bool dispose = false) {
        return viewPort()->removeChild(item, dispose);
    }
    int numItems() const { return viewPort()->numChildren(); }
    DisplayObjectPtr getItemAt(int index) const { return viewPort()->getChildAt(index); }
};

using ScrollContainerPtr = std::shared_ptr<ScrollContainer>;

}  // namespace rt
