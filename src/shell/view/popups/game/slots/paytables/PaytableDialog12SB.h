/*
 * Supplies this machine's constants to PaytableDialogSB and hooks into its text set-up to restyle
 * one rule description.
 */
#pragma once
// The paytable of machine 12 (RezadavIdareriDivedi): 5 pages from the built-in layout "paytable12_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog12SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog12SB";
    // Must equal the page count in the registry's row 12, which is written there as a separate
    // number.
    static constexpr int PAGES = 5;

    explicit PaytableDialog12SB(bool flag);
    static std::shared_ptr<PaytableDialog12SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog12SB>(); }
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }

protected:
    void initTextFields() override;
};
