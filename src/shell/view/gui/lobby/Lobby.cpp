/*
 * Loads the lobby's assets in stages, then builds its dialogs and views and handles the player's
 * first data, show and hide, the back key, log-outs and the play flow. The staging works on one
 * set of pending keys: each answer removes its key, and the emptied set starts the next step.
 * logOut and onRoomReady share a pattern: they wait for refreshed user data under a token of their
 * own, so that one wait of a kind runs at a time. Callbacks that need the lobby after a wait hold
 * it weakly, so it must be owned by a shared pointer.
 */
#include "view/gui/lobby/Lobby.h"

#include "Framework.h"
#include "FrameworkGpu.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "IFwApplication.h"
#include "ProductVariants.h"
#include "controller/game/slots/server/Broker.h"
#include "controller/game/slots/server/IHttpServer.h"
#include "controller/game/slots/server/IRequestProvider.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "engine/classes/Locale.h"
#include "engine/data/SharedObjectManager.h"
#include "engine/debug/Debug.h"
#include "engine/display/layoutbuilder/SBuilder.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/assetsloader/RawDataAsset.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/managers/assetsloader/handlers/ImageSourceHandlerDispatcher.h"
#include "engine/mobile/Statistic.h"
#include "engine/scene/SceneManager.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/user/User.h"
#include "model/common/ApplicationAssetsConfig.h"
#include "model/common/TimeBonus3Hours.h"
#include "model/common/TimeBonusController.h"
#include "model/common/TimeBonusDaily.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "model/game/slots/SlotOpenServices.h"
#include "rt/res/AssetManager.h"
#include "rt/res/TextureAtlas.h"
#include "slots/animation/skeletal/utils/SkeletalParser.h"
#include "slots/lobby/LobbyChooseGameController.h"
#include "view/gui/common/BackgroundEars.h"
#include "view/gui/lobby/EventCenterContainer.h"
#include "view/gui/lobby/LobbyContainer.h"
#include "view/gui/lobby/LobbyLinks.h"
#include "view/popups/WhileAlive.h"

namespace {

using Config = ApplicationAssetsConfig;

void showPanel(const LobbyLinks::Panel& panel) {
    if (panel.show) panel.show();
}

// Puts a panel's view on top of the container root's children and lets it lay itself out.
void stackPanel(const LobbyLinks::Panel& panel, rt::Sprite& root) {
    // A panel without a view hook, or whose view is not there yet, is left out and its layout is
    // not run.
    rt::DisplayObjectPtr view = panel.view ? panel.view() : nullptr;
    if (!view) return;
    root.addChild(view);
    if (panel.layout) panel.layout();
}

// A handler that runs one of the lobby's steps while the lobby lives, whatever the event or answer it hears.
auto lobbyStep(Lobby& lobby, void (Lobby::*step)()) {
    // Not for use in the constructor: weak_from_this is empty until a shared pointer owns the
    // lobby, and the step would then have no lobby to run on.
    return [run = whileAlive<Lobby>(lobby.weak_from_this())(step)](const auto&...) { run(); };
}

// The log-out is over once the player's data came again.
void logOutDone(EventToken& userData) {
    // The listener goes before the event is sent, so a data update set off by one of the event's
    // handlers does not run this step a second time.
    EventDispatcherFW::stopListening(FwEventType::USER_DATA_UPDATED, userData);
    EventDispatcherFW::dispatchEventWith(ApplicationEventType::BROKER_LOGOUT_COMPLETED);
    LobbyLinks::get().hideBusyIndicator("LOG_OUT");
}

}  // namespace

std::shared_ptr<Lobby> Lobby::getInstance() {
    // The product lobby's maker; the resource configuration registers it in the lobby's place.
    ProductVariants::define(QUALIFIED_NAME);
    // The cast gives null when the element registered under this name is not a Lobby, so a product
    // variant has to derive from it.
    return std::dynamic_pointer_cast<Lobby>(
        UIContainer::getInstance(QUALIFIED_NAME, [] { return UIContainer::Ptr(new Lobby(true)); }));
}

