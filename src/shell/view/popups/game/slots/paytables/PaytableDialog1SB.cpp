/*
 * Sets up the shared paytable dialog for machine 1.
 */
#include "view/popups/game/slots/paytables/PaytableDialog1SB.h"

PaytableDialog1SB::PaytableDialog1SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable1_json") { LIST_COUNT = PAGES; }
