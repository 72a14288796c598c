/*
 * Configures the shared paytable dialog for machine 19's four pages.
 */
#include "view/popups/game/slots/paytables/PaytableDialog19SB.h"

PaytableDialog19SB::PaytableDialog19SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable19_json") { LIST_COUNT = PAGES; }
