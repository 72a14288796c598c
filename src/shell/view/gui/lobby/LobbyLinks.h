#pragma once
// What the lobby needs of other parts: the slot chooser's view,
// the event-center banners, the message box, the busy indicator, the
// promotions, the shop catalogue, the application's idle timer and the hall
// choice by level. Each defaults to the narrowest working thing (nothing, or
// an empty banner view); the parts that exist install their own, tests
// record through them. The status bar and the buttons panel default to the
// real ones (StatusBarLobby, LobbyButtonsPanelSB), the chooser's view to the
// chooser controller's.

#include <functional>
#include <string>
#include <vector>

#include "framework/SeamInstance.h"
#include "rt/scene/DisplayObject.h"
#include "rt/vector/DisplayObject.h"

class LobbyLinks : public SeamInstance<LobbyLinks> {
public:
    // A GPU panel the lobby stacks in its container: shown and hidden with
    // the lobby, its view added on top of the container's root, then laid out.
    struct Panel {
        std::function<void()> show, hide;
        std::function<rt::DisplayObjectPtr()> view;
        std::function<void()> layout;
    };

    // The chooser controller builds its view into the lobby container's root.
    std::function<void()> createLobbyView;
    // The event-center banner view, and its registration with the banner holder (which shows it).
    std::function<rt::vector::DisplayObjectPtr()> createEventCenterView;
    std::function<void(const rt::vector::DisplayObjectPtr& view)> registerEventCenterView;
    Panel statusBar, buttonsPanel;
    // The message box in its one-button form (tokens); closed runs on the button and on dismissal.
    std::function<void(const std::string& textToken, const std::string& titleToken, const std::string& buttonToken,
                       std::function<void()> closed)>
        showMessage;
    std::function<void(const std::string& action)> hideBusyIndicator;
    std::function<void(const std::string& place)> showNextPromo;
    std::function<void()> tryToShowPromosOnLogin;
    // The shop catalogue's first load.
    std::function<void()> startDeposits;
    std::function<void()> stopSleepTimer;
    // The game model's current hall set to the highest the player's level allows.
    std::function<void(int level)> selectHallForLevel;
    // The application object's flag: false while a staged source failed.
    std::function<void(bool ready)> setResourcesReady;

    // `finishTutor` of the tutorial (never running in this product).
    std::function<void()> finishTutorial;

    // The members still holding their stand-in (logged at start in debug builds).
    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<LobbyLinks>;
    LobbyLinks();
};
