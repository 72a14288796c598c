#pragma once
// What the game-server client needs of the lobby, the application object and
// the system dialogs: the lobby's log-outs, the
// application's user-data refresh, the request time-out, double-login,
// game-updating and message dialogs, and the busy indicator. Texts come from
// SlotOpenServices::text. Defaults: no dialog shows or is visible; the forced
// log-out is empty until the lobby fills it (the broker then does the server
// part itself); the rest does nothing.

#include <functional>
#include <string>
#include <vector>

#include "framework/SeamInstance.h"

class ServerUiLinks : public SeamInstance<ServerUiLinks> {
public:
    // `forceLogOut` of the lobby: a forced log-out, then `continuation`. Empty by default.
    std::function<void(std::function<void()> continuation)> forceLogOut;
    // `logOut` of the lobby (toLobby: and go to the lobby), `exitToLobby`, `logOutToWaitingRoom`.
    std::function<void(bool toLobby)> logOut;
    std::function<void()> exitToLobby;
    std::function<void()> logOutToWaitingRoom;
    // `updateUserData` of the application object (ends with "FwEventType::USER_DATA_UPDATED").
    std::function<void()> updateUserData;

    // The request time-out dialog.
    std::function<bool()> timeoutDialogVisible;
    std::function<void()> showTimeoutDialog;
    std::function<void()> hideTimeoutDialog;
    // `preloaderHide` of the busy indicator.
    std::function<void()> hideBusyIndicator;
    // The double-login dialog.
    std::function<bool()> doubleLoginVisible;
    std::function<void()> showDoubleLogin;
    // Makes its reload button reload the application (a second instance runs).
    std::function<void()> doubleLoginReboot;
    // The game-updating dialog.
    std::function<bool()> gameUpdatingVisible;
    std::function<void()> showGameUpdating;
    // The program-wide message box (texts already resolved).
    std::function<bool()> messageVisible;
    std::function<void(const std::string& text, const std::string& title)> showMessage;
    // Marks the game model's user as blocked.
    std::function<void()> markUserBlocked;

    // The members still holding their stand-in (logged at start in debug builds).
    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<ServerUiLinks>;
    ServerUiLinks();
};
