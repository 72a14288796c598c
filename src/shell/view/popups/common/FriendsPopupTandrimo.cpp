/*
 * Adapts the base popup through virtual overrides, with a static object registering the class
 * under its qualified name. Layout is worked out from the background art, and tab changes run the
 * base update before adjusting the two buttons.
 */
#include "view/popups/common/FriendsPopupTandrimo.h"

#include "engine/display/DialogArt.h"
#include "rt/vector/InteractiveObject.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{FriendsPopupTandrimo::QUALIFIED_NAME,
                                          &UIContainer::make<FriendsPopupTandrimo>};

using namespace friendart;

FriendGrid::Geometry FriendsPopupTandrimo::geometry() const {
    FriendGrid::Geometry g;
    // Two columns take 912 of the 923 width; 385 of height shows three full rows and 40 of a
    // fourth, hence four at once.
    g.cellWidth = 456, g.cellHeight = 115, g.columns = 2, g.rowsAtOnce = 4, g.width = 923, g.height = 385;
    if (auto bg = part("background")) {
        // Centres the grid on the background: one 1000 wide at x 0 gives left 38.5.
        g.left = bg->x() + (bg->width() - g.width) / 2;
        g.top = bg->y() + (bg->height() - g.height) / 2;
    }
    return g;
}

void FriendsPopupTandrimo::updateTab(bool first) {
    FriendsPopup::updateTab(first);
    auto selected = part(first ? "btnPageGiftCenter1" : "btnPageGiftCenter2");
    auto other = part(first ? "btnPageGiftCenter2" : "btnPageGiftCenter1");
    if (!selected || !other) return;
    // Adding a child again moves it to the top of its parent's drawing order.
    if (auto* parent = dynamic_cast<rt::vector::Container*>(selected->parent())) parent->addChild(selected);
    if (auto io = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(selected)) io->setMouseEnabled(false);
    // Undoes the disabling from when this tab was selected; otherwise it could not be tapped
    // again.
    if (auto io = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(other)) io->setMouseEnabled(true);
}

void FriendsPopupTandrimo::hideTabs() {
    DialogArt::show(part("btnPageGiftCenter1"), false);
    DialogArt::show(part("btnPageGiftCenter2"), false);
}

void FriendsPopupTandrimo::showTabs() {
    DialogArt::show(part("btnPageGiftCenter1"), true);
    DialogArt::show(part("btnPageGiftCenter2"), true);
}
