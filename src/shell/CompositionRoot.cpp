#include "CompositionRoot.h"

#include "ApplicationLinks.h"
#include "Font_BigNoodleTitling.h"
#include "Framework.h"
#include "FrameworkGpu.h"
#include "FrameworkLinks.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "ProductVariants.h"
#include "SocialNetwork.h"
#include "application.h"
#include "controller/game/slots/server/BingoRoomLinks.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "controller/kassa/EconomyLinks.h"
#include "controller/kassa/KassaController.h"
#include "controller/messages/MessageCenter.h"
#include "controller/messages/MessageSender.h"
#include "controller/messages/MessageSenderResponse.h"
#include "controller/messages/Notifications.h"
#include "controller/mobile/MobileEvents.h"
#include "controller/social/PermissionsManager.h"
#include "controller/viral/ViralManager.h"
#include "engine/billing/Advertisement.h"
#include "engine/billing/BillingLinks.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/BillingServiceFB.h"
#include "engine/billing/DepositsList.h"
#include "engine/classes/Locale.h"
#include "engine/classes/achievements/AchievementsManager.h"
#include "engine/debug/Debug.h"
#include "engine/debug/Exception.h"
#include "engine/display/GpuInputLinks.h"
#include "engine/display/orientation/AmazonOrientationFix.h"
#include "engine/display/scene/Scene.h"
#include "engine/managers/AssetsPacksManager.h"
#include "engine/managers/FontManager.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/assetsloader/SourceHandlerMakers.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/managers/assetsloader/handlers/SourceHandlerRegistry.h"
#include "engine/mobile/GameCenterManager.h"
#include "engine/mobile/MobileSetupGameCenter.h"
#include "engine/mobile/Statistic.h"
#include "engine/promo/PromoLinks.h"
#include "engine/promo/PromoManager.h"
#include "engine/scene/SceneLinks.h"
#include "engine/setup/SetupLinks.h"
#include "engine/social/FriendsPhotosLoader.h"
#include "engine/social/PhotoAlbum.h"
#include "engine/social/SocialLinks.h"
#include "engine/transport/Ping.h"
#include "engine/transport/TransportLinks.h"
#include "engine/user/User.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "framework/SeamCheck.h"
#include "mobile_boot.h"
#include "model/common/GameData.h"
#include "model/common/TimeBonusLinks.h"
#include "model/common/Versions.h"
#include "model/game/slots/SlotOpenServices.h"
#include "model/game/slots/SlotServices.h"
#include "model/game/slots/tournaments/TournamentServices.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/game/controller/SoundHook.h"
#include "slots/lobby/ChooserLinks.h"
#include "view/gui/common/GamePreloader.h"
#include "view/gui/common/statusbar/MenuStatusBarDialog.h"
#include "view/gui/lobby/Lobby.h"
#include "view/gui/lobby/LobbyLinks.h"
#include "view/gui/lobby/LobbyPanelLinks.h"
#include "view/gui/lobby/eventcenter/EventCenterManager.h"
#include "view/popups/common/BonusDialogsLinks.h"
#include "view/popups/common/BuyDoneDialog.h"
#include "view/popups/common/BuySpottersDialog.h"
#include "view/popups/common/FriendsPopupLinks.h"
#include "view/popups/common/GiftCenterDialog.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/common/InviteFriends.h"
#include "view/popups/common/MoneyBoxDialog.h"
#include "view/popups/common/ReturnGameDialog.h"
#include "view/popups/common/TournamentWinDialog.h"
#include "view/popups/common/kassa/Kassa.h"
#include "view/popups/common/kassa/KassaGift.h"
#include "view/popups/common/profile/ProfileLinks.h"
#include "view/popups/common/profile/ProfilePageSpotters.h"
#include "view/popups/promos/FirstTimeBuyerSpecialPromo.h"
#include "view/popups/promos/SocialPromos.h"
#include "view/popups/promos/VipOffers.h"
#include "view/popups/system/GameRequestTimeoutDialog.h"
#include "view/popups/system/GameUpdatingDialog.h"
#include "view/popups/system/Message.h"
#include "view/popups/system/PanelSettings.h"
#include "view/popups/system/PermissionsDialog.h"
#include "view/popups/system/PermissionsTimeForUpdateDialog.h"
#include "view/popups/system/ReconnectDialog.h"
#include "view/popups/system/ScreenshotDialog.h"
#include "view/tutorial/Tutorial.h"

