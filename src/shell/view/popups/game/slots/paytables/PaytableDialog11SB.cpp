/*
 * Hands the shared paytable dialog machine 11's name and layout.
 */
#include "view/popups/game/slots/paytables/PaytableDialog11SB.h"

PaytableDialog11SB::PaytableDialog11SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable11_json") { LIST_COUNT = PAGES; }