// The chooser's way to the lobby, and the game server's to the lobby's log-outs.
Lobby::Lobby(bool flag, std::string qualifiedName) : LobbyBase(flag, std::move(qualifiedName)) {}

Lobby::~Lobby() {
    EventDispatcherFW::stopListening(FwEventType::SOURCE_LOADED, sourceToken_);
    EventDispatcherFW::stopListening(SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED, externalDataToken_);
}

void Lobby::init() { LobbyBase::init(); }

void Lobby::setResourcesReady(bool ready) {
    // The flag is kept twice, here for the staging and in LobbyLinks for the other readers.
    // Changing it only through this method keeps the two equal.
    resourcesReady_ = ready;
    LobbyLinks::get().setResourcesReady(ready);
}

// The staging.

void Lobby::preloadAssets() {
    SBuilder::uiBuilder();
    // Each round starts as good; a single failed source turns the flag and nothing in the round
    // turns it back. A retry comes through here too, and finds the listener of the first round
    // still in place, because only a successful end of the staging removes it.
    setResourcesReady(true);
    if (!sourceToken_) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        sourceToken_ = EventDispatcherFW::addEventListener(FwEventType::SOURCE_LOADED, [weak](const FwEvent& e) {
            if (auto self = std::static_pointer_cast<Lobby>(weak.lock())) self->onImageLoaded(e);
        });
    }
    ++rounds_;
    prepareLobbyBinaries();
}

void Lobby::startBatch(std::set<std::string> keys, std::function<void()> next) {
    pending_ = std::move(keys);
    prepareCounter = static_cast<int>(pending_.size());
    prepareNextFunction = std::move(next);
}

void Lobby::completed(const std::string& key) {
    // Only a request of the current batch counts, and only once.
    if (!pending_.erase(key)) return;
    prepareCounter = static_cast<int>(pending_.size());
    if (prepareCounter > 0) return;
    // The continuation is moved out before it runs, because it normally starts the next batch and
    // so assigns prepareNextFunction again. Called in place, it would be replaced while still
    // running.
    auto next = std::move(prepareNextFunction);
    prepareNextFunction = nullptr;
    if (next) next();
}

// Asks for a zip archive or, for any other file type, an XML source. Both kinds of answer, success
// and failure, come back through onEachResourceLoadingComplete, which counts them.
void Lobby::requestBinary(const ApplicationAsset& asset) {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto done = [weak](const SourceHandlerPtr& handler, int status) {
        if (auto self = std::static_pointer_cast<Lobby>(weak.lock()))
            self->onEachResourceLoadingComplete(handler, status);
    };
    auto& sources = SourcesManager::getInstance();
    SourceHandlerPtr handler =
        asset.fileType() == "zip" ? sources.getZip(asset.path(), done) : sources.getXML(asset.path(), done);
    // A request refused before it started never calls back.
    if (!handler) onEachResourceLoadingComplete(nullptr, SourceHandler::STATUS_FAILED);
}

void Lobby::requestImage(const ApplicationAsset& asset) {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    std::string code = asset.code();
    auto done = [weak, code](const SourceHandlerPtr&, int status) {
        // A loaded image is counted by its announcement; a failed one here.
        if (status != SourceHandler::STATUS_FAILED) return;
        auto self = std::static_pointer_cast<Lobby>(weak.lock());
        if (!self) return;
        Debug::error("Lobby - the image " + code + " could not be loaded");
        self->setResourcesReady(false);
        // The failed image still leaves the batch. Without this its key would stay pending, and
        // neither the later batches nor the failure message would ever come.
        self->completed("image:" + code);
    };
    SourcesManager::getInstance().getImage(code, asset.path(), false, false, false, done);
}