void CompositionRoot::wire(std::function<void()> createApplication) {
    // The core: the sources manager's kinds of handler (SourceHandlerMakers).
    SourceHandlerRegistry::install();

    // The services: the game API behind the error reports and the version
    // check (Exception::links, Versions::links); the social layer's player,
    // game API, readiness, full screen and the probes' network (SocialLinks,
    // Ping); the framework behind the transport, the device data, the error
    // reports' additional data, the sources and the time bonuses
    // (TransportLinks, CapabilitiesFW, Scene::applicationStage,
    // Statistic::restartIdleWatch, Exception::links, ExternalInterfaceManager,
    // SourcesManager, TimeBonusLinks); the GPU controls (GpuInputLinks).
    GameApi::install();
    SocialNetwork::installLinks(SocialLinks::get());
    Framework::installLinks();
    FrameworkGpu::installInputLinks();

    // The game: the scenes' player, machine code and forced clean (SceneLinks).
    GameFacade::installLinks();

    // The shell. The boot: the framework's preloader (FrameworkLinks) and its last step.
    mobile_boot::installLinks();
    if (createApplication) mobile_boot::createApplication = std::move(createApplication);
    // The lobby: the scenes' lobby and background (SceneLinks), the chooser's
    // lobby and game container (ChooserLinks), the game server's log-outs (ServerUiLinks).
    Lobby::installLinks();
    // The tutorial: scene 4 makes it, the lobby's skip question ends it, and
    // while it runs the emulator deals its cards.
    Tutorial::install();
    SceneLinks::get().makeTutorial = [] { return UIContainer::Ptr(Tutorial::getInstance()); };
    BingoRoomLinks::get().tutorial = [] { return Framework::user().get("tutorialRunning").toBool(); };
    // The device set-up's native-events router (SetupLinks).
    MobileEvents::install();
    // Its title face by class name: the start registers the embedded one
    // already, so this only fills in a face a start went without.
    SetupLinks::get().registerApplicationFont = [](const std::string& name) {
        if (FontManager::isFontRegistered(name)) return;
        if (name == Font_BigNoodleTitling::ALIAS)
            FontManager::registerApplicationFont(Font_BigNoodleTitling::font(), name);
        else
            Debug::warn("SetupLinks::registerApplicationFont - no font class " + name);
    };
    // The product's variants in their bases' places, before any dialog is made.
    ProductVariants::install();
    // The system dialogs and the busy indicator behind the seams that waited
    // for them: the message box (SpinServices, SlotOpenServices,
    // TournamentServices, SocialLinks, ServerUiLinks), the reconnect dialog
    // (SpinServices), the time-out and double-login dialogs (ServerUiLinks),
    // the toast (SceneLinks), the tournament win dialog (TournamentServices),
    // the busy indicator (SlotOpenServices, ServerUiLinks).
    Message::install();
    ReconnectDialog::install();
    GameRequestTimeoutDialog::install();
    InformationPopup::install();
    ReturnGameDialog::install();
    TournamentWinDialog::install();
    GamePreloader::install();
    // The permission requests' two explainers (PermissionsManager).
    PermissionsDialog::install();
    // The localization behind the machines' and the tournaments' token texts
    // (SpinServices, SlotOpenServices, TournamentServices).
    SpinServices::get().T = [](std::string_view token) { return Locale::T(std::string(token)); };
    // A spin's sounds go to the open machine's sound player; the autoplay
    // stops while the application is in the background.
    SpinServices::get().playSound = [](std::string_view name) { SoundHook::play(std::string(name)); };
    SpinServices::get().appIsActive = [] { return Framework::appIsActive(); };
    SlotOpenServices::get().text = &Locale::T;
    TournamentServices::get().T = [](std::string_view token) { return Locale::T(std::string(token)); };
    // The application object: its neighbours (ApplicationLinks), the lobby's
    // resources flag, idle timer and message box (LobbyLinks), the chooser's
    // downloads (ChooserLinks), the machines' resources flag (SlotOpenServices)
    // and the sources' readiness (SourcesManager); with it the promo scheduler
    // (ApplicationLinks' promotions, SpinServices, SlotServices, LobbyLinks,
    // LobbyPanelLinks, TimeBonusLinks, InformationPopup's ask-for-coins).
    application::installLinks();
    // The economy: the catalogue makes and refreshes the billing service,
    // whose requests show the busy indicator (BillingLinks). The lobby starts
    // the catalogue (LobbyLinks::startDeposits).
    LobbyLinks::get().startDeposits = [] { DepositsList::init(); };
    // The promo scheduler reads the catalogue's flag; its announcement comes on the bus (PromoLinks).
    PromoLinks::get().depositsLoaded = [] { return DepositsList::loaded(); };
    // The lobby's event center: the scheduler's banners (PromoLinks) and the lobby's banner view (LobbyLinks).
    EventCenterManager::install();
    // The menu buttons wait while the host page's like prompt is up (ApplicationLinks::promotions).
    ApplicationLinks::get().promotions.likePromoVisible = [] { return LikePromo::getInstance()->isVisible(); };
    BillingLinks& billing = BillingLinks::get();
    billing.updateBillingService = [] { BillingProcessor::updateBillingService(); };
    billing.applyPrice = [](const rt::vector::DisplayObjectPtr& label, Product& product,
                            const std::optional<PriceLabelOptions>& options) {
        if (options)
            BillingProcessor::applyPrice(label, product, options->useOldPrice, options->needCorrectText);
        else
            BillingProcessor::applyPrice(label, product);
    };
    billing.showBusy = [](const std::string& action) { GamePreloader::preloaderShowForAction(action); };
    billing.hideBusy = [](const std::string& action) { GamePreloader::preloaderHideForAction(action); };
    billing.askYesNo = [](const std::string& text, const std::string& title, const std::string& yes,
                          const std::string& no, std::function<void()> onYes, std::function<void()> onNo) {
        Message::showMessageYesNo(text, title, std::move(onYes), std::move(onNo), true, yes, no);
    };
    // The web payments' pay dialog errors in the message box.
    BillingServiceFB::showMessage = [](const std::string& text) { Message::showMessage(text); };
    // The offer wall's callbacks and the price points' arrival (ApplicationLinks::webPayments).
    Advertisement::install();
    // The purchase controller's offer wall behind the free-credits dialogs (BonusDialogsLinks).
    BonusDialogsLinks::get().earnCredits = &KassaController::earnCredits;
    // The mail box and the server notifications behind the application's mail
    // seams (ApplicationLinks::mail) and the lobby's counter and entries
    // (LobbyPanelLinks).
    MessageCenter::install();
    Notifications::install();
    // The update dialogs: the game server's and the menu's questions about the
    // updating dialog (ServerUiLinks, ApplicationLinks::cashier) and the phone
    // start-up's update prompt (MobilePopups::updateDialog).
    GameUpdatingDialog::install();
    PermissionsTimeForUpdateDialog::install();
    // The settings panel's mute behind the lobby status bar's switch (LobbyPanelLinks).
    // The lobby status bar's best-deal button asks the life-time offer (LobbyPanelLinks).
    LobbyPanelLinks::get().lifeTimePromoCanShow = [] { return LifeTimePromo::getInstance()->canShow(); };
    LobbyPanelLinks::get().setAllSounds = [](bool on) {
        if (on)
            PanelSettings::getInstance()->allSoundsOn();
        else
            PanelSettings::getInstance()->allSoundsOff();
    };
    // The status-bar menu's connect caption after the connect invitation's change (BeSocial).
    MenuStatusBarDialog::install();
    // The phone's orientation workaround (ApplicationLinks::phone).
    ApplicationLinks::get().phone.applyAmazonOrientationFix = &AmazonOrientationFix::apply;
    // The machine's popups by name, the out-of-credits offer among them (SpinServices).
    // The money-box promotion's completion callback (PromoLinks).
    MoneyBoxDialog::install();
    // The purchase controller's coin purchases end in the success dialog (EconomyLinks).
    EconomyLinks::get().showBuyDone = [](const ProductPtr& product, int quantity, const rt::Value&) {
        BuyDoneDialog::getInstance()->showSuccess(product, quantity);
    };
    // After a purchase of spotters the profile's spotters page shows the new counts (EconomyLinks).
    EconomyLinks::get().updateSpotterCounters = [] { ProfilePageSpotters::getInstance()->updateCounters(); };
    SpinServices::get().showPopup = [](std::string_view popup) { PopupManager::showPopup(std::string(popup)); };
    // The cashier's openers: the host page's menu (ApplicationLinks::cashier),
    // the out-of-coins toast's refill (InformationPopup) and the friend info's
    // gift (FriendsPopupLinks); its promotions: the first-time buyer's offer,
    // "sale", "ask_for_credits" (EconomyLinks).
    ApplicationLinks::get().cashier.updateKassa = [](const std::string& tab) {
        Kassa::getInstance()->updateKassa(tab);
    };
    InformationPopup::openCashierCoins = [] { Kassa::getInstance()->updateKassa(Kassa::TYPE_COINS); };
    FriendsPopupLinks::get().showKassaGift = [](const std::string& tab) {
        KassaGift::getInstance()->showKassaGift(tab);
    };
    EconomyLinks& economy = EconomyLinks::get();
    economy.firstTimeBuyerApplies = [] {
        if (!PromoManager::isPromoActive(FirstTimeBuyerSpecialPromo::CODE)) return false;
        auto promo = std::dynamic_pointer_cast<FirstTimeBuyerSpecialPromo>(
            PromoManager::getPromoInstanceByCode(FirstTimeBuyerSpecialPromo::CODE));
        return promo && promo->checkConditions();
    };
    economy.promoActive = [](const std::string& code) { return PromoManager::isPromoActive(code); };
    economy.showPromo = [](const std::string& code) { PromoManager::showPromoPopup(code); };
    // The virality queue behind the game data installer's built-in viral
    // texts (GameData::initViralManager, before GameData::init runs) and the
    // chunked sending's app request (MessageSender).
    ViralManager::install();
    // The web menu's invitation (ApplicationLinks::mail).
    ApplicationLinks::get().mail.showInviteFriends = [] { InviteFriends::getInstance()->showAsPopup(); };
    // The gift center's openers: the lobby's gift button (LobbyPanelLinks),
    // the gift toasts (InformationPopupTandrimo) and the web menu (ApplicationLinks::mail).
    GiftCenterDialog::installLinks();
    // The profile's pages (ProfileLinks): the other player's gift goes through
    // the gift center for that player; the gift cashier and the cashier are
    // the friends dialogs' and the application's.
    ProfileLinks& profilePages = ProfileLinks::get();
    profilePages.openGiftCenter = [](const rt::Value& receivers, std::function<void()> onSent, const std::string& tab) {
        auto center = GiftCenterDialog::getInstance();
        center->setReceivers(receivers);
        center->sendGiftCallback = [onSent = std::move(onSent)](const MessageSenderResponse&) {
            if (onSent) onSent();
        };
        center->openTab(tab);
    };
    profilePages.clearGiftCenterCallback = [] { GiftCenterDialog::getInstance()->sendGiftCallback = nullptr; };
    profilePages.showKassaGift = [](const std::string& kind) { FriendsPopupLinks::get().showKassaGift(kind); };
    profilePages.updateKassa = [](const std::string& tab) { ApplicationLinks::get().cashier.updateKassa(tab); };
    profilePages.showBuySpotters = [](const std::string& item) {
        if (auto dialog = BuySpottersDialog::getInstance()) {
            dialog->item = item;
            dialog->showPopup();
        }
    };
    // Their rows' photos come from the friends' photo queue (FriendsPopupLinks).
    FriendsPopupLinks& friendRows = FriendsPopupLinks::get();
    friendRows.setPhotoContainer = [](const std::shared_ptr<rt::vector::Container>& rows) {
        FriendsPhotosLoader::getInstance().container = rows;
    };
    friendRows.addUserToQueue = [](const std::string& uid, double x, double y, double width, double height) {
        FriendsPhotosLoader::getInstance().addUserToQueue(uid, x, y, width, height, x, y);
    };
    friendRows.loadPhoto = [](const std::string& photo, const std::string& uid) {
        FriendsPhotosLoader::getInstance().loadPhoto(photo, uid);
    };
    friendRows.pausePhotos = [] { FriendsPhotosLoader::getInstance().pause(); };
    friendRows.resumePhotos = [] { FriendsPhotosLoader::getInstance().resume(); };
    // The web menu's screenshot, shown directly, not through the popup queue (ApplicationLinks::mail).
    ApplicationLinks::get().mail.showScreenshotDialog = [] { ScreenshotDialog::getInstance()->showPopup(); };
    // The room packs' loading steps (AssetsPacksManager).
    AssetsPacksManager::addLoadingStep = [](int step) { Statistic::addEventToQueue(step, "loading"); };
    // The album publication's permission request (PhotoAlbum).
    PhotoAlbum::requestPermission = [](const std::string& permissions, std::function<void(bool)> answer) {
        PermissionsManager::requestPermission(permissions, std::move(answer));
    };
    // The settings panel's game-services button: the board of that name, built
    // on first use (PanelSettings::showLeaderboard).
    PanelSettings::showLeaderboard = [](const std::string& board) {
        GameCenterManager& games = GameCenterManager::getInstance();
        if (MobileSetupGameCenter* setup = games.provider().setup())
            if (std::optional<int> id = setup->idOf(board)) games.showLeaderboard(*id);
    };
    // Earned achievements go to the game services once the start built them
    // (they stay off unless GAME_CENTER_ENABLED) (AchievementsManager).
    AchievementsManager::publishAchievement = [](int id) {
        if (GameCenterManager::exists()) GameCenterManager::getInstance().publishAchievement(id);
    };
}

