/*
 * Supplies this machine's constants to PaytableDialogSB and restyles one more description once the
 * inherited text set-up is done.
 */
#pragma once
// The paytable of machine 5 (MegaWheel): 4 pages from the built-in layout "paytable5_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog5SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog5SB";
    // The registry's row 5 repeats this 4; keep the two equal.
    static constexpr int PAGES = 4;

    explicit PaytableDialog5SB(bool flag);
    static std::shared_ptr<PaytableDialog5SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog5SB>(); }
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }

protected:
    void initTextFields() override;
};