// Images are keyed by asset code, since their announcement carries the code; binaries are keyed by
// path, since their handler carries the path. The keys must match what onImageLoaded and
// onEachResourceLoadingComplete build, or the batch never ends.
void Lobby::prepareBatch(SourceKind kind, std::initializer_list<const ApplicationAsset*> rows,
                         std::function<void()> next) {
    std::set<std::string> keys;
    for (const auto* r : rows) keys.insert(kind == SourceKind::image ? "image:" + r->code() : "path:" + r->path());
    // All keys are in the set before the first request goes out. A source that answers at once
    // would otherwise empty a half-filled set and start the next batch too early: with four rows,
    // the first answer leaves three pending, not none.
    startBatch(std::move(keys), std::move(next));
    for (const auto* r : rows) {
        if (kind == SourceKind::image)
            requestImage(*r);
        else
            requestBinary(*r);
    }
}

// First of four linked batches. Binaries come before images in both pairs, because registerImage
// needs an atlas's descriptor at the moment its picture arrives. Capturing the bare this is enough
// here, as the continuation is stored in the lobby itself.
void Lobby::prepareLobbyBinaries() {
    prepareBatch(SourceKind::binary,
                 {&Config::LOBBY_BINARY_LOBBY, &Config::LOBBY_BINARY_HOURLY_BONUS,
                  &Config::LOBBY_BINARY_STATUSBAR_LOBBY, &Config::LOBBY_BINARY_LOBBY_BUTTONS_PANEL},
                 [this] { prepareLobbyImages(); });
}

void Lobby::prepareLobbyImages() {
    prepareBatch(SourceKind::image,
                 {&Config::LOBBY_IMAGE_LOBBY, &Config::LOBBY_IMAGE_HOURLY_BONUS, &Config::LOBBY_IMAGE_STATUSBAR_LOBBY,
                  &Config::LOBBY_IMAGE_LOBBY_BUTTONS_PANEL},
                 [this] { prepareCommonBinaries(); });
}

// Seven sources, while the image batch after it has six rows: no picture is requested for
// SLOT_BINARY_BUYDONE_ANIM.
void Lobby::prepareCommonBinaries() {
    prepareBatch(
        SourceKind::binary,
        {&Config::COMMON_BINARY_PAYTABLE, &Config::COMMON_BINARY_STATUSBAR, &Config::COMMON_BINARY_CONTROLS_PANEL,
         &Config::COMMON_BINARY_TOURNAMENT, &Config::COMMON_BINARY_DAILY_BONUS_WHEEL,
         &Config::COMMON_BINARY_BUYDONE_DIALOG, &Config::SLOT_BINARY_BUYDONE_ANIM},
        [this] { prepareCommonImages(); });
}

void Lobby::prepareCommonImages() {
    prepareBatch(SourceKind::image,
                 {&Config::COMMON_IMAGE_PAYTABLE, &Config::COMMON_IMAGE_STATUSBAR, &Config::COMMON_IMAGE_CONTROLS_PANEL,
                  &Config::COMMON_IMAGE_TOURNAMENT, &Config::COMMON_IMAGE_DAILY_BONUS_WHEEL,
                  &Config::COMMON_IMAGE_BUYDONE_DIALOG},
                 [this] { onResourcesPrepared(); });
}

// Takes the answer for one binary and counts it whether it loaded or failed, so a failure delays
// nothing and is only remembered in the ready flag. The handler's name is the path, by which the
// asset record is found again.
void Lobby::onEachResourceLoadingComplete(const SourceHandlerPtr& handler, int status) {
    std::string path = handler ? handler->name : std::string();
    if (status == SourceHandler::STATUS_FAILED) {
        Debug::error("Lobby - the source " + path + " could not be loaded");
        setResourcesReady(false);
    } else if (const ApplicationAsset* asset = Config::getApplicationAssetByPath(path)) {
        auto raw = std::dynamic_pointer_cast<RawDataAsset>(handler->assetLoader());
        auto bytes = raw ? raw->data() : nullptr;
        // Skeletal data is parsed right away and needs no picture here. An atlas descriptor is
        // kept as text under its asset code until onImageLoaded brings the image of the same code.
        if (asset->type() == "skeletal") {
            if (bytes) SkeletalParser::parse(asset->code(), *bytes);
        } else if (asset->type() == "atlas" && asset->fileType() == "xml") {
            preparedAssets[asset->code()] = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
        }
    }
    if (handler) {
        completed("path:" + path);
    } else {
        // A request without a handler: the first pending descriptor of the batch stands for it.
        for (const auto& key : pending_)
            if (key.rfind("path:", 0) == 0) return completed(std::string(key));
    }
}