namespace {
void add(std::vector<std::string>& out, const char* seam, const std::vector<std::string>& members) {
    for (const auto& m : members) out.push_back(std::string(seam) + "." + m);
}
}  // namespace

std::vector<std::string> CompositionRoot::unfilled() {
    std::vector<std::string> out;
    add(out, "TransportLinks", TransportLinks::unfilled());
    add(out, "GpuInputLinks", GpuInputLinks::unfilled());
    add(out, "TimeBonusLinks", TimeBonusLinks::unfilled());
    const Exception::Links& exception = Exception::links();
    add(out, "Exception::links()",
        StaticSeamCheck()("callGeneral", exception.callGeneral)("additionalData", exception.additionalData).names());
    add(out, "Versions::links()", StaticSeamCheck()("getClientVersions", Versions::links().getClientVersions).names());
    add(out, "SourcesManager",
        StaticSeamCheck()("registerLibraryClass", SourcesManager::registerLibraryClass)(
            "registerApplicationFont", SourcesManager::registerApplicationFont)(
            "onResourcesReady", SourcesManager::onResourcesReady)("forcedClean", SourcesManager::forcedClean)
            .names());
    const SourceHandlerMakers& makers = SourceHandlerMakers::get();
    add(out, "SourceHandlerMakers",
        StaticSeamCheck()("imageByCode", makers.imageByCode)("imageInVector", makers.imageInVector)(
            "imageOnGpu", makers.imageOnGpu)("atf", makers.atf)("zip", makers.zip)("xml", makers.xml)(
            "fnt", makers.fnt)("sound", makers.sound)("pack", makers.pack)("movie", makers.movie)("movieFont",
                                                                                                  makers.movieFont)
            .names());
    add(out, "CapabilitiesFW",
        StaticSeamCheck()("stageSize", CapabilitiesFW::stageSize)(
            "onDeviceInfoLoaded", CapabilitiesFW::onDeviceInfoLoaded)("onDeviceKnown", CapabilitiesFW::onDeviceKnown)
            .names());
    add(out, "ExternalInterfaceManager",
        StaticSeamCheck()("onApplicationReady", ExternalInterfaceManager::onApplicationReady).names());
    add(out, "Ping", StaticSeamCheck()("isFacebook", Ping::isFacebook).names());
    add(out, "Scene", StaticSeamCheck()("applicationStage", Scene::applicationStage).names());
    add(out, "Statistic", StaticSeamCheck()("restartIdleWatch", Statistic::restartIdleWatch).names());
    add(out, "SocialLinks", SocialLinks::unfilled());
    add(out, "SceneLinks", SceneLinks::unfilled());
    add(out, "FrameworkLinks", FrameworkLinks::unfilled());
    add(out, "SlotServices", SlotServices::unfilled());
    add(out, "SlotOpenServices", SlotOpenServices::unfilled());
    add(out, "SpinServices", SpinServices::unfilled());
    add(out, "TournamentServices", TournamentServices::unfilled());
    add(out, "ChooserLinks", ChooserLinks::unfilled());
    add(out, "AchievementsManager",
        StaticSeamCheck()("publishAchievement", AchievementsManager::publishAchievement).names());
    add(out, "ServerUiLinks", ServerUiLinks::unfilled());
    add(out, "BingoRoomLinks", BingoRoomLinks::unfilled());
    add(out, "SetupLinks", SetupLinks::unfilled());
    add(out, "mobile_boot", StaticSeamCheck()("createApplication", mobile_boot::createApplication).names());
    add(out, "LobbyLinks", LobbyLinks::unfilled());
    add(out, "LobbyPanelLinks", LobbyPanelLinks::unfilled());
    add(out, "BonusDialogsLinks", BonusDialogsLinks::unfilled());
    add(out, "ApplicationLinks", ApplicationLinks::unfilled());
    add(out, "BillingLinks", BillingLinks::unfilled());
    add(out, "EconomyLinks", EconomyLinks::unfilled());
    add(out, "PromoLinks", PromoLinks::unfilled());
    add(out, "FriendsPopupLinks", FriendsPopupLinks::unfilled());
    add(out, "ProfileLinks", ProfileLinks::unfilled());
    add(out, "MessageSender", StaticSeamCheck()("appRequest", MessageSender::appRequest).names());
    add(out, "PanelSettings", StaticSeamCheck()("showLeaderboard", PanelSettings::showLeaderboard).names());
    add(out, "AssetsPacksManager", StaticSeamCheck()("addLoadingStep", AssetsPacksManager::addLoadingStep).names());
    add(out, "PhotoAlbum", StaticSeamCheck()("requestPermission", PhotoAlbum::requestPermission).names());
    add(out, "GameData", StaticSeamCheck()("initViralManager", GameData::initViralManager).names());
    add(out, "Notifications", StaticSeamCheck()("setPromoAsCompleted", Notifications::setPromoAsCompleted).names());
    add(out, "PermissionsManager", StaticSeamCheck()("showExplainer", PermissionsManager::showExplainer).names());
    return out;
}

void CompositionRoot::reportUnfilled() {
#ifndef NDEBUG
    const std::vector<std::string> names = unfilled();
    if (names.empty()) return;
    std::string line = "CompositionRoot - seams still on their stand-ins:";
    for (const auto& n : names) line += " " + n;
    Debug::log(line);
#endif
}
