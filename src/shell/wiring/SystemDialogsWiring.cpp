/*
 * Connects the requests of the spins, the machine's opening, the server code and the social layer
 * to the dialogs that answer them. Several services have a message slot of their own with its own
 * parameters, and the lambdas here put those into the order Message takes. Questions about
 * visibility go to the dialog's instance at call time, so their answers are current.
 * gamePreloader() is the step that also acts at once, by calling GamePreloader::install() during
 * wiring.
 */
#include "wiring/SystemDialogsWiring.h"

#include "ApplicationLinks.h"
#include "FWapplication.h"
#include "Framework.h"
#include "GameFacade.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "controller/social/PermissionsManager.h"
#include "engine/classes/Locale.h"
#include "engine/display/PopupDisplayList.h"
#include "engine/scene/SceneLinks.h"
#include "engine/social/SocialLinks.h"
#include "model/common/TimeBonusLinks.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/SlotOpenServices.h"
#include "model/game/slots/tournaments/TournamentServices.h"
#include "slots/core/tasks/SpinServices.h"
#include "view/gui/common/GamePreloader.h"
#include "view/gui/common/statusbar/MenuStatusBarDialog.h"
#include "view/gui/lobby/Lobby.h"
#include "view/gui/mobile/MobilePopups.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/common/ReturnGameDialog.h"
#include "view/popups/system/BeSocial.h"
#include "view/popups/system/DoubleReloadDialog.h"
#include "view/popups/system/GameRequestTimeoutDialog.h"
#include "view/popups/system/GameUpdatingDialog.h"
#include "view/popups/system/Message.h"
#include "view/popups/system/PermissionsDialog.h"
#include "view/popups/system/PermissionsTimeForUpdateDialog.h"
#include "view/popups/system/ReconnectDialog.h"

// Several of these steps write to the same links objects, such as ServerUiLinks and
// SlotOpenServices, but each sets different slots there. Leaving a step out therefore leaves only
// its own slots unset.
void SystemDialogsWiring::wire() {
    message();
    reconnectDialog();
    gameRequestTimeoutDialog();
    informationPopup();
    returnGameDialog();
    gamePreloader();
    permissionsDialog();
    gameUpdatingDialog();
    permissionsTimeForUpdateDialog();
    menuStatusBarDialog();
}

void SystemDialogsWiring::message() {
    SpinServices::get().showMessage = [](const std::string& message, const std::string& title) {
        Message::showMessage(message, title);
    };
    // The box is unpacked into the argument order of Message, where the colour flag stands between
    // the callbacks and the labels. It comes as a const reference, so its callbacks cannot be
    // moved out and the caller's box stays intact.
    SlotOpenServices::get().showMessageYesNo = [](const SlotOpenServices::YesNo& box) {
        Message::showMessageYesNo(box.message, box.title, box.onYes, box.onNo, box.systemColors, box.yesLabel,
                                  box.noLabel);
    };
    SlotOpenServices::get().showMessage = [](const SlotOpenServices::Ok& box) {
        Message::showMessage(box.message, box.title, box.onOk, box.onClose, box.buttonToken);
    };
    TournamentServices::get().showMessage = [](const std::string& message, const std::string& title) {
        Message::showMessage(message, title);
    };
    SocialLinks::get().showMessage = [](const std::string& text) { Message::showMessage(text); };
    // Lets the server code ask whether a message is already up before it shows one through the
    // slot below.
    ServerUiLinks::get().messageVisible = [] { return Message::getInstance()->isVisible(); };
    ServerUiLinks::get().showMessage = [](const std::string& text, const std::string& title) {
        Message::showMessage(text, title);
    };
    PopupDisplayList::lookMissing = &Message::showLoadFailed;
    TimeBonusLinks::showMessage = [](const std::string& text, const std::string& title, const std::string& button) {
        // An empty button name becomes "ok" and another is passed unchanged, so "" gives "ok" and
        // "collect" stays "collect". The two null arguments stand where the opening's box passes
        // onOk and onClose: this message has no follow-up.
        Message::showMessage(text, title, nullptr, nullptr, button.empty() ? "ok" : button);
    };
}

