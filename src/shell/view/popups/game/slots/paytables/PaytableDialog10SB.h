/*
 * Fixes the name, layout and page count that set this paytable apart from its siblings; the
 * behaviour is inherited from PaytableDialogSB.
 */
#pragma once
// The paytable of machine 10 (TenTimesPay): 5 pages from the built-in layout "paytable10_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog10SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog10SB";
    // Repeated in PaytableDialogRegistry's row 10; change both together.
    static constexpr int PAGES = 5;

    explicit PaytableDialog10SB(bool flag);
    static std::shared_ptr<PaytableDialog10SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog10SB>(); }
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }
};
