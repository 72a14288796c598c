/*
 * Creates the list as a shared object, which ScrollingList needs because its callbacks are built
 * from shared_from_this().
 */
#include "engine/effects/ListWithScrolling.h"

std::shared_ptr<ListWithScrolling> ListWithScrolling::create(const std::shared_ptr<rt::vector::Container>& parent,
                                                             double x, double y, double width, double height) {
    return std::make_shared<ListWithScrolling>(parent, x, y, width, height);
}
