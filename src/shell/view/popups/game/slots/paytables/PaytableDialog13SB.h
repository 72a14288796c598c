/*
 * Narrows PaytableDialogSB to one machine through its name and page count, without overriding any
 * behaviour.
 */
#pragma once
// The paytable of machine 13 (WildRespin): 6 pages from the built-in layout "paytable13_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog13SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog13SB";
    static constexpr int PAGES = 6;

    explicit PaytableDialog13SB(bool flag);
    static std::shared_ptr<PaytableDialog13SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog13SB>(); }
    // Declaring getInstance here hides the inherited ones; a call without a type argument picks
    // the overload above.
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }
};
