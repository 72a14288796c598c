/*
 * Passes machine 10's name and layout to the shared paytable dialog.
 */
#include "view/popups/game/slots/paytables/PaytableDialog10SB.h"

PaytableDialog10SB::PaytableDialog10SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable10_json") { LIST_COUNT = PAGES; }
