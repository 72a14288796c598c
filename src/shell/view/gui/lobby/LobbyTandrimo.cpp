/*
 * Adapts the common lobby to this product: it supplies the dialog tables, registers the popups and
 * reacts to two framework events. The start steps extend those of Lobby: initializeDialogs hands
 * over the list, initializeDialogsFinish fills the popup queue, and init begins the listening that
 * the destructor ends. Scene changes and relogin requests then go out through LobbyLinks or open a
 * dialog directly.
 */
#include "view/gui/lobby/LobbyTandrimo.h"

#include "Framework.h"
#include "GameFacade.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/social/SocialNetworkEvents.h"
#include "model/common/Settings.h"
#include "view/gui/lobby/LobbyLinks.h"
#include "view/popups/system/FacebookReloginDialog.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{LobbyTandrimo::QUALIFIED_NAME, &UIContainer::make<LobbyTandrimo>};

namespace {

// The made instance of a dialog by short name, or null; makes none.
UIContainer::Ptr madeDialog(const std::string& instanceName) {
    // Matches the short INSTANCE_NAME, not the qualified name used in the dialog tables, and skips
    // slots that hold no dialog.
    for (auto& [name, dialog] : UIContainer::instances())
        if (dialog && dialog->INSTANCE_NAME == instanceName) return dialog;
    return nullptr;
}

}  // namespace

LobbyTandrimo::LobbyTandrimo(bool flag) : Lobby(flag, QUALIFIED_NAME) {}

LobbyTandrimo::~LobbyTandrimo() {
    EventDispatcherFW::stopListening(SocialNetworkEvents::NEED_TO_RELOGIN, reloginToken_);
    EventDispatcherFW::stopListening(FwEventType::SCENE_CHANGED, sceneToken_);
}

void LobbyTandrimo::initializeDialogs() {
    // Set before the base step runs, so that the base finds this product's list in place.
    dialogsForInitialization = LobbyDialogs::dialogList();
    Lobby::initializeDialogs();
}

void LobbyTandrimo::initializeDialogsFinish() {
    for (const auto& entry : LobbyDialogs::popupRegistrations())
        PopupManager::addPopup(entry.qualifiedName, entry.instance);
    Lobby::initializeDialogsFinish();
}

void LobbyTandrimo::init() {
    Lobby::init();
    Settings::LOBBY_WIDTH_FACTOR = Settings::LOBBY_WIDTH / 900;
    // The listeners hold the lobby weakly, so they do not keep it alive, and an event that comes
    // after its end does nothing.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The token check keeps a repeated init from adding a second listener, which would handle each
    // event twice.
    if (!reloginToken_)
        reloginToken_ =
            EventDispatcherFW::addEventListener(SocialNetworkEvents::NEED_TO_RELOGIN, [weak](const FwEvent& e) {
                if (auto self = std::static_pointer_cast<LobbyTandrimo>(weak.lock())) self->onNeedToRelogin(e);
            });
    if (!sceneToken_)
        sceneToken_ = EventDispatcherFW::addEventListener(FwEventType::SCENE_CHANGED, [weak](const FwEvent& e) {
            if (auto self = std::static_pointer_cast<LobbyTandrimo>(weak.lock())) self->onSceneChanged(e);
        });
}

void LobbyTandrimo::onNeedToRelogin(const FwEvent&) {
    // Before the application is ready the social layer logs in again by itself.
    if (!Framework::applicationIsReady) return;
    LobbyLinks::get().hideBusyIndicator("CHANGE_NETWORK");
    FacebookReloginDialog::getInstance()->show();
}

void LobbyTandrimo::onSceneChanged(const FwEvent& event) {
    if (newRoomAnimationPlayed) return;
    const rt::Value& data = event.data;
    if (!data.isObject()) return;
    double current = data["currentSceneIndex"].toNumber(), previous = data["previousSceneIndex"].toNumber();
    // Only arrivals in scene 0 go on. From -1 to 0 counts as the first entry and brings the room
    // packs popup, then the login promotions; from 2 to 0 is a return and asks for the next
    // "lobby" promotion; from 0 to 2 stops here.
    if (current != 0) return;
    auto& links = LobbyLinks::get();
    if (previous == -1) {
        showDownloadRoomPacksPopup();
        links.tryToShowPromosOnLogin();
    } else {
        links.showNextPromo("lobby");
    }
}

void LobbyTandrimo::hidePopupsAndMessages() {
    Lobby::hidePopupsAndMessages();
    // These are looked up among the made dialogs, because asking a class for its instance could
    // build a dialog just to hide it.
    for (const char* name : {"HintDialog", "BuyDoneDialog", "BuyFailedDialog", "ReturnGameDialog", "ScreenshotDialog"})
        if (auto dialog = madeDialog(name)) dialog->hide();
}

void LobbyTandrimo::logOutToLobbyAndUserDataUpdated() {
    Lobby::logOutToLobbyAndUserDataUpdated();
    // The scene manager may be null, in which case the user data is still updated by the base but
    // no scene changes.
    if (SceneManager* scenes = GameFacade::sceneManager()) scenes->changeScene(0);
}

void LobbyTandrimo::setFullscreenChat(bool on) {
    // Panels that were never made are passed over. For the others, on caches them as bitmaps and
    // stops their interaction, and off undoes both, so the two calls below belong in pairs.
    for (const char* name : {"WinnersPanel", "ChatDialog", "GamePanelsCallerTouch169"}) {
        auto dialog = madeDialog(name);
        if (!dialog) continue;
        dialog->setCacheAsBitmap(on);
        if (on)
            dialog->interactionTurnOff();
        else
            dialog->interactionTurnOn();
    }
}

void LobbyTandrimo::showFullscreenChat() { setFullscreenChat(true); }
void LobbyTandrimo::hideFullscreenChat() { setFullscreenChat(false); }
