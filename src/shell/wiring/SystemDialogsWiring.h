#pragma once
// The system dialogs and the busy indicator behind the seams of the layers
// below that wait for them. One function per dialog, so a test can wire the
// one it needs.

class SystemDialogsWiring {
public:
    static void wire();
    // The message box (SpinServices, SlotOpenServices, TournamentServices,
    // SocialLinks, ServerUiLinks, TimeBonusLinks).
    static void message();
    // The reconnect question of a spin (SpinServices).
    static void reconnectDialog();
    // The time-out and double-login dialogs and the busy indicator's hide
    // (ServerUiLinks); the double-login's take-over (DoubleReloadDialog).
    static void gameRequestTimeoutDialog();
    // The toasts (SceneLinks).
    static void informationPopup();
    // The return-to-game message (SceneLinks).
    static void returnGameDialog();
    // The busy indicator: its events, the relocalizing and the machines' opening (Locale, SlotOpenServices).
    static void gamePreloader();
    // The permission requests' two explainers (PermissionsManager).
    static void permissionsDialog();
    // The game server's and the menu's questions about the updating dialog (ServerUiLinks, ApplicationLinks::cashier).
    static void gameUpdatingDialog();
    // The phone start-up's update prompt (MobilePopups).
    static void permissionsTimeForUpdateDialog();
    // The status-bar menu's connect caption (BeSocial).
    static void menuStatusBarDialog();
};
