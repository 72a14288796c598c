#include "wiring/ApplicationWiring.h"

#include "ApplicationLinks.h"
#include "FWapplication.h"
#include "engine/classes/Locale.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/sound/SoundManager.h"
#include "model/game/slots/SlotOpenServices.h"
#include "slots/lobby/ChooserLinks.h"
#include "slots/lobby/LobbyChooseGameController.h"
#include "view/gui/common/GamePreloader.h"
#include "view/gui/lobby/Lobby.h"
#include "view/gui/lobby/LobbyLinks.h"
#include "view/gui/lobby/StatusBarLobby.h"
#include "view/gui/mobile/MobileMessage.h"
#include "view/gui/mobile/MobilePopups.h"
#include "view/gui/mobile/MobilePreConnectToFacebookChooseLogin.h"
#include "view/popups/system/Message.h"

void ApplicationWiring::wire() {
    application();
    runningApplication();
}

void ApplicationWiring::application() {
    auto& links = ApplicationLinks::get();
    links.messageBox.show = [](const std::string& text, const std::string& title, const std::string& button,
                               std::function<void()> answered) {
        // Callers give tokens, the box shows texts. It runs "yes" for its
        // button and "no" when it is closed: both answer here.
        Message::showMessage(Locale::T(text), Locale::T(title), answered, answered, button.empty() ? "ok" : button);
    };
    links.messageBox.choose = [](const std::string& text, const std::string& title, const std::string& firstLabel,
                                 const std::string& secondLabel, std::function<void()> first,
                                 std::function<void()> second) {
        Message::showMessageYesNo(Locale::T(text), Locale::T(title), std::move(first), std::move(second), true,
                                  Locale::T(firstLabel), Locale::T(secondLabel));
    };
    // The phone's own boxes and screens.
    links.phone.confirmExit = &MobileMessage::confirmExit;
    links.phone.clientUpdateAvailable = [] { MobilePopups::clientUpdateAvailable(); };
    links.phone.needCriticalUpdate = [] { MobilePopups::needCriticalUpdate(); };
    // The event's function cannot be run again from here; the product silences the message anyway.
    links.phone.onConnectionError = [](const rt::Value&) { MobilePopups::onConnectionError(); };
    links.phone.onConnectToFacebookError = [] { MobilePopups::onConnectToFacebookError(); };
    links.phone.showChooseBalance = &MobilePreConnectToFacebookChooseLogin::showChoice;
    links.busy.show = [](const std::string& action) { GamePreloader::preloaderShowForAction(action); };
    links.busy.hide = [](const std::string& action) { GamePreloader::preloaderHideForAction(action); };
    // The machine chooser's marks after updates and downloads; the lobby's
    // status bar takes the new record once it exists (it is made on the
    // lobby's first show).
    links.lobby.updateChooser = [] { LobbyChooseGameController::getInstance().update(); };
    links.lobby.updateStatusBar = [] {
        if (StatusBarLobby::exists()) StatusBarLobby::getInstance()->updateUserInfo();
    };
    links.lobby.firstUpdateLobby = [] { Lobby::getInstance()->firstUpdateLobby(); };
}

void ApplicationWiring::runningApplication() {
    SourcesManager::onResourcesReady = [] { FWapplication::markResourcesReady(true); };
    // A font movie that fails marks them not ready (Locale).
    Locale::resourcesNotReady = [] { FWapplication::markResourcesReady(false); };
    // The voice pack follows a language switch only while the voice switch is
    // on, which the application turns off before its first switch; a voice
    // pack that fails marks the resources not ready too (Locale, SoundManager).
    Locale::reloadVoicePack = &SoundManager::relocalizeSounds;
    SoundManager::onVoicePackFailed = [] { FWapplication::markResourcesReady(false); };
    LobbyLinks::get().setResourcesReady = &FWapplication::markResourcesReady;
    SlotOpenServices::get().setResourcesReady = &FWapplication::markResourcesReady;
    SlotOpenServices::get().resourcesReady = &FWapplication::resourcesAreReady;
    LobbyLinks::get().showMessage = [](const std::string& text, const std::string& title, const std::string& button,
                                       std::function<void()> closed) {
        ApplicationLinks::get().messageBox.show(text, title, button, std::move(closed));
    };
    LobbyLinks::get().stopSleepTimer = &FWapplication::stopRunningSleepTimer;
    // The background downloads once a machine is entered.
    ChooserLinks::get().startDownloadSlots = &FWapplication::startRunningDownloads;
}
