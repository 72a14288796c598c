/*
 * Points the shared paytable dialog at machine 3's layout.
 */
#include "view/popups/game/slots/paytables/PaytableDialog3SB.h"

PaytableDialog3SB::PaytableDialog3SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable3_json") { LIST_COUNT = PAGES; }
