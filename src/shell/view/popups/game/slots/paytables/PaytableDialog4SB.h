/*
 * Supplies this machine's constants to PaytableDialogSB and adds two descriptions of the first
 * rule to its text set-up.
 */
#pragma once
// The paytable of machine 4 (NineLines): 5 pages from the built-in layout "paytable4_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog4SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog4SB";
    // Must agree with the 5 pages in the registry's row for machine 4.
    static constexpr int PAGES = 5;

    explicit PaytableDialog4SB(bool flag);
    static std::shared_ptr<PaytableDialog4SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog4SB>(); }
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }

protected:
    void initTextFields() override;
};
