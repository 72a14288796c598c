/*
 * Wires the two ways out of the unlock popup: the play button, which requests a machine and
 * closes, and the red cross, which just closes. Both end in hide(), which undoes the listeners
 * made by initialize(), so each build starts with fresh ones.
 */
#include "view/popups/game/slots/GameUnlockedDialogSB.h"

#include "engine/display/DialogClasses.h"
#include "engine/display/sb/SBButton.h"
#include "model/game/slots/HallManager.h"
#include "rt/event/Event.h"
#include "view/popups/game/slots/SBDialogParts.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{GameUnlockedDialogSB::QUALIFIED_NAME,
                                            [] { return UIContainerSB::getInstance<GameUnlockedDialogSB>(); }};

std::string GameUnlockedDialogSB::game_unlocked_dialog_sb() {
    return sbdialog::layout("layout_game_unlocked_dialog.json");
}

GameUnlockedDialogSB::GameUnlockedDialogSB(bool flag) : UIContainerSB(flag, QUALIFIED_NAME, true, false, true) {}

bool GameUnlockedDialogSB::initialize() {
    if (!UIContainerSB::initialize()) return false;
    auto btn = getDialogElement("btn_ok");
    close_ = getDialogElement("btn_red_close");
    // Both controls are required. On failure no listener has been added yet, and closeId_ stays 0.
    if (!btn || !close_) return false;
    std::weak_ptr<bool> alive = alive_;
    ok_ = sbdialog::button(btn, alive_, [this] { onPlay(); });
    // The cross is a plain display object, so its listener id is kept for hide() to remove. The
    // lambda holds a raw this, which is why it checks alive first.
    closeId_ = close_->addEventListener(rt::Event::TRIGGERED, [this, alive](rt::Event&) {
        if (!alive.expired()) hide();
    });
    return true;
}

void GameUnlockedDialogSB::onPlay() {
    // tryToOpenSlot() takes no argument, so the wanted machine has to be set before the call.
    HallManager::openHallId = 1;
    HallManager::tryToOpenSlot();
    hide();
}

void GameUnlockedDialogSB::hide(bool fromPopupManager) {
    UIContainerSB::hide(fromPopupManager);
    // Kept until the next build: the press that hides may still be dispatching on it.
    if (ok_) ok_->dispose();
    // An id of 0 means no listener was added. Clearing both fields makes a second hide() harmless
    // here.
    if (close_ && closeId_) close_->removeEventListener(closeId_);
    close_.reset();
    closeId_ = 0;
}
