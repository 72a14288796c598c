/*
 * Sets up the shared paytable dialog for machine 25.
 */
#include "view/popups/game/slots/paytables/PaytableDialog25SB.h"

PaytableDialog25SB::PaytableDialog25SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable25_json") { LIST_COUNT = PAGES; }
