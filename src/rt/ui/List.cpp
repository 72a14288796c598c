/*
 * Keeps the viewport's children and the item list in step, leaving null entries out of both.
 */
#include "rt/ui/List.h"

namespace rt {

void List::setDataProvider(std::vector<DisplayObjectPtr> items) {
    viewPort()->removeChildren();
    items_.clear();
    for (auto& item : items) {
        if (!item) continue;
        viewPort()->addChild(item);
        items_.push_back(item);
    }
}

void List::dispose() {
    Scroller::dispose();
    items_.clear();
}

}  // namespace rt
