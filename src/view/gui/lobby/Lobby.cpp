/*
 * Loads the lobby's resources in four stages, lobby binaries, lobby images, common binaries and
 * common images, then builds the views and later shows or hides them. Each stage is a batch of
 * keys in pending_; when the last key is struck off, the stored next function starts the following
 * stage. Binaries leave atlas XML in preparedAssets, which the images of the next stage use. A
 * failure does not break the chain: it clears resourcesReady_, and onResourcesPrepared() at the
 * end offers a retry of the whole round.
 */
#include "view/gui/lobby/Lobby.h"

#include "Framework.h"
#include "FrameworkGpu.h"
#include "GameFacade.h"
#include "engine/debug/Debug.h"
#include "engine/display/layoutbuilder/SBuilder.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/assetsloader/RawDataAsset.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/managers/assetsloader/handlers/ImageSourceHandlerDispatcher.h"
#include "engine/mobile/Statistic.h"
#include "engine/scene/SceneLinks.h"
#include "engine/scene/SceneManager.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/user/User.h"
#include "model/common/ApplicationAssetsConfig.h"
#include "model/common/TimeBonus3Hours.h"
#include "model/common/TimeBonusController.h"
#include "model/common/TimeBonusDaily.h"
#include "model/game/slots/GameModel.h"
#include "rt/res/AssetManager.h"
#include "rt/res/TextureAtlas.h"
#include "slots/animation/skeletal/utils/SkeletalParser.h"
#include "view/gui/common/Background.h"
#include "view/gui/common/BackgroundEars.h"
#include "view/gui/lobby/EventCenterContainer.h"
#include "view/gui/lobby/LobbyContainer.h"
#include "view/gui/lobby/LobbyLinks.h"
#include "view/gui/lobby/LobbyTandrimo.h"

namespace {

using Config = ApplicationAssetsConfig;

void showPanel(const LobbyLinks::Panel& panel) {
    if (panel.show) panel.show();
}

// Puts a panel's view on top of the container root's children and lets it lay itself out.
void stackPanel(const LobbyLinks::Panel& panel, rt::Sprite& root) {
    // Any of a panel's functions may be unset, and view() may return null; in both cases the root
    // is left as it is.
    rt::DisplayObjectPtr view = panel.view ? panel.view() : nullptr;
    if (!view) return;
    root.addChild(view);
    if (panel.layout) panel.layout();
}

}  // namespace

std::shared_ptr<Lobby> Lobby::getInstance() {
    // The product lobby's maker; the resource configuration registers it in the lobby's place.
    UIContainer::defineClass<LobbyTandrimo>();
    // The result is null if the container registered under this name is not a Lobby.
    return std::dynamic_pointer_cast<Lobby>(
        UIContainer::getInstance(QUALIFIED_NAME, [] { return UIContainer::Ptr(new Lobby(true)); }));
}

// The links look the lobby up at each call instead of holding this, so they keep no pointer to a
// particular instance and can be installed from the constructor.
void Lobby::installLinks() {
    auto& links = SceneLinks::get();
    links.lobbyShow = [] { Lobby::getInstance()->show(); };
    links.lobbyUpdateHalls = [] { Lobby::getInstance()->updateHalls(); };
    links.lobbyHidePopupsAndMessages = [] { Lobby::getInstance()->hidePopupsAndMessages(); };
    links.changeBackground = [](const std::string& code) { Background::getInstance()->ChangeBackground(code); };
}

Lobby::Lobby(bool flag, std::string qualifiedName) : LobbyBase(flag, std::move(qualifiedName)) { installLinks(); }

// The listeners hold only weak pointers, so they would do nothing after this, but they would stay
// registered.
Lobby::~Lobby() {
    if (sourceToken_) EventDispatcherFW::removeEventListener(FwEventType::SOURCE_LOADED, sourceToken_);
    if (externalDataToken_)
        EventDispatcherFW::removeEventListener(SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED, externalDataToken_);
}

void Lobby::init() { LobbyBase::init(); }

// Keeps the lobby's own flag and the one in LobbyLinks equal; change it through here only.
void Lobby::setResourcesReady(bool ready) {
    resourcesReady_ = ready;
    LobbyLinks::get().setResourcesReady(ready);
}

// The staging.

