/*
 * A constants-only variant of PaytableDialogSB, with a getter that returns this type.
 */
#pragma once
// The paytable of machine 3 (IceDiamondsRespin): 4 pages from the built-in layout "paytable3_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog3SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog3SB";
    static constexpr int PAGES = 4;

    explicit PaytableDialog3SB(bool flag);
    // Hides the inherited getInstance overloads, such as the one the registry calls with a machine
    // row on PaytableDialogSB.
    static std::shared_ptr<PaytableDialog3SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog3SB>(); }
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }
};
