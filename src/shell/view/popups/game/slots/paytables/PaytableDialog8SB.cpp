/*
 * Prepares the shared paytable dialog for machine 8's layout.
 */
#include "view/popups/game/slots/paytables/PaytableDialog8SB.h"

PaytableDialog8SB::PaytableDialog8SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable8_json") { LIST_COUNT = PAGES; }
