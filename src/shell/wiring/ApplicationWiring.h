#pragma once
// The application object's neighbours: its groups of hooks (ApplicationLinks:
// the message box, the phone's boxes, the busy indicator, the lobby), and
// what the layers below reach of it (its resources flag, idle timer and
// message box route for the lobby, the chooser's background downloads, the
// sources' and the machines' readiness).

class ApplicationWiring {
public:
    static void wire();
    // Its groups of hooks (ApplicationLinks).
    static void application();
    // Its resources flag and idle timer (SourcesManager, LobbyLinks,
    // SlotOpenServices, ChooserLinks).
    static void runningApplication();
};
