/*
 * Describes one machine's paytable to PaytableDialogSB, which does the work; only constants and
 * typed instance getters are added.
 */
#pragma once
// The paytable of machine 17 (ZodiVovovez): 5 pages from the built-in layout "paytable17_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog17SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog17SB";
    // Kept equal to the 5 in the registry's row for machine 17.
    static constexpr int PAGES = 5;

    explicit PaytableDialog17SB(bool flag);
    static std::shared_ptr<PaytableDialog17SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog17SB>(); }
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }
};
