/*
 * Leaves paging and text to PaytableDialogSB and contributes only identity, page count and
 * instance getters.
 */
#pragma once
// The paytable of machine 2 (SuperStars): 4 pages from the built-in layout "paytable2_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog2SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog2SB";
    // The same 4 stands in the registry's row 2; edit them as a pair.
    static constexpr int PAGES = 4;

    explicit PaytableDialog2SB(bool flag);
    static std::shared_ptr<PaytableDialog2SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog2SB>(); }
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }
};