// Hears every loaded source of the application, so it first sorts out events without a code, codes
// that are not in the asset table and images the current batch did not ask for. A repeated
// announcement of an image already counted falls out the same way.
void Lobby::onImageLoaded(const FwEvent& event) {
    if (!event.data.isObject() || !event.data["code"].isString()) return;
    std::string code = event.data["code"].toString();
    const ApplicationAsset* asset = Config::getApplicationAssetByCode(code);
    // Pictures of others (the background's) are not the staging's.
    if (!asset || !pending_.count("image:" + code)) return;
    registerImage(code, *asset, event.data["content"]);
    bool lastOfBatch = pending_.size() == 1;
    // The descriptors are dropped after the last picture was registered but before completed runs,
    // because completed starts the next batch, whose binaries fill the map again.
    if (lastOfBatch) preparedAssets.clear();
    completed("image:" + code);
}

void Lobby::registerImage(const std::string& code, const ApplicationAsset& asset, const rt::Value& content) {
    auto bitmap = ImageSourceHandlerDispatcher::bitmapOf(content);
    auto store = FrameworkGpu::assetManager;
    // An image without a bitmap, or one that arrives with no asset store, marks the round as
    // failed. The caller counts it all the same, so the staging still reaches its end.
    if (!bitmap || !store) {
        Debug::error("Lobby - the image " + code + " holds no bitmap");
        setResourcesReady(false);
        return;
    }
    rt::TexturePtr texture = rt::Texture::fromPixels(bitmap->toPixels());
    auto xml = preparedAssets.find(code);
    // With its descriptor the picture is stored as an atlas; any other picture, also an atlas
    // whose descriptor is not in the map, is stored whole as a plain texture under the same code.
    if (asset.type() == "atlas" && xml != preparedAssets.end()) {
        auto atlas = std::make_shared<rt::TextureAtlas>(texture, xml->second, code);
        store->addTextureAtlas(code, atlas);
    } else {
        store->addTexture(code, texture);
    }
}

void Lobby::onResourcesPrepared() {
    Debug::log("Lobby::onResourcesPrepared");
    // A failed round builds nothing: no dialogs, layers or views exist until a round ends without
    // a failure. The waiting flag keeps a second message from opening over the first.
    if (!resourcesReady_) {
        if (waitingForRetry_) return;
        waitingForRetry_ = true;
        LobbyLinks::get().showMessage("failedToLoadData", "error", "try_again",
                                      lobbyStep(*this, &Lobby::retryPreparation));
        return;
    }
    EventDispatcherFW::stopListening(FwEventType::SOURCE_LOADED, sourceToken_);
    initializeDialogs();
    // Both layers are made here, before the chooser's view reads the event-center layer.
    EventCenterContainer::getInstance();
    LobbyContainer::getInstance();
    auto& links = LobbyLinks::get();
    links.createLobbyView();
    if (auto view = links.createEventCenterView()) {
        if (auto root = EventCenterContainer::getInstance()->dialogList) root->addChild(view);
        links.registerEventCenterView(view);
    }
}

void Lobby::retryPreparation() {
    // The button and the dismissal may both answer; one retry.
    if (!waitingForRetry_) return;
    waitingForRetry_ = false;
    // Descriptors left from the failed round are thrown away, so the new round pairs its pictures
    // only with descriptors it loaded itself.
    preparedAssets.clear();
    preloadAssets();
}

// The first user-data update.