void Lobby::preloadAssets() {
    SBuilder::uiBuilder();
    // A round starts as ready and any failure turns it to false. Nothing sets it back before the
    // next round, so one failed resource is enough to bring up the retry message.
    setResourcesReady(true);
    // The listener outlives a failed round, so a retry finds the token set and does not register a
    // second one, which would handle each picture twice.
    if (!sourceToken_) {
        // weak_from_this() yields a usable pointer only once a shared_ptr owns the lobby, so this
        // must not run from the constructor.
        std::weak_ptr<UIContainer> weak = weak_from_this();
        sourceToken_ = EventDispatcherFW::addEventListener(FwEventType::SOURCE_LOADED, [weak](const FwEvent& e) {
            if (auto self = std::static_pointer_cast<Lobby>(weak.lock())) self->onImageLoaded(e);
        });
    }
    ++rounds_;
    prepareLobbyBinaries();
}

// Must be called before the batch's requests are made: a request may answer at once, and its key
// has to be pending by then. The set merges equal keys, so a resource listed twice is awaited
// once.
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
    // Moved out before the call, because next() starts the following stage, and its startBatch()
    // assigns prepareNextFunction while this function is still running.
    auto next = std::move(prepareNextFunction);
    prepareNextFunction = nullptr;
    if (next) next();
}

// The file type picks the loader: "zip" goes to getZip, anything else to getXML. The callback
// holds the lobby weakly, so a request under way does not keep it alive.
void Lobby::requestBinary(const ApplicationAsset& asset) {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto done = [weak](const SourceHandlerPtr& handler, int status) {
        if (auto self = std::static_pointer_cast<Lobby>(weak.lock())) self->onEachResourceLoadingComplete(handler, status);
    };
    auto& sources = SourcesManager::getInstance();
    SourceHandlerPtr handler = asset.fileType() == "zip" ? sources.getZip(asset.path(), done) : sources.getXML(asset.path(), done);
    // A request refused before it started never calls back.
    if (!handler) onEachResourceLoadingComplete(nullptr, SourceHandler::STATUS_FAILED);
}

void Lobby::requestImage(const ApplicationAsset& asset) {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // Copied into the callback, since the answer may come after this call has returned. Images are
    // tracked by code and binaries by path, because SOURCE_LOADED names a code while a source
    // handler carries its path.
    std::string code = asset.code();
    auto done = [weak, code](const SourceHandlerPtr&, int status) {
        // A loaded image is counted by its announcement; a failed one here.
        if (status != SourceHandler::STATUS_FAILED) return;
        auto self = std::static_pointer_cast<Lobby>(weak.lock());
        if (!self) return;
        Debug::error("Lobby - the image " + code + " could not be loaded");
        self->setResourcesReady(false);
        self->completed("image:" + code);
    };
    SourcesManager::getInstance().getImage(code, asset.path(), false, false, false, done);
}

void Lobby::prepareLobbyBinaries() {
    const ApplicationAsset* rows[] = {&Config::LOBBY_BINARY_LOBBY, &Config::LOBBY_BINARY_HOURLY_BONUS,
                                      &Config::LOBBY_BINARY_STATUSBAR_LOBBY, &Config::LOBBY_BINARY_LOBBY_BUTTONS_PANEL};
    std::set<std::string> keys;
    for (const auto* r : rows) keys.insert("path:" + r->path());
    // With four rows prepareCounter starts at 4 and falls to 0 as the paths are reported, in
    // whatever order; the fourth report calls prepareLobbyImages().
    startBatch(keys, [this] { prepareLobbyImages(); });
    for (const auto* r : rows) requestBinary(*r);
}

void Lobby::prepareLobbyImages() {
    const ApplicationAsset* rows[] = {&Config::LOBBY_IMAGE_LOBBY, &Config::LOBBY_IMAGE_HOURLY_BONUS,
                                      &Config::LOBBY_IMAGE_STATUSBAR_LOBBY, &Config::LOBBY_IMAGE_LOBBY_BUTTONS_PANEL};
    std::set<std::string> keys;
    for (const auto* r : rows) keys.insert("image:" + r->code());
    // The images wait for the binaries because registerImage() needs the atlas XML at the moment a
    // picture arrives.
    startBatch(keys, [this] { prepareCommonBinaries(); });
    for (const auto* r : rows) requestImage(*r);
}

