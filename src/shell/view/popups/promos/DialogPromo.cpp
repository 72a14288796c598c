/*
 * Turns table rows into promotions: each row is registered by class name, its instance is obtained
 * through getInstance, and showing it queues the row's dialog.
 */
#include "view/popups/promos/DialogPromo.h"

#include "engine/managers/PopupManager.h"
#include "view/popups/promos/PromoClasses.h"

namespace {
std::string qualifiedNameOf(const DialogPromo::Row& row) { return std::string("view.popups.promos::") + row.className; }

// Each row joins the scheduler's classes under its class name (PromoClasses).
const PromoClasses::Join joinOutOfCredits{
    DialogPromo::OUT_OF_CREDITS.className,
    [] { return std::shared_ptr<IPromo>(DialogPromo::getInstance(DialogPromo::OUT_OF_CREDITS)); }};
const PromoClasses::Join joinVip{DialogPromo::VIP.className,
                                 [] { return std::shared_ptr<IPromo>(DialogPromo::getInstance(DialogPromo::VIP)); }};
}  // namespace

std::shared_ptr<DialogPromo> DialogPromo::getInstance(const Row& row) {
    // The factory lambda supplies the object for the row's qualified name; the cast gives null if
    // that name belongs to another type.
    return std::dynamic_pointer_cast<DialogPromo>(UIContainer::getInstance(
        qualifiedNameOf(row), [&row] { return UIContainer::Ptr(new DialogPromo(true, row)); }));
}

DialogPromo::DialogPromo(bool flag, const Row& row) : OffscreenPromo(flag, qualifiedNameOf(row)), row_(row) {}

void DialogPromo::showPromo() {
    PopupManager::showPopup(row_.dialog);
    // Still needed after queueing the dialog, because it starts the timer of a timed promotion.
    EmptyPromo::showPromo();
}
