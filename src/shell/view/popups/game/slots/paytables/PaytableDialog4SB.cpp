/*
 * Builds machine 4's paytable and restyles two rule texts.
 */
#include "view/popups/game/slots/paytables/PaytableDialog4SB.h"

PaytableDialog4SB::PaytableDialog4SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable4_json") { LIST_COUNT = PAGES; }

void PaytableDialog4SB::initTextFields() {
    PaytableDialogSB::initTextFields();
    // Follows the base pass; the registry lists both paths as optional.
    restyle("scrollContainer|list1|rule1|desc4");
    restyle("scrollContainer|list1|rule1|desc5");
}
