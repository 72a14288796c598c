/*
 * Configures the shared paytable dialog with machine 17's name and layout.
 */
#include "view/popups/game/slots/paytables/PaytableDialog17SB.h"

PaytableDialog17SB::PaytableDialog17SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable17_json") { LIST_COUNT = PAGES; }
