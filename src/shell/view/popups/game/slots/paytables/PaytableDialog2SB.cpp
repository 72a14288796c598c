/*
 * Points the shared paytable dialog at machine 2's layout.
 */
#include "view/popups/game/slots/paytables/PaytableDialog2SB.h"

PaytableDialog2SB::PaytableDialog2SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable2_json") { LIST_COUNT = PAGES; }
