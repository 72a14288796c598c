/*
 * Gives PaytableDialogSB this machine's constants and extends its text set-up by one description
 * of the first rule.
 */
#pragma once
// The paytable of machine 6 (SevenFireRewind): 4 pages from the built-in layout "paytable6_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog6SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog6SB";
    // Written a second time in the registry's row 6, so both numbers change together.
    static constexpr int PAGES = 4;

    explicit PaytableDialog6SB(bool flag);
    static std::shared_ptr<PaytableDialog6SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog6SB>(); }
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }

protected:
    void initTextFields() override;
};
