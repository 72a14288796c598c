#pragma once
// The machines' seams (the spin tasks, the machine's opening, the
// tournaments): the texts, the sounds, the foreground, the popups by name,
// the paytable and the tournament's win dialog.

class MachineWiring {
public:
    static void wire();
    // The texts from the localization (SpinServices, SlotOpenServices, TournamentServices).
    static void texts();
    // A spin's sounds, the foreground and the popups by name (SpinServices).
    static void spins();
    // The menu's paytable: a spin closes it, and it leaves the open machine's
    // controls panel uncovered (SpinServices, PaytableDialogSB).
    static void paytable();
    // The win dialog of a tournament (TournamentServices).
    static void tournamentWinDialog();
};
