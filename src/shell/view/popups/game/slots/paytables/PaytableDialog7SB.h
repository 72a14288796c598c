/*
 * Reuses PaytableDialogSB unchanged apart from the name, layout and page count it is given.
 */
#pragma once
// The paytable of machine 7 (FairyCherry2x): 3 pages from the built-in layout "paytable7_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog7SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog7SB";
    // Matches the 3 in the registry's row 7; a page added or dropped needs both edited.
    static constexpr int PAGES = 3;

    explicit PaytableDialog7SB(bool flag);
    static std::shared_ptr<PaytableDialog7SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog7SB>(); }
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }
};