// The rows here need not pair with those of the image stage: SLOT_BINARY_BUYDONE_ANIM has no
// picture there.
void Lobby::prepareCommonBinaries() {
    const ApplicationAsset* rows[] = {&Config::COMMON_BINARY_PAYTABLE,        &Config::COMMON_BINARY_STATUSBAR,
                                      &Config::COMMON_BINARY_CONTROLS_PANEL,  &Config::COMMON_BINARY_TOURNAMENT,
                                      &Config::COMMON_BINARY_DAILY_BONUS_WHEEL, &Config::COMMON_BINARY_BUYDONE_DIALOG,
                                      &Config::SLOT_BINARY_BUYDONE_ANIM};
    std::set<std::string> keys;
    for (const auto* r : rows) keys.insert("path:" + r->path());
    startBatch(keys, [this] { prepareCommonImages(); });
    for (const auto* r : rows) requestBinary(*r);
}

void Lobby::prepareCommonImages() {
    const ApplicationAsset* rows[] = {&Config::COMMON_IMAGE_PAYTABLE,       &Config::COMMON_IMAGE_STATUSBAR,
                                      &Config::COMMON_IMAGE_CONTROLS_PANEL, &Config::COMMON_IMAGE_TOURNAMENT,
                                      &Config::COMMON_IMAGE_DAILY_BONUS_WHEEL, &Config::COMMON_IMAGE_BUYDONE_DIALOG};
    std::set<std::string> keys;
    for (const auto* r : rows) keys.insert("image:" + r->code());
    startBatch(keys, [this] { onResourcesPrepared(); });
    for (const auto* r : rows) requestImage(*r);
}

