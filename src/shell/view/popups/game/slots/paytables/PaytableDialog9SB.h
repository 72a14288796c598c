/*
 * Settings for one machine on top of PaytableDialogSB, whose paging and text handling stay as
 * inherited.
 */
#pragma once
// The paytable of machine 9 (RuziDAzidiv): 6 pages from the built-in layout "paytable9_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog9SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog9SB";
    // Equal to the 6 in the registry's row 9; change them together.
    static constexpr int PAGES = 6;

    explicit PaytableDialog9SB(bool flag);
    static std::shared_ptr<PaytableDialog9SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog9SB>(); }
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }
};
