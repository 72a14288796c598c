#pragma once
// A scroller showing a list of items, each drawn by its icon (the slot
// chooser's tiles); setting the items replaces the ones shown.

#include <vector>

#include "rt/ui/Scroller.h"

namespace rt {

class List : public Scroller {
public:
    using Scroller::Scroller;

    const std::vector<DisplayObjectPtr>& dataProvider() const { return items_; }
    // The items leave the list they were in; the old items are taken off, not disposed.
    void setDataProvider(std::vector<DisplayObjectPtr> items);
    void dispose() override;

private:
    std::vector<DisplayObjectPtr> items_;
};

using ListPtr = std::shared_ptr<List>;

}  // namespace rt
