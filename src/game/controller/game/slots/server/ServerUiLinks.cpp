/*
 * Gives the links their harmless defaults and reports which ones still hold them. Two static
 * objects hand reset and unfilled to their registries during static initialisation, so no explicit
 * set-up call is needed here. The constructor serves twice: it makes the defaults, and it makes
 * the reference copy that unfilled compares with the current links.
 */
#include "controller/game/slots/server/ServerUiLinks.h"

#include <memory>

#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"ServerUiLinks", &ServerUiLinks::reset};
const SeamList::Join joinSeam{"ServerUiLinks", &ServerUiLinks::unfilled};
}  // namespace

// forceLogOut is deliberately not set, so a caller must test it first: calling an empty
// std::function throws std::bad_function_call. The other links can be called at once; the
// visibility queries answer false.
ServerUiLinks::ServerUiLinks() {
    logOut = [](bool) {};
    exitToLobby = [] {};
    logOutToWaitingRoom = [] {};
    updateUserData = [] {};
    timeoutDialogVisible = [] { return false; };
    showTimeoutDialog = [] {};
    hideTimeoutDialog = [] {};
    hideBusyIndicator = [] {};
    doubleLoginVisible = [] { return false; };
    doubleLoginReboot = [] {};
    showDoubleLogin = [] {};
    gameUpdatingVisible = [] { return false; };
    showGameUpdating = [] {};
    messageVisible = [] { return false; };
    showMessage = [](const std::string&, const std::string&) {};
    markUserBlocked = [] {};
}

// The fresh standIn is a local object, so checking leaves the shared instance's links as they are.
// Each link is listed by hand with its name and member pointer; one added to the class but not to
// this chain would go unreported.
std::vector<std::string> ServerUiLinks::unfilled() {
    const ServerUiLinks standIn;
    return SeamCheck<ServerUiLinks>(get(), standIn)("forceLogOut", &ServerUiLinks::forceLogOut)(
               "logOut", &ServerUiLinks::logOut)("exitToLobby", &ServerUiLinks::exitToLobby)(
               "logOutToWaitingRoom", &ServerUiLinks::logOutToWaitingRoom)("updateUserData",
                                                                           &ServerUiLinks::updateUserData)(
               "timeoutDialogVisible", &ServerUiLinks::timeoutDialogVisible)("showTimeoutDialog",
                                                                             &ServerUiLinks::showTimeoutDialog)(
               "hideTimeoutDialog", &ServerUiLinks::hideTimeoutDialog)("hideBusyIndicator",
                                                                       &ServerUiLinks::hideBusyIndicator)(
               "doubleLoginVisible", &ServerUiLinks::doubleLoginVisible)("showDoubleLogin",
                                                                         &ServerUiLinks::showDoubleLogin)(
               "doubleLoginReboot", &ServerUiLinks::doubleLoginReboot)("gameUpdatingVisible",
                                                                       &ServerUiLinks::gameUpdatingVisible)(
               "showGameUpdating", &ServerUiLinks::showGameUpdating)("messageVisible", &ServerUiLinks::messageVisible)(
               "showMessage", &ServerUiLinks::showMessage)("markUserBlocked", &ServerUiLinks::markUserBlocked)
        .names();
}
