#pragma once
// The program-wide busy indicator: up while at least one named action is
// pending, taken down by the last removal or, at the latest, by one shared
// countdown (ticks of 1000 ms, started anew by every add). Actions added
// before the application is ready are dropped. Its artwork is built into the
// program (the symbol Dialogs_dialog_GamePreloader: a child "preloader"
// holding the spinning clip "animation"), so it never waits for a download.
// A direct show or hide of the view leaves the actions and countdown as they are.

#include <string>
#include <vector>

#include "engine/display/DialogOf.h"
#include "engine/display/UIContainerDisplayList.h"
#include "engine/events/FwEvent.h"

class GamePreloader : public DialogOf<GamePreloader, UIContainerDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.common::GamePreloader";
    static constexpr const char* LIBRARY = "Dialogs";
    static constexpr const char* SYMBOL = "Dialogs_dialog_GamePreloader";
    static constexpr int DEFAULT_TIME = 60000;
    static constexpr int TICK_MS = 1000;
    static constexpr const char* X_REQUEST = "X_REQUEST";

    explicit GamePreloader(bool flag);

    // Nothing while the own player's tutorial runs; else addAction.
    static void preloaderShowForAction(const std::string& action, int time = DEFAULT_TIME);
    static void preloaderHideForAction(const std::string& action);
    // Forgets every action, stops the ticks and hides the view.
    static void preloaderHide();
    static void addAction(const std::string& action, int time);
    static void removeAction(const std::string& action);
    static void timeRecalculate();
    // Bus listeners: the payload {"action": name}; anything else is ignored.
    static void preloaderShowForActionEventListener(const FwEvent& e);
    static void preloaderHideForActionEventListener(const FwEvent& e);
    static void preloaderShow60(const FwEvent& e);
    static void preloaderHide60(const FwEvent& e);
    // The four bus events to the listeners above (start-up).
    static void install();

    static const std::vector<std::string>& actionList();
    static int waitingTime();
    static bool ticking();

    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;

    static void reset();

private:
    rt::vector::MovieClip* animation() const;
};
