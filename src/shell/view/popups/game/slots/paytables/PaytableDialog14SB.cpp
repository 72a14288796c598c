/*
 * Builds machine 14's paytable, with two rule texts restyled.
 */
#include "view/popups/game/slots/paytables/PaytableDialog14SB.h"

PaytableDialog14SB::PaytableDialog14SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable14_json") { LIST_COUNT = PAGES; }

void PaytableDialog14SB::initTextFields() {
    // Both paths precede the base pass and are listed as required in the registry.
    restyle("scrollContainer|list1|rule2|desc1", true);
    restyle("scrollContainer|list1|rule2|desc2", true);
    PaytableDialogSB::initTextFields();
}
