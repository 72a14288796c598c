/*
 * Sets PaytableDialogSB up for one machine by constants, with instance getters and no overrides.
 */
#pragma once
// The paytable of machine 25 (RudorAdidoz): 4 pages from the built-in layout "paytable25_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog25SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog25SB";
    // The registry's row 25 states the same 4 separately, so a change in one needs the other.
    static constexpr int PAGES = 4;

    explicit PaytableDialog25SB(bool flag);
    static std::shared_ptr<PaytableDialog25SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog25SB>(); }
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }
};
