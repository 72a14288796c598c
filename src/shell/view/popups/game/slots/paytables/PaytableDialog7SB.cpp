/*
 * Prepares the shared paytable dialog for machine 7's three pages.
 */
#include "view/popups/game/slots/paytables/PaytableDialog7SB.h"

PaytableDialog7SB::PaytableDialog7SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable7_json") { LIST_COUNT = PAGES; }