void SystemDialogsWiring::reconnectDialog() {
    // The retry is handed over to the dialog and not run here; the spin task gives up its copy by
    // value.
    SpinServices::get().showReconnect = [](std::function<void()> retry) { ReconnectDialog::open(std::move(retry)); };
}

void SystemDialogsWiring::gameRequestTimeoutDialog() {
    auto& ui = ServerUiLinks::get();
    ui.timeoutDialogVisible = [] { return GameRequestTimeoutDialog::getInstance()->isVisible(); };
    ui.showTimeoutDialog = [] { GameRequestTimeoutDialog::open(); };
    ui.hideTimeoutDialog = [] { GameRequestTimeoutDialog::getInstance()->hide(); };
    // Takes no action name, unlike the hide callbacks set in gamePreloader(), so the server code
    // need not know which action raised the indicator.
    ui.hideBusyIndicator = [] { GamePreloader::preloaderHide(); };
    ui.doubleLoginVisible = [] { return DoubleReloadDialog::getInstance()->isVisible(); };
    ui.showDoubleLogin = [] { DoubleReloadDialog::getInstance()->showMessage(); };
    // Only sets a flag on the shared dialog; showing the dialog is the separate call above.
    ui.doubleLoginReboot = [] { DoubleReloadDialog::getInstance()->reboot = true; };
    // The take-over asks the application for the user data with the flag; once
    // they came, the lobby resumes a round the player holds cards in.
    DoubleReloadDialog::requestUserData = [](int setUdid) {
        // getUserData is called on the concrete application class, so the interface pointer is
        // cast first. A null application or one of another class gives a null result, and the
        // request is skipped.
        if (auto* app = dynamic_cast<FWapplication*>(Framework::application())) app->getUserData(setUdid);
    };
    DoubleReloadDialog::afterTakeOver = [] {
        GameModel* model = GameFacade::model();
        // The model is tested before its cards are read. A player with two card ids is taken back
        // into the game; with none, or without a model, the lobby is left as it is.
        if (model && !model->cardsIds().empty()) Lobby::getInstance()->startCurrentGame();
    };
}

void SystemDialogsWiring::informationPopup() { SceneLinks::get().showInformationPopup = &InformationPopup::showText; }

void SystemDialogsWiring::returnGameDialog() { SceneLinks::get().showReturnGameDialog = &ReturnGameDialog::open; }

void SystemDialogsWiring::gamePreloader() {
    GamePreloader::install();
    // These lambdas capture nothing, so the localization and the machine's opening can keep their
    // own copies after this function returns. Both pass the action name through unchanged.
    auto show = [](const std::string& action) { GamePreloader::preloaderShowForAction(action); };
    auto hide = [](const std::string& action) { GamePreloader::preloaderHideForAction(action); };
    Locale::relocalizingFunctionStarted = show;
    Locale::relocalizingFunctionFinished = hide;
    SlotOpenServices::get().showBusy = show;
    SlotOpenServices::get().hideBusy = hide;
}

void SystemDialogsWiring::permissionsDialog() { PermissionsManager::showExplainer = &PermissionsDialog::explain; }

void SystemDialogsWiring::gameUpdatingDialog() {
    // One question is shared by the server code and the cashier, so both judge by the same dialog.
    auto visible = [] { return GameUpdatingDialog::getInstance()->isVisible(); };
    ServerUiLinks::get().gameUpdatingVisible = visible;
    ServerUiLinks::get().showGameUpdating = [] { GameUpdatingDialog::getInstance()->showGameUpdatingMessage(); };
    ApplicationLinks::get().cashier.gameUpdatingVisible = visible;
}

void SystemDialogsWiring::permissionsTimeForUpdateDialog() {
    MobilePopups::updateDialog = &PermissionsTimeForUpdateDialog::ask;
}

void SystemDialogsWiring::menuStatusBarDialog() {
    // Only the address is stored, so no menu is touched until a change of network is reported
    // through this slot.
    BeSocial::onSocialNetworkChanged = &MenuStatusBarDialog::refreshMadeMenu;
}
