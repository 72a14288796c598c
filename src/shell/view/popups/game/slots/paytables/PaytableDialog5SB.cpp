/*
 * Builds machine 5's paytable and restyles one text.
 */
#include "view/popups/game/slots/paytables/PaytableDialog5SB.h"

PaytableDialog5SB::PaytableDialog5SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable5_json") { LIST_COUNT = PAGES; }

void PaytableDialog5SB::initTextFields() {
    PaytableDialogSB::initTextFields();
    // Follows the base pass; optional in the registry.
    restyle("scrollContainer|list1|rule1|desc4");
}
