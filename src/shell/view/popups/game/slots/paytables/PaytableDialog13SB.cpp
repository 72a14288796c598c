/*
 * Gives the shared paytable dialog machine 13's name and layout.
 */
#include "view/popups/game/slots/paytables/PaytableDialog13SB.h"

PaytableDialog13SB::PaytableDialog13SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable13_json") { LIST_COUNT = PAGES; }
