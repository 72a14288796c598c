/*
 * Shows the number of free spins won and passes the player's go-ahead on as an application event.
 * model() is the single place that picks the machine, and the result dialog uses it too.
 * initialize() reads the count once per build, and onPlay() closes the popup and dispatches the
 * event.
 */
#include "view/popups/game/slots/FreespinsStartDialogSB.h"

#include "Framework.h"
#include "GameFacade.h"
#include "engine/display/DialogClasses.h"
#include "engine/display/sb/SBButton.h"
#include "model/game/slots/GameModel.h"
#include "rt/core/StaticState.h"
#include "rt/text/TextField.h"
#include "view/popups/game/slots/SBDialogParts.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{FreespinsStartDialogSB::QUALIFIED_NAME,
                                            [] { return UIContainerSB::getInstance<FreespinsStartDialogSB>(); }};

namespace {
// Registers reset() with the static state, so a model override does not outlive a reset.
const rt::StaticState::Join joinReset{"FreespinsStartDialogSB", &FreespinsStartDialogSB::reset};
}  // namespace

void FreespinsStartDialogSB::reset() { modelOverride = nullptr; }

// The override is a raw pointer that is not owned: whoever sets it must keep the model alive or
// clear it.
GameModel* FreespinsStartDialogSB::model() { return modelOverride ? modelOverride : GameFacade::model(); }

std::string FreespinsStartDialogSB::dialog_freespins_start_sb() {
    return sbdialog::layout("layout_dialog_freegames_start.json");
}

FreespinsStartDialogSB::FreespinsStartDialogSB(bool flag) : UIContainerSB(flag, QUALIFIED_NAME, true, false, true) {}

bool FreespinsStartDialogSB::initialize() {
    if (!UIContainerSB::initialize()) return false;
    auto btn = getDialogElement("btn_ok");
    auto count = std::dynamic_pointer_cast<rt::TextField>(getDialogElement("gamesCountLbl"));
    if (!btn || !count) return false;
    GameModel* m = model();
    // A counter of 12 shows "12", a missing model "0".
    count->setText(std::to_string(m ? m->freeSpinCounter() : 0));
    ok_ = sbdialog::button(btn, alive_, [this] { onPlay(); });
    return true;
}

void FreespinsStartDialogSB::onPlay() {
    // Hidden first, so that listeners of the event do not run ahead of the popup's own teardown.
    hide();
    Framework::dispatchEventWith(FREE_SPIN_CLICK_EVENT);
}

void FreespinsStartDialogSB::hide(bool fromPopupManager) {
    UIContainerSB::hide(fromPopupManager);
    // Kept until the next build: the press that hides may still be dispatching on it.
    if (ok_) ok_->dispose();
}