void Lobby::userDataUpdated(const FwEvent&) {
    // Later updates return here, so the bonuses are set up and the running round is looked for
    // only once in the lobby's life.
    if (userDataDone_) return;
    userDataDone_ = true;
    TimeBonusController::getInstance().setTimeBonuses(
        {&TimeBonus3Hours::getInstance(), &TimeBonusDaily::getInstance()});
    returnToBingoRound();
    if (!Framework::user().firstName().empty()) {
        // A known first name means the player's profile is already there. With an empty name the
        // step waits for the external data instead, and the token keeps that wait single.
        sendDailyBonusNotification();
    } else if (!externalDataToken_) {
        externalDataToken_ = EventDispatcherFW::addEventListener(SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED,
                                                                 lobbyStep(*this, &Lobby::sendDailyBonusNotification));
    }
    LobbyLinks::get().hideBusyIndicator("INITIALIZE");
}

// A bingo round still running on the server is offered again; no room is
// ever entered in this product, so the room id is -1 and nothing happens.
void Lobby::returnToBingoRound() {
    GameModel* model = GameFacade::model();
    if (!model) return;
    const rt::Value& room = model->currentRoomData;
    // A room that is no object or has no roomId gives -1 and ends the method. Room 0 counts as a
    // real room, since only negative ids are turned away.
    const int roomId = room.isObject() && room.has("roomId") ? static_cast<int>(room.get("roomId").asNumber(-1)) : -1;
    if (roomId < 0) return;
    if (model->cards.isObject() && !model->cards.keys().empty()) {
        LobbyLinks::get().showMessage("systemdialog_returngame_description", "systemdialog_returngame_title",
                                      "CONTINUE", lobbyStep(*this, &Lobby::onReturnGameClicked));
    } else {
        // A room without cards leaves nothing to continue, so the player is logged out to the
        // lobby without being asked.
        logOut(true);
    }
}

void Lobby::sendDailyBonusNotification() {
    EventDispatcherFW::stopListening(SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED, externalDataToken_);
}

// Entering, showing and hiding.

void Lobby::displayLobby() {
    auto ears = BackgroundEars::getInstance();
    ears->show();
    ears->update();
    Statistic::addEventToQueue(rt::Value::object({}), Statistic::EVENT_TYPE_SEND, "user.showLobby");
    // After a change of user the hall is picked by the new player's level, once. The flag must be
    // dropped here, or each later entry would move the player's hall again.
    if (isUserChange) {
        LobbyLinks::get().selectHallForLevel(Framework::user().level());
        isUserChange = false;
    }
    if (SceneManager* scenes = GameFacade::sceneManager()) scenes->changeScene(0);
}

void Lobby::show(bool) {
    auto& links = LobbyLinks::get();
    GameModel* model = GameFacade::model();
    // The old state has to be read before setState below overwrites it: the promo is shown only
    // when the player comes from the game.
    if (model && model->state() && *model->state() == "Game") links.showNextPromo("lobby");
    if (model) model->setState("Lobby");
    links.stopSleepTimer();
    showPanel(links.buttonsPanel);
    auto container = LobbyContainer::getInstance();
    container->show();
    // The order of the two calls sets the drawing order: the buttons panel is added last and lies
    // over the status bar. Without a root element neither is attached.
    if (auto root = container->dialogGpu) {
        stackPanel(links.statusBar, *root);
        stackPanel(links.buttonsPanel, *root);
    }
    EventCenterContainer::getInstance()->show();
    shown_ = true;
    isUserChange = false;
    links.hideBusyIndicator("LOG_OUT");
}

void Lobby::hide(bool) {
    auto& links = LobbyLinks::get();
    LobbyContainer::getInstance()->hide();
    if (links.buttonsPanel.hide) links.buttonsPanel.hide();
    // The status bar is taken out of whatever parent holds it at this time; show attaches it
    // again. A bar without a parent is left as it is.
    if (rt::DisplayObjectPtr bar = links.statusBar.view ? links.statusBar.view() : nullptr)
        if (auto* parent = bar->parent()) parent->removeChild(bar);
    EventCenterContainer::getInstance()->hide();
    shown_ = false;
}

// The back key, the log-outs, the second instance, the play flow of the bingo
// rooms and the interaction lock.

