#pragma once
// The lobby's seams: the scenes' lobby and background, the machine chooser's
// lobby and slot screen, the game server's log-outs, the tutorial, the
// lobby's busy indicator and hall choice, the settings panel's mute.

class LobbyWiring {
public:
    static void wire();
    // The scenes' lobby and background (SceneLinks).
    static void scenes();
    // The chooser's lobby, its layer, the event-center width and the slot
    // screen's container (ChooserLinks); the game server's log-outs and the
    // refresh they wait for (ServerUiLinks).
    static void chooser();
    // Scene 4 makes the one tutorial, the lobby's skip question ends it, and
    // while it runs the emulator deals its cards (SceneLinks, LobbyLinks, BingoRoomLinks).
    static void tutorial();
    // The busy indicator's hide and the hall the player's level allows (LobbyLinks).
    static void lobby();
    // The lobby status bar's sound switch (LobbyPanelLinks).
    static void panels();
};