// Handles a binary's answer, good or bad. Skeletal data is parsed straight away, while atlas XML
// is only stored under the asset's code until the picture with that code arrives. A failed source
// is struck off the batch as well, since otherwise the stage would never end.
void Lobby::onEachResourceLoadingComplete(const SourceHandlerPtr& handler, int status) {
    std::string path = handler ? handler->name : std::string();
    if (status == SourceHandler::STATUS_FAILED) {
        Debug::error("Lobby - the source " + path + " could not be loaded");
        setResourcesReady(false);
    } else if (const ApplicationAsset* asset = Config::getApplicationAssetByPath(path)) {
        auto raw = std::dynamic_pointer_cast<RawDataAsset>(handler->assetLoader());
        auto bytes = raw ? raw->data() : nullptr;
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

void Lobby::onImageLoaded(const FwEvent& event) {
    if (!event.data.isObject() || !event.data["code"].isString()) return;
    std::string code = event.data["code"].toString();
    const ApplicationAsset* asset = Config::getApplicationAssetByCode(code);
    // Pictures of others (the background's) are not the staging's.
    if (!asset || !pending_.count("image:" + code)) return;
    // Registered before the key is struck off, so that the whole batch is in the asset manager
    // when the next stage, or the building of the views, begins.
    registerImage(code, *asset, event.data["content"]);
    // Read before completed(), which may already fill pending_ with the next batch. This picture's
    // key is still in the set, so a size of 1 means it is the last.
    bool lastOfBatch = pending_.size() == 1;
    // The XML of this stage has been used by now. Clearing after completed() could throw away
    // descriptors that the next stage has just stored.
    if (lastOfBatch) preparedAssets.clear();
    completed("image:" + code);
}

// A picture without a bitmap, or with no asset manager to take it, marks the round as failed, but
// the caller still strikes it off, so the stages go on to the retry message.
void Lobby::registerImage(const std::string& code, const ApplicationAsset& asset, const rt::Value& content) {
    auto bitmap = ImageSourceHandlerDispatcher::bitmapOf(content);
    auto store = FrameworkGpu::assetManager;
    if (!bitmap || !store) {
        Debug::error("Lobby - the image " + code + " holds no bitmap");
        setResourcesReady(false);
        return;
    }
    rt::TexturePtr texture = rt::Texture::fromPixels(bitmap->toPixels());
    auto xml = preparedAssets.find(code);
    // An atlas needs both its type and a stored descriptor; without the descriptor the picture is
    // registered as a plain texture under the same code.
    if (asset.type() == "atlas" && xml != preparedAssets.end()) {
        auto atlas = std::make_shared<rt::TextureAtlas>(texture, xml->second, code);
        store->addTextureAtlas(code, atlas);
    } else {
        store->addTexture(code, texture);
    }
}

// End of the last stage. It either asks for a retry and leaves the views unbuilt, or builds them;
// that happens after a round without failures only, so the views can count on their textures.
void Lobby::onResourcesPrepared() {
    Debug::log("Lobby::onResourcesPrepared");
    if (!resourcesReady_) {
        if (waitingForRetry_) return;
        // Set before the message is shown, so that an answer given during the call is already
        // accepted by retryPreparation().
        waitingForRetry_ = true;
        std::weak_ptr<UIContainer> weak = weak_from_this();
        LobbyLinks::get().showMessage("failedToLoadData", "error", "try_again", [weak] {
            if (auto self = std::static_pointer_cast<Lobby>(weak.lock())) self->retryPreparation();
        });
        return;
    }
    // The staging is over, so pictures loaded from here on no longer reach onImageLoaded().
    if (sourceToken_) EventDispatcherFW::removeEventListener(FwEventType::SOURCE_LOADED, sourceToken_);
    sourceToken_ = {};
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
    // Descriptors left from the failed round must not be matched with the pictures of the new one.
    // All four stages then run again, including the resources that had loaded.
    preparedAssets.clear();
    preloadAssets();
}

// The first user-data update.

void Lobby::userDataUpdated(const FwEvent&) {
    // Later updates are ignored, so the bonuses are set and the listener is added once per lobby.
    if (userDataDone_) return;
    userDataDone_ = true;
    TimeBonusController::getInstance().setTimeBonuses({&TimeBonus3Hours::getInstance(), &TimeBonusDaily::getInstance()});
    // An empty first name means the social network's data has not come yet, so the step waits for
    // EXTERNAL_USER_DATA_LOADED. The busy indicator below is hidden without waiting for it.
    if (!Framework::user().firstName().empty()) {
        sendDailyBonusNotification();
    } else if (!externalDataToken_) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        externalDataToken_ =
            EventDispatcherFW::addEventListener(SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED, [weak](const FwEvent&) {
                if (auto self = std::static_pointer_cast<Lobby>(weak.lock())) self->sendDailyBonusNotification();
            });
    }
    LobbyLinks::get().hideBusyIndicator("INITIALIZE");
}

void Lobby::sendDailyBonusNotification() {
    if (externalDataToken_)
        EventDispatcherFW::removeEventListener(SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED, externalDataToken_);
    externalDataToken_ = {};
}

// Entering, showing and hiding.

void Lobby::displayLobby() {
    auto ears = BackgroundEars::getInstance();
    ears->show();
    ears->update();
    Statistic::addEventToQueue(rt::Value::object({}), Statistic::EVENT_TYPE_SEND, "user.showLobby");
    // The hall is chosen by level only after a change of user; on other entries the selection
    // stays as it was. Clearing the flag keeps the next entry from choosing again.
    if (isUserChange) {
        LobbyLinks::get().selectHallForLevel(Framework::user().level());
        isUserChange = false;
    }
    if (SceneManager* scenes = GameFacade::sceneManager()) scenes->changeScene(0);
}

void Lobby::show(bool) {
    auto& links = LobbyLinks::get();
    GameModel* model = GameFacade::model();
    // The old state has to be read before setState() overwrites it: the promo is for a player
    // coming back from a game, not for one entering the lobby from elsewhere. Both the model and
    // its state may be absent.
    if (model && model->state() && *model->state() == "Game") links.showNextPromo("lobby");
    if (model) model->setState("Lobby");
    links.stopSleepTimer();
    showPanel(links.buttonsPanel);
    auto container = LobbyContainer::getInstance();
    container->show();
    // The status bar is added first, so the buttons panel lies above it. The container is shown
    // before this, and without a root the panels are not stacked.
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
    // The bar is taken off whatever parent it has at this moment, which need not be the lobby's
    // root. The buttons panel is hidden through its own function instead.
    if (rt::DisplayObjectPtr bar = links.statusBar.view ? links.statusBar.view() : nullptr)
        if (auto* parent = bar->parent()) parent->removeChild(bar);
    EventCenterContainer::getInstance()->hide();
    shown_ = false;
}

// The play and log-out flows and the interaction lock build on these.

void Lobby::onBackKeyPressed(const FwEvent& event) { LobbyBase::onBackKeyPressed(event); }
void Lobby::startCurrentGame() {}
void Lobby::interactionTurnOn() { LobbyBase::interactionTurnOn(); }
void Lobby::interactionTurnOff() { LobbyBase::interactionTurnOff(); }
void Lobby::logOut(bool toLobby) { LobbyBase::logOut(toLobby); }
void Lobby::forceLogOut() { LobbyBase::forceLogOut(); }
