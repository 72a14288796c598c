/*
 * Prepares the shared paytable dialog for machine 9's layout.
 */
#include "view/popups/game/slots/paytables/PaytableDialog9SB.h"

PaytableDialog9SB::PaytableDialog9SB(bool flag) : PaytableDialogSB(flag, QUALIFIED_NAME, "paytable9_json") { LIST_COUNT = PAGES; }
