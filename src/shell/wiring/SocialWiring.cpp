/*
 * Connects the mail, the viral messages, the friends' rows, the profile pages and the game
 * services to the classes that do the work. Most slots forward a call directly, but two of the
 * profile's go through slots that EconomyWiring::cashier() fills, so that wiring must be done
 * before those pages use them. hallRecord() is the one method that builds data: it turns a hall of
 * the registry into a plain value for the friends' rows.
 */
#include "wiring/SocialWiring.h"

#include "ApplicationLinks.h"
#include "controller/messages/MessageCenter.h"
#include "controller/messages/MessageSender.h"
#include "controller/messages/MessageSenderResponse.h"
#include "controller/messages/Notifications.h"
#include "controller/social/PermissionsManager.h"
#include "controller/viral/ViralManager.h"
#include "controller/viral/Virality.h"
#include "engine/classes/achievements/AchievementsManager.h"
#include "engine/mobile/GameCenterManager.h"
#include "engine/mobile/MobileSetupGameCenter.h"
#include "engine/social/FriendsPhotosLoader.h"
#include "engine/social/PhotoAlbum.h"
#include "model/common/GameData.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/HallData.h"
#include "view/gui/lobby/LobbyPanelLinks.h"
#include "view/popups/common/BonusDialogsLinks.h"
#include "view/popups/common/BuySpottersDialog.h"
#include "view/popups/common/FriendsPopupLinks.h"
#include "view/popups/common/GiftCenterDialog.h"
#include "view/popups/common/InformationPopupTandrimo.h"
#include "view/popups/common/InviteFriends.h"
#include "view/popups/common/profile/ProfileLinks.h"
#include "view/popups/system/PanelSettings.h"
#include "view/popups/system/ScreenshotDialog.h"

void SocialWiring::wire() {
    mail();
    virality();
    friendsDialogs();
    profile();
    friendRows();
    gameServices();
}

void SocialWiring::mail() {
    // The mail seams are filled in two steps: this one sets the messages and notifications, and
    // friendsDialogs() adds the invitation, the screenshot and the gift center. Both must run for
    // the set to be complete.
    auto& mail = ApplicationLinks::get().mail;
    mail.init = [] { MessageCenter::init(); };
    mail.autoUpdate = [] { MessageCenter::autoUpdate(); };
    mail.updateMessages = [](bool force) { MessageCenter::updateMessages(force); };
    mail.parseNotifications = [](const rt::Value& data) { Notifications::parse(data); };
    mail.showNextNotification = [] { Notifications::showNextNotification(); };
    auto& lobby = LobbyPanelLinks::get();
    // The counter and the list are read from the message center on each call, so the lobby sees
    // what the latest update left there.
    lobby.messageCounter = [](const std::string& kind) { return MessageCenter::getCounter(kind); };
    lobby.messageList = [] { return MessageCenter::entries(); };
}

void SocialWiring::virality() {
    // Before GameData::init runs, so the built-in texts reach the queue.
    GameData::initViralManager = &ViralManager::init;
    MessageSender::appRequest = &ViralManager::sendAppRequest;
    BonusDialogsLinks::get().publishCollectDailyBonus = [](const std::string& dialog) {
        Virality::publishCollectDailyBonus(dialog);
    };
}

void SocialWiring::friendsDialogs() {
    auto& mail = ApplicationLinks::get().mail;
    mail.showInviteFriends = [] { InviteFriends::getInstance()->showAsPopup(); };
    // Shown directly, not through the popup queue.
    mail.showScreenshotDialog = [] { ScreenshotDialog::getInstance()->showPopup(); };
    // One opener serves the web menu, the lobby's panels and the toast, so a change to it reaches
    // all three. The profile uses openFor instead, because its gift is meant for a given player.
    mail.openGiftCenter = &GiftCenterDialog::open;
    LobbyPanelLinks::get().openGiftCenter = &GiftCenterDialog::open;
    InformationPopupTandrimo::openGiftCenter = &GiftCenterDialog::open;
}

void SocialWiring::profile() {
    ProfileLinks& pages = ProfileLinks::get();
    // The other player's gift goes through the gift center for that player.
    pages.openGiftCenter = &GiftCenterDialog::openFor;
    // Empties the callback on the shared gift dialog, so one set for an earlier gift does not stay
    // attached to a later one.
    pages.clearGiftCenterCallback = [] { GiftCenterDialog::getInstance()->sendGiftCallback = nullptr; };
    // The slot is looked up when the page asks, not copied here. A copy taken now would stay empty
    // if EconomyWiring::cashier() had not run yet. The same holds for updateKassa below.
    pages.showKassaGift = [](const std::string& kind) { FriendsPopupLinks::get().showKassaGift(kind); };
    pages.updateKassa = [](const std::string& tab) { ApplicationLinks::get().cashier.updateKassa(tab); };
    pages.showBuySpotters = &BuySpottersDialog::showFor;
}

void SocialWiring::friendRows() {
    FriendsPopupLinks& rows = FriendsPopupLinks::get();
    rows.setPhotoContainer = [](const std::shared_ptr<rt::vector::Container>& container) {
        // The loader has a single container field, so each call replaces the container set before
        // it.
        FriendsPhotosLoader::getInstance().container = container;
    };
    rows.addUserToQueue = [](const std::string& uid, double x, double y, double width, double height) {
        // The row gives one position and the loader takes two, so x and y are passed twice: x 10,
        // y 20 and a size of 50 by 40 become 10, 20, 50, 40, 10, 20.
        FriendsPhotosLoader::getInstance().addUserToQueue(uid, x, y, width, height, x, y);
    };
    rows.loadPhoto = [](const std::string& photo, const std::string& uid) {
        FriendsPhotosLoader::getInstance().loadPhoto(photo, uid);
    };
    rows.pausePhotos = [] { FriendsPhotosLoader::getInstance().pause(); };
    rows.resumePhotos = [] { FriendsPhotosLoader::getInstance().resume(); };
    rows.getHallById = &SocialWiring::hallRecord;
}

void SocialWiring::gameServices() {
    // The permission names are passed on unparsed, and the answer callback is moved to the
    // permissions manager, not called here.
    PhotoAlbum::requestPermission = [](const std::string& permissions, std::function<void(bool)> answer) {
        PermissionsManager::requestPermission(permissions, std::move(answer));
    };
    PanelSettings::showLeaderboard = &GameCenterManager::showLeaderboardNamed;
    // An achievement makes the game services on first use, as the leaderboard button does.
    AchievementsManager::publishAchievement = [](int id) { GameCenterManager::getInstance().publishAchievement(id); };
}

rt::Value SocialWiring::hallRecord(int hallId) {
    // The registry's lookup takes an rt::Value, hence the wrapping of the plain id.
    const Game::HallPtr hall = Game::getHallById(rt::Value(hallId));
    // A default value stands for a hall the lookup did not give. The rows must test for it before
    // reading fields, and without this return the calls below would go through a null pointer.
    if (!hall) return rt::Value();
    // The rows read these fields by key, so renaming a key here changes what they find. A hall
    // with id 3 and allowed level 5 gives "id" 3 and "allowed_level" 5, beside its code, name,
    // enabled flag and settings.
    return rt::Value::object({{"id", hall->id()},
                              {"code", hall->code()},
                              {"name", hall->name()},
                              {"allowed_level", hall->allowed_level()},
                              {"enabled", hall->enabled()},
                              {"settings", hall->settings()}});
}
