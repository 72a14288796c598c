/*
 * Builds machine 12's paytable, with one rule text restyled.
 */
#include "view/popups/game/slots/paytables/PaytableDialog12SB.h"

PaytableDialog12SB::PaytableDialog12SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable12_json") { LIST_COUNT = PAGES; }

void PaytableDialog12SB::initTextFields() {
    // Done before the base pass; the registry lists this path as required.
    restyle("scrollContainer|list1|rule1|desc4", true);
    PaytableDialogSB::initTextFields();
}
