/*
 * Fills the free-spin summary and runs its two count-ups, which end on the same amount. The win is
 * read through FreespinsStartDialogSB::model(), so an override set there applies here as well.
 * initialize() makes new count-ups for each build and hide() stops and frees them.
 */
#include "view/popups/game/slots/FreespinsResultDialogSB.h"

#include <cstdio>

#include "engine/display/DialogClasses.h"
#include "engine/display/sb/SBButton.h"
#include "model/game/slots/GameModel.h"
#include "rt/text/TextField.h"
#include "slots/utils/TextFieldAnim.h"
#include "view/popups/game/slots/FreespinsStartDialogSB.h"
#include "view/popups/game/slots/SBDialogParts.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{FreespinsResultDialogSB::QUALIFIED_NAME,
                                            [] { return UIContainerSB::getInstance<FreespinsResultDialogSB>(); }};

std::string FreespinsResultDialogSB::dialog_freegames_result_sb() {
    return sbdialog::layout("layout_dialog_freegames_result.json");
}

FreespinsResultDialogSB::FreespinsResultDialogSB(bool flag) : UIContainerSB(flag, QUALIFIED_NAME, true, false, true) {}

// Defined here, where TextFieldAnim is complete: the header only declares it, and the unique_ptr
// members need the full type to delete it.
FreespinsResultDialogSB::~FreespinsResultDialogSB() = default;

bool FreespinsResultDialogSB::initialize() {
    if (!UIContainerSB::initialize()) return false;
    auto btn = getDialogElement("btn_ok");
    auto bonus = std::dynamic_pointer_cast<rt::TextField>(getDialogElement("bonusWinLbl"));
    auto total = std::dynamic_pointer_cast<rt::TextField>(getDialogElement("totalWinLbl"));
    if (!btn || !bonus || !total) return false;
    GameModel* m = FreespinsStartDialogSB::model();
    char win[64];
    // A win of 12.5 becomes "12.50"; without a model the text is "0.00".
    std::snprintf(win, sizeof win, "%.2f", m ? m->freeWin() : 0.0);
    bonusWin_ = std::make_unique<TextFieldAnim>(bonus, COUNT_SECONDS, 2);
    totalWin_ = std::make_unique<TextFieldAnim>(total, COUNT_SECONDS, 2);
    // Each counter gets its start value before its target; the reverse order would overwrite the
    // target with 0.
    for (auto* a : {bonusWin_.get(), totalWin_.get()}) {
        a->setTextNumber(0);
        a->setText(win);
    }
    ok_ = sbdialog::button(btn, alive_, [this] { hide(); });
    return true;
}

void FreespinsResultDialogSB::hide(bool fromPopupManager) {
    UIContainerSB::hide(fromPopupManager);
    // Kept until the next build: the press that hides may still be dispatching on it.
    if (ok_) ok_->dispose();
    // Disposed before being freed, so a count still running stops first. The checks allow a hide()
    // after a failed build.
    if (bonusWin_) bonusWin_->dispose();
    if (totalWin_) totalWin_->dispose();
    bonusWin_.reset();
    totalWin_.reset();
}
