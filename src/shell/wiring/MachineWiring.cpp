/*
 * Gives the spin tasks, the machine's opening and the tournaments their texts, sounds, popups and
 * paytable calls through shared service objects. Where a slot passes a name as a string view, its
 * lambda copies it into a string for the function behind it. The four steps fill different slots,
 * so their order is free.
 */
#include "wiring/MachineWiring.h"

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/managers/PopupManager.h"
#include "model/game/slots/SlotOpenServices.h"
#include "model/game/slots/tournaments/TournamentServices.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/game/controller/SoundHook.h"
#include "view/gui/game/slots/GameContainer.h"
#include "view/popups/common/TournamentWinDialog.h"
#include "view/popups/game/slots/paytables/PaytableDialogRegistry.h"
#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

void MachineWiring::wire() {
    texts();
    spins();
    paytable();
    tournamentWinDialog();
}

void MachineWiring::texts() {
    SpinServices::get().T = [](std::string_view token) { return Locale::T(std::string(token)); };
    // This slot takes the function as it is; its two neighbours need a lambda because a string
    // view does not convert to a string implicitly.
    SlotOpenServices::get().text = &Locale::T;
    TournamentServices::get().T = [](std::string_view token) { return Locale::T(std::string(token)); };
}

void MachineWiring::spins() {
    // The sounds go to the open machine's sound player; the autoplay stops
    // while the application is in the background.
    SpinServices::get().playSound = [](std::string_view name) { SoundHook::play(std::string(name)); };
    SpinServices::get().appIsActive = [] { return Framework::appIsActive(); };
    SpinServices::get().showPopup = [](std::string_view popup) { PopupManager::showPopup(std::string(popup)); };
}

void MachineWiring::paytable() {
    SpinServices::get().hidePaytable = &PaytableDialogRegistry::hidePaytable;
    // Stores the address, not a height measured while wiring, so the dialog gets the value current
    // when it asks.
    PaytableDialogSB::controlsPanelHeight = &GameContainer::controlsPanelHeight;
}

void MachineWiring::tournamentWinDialog() { TournamentServices::get().showWinDialog = &TournamentWinDialog::win; }
