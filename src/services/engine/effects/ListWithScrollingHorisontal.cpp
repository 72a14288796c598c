/*
 * Creates the horizontal list as a shared object and detaches it again.
 */
#include "engine/effects/ListWithScrollingHorisontal.h"

std::shared_ptr<ListWithScrollingHorisontal> ListWithScrollingHorisontal::create(
    const std::shared_ptr<rt::vector::Container>& parent, double x, double y, double width, double height) {
    return std::make_shared<ListWithScrollingHorisontal>(parent, x, y, width, height);
}

// Does nothing unless the given parent has a child of this name.
void ListWithScrollingHorisontal::removeScroller() {
    if (!parentHoldsList()) return;
    if (auto p = parent()) p->removeChild(this);
}
