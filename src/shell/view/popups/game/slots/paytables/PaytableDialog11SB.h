/*
 * Specialises PaytableDialogSB by constants alone and adds instance getters, the plain one
 * returning this class.
 */
#pragma once
// The paytable of machine 11 (Wild20xPay): 6 pages from the built-in layout "paytable11_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog11SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog11SB";
    // The registry's row for machine 11 carries the same 6, so the two must change together.
    static constexpr int PAGES = 6;

    explicit PaytableDialog11SB(bool flag);
    static std::shared_ptr<PaytableDialog11SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog11SB>(); }
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }
};
