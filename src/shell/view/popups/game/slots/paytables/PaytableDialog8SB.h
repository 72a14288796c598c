/*
 * One machine's settings for PaytableDialogSB, plus instance getters; no method is overridden.
 */
#pragma once
// The paytable of machine 8 (ViroveRad): 4 pages from the built-in layout "paytable8_json".

#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

class PaytableDialog8SB : public PaytableDialogSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots.paytables::PaytableDialog8SB";
    // The registry's row 8 keeps its own 4, which has to stay the same as this.
    static constexpr int PAGES = 4;

    explicit PaytableDialog8SB(bool flag);
    static std::shared_ptr<PaytableDialog8SB> getInstance() { return UIContainerSB::getInstance<PaytableDialog8SB>(); }
    template <class T>
    static std::shared_ptr<T> getInstance() { return UIContainerSB::getInstance<T>(); }
};
