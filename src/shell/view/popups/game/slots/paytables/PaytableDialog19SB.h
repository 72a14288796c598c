/*
 * Adds a name, a page count and typed instance getters to PaytableDialogSB, leaving its behaviour
 * as inherited.
 */
#pragma once
// The paytable of machine 19 (3dOzire): 4 pages from the built-in layout "paytable19_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog19SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog19SB";
    // Also written out in the registry's row 19; a page added here must be added there.
    static constexpr int PAGES = 4;

    explicit PaytableDialog19SB(bool flag);
    static std::shared_ptr<PaytableDialog19SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog19SB>(); }
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }
};