void Lobby::onBackKeyPressed(const FwEvent&) {
    GameModel* model = GameFacade::model();
    if (!model || !model->state()) return;  // before the lobby was first shown
    const std::string& state = *model->state();
    // The tutorial matters only in the game and the card choice, where the key asks whether to
    // skip it. In the lobby the key leaves the application even while a tutorial runs, and in
    // other states it does nothing.
    const bool tutorial = Framework::user().get("tutorialRunning").asBool();
    if (state == GameState::LOBBY) {
        EventDispatcherFW::dispatchEventWith(FwEventType::EXIT_APP);
    } else if (state == GameState::GAME || state == GameState::CHOOSE_CARDS) {
        if (tutorial)
            showSkipTutorial();
        else if (state == GameState::GAME)
            EventDispatcherFW::dispatchEventWith(ApplicationEventType::LOBBY_REQUESTED);
        else
            logOut(true);  // the status bar's log-out to the lobby
    }
}

void Lobby::showSkipTutorial() {
    auto& s = SlotOpenServices::get();
    SlotOpenServices::YesNo box;
    box.message = Locale::T("sureToSkip2");
    box.title = Locale::T("are_you_sure2");
    box.systemColors = false;
    box.yesLabel = Locale::T("CONFIRM");
    box.noLabel = Locale::T("CANCEL");
    box.onYes = [] { LobbyLinks::get().finishTutorial(); };
    box.onNo = [] {};
    s.showMessageYesNo(box);
}

// Without a game server this returns before any request, so no completion event follows. Otherwise
// the answer goes to one of two continuations, and both end in logOutDone after fresh user data;
// only the lobby one also empties the round's cards and winners.
void Lobby::logOut(bool toLobby) {
    IRequestProvider* request = GameFacade::request();
    if (!request) {
        Debug::warn("Lobby::logOut - no game server");
        return;
    }
    void (Lobby::*then)(const rt::Value&) = toLobby ? &Lobby::onLogOutToLobby : &Lobby::onLogOutComplete;
    request->logOut(0, [weak = weak_from_this(), then](const rt::Value& answer) {
        // Calling through the member pointer still picks the override of a derived lobby, because
        // both continuations are virtual.
        if (auto self = std::static_pointer_cast<Lobby>(weak.lock())) (self.get()->*then)(answer);
    });
}

void Lobby::listenUserData(EventToken& token, void (Lobby::*then)()) {
    // The listener is added before the data is requested, so an answer that comes at once is not
    // missed. The event does not tell which wait it belongs to: one update ends every wait then
    // running, for example a log-out and a play click together.
    if (!token) token = EventDispatcherFW::addEventListener(FwEventType::USER_DATA_UPDATED, lobbyStep(*this, then));
    ServerUiLinks::get().updateUserData();
}

void Lobby::onLogOutToLobby(const rt::Value& answer) {
    Game::clearRequestTimeout(answer);
    if (GameModel* model = GameFacade::model()) {
        // The finished round is emptied before the player's data is asked for, so listeners of the
        // update no longer find its cards or winners.
        model->cards = rt::Value::object();
        model->winners = rt::Value::object();
    }
    listenUserData(logOutToLobbyToken_, &Lobby::logOutToLobbyAndUserDataUpdated);
}

void Lobby::onLogOutComplete(const rt::Value&) {
    listenUserData(logOutCompleteToken_, &Lobby::logOutCompleteAndUserDataUpdated);
}

void Lobby::logOutToLobbyAndUserDataUpdated() { logOutDone(logOutToLobbyToken_); }

void Lobby::logOutCompleteAndUserDataUpdated() { logOutDone(logOutCompleteToken_); }

void Lobby::exitToLobby() { logOutToLobbyAndUserDataUpdated(); }

// Listens first, then logs out: the answer leads through onLogOutComplete and the data update to
// logOutDone, whose event reaches logOutToWaitingRoomComplete and ends the wait.
void Lobby::logOutToWaitingRoom() {
    if (!waitingRoomToken_)
        waitingRoomToken_ = EventDispatcherFW::addEventListener(ApplicationEventType::BROKER_LOGOUT_COMPLETED,
                                                                lobbyStep(*this, &Lobby::logOutToWaitingRoomComplete));
    logOut(false);
}

