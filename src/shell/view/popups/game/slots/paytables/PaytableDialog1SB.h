/*
 * Ties PaytableDialogSB to the machine whose paytable the registry also uses for game ids without
 * a row of their own.
 */
#pragma once
// The paytable of machine 1 (FiveTimesMultiplier): 6 pages from the built-in layout "paytable1_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog1SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog1SB";
    // Has to match the 6 in the registry's row 1.
    static constexpr int PAGES = 6;

    explicit PaytableDialog1SB(bool flag);
    static std::shared_ptr<PaytableDialog1SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog1SB>(); }
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }
};
