/*
 * Supplies this machine's constants to PaytableDialogSB and extends its text set-up for two
 * descriptions of the second rule.
 */
#pragma once
// The paytable of machine 14 (VavoziraDodevav): 5 pages from the built-in layout "paytable14_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog14SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog14SB";
    // The registry's row 14 holds its own copy of this 5; keep them equal.
    static constexpr int PAGES = 5;

    explicit PaytableDialog14SB(bool flag);
    static std::shared_ptr<PaytableDialog14SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog14SB>(); }
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }

protected:
    void initTextFields() override;
};