void Lobby::logOutToWaitingRoomComplete() {
    EventDispatcherFW::stopListening(ApplicationEventType::BROKER_LOGOUT_COMPLETED, waitingRoomToken_);
}

void Lobby::logOutToLobbyEventListener() {
    hidePopupsAndMessages();
    PopupManager::clearDisplayList();
    logOut(true);
}

void Lobby::forceLogOut(std::function<void()> callback) {
    IRequestProvider* request = GameFacade::request();
    if (!request) {
        Debug::warn("Lobby::forceLogOut - no game server");
        return;
    }
    // The handler holds no reference to the lobby, so the round is emptied and the callback run
    // even if the lobby is gone by then. Unlike logOut it does not wait for new user data. With no
    // server the callback is not called.
    request->logOut(1, [callback = std::move(callback)](const rt::Value& answer) {
        Game::clearRequestTimeout(answer);
        if (GameModel* model = GameFacade::model()) {
            model->cards = rt::Value::object();
            model->winners = rt::Value::object();
        }
        if (callback) callback();
    });
}

// The older of two running instances: the double-login dialog (once) set to
// reload, and the broker's watchdog stopped, every further request being blocked.
void Lobby::onFrameworkDoubleWindow(const FwEvent&) {
    auto& ui = ServerUiLinks::get();
    if (!ui.doubleLoginVisible()) ui.showDoubleLogin();
    ui.doubleLoginReboot();
    if (IHttpServer* http = GameFacade::httpServer()) http->stopRequestTimeout();
}

void Lobby::onButtonPlayClick(const std::string& hallCode, int roomId) {
    // The lock set here is lifted by onRoomReady or, if that never comes, by the timer after
    // INTERACTION_LOCK_MS, which is ten seconds.
    interactionTurnOff();
    if (GameModel* model = GameFacade::model()) {
        model->roomId = roomId;
        // The registry is never filled in this product: no hall of that code, a default record.
        auto hall = Game::getHallByCode(hallCode);
        model->currentHallData = hall ? hall : std::make_shared<HallData>();
    }
}

void Lobby::onRoomReady(bool dataReady) {
    // The lock is lifted before any check, so no outcome below leaves the settings panel blocked.
    interactionTurnOn();
    if (!dataReady) {
        LobbyLinks::get().showMessage("failedToLoadData", "error", "ok", nullptr);
        return;
    }
    GameModel* model = GameFacade::model();
    if (!model || model->isUserBlocked || !model->currentHallData || !model->currentHallData->isAllowedNow()) return;
    // The play click is reported once per lobby object, and only for a player who has bought no
    // cards.
    if (Framework::user().buyedCardsCount() == 0 && !isClickedPlay) {
        Statistic::addEventToQueue(rt::Value::object({{"eid", Framework::user().externalID()}}),
                                   Statistic::EVENT_TYPE_SEND, "click.play");
        isClickedPlay = true;
    }
    listenUserData(playClickToken_, &Lobby::userDataUpdatedAndPlayClick);
}

void Lobby::userDataUpdatedAndPlayClick() {
    EventDispatcherFW::stopListening(FwEventType::USER_DATA_UPDATED, playClickToken_);
    startNewGame();
}

void Lobby::startNewGame() { Broker::checkBrokerState(); }

void Lobby::startCurrentGame() {
    Statistic::addEventToQueue(rt::Value(110), Statistic::EVENT_TYPE_LOADING);
    onReturnGameClicked();
}

void Lobby::onReturnGameClicked() {
    GameModel* model = GameFacade::model();
    if (!model) return;
    // Without a current hall the code is empty, and without a room id the number is -1;
    // onButtonPlayClick accepts both and stores them as they come.
    std::string code = model->currentHallData ? model->currentHallData->code() : "";
    int room = static_cast<int>(model->currentRoomData["roomId"].asNumber(-1));
    onButtonPlayClick(code, room);
}

