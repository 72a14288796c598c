/*
 * Builds machine 6's paytable and restyles one text.
 */
#include "view/popups/game/slots/paytables/PaytableDialog6SB.h"

PaytableDialog6SB::PaytableDialog6SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable6_json") { LIST_COUNT = PAGES; }

void PaytableDialog6SB::initTextFields() {
    PaytableDialogSB::initTextFields();
    // Follows the base pass; optional in the registry.
    restyle("scrollContainer|list1|rule1|desc4");
}