// The settings panel stands for the lobby's own element, which is never shown.
void Lobby::interactionTurnOff() {
    // A lock that is already running is started anew: a second click after 4 seconds holds the
    // panel until 14 seconds after the first, not 10.
    cleanInteractionTimeout();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    interactionTimeout = static_cast<unsigned>(rt::Runtime::current().setTimeout(INTERACTION_LOCK_MS, [weak] {
        if (auto self = std::static_pointer_cast<Lobby>(weak.lock())) {
            // The timer has already fired, so its id is forgotten first; interactionTurnOn would
            // otherwise try to clear it.
            self->interactionTimeout = 0;
            self->interactionTurnOn();
        }
    }));
    for (auto& [name, dialog] : UIContainer::instances())
        if (dialog && dialog->INSTANCE_NAME == "PanelSettings") dialog->interactionTurnOff();
}

void Lobby::interactionTurnOn() {
    cleanInteractionTimeout();
    for (auto& [name, dialog] : UIContainer::instances())
        if (dialog && dialog->INSTANCE_NAME == "PanelSettings") dialog->interactionTurnOn();
}

void Lobby::cleanInteractionTimeout() {
    // An id of 0 stands for no timer. The check for a current runtime comes before it is used, so
    // a call outside a running one just resets the id.
    if (interactionTimeout != 0 && rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(interactionTimeout);
    interactionTimeout = 0;
}

void Lobby::updateHalls(bool moveToCurrentHall) {
    if (lockScroller) moveToCurrentHall = false;
    (void)moveToCurrentHall;
}

void Lobby::updateHallsWithAnimation() { updateHalls(false); }

namespace {
// The current hall becomes the highest of the type the level allows, unless
// it is of that type already.
void selectHighestOfType(const std::string& type) {
    GameModel* model = GameFacade::model();
    if (!model) return;
    const auto& current = model->currentHallData;
    // A current hall with a negative id does not count as chosen and is replaced. If the level
    // allows no hall of the type, the current one stays.
    if (current && current->id() >= 0 && current->type() == type) return;
    if (auto hall = Game::getMaxAllowedHallByLevel(Framework::user().level(), type)) model->currentHallData = hall;
}
}  // namespace

// Nothing calls these three in this product (the bingo halls' buttons are gone).
void Lobby::onBtnSpecialtyRoomsClick() {
    selectHighestOfType("special");
    updateHalls();
}

void Lobby::updateClassicHalls() {
    selectHighestOfType("default");
    updateHalls();
}

void Lobby::updateBuyedHalls(const std::string& hallId) {
    auto hall = Game::getHallById(rt::Value(hallId));
    GameModel* model = GameFacade::model();
    // An unknown hall id changes nothing: the check stands before the list of bought halls is
    // refreshed and the current hall is replaced.
    if (!hall || !model) return;
    Game::updateBuyedHalls();
    model->currentHallData = hall;
    updateHallsWithAnimation();
}

void Lobby::checkConnectionLostBonus() {
    // The stored flag is compared as text. After the callback has stored false, this returns early
    // until the flag is set again.
    if (!SharedObjectManager::hasData("connectionLost") ||
        SharedObjectManager::getData("connectionLost").toString() != "true")
        return;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    GameApi::callGame("userConnectionLostCheck", rt::Value(), [weak](const rt::Value& answer) {
        if (auto self = std::static_pointer_cast<Lobby>(weak.lock())) self->userConnectionLostCheckCallback(answer);
    });
}

void Lobby::userConnectionLostCheckCallback(const rt::Value& answer) {
    const bool empty = answer.isNil() || (answer.isString() && answer.asString().empty()) ||
                       (answer.isObject() && answer.members() && answer.members()->empty());
    // An empty answer (nil, an empty string or an object without members) leaves the stored flag
    // alone, so the next check asks the server again. Any other answer refreshes the player's data
    // and clears the flag.
    if (empty) return;
    ServerUiLinks::get().updateUserData();
    SharedObjectManager::setData("connectionLost", false);
}
