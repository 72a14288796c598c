/*
 * Takes the game from a bare stage to a running lobby through a chain of numbered steps, in which
 * a step starts a request or waits for a frame and an event, callback or timer starts the next.
 * The chain goes from framework, settings and player record to social profile, start packs and
 * dialogs, and ends by marking the application ready. Offline play joins the same chain with
 * stored data, so the later steps run either way. Callbacks that need the application hold a weak
 * reference, and tokens, timer ids and one-shot flags stop a late answer from running a step
 * again. The rest serves the running game: account changes, purchases, menu buttons, the sleep
 * timer and static helpers that find the current application.
 */
#include "FWapplication.h"

#include "ApplicationLinks.h"
#include "ApplicationListeners.h"
#include "Framework.h"
#include "FrameworkGpu.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "SocialNetwork.h"
#include "controller/game/slots/server/Broker.h"
#include "controller/utils/CacheColtroller.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/scene/SceneElement.h"
#include "engine/events/FwEventType.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/managers/CacheManager.h"
#include "engine/managers/KeyboardManager.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/mobile/StatisticAppsFlyer.h"
#include "engine/setup/SetupApi.h"
#include "engine/social/Friends.h"
#include "engine/social/SNProcessorFB.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/social/SocialNetworkPool.h"
#include "engine/sound/SoundManager.h"
#include "engine/transport/HttpChecker.h"
#include "engine/transport/Ping.h"
#include "engine/user/FwUser.h"
#include "engine/user/User.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "engine/utils/Time.h"
#include "model/common/CommonVariables.h"
#include "model/common/GameData.h"
#include "model/common/LoadingProgress.h"
#include "model/common/ResourcesConfig.h"
#include "model/common/Settings.h"
#include "model/common/Urls.h"
#include "model/common/Versions.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/tournaments/TournamentModel.h"
#include "rt/engine/Engine.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/net/UrlEncoding.h"
#include "rt/platform/HostPage.h"
#include "rt/scene/Stage.h"
#include "rt/vector/MovieClip.h"
#include "view/gui/lobby/Lobby.h"
#include "view/popups/system/SupportDialog.h"

namespace {
void progress(double value) { Framework::setLoadingProgress(LoadingProgress::shown(value)); }
void loadingStep(int step) { Statistic::addEventToQueue(step, Statistic::EVENT_TYPE_LOADING); }
bool present(const rt::Value& v) { return !v.isNil(); }
}  // namespace

FWapplication::FWapplication(std::shared_ptr<rt::RuntimeStage> stage) : stage_(std::move(stage)) {
    if (Settings::MOBILE)
        cache_ = std::make_unique<CacheColtroller>(1000, 157286400, 209715200, 30000);
    else
        cache_ = std::make_unique<CacheColtroller>();
}

// Listeners registered with this object as owner go in one call. The asset loader's two were added
// without an owner, so they are removed by id, and the loader is not asked for when both ids are
// zero.
FWapplication::~FWapplication() {
    clearTimer(tryToRegisterTimeout_);
    clearTimer(loadInfoTimeout_);
    clearTimer(sleepTimer_);
    EventDispatcherFW::removeEventListeners(this);
    if (loaderListeners_[0] || loaderListeners_[1]) {
        const auto& loader = SourcesManager::getInstance().assetsLoader();
        for (uint64_t id : loaderListeners_)
            if (id) loader->removeEventListener(id);
    }
}

// Takes the id by reference and zeroes it even when the runtime has already gone, so zero means
// that no timer is pending and a second call does nothing.
void FWapplication::clearTimer(rt::TimerId& id) {
    if (id && rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(id);
    id = 0;
}

// Once the player has picked "play offline" the gate stays shut even if the connection comes back.
// Code that should still try the server then has to ask HttpChecker itself, as tryToRegisterUser
// does.
bool FWapplication::gateOpen() const { return !playOffline_ && HttpChecker::connectionAvailable(); }

// Wraps a step so that it can be handed to timers, events and boxes that may outlive the
// application. The lock keeps the object alive while the step runs; if the object has gone, the
// call does nothing.
std::function<void()> FWapplication::whileAlive(void (FWapplication::*step)()) {
    return [self = weak(), step] {
        if (auto app = self.lock()) ((*app).*step)();
    };
}

// For steps that need nothing from the event, which is dropped here. The last argument names this
// object as owner, which the destructor relies on; the returned token is for taking off this one
// listener earlier.
EventToken FWapplication::onEvent(std::string_view type, void (FWapplication::*step)()) {
    return Framework::addEventListener(
        type, [run = whileAlive(step)](const FwEvent&) { run(); }, this);
}

// Step 2.
void FWapplication::addedToStage() {
    // A second arrival on the stage must not start the launch chain again.
    if (addedToStage_) return;
    addedToStage_ = true;
    Statistic::flurryEvent("applicationAddedToStage", rt::Value::object());
    std::weak_ptr<FWapplication> self = weak();
    // Registered before Framework::init, so the event is caught even if init raises it before
    // returning.
    EventToken token = Framework::addEventListener(
        FwEventType::FRAMEWORK_INITIALIZED,
        [self](const FwEvent& e) {
            // The listener goes before the step runs, so a repeat of the event cannot start step 3
            // twice.
            e.removeCurrentListener();
            if (auto app = self.lock()) app->onFrameWorkInitialized();
        },
        this);
    (void)token;
    Framework::init(this);
}

// Step 3.
void FWapplication::onFrameWorkInitialized() {
    progress(LoadingProgress::d_FRAMEWORK_INITIALIZED);
    Statistic::getInstance();
    loadingStep(65);
    Framework::resources = std::make_shared<ResourcesConfig>();
    GameData::init();
    loadSettingsAndUserData();
}

// Step 4.
void FWapplication::loadSettingsAndUserData() {
    GameData::init();
    // Two ways to load. With the offline behaviour, settings and player record are separate
    // requests, so either can fail and be replaced by stored data. Otherwise, and when initial
    // data is being created, loadSettings(true) is one request that ends in the user data event.
    // Both ways put their listeners in place before asking.
    if (Settings::OFFLINE_BEHAVIOR && !Settings::INITIAL_DATA_CREATION_MODE) {
        settingsToken_ = onEvent(SetupApi::EVENT_SETTINGS_LOADED, &FWapplication::onSettingsLoaded);
        // The setup client gave up on the settings: try again, or play on the stored copy.
        settingsFatalToken_ = offerRetryOrOffline(
            SetupApi::EVENT_SETTINGS_DATA_LOAD_ERROR_FATAL, [] { SetupApi::loadSettings(); },
            [] { SetupApi::behavior()->loadOfflineSettings(); });
        SetupApi::loadSettings();
        return;
    }
    userDataToken_ = onEvent(SetupApi::EVENT_USER_DATA_LOADED, &FWapplication::onSettingsAndUserDataLoaded);
    userDataFatalToken_ =
        onEvent(SetupApi::EVENT_USER_DATA_LOAD_ERROR_FATAL, &FWapplication::onSettingsAndUserDataFailed);
    SetupApi::loadSettings(true);
}

// The listener stays on after a failure, so a retry that fails again opens the box again. The
// caller keeps the token and takes the listener off once the data has come.
EventToken FWapplication::offerRetryOrOffline(std::string_view fatal, std::function<void()> retry,
                                              std::function<void()> offline) {
    return Framework::addEventListener(
        fatal,
        [self = weak(), retry = std::move(retry), offline = std::move(offline)](const FwEvent&) {
            if (!self.lock()) return;
            Debug::warn("FWapplication - the setup server did not answer: try again or play offline");
            ApplicationLinks::get().messageBox.choose("connection_problem", "error", "try_again", "play_offline", retry,
                                                      [self, offline] {
                                                          // The flag is set before the offline action runs,
                                                          // because that action leads on to steps that read
                                                          // gateOpen. Set later, they could still send a
                                                          // request to the server the player chose to do
                                                          // without.
                                                          if (auto app = self.lock()) app->playOffline_ = true;
                                                          offline();
                                                      });
        },
        this);
}

// Step 5.
void FWapplication::onSettingsLoaded() {
    // Both listeners go together: a late fatal error must not offer a retry for settings that are
    // already in use.
    Framework::removeEventListener(SetupApi::EVENT_SETTINGS_LOADED, settingsToken_);
    Framework::removeEventListener(SetupApi::EVENT_SETTINGS_DATA_LOAD_ERROR_FATAL, settingsFatalToken_);
    // With the gate shut the player record is not requested here, and the launch goes straight on
    // to step 6. A player not yet registered gets the retry timer, which works in the background.
    if (!gateOpen()) {
        if (!Framework::userRegistered) armRegistrationRetry();
        onSettingsAndUserDataLoaded();
        return;
    }
    userDataToken_ = onEvent(SetupApi::EVENT_USER_DATA_LOADED, &FWapplication::onSettingsAndUserDataLoaded);
    // The user record did not come: try again, or go on with the saved player.
    userDataFatalToken_ = offerRetryOrOffline(
        SetupApi::EVENT_USER_DATA_LOAD_ERROR_FATAL, [] { SetupApi::loadUserData(true); },
        whileAlive(&FWapplication::goOnWithSavedPlayer));
    SetupApi::loadUserData(true);
}

// Reached from the "play offline" choice after the settings had loaded. By then playOffline_ is
// set, so step 12 skips its refresh of the user data too.
void FWapplication::goOnWithSavedPlayer() {
    if (!Framework::userRegistered) armRegistrationRetry();
    onSettingsAndUserDataLoaded();
}

// Clearing first keeps at most one retry pending, however many paths arm it.
void FWapplication::armRegistrationRetry() {
    clearTimer(tryToRegisterTimeout_);
    std::weak_ptr<FWapplication> self = weak();
    tryToRegisterTimeout_ = rt::Runtime::current().setTimeout(REGISTER_RETRY_MS, [self] {
        if (auto app = self.lock()) {
            // The timer has fired, so its id is dropped at once; a later clearTimer then cannot
            // cancel something else under a stale id.
            app->tryToRegisterTimeout_ = 0;
            app->tryToRegisterUser();
        }
    });
}

// Repeats itself every REGISTER_RETRY_MS until Framework::userRegistered is true. It arms the next
// round even with no connection, so a network that returns later is still noticed.
void FWapplication::tryToRegisterUser() {
    clearTimer(tryToRegisterTimeout_);
    if (Framework::userRegistered) return;
    // The retry asks whenever the device is online, also after "play offline".
    if (HttpChecker::connectionAvailable()) SetupApi::loadUserData(true, true);
    armRegistrationRetry();
}

// Builds without the offline behaviour: ask again, or go on with the stored data.
void FWapplication::onSettingsAndUserDataFailed() {
    // Offline, the launch goes on first and the registration request follows. Step 6 has by then
    // removed the user data listeners, so an answer to that request does not run it a second time.
    // Online, the joint request is simply sent again, with the same listeners still in place.
    if (!HttpChecker::connectionAvailable()) {
        onSettingsAndUserDataLoaded();
        if (!Framework::userRegistered) SetupApi::loadUserData(true, true);
        return;
    }
    SetupApi::loadSettings(true);
}

// Step 6.
void FWapplication::onSettingsAndUserDataLoaded() {
    // These go first because registration retries can raise the same events long after the launch
    // has moved on, and this step must run once.
    Framework::removeEventListener(SetupApi::EVENT_USER_DATA_LOADED, userDataToken_);
    Framework::removeEventListener(SetupApi::EVENT_USER_DATA_LOAD_ERROR_FATAL, userDataFatalToken_);
    Statistic::flurryEvent("onSettingsAndUserDataLoaded", rt::Value::object());
    progress(LoadingProgress::e_SETTINGS_LOADED);
    CommonVariables::initializeVariables();
    Locale::init();
    ApplicationLinks::get().mail.init();
    updateUserLanguage();
    SetUserTutorialStates();
    User& user = Framework::user();
    // The identity is stored before the account data below is applied, and the guest branch then
    // uses externalID as its key in the user table.
    if (present(Settings::USER_AUTH_DATA)) {
        user.set("externalID", Settings::USER_AUTH_DATA.get("idExternal"));
        user.set("authKey", Settings::USER_AUTH_DATA.get("authKey"));
        Debug::log("Version    [" + Versions::getVersion() + "]");
        Debug::log("externalID [" + user.externalID() + "]");
    }
    // Without a player record this block is skipped and the launch continues with the user object
    // as it stands. The record has the shape of a direct server answer, so doAuthUserDone is
    // called without its event flag.
    if (present(Settings::USER_DATA)) {
        doAuthUserDone(Settings::USER_DATA);
        // A run that creates the initial data ends here: the record is saved and none of the later
        // steps is started.
        if (Settings::INITIAL_DATA_CREATION_MODE) {
            cleanupAndSaveInitialData();
            Debug::fatal("INITIAL DATA CREATED. HALT!");
            return;
        }
        if (SocialNetwork::isGuest()) {
            user.set("isSocialNetworkConnected", false);
            SocialNetwork::Users()[user.externalID()] = Framework::sharedUser();
            SocialNetworkPool::addIDToPool(user.externalID());
        } else {
            user.set("isSocialNetworkConnected", true);
        }
    }
    Urls::init();
    // Reads the broker id from the user, so it has to follow the block that applies the account.
    Broker::updateGameServerUrl(user.brokerId());
    initializeFullscreen();
    std::weak_ptr<FWapplication> self = weak();
    onEvent(FwEventType::LANGUAGE_CHANGED, &FWapplication::updateUserLanguage);
    // The stage may be null, and then presses are not recorded as activity for the sleep timer.
    if (stage_)
        stage_->addEventListener(
            rt::RuntimeStage::MOUSE_DOWN,
            [self](rt::Event&) {
                if (auto app = self.lock()) app->stageMouseMove();
            },
            this);
    initializeApplication();
    // The menu callback has to give an answer, so it returns false, meaning not handled, once the
    // application has gone.
    ApplicationListeners::addListeners({whileAlive(&FWapplication::doAuthUser), [self](const std::string& button) {
                                            auto app = self.lock();
                                            return app && app->menuButtonPressed(button);
                                        }});
    PopupManager::init();
    // Waiting for the next frame lets this step finish, including its progress report, before step
    // 7 begins.
    NextFrameEvent(whileAlive(&FWapplication::start));
    progress(LoadingProgress::f_APP_INITIALIZED);
}

// Runs once in step 6 and again on each language change. An empty language setting becomes "en",
// so the locale stored on the user is not blank.
void FWapplication::updateUserLanguage() {
    std::string language = Settings::LANGUAGE();
    Framework::user().set("locale", rt::Value(language.empty() ? std::string("en") : language));
}

void FWapplication::initializeFullscreen() {
    if (Settings::MOBILE || Settings::PNAME() != "tandrimo")
        Framework::fullscreenMode = "fullScreenInteractive";
    else
        Framework::fullscreenMode = "fullScreen";
}

// Step 7.
void FWapplication::start() {
    progress(LoadingProgress::f_APP_INITIALIZED);
    // On a host page the social network may be ready before or after the game. If the page says it
    // is ready, the step runs now; if not, the page starts it through the callback. Without a host
    // page there is nothing to wait for.
    if (rt::HostPage::available()) {
        std::weak_ptr<FWapplication> self = weak();
        if (ExternalInterfaceManager::call("getSocialNetworkInitialized").toBool()) {
            ASSocialNetworkInit();
        } else {
            ExternalInterfaceManager::addCallback("ASSocialNetworkInit", [self](const std::vector<rt::Value>&) {
                if (auto app = self.lock()) app->ASSocialNetworkInit();
                return rt::Value();
            });
        }
        return;
    }
    ASSocialNetworkInit();
}

void FWapplication::ASSocialNetworkInit() {
    // The ping waits for the first external profile data and then starts once. This listener is
    // separate from the launch step below, so it still works when the profile arrives after the
    // time limit.
    if (!Settings::MOBILE && !Settings::DO_NOT_PING()) {
        Framework::addEventListener(
            SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED,
            [](const FwEvent& e) {
                e.removeCurrentListener();
                Ping::start();
            },
            this);
    }
    std::weak_ptr<FWapplication> self = weak();
    // Registered before loadInfo, so an answer that comes during that call is not missed.
    profileToken_ = onEvent(SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED, &FWapplication::checkTutorialNeedToShow);
    SocialNetwork::loadInfo();
    clearTimer(loadInfoTimeout_);
    if (!HttpChecker::connectionAvailable()) {
        // Offline no profile answer can come: waiting out the fall-back only delays the lobby.
        checkTutorialNeedToShow();
    } else {
        // Limits how long the lobby waits for the profile. The event and this timer both lead to
        // checkTutorialNeedToShow, and whichever comes first wins.
        loadInfoTimeout_ = rt::Runtime::current().setTimeout(LOAD_INFO_TIMEOUT_MS, [self] {
            if (auto app = self.lock()) {
                app->loadInfoTimeout_ = 0;
                app->checkTutorialNeedToShow();
            }
        });
    }
    if (rt::HostPage::available())
        ExternalInterfaceManager::addCallback("onUpdateMessageCenter", [self](const std::vector<rt::Value>& args) {
            if (auto app = self.lock(); app && !args.empty()) app->onUpdateMessageCenter(args[0].toString());
            return rt::Value();
        });
}

// Step 8.
void FWapplication::checkTutorialNeedToShow() {
    // The profile event, the time limit and the offline path can all arrive here. The flag lets
    // the first through, so the packs are not requested twice.
    if (profileStageDone_) return;
    profileStageDone_ = true;
    progress(LoadingProgress::f_EXTERNAL_USER_DATA_READY);
    Framework::removeEventListener(SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED, profileToken_);
    clearTimer(loadInfoTimeout_);
    friendsCheck();
    loadResources();
}

// Runs at launch and again after an account change. If the permissions are not known yet, it waits
// for one update and decides then; without the friends permission nothing is loaded. The check
// captures nothing, so it does not depend on this object.
void FWapplication::friendsCheck() {
    auto check = [] {
        if (SocialNetwork::hasPermission(SocialNetwork::PERMISSION_USER_FRIENDS)) Friends::loadFriendsInfo();
    };
    if (SocialNetwork::isPermissionsLoaded()) {
        check();
        return;
    }
    Framework::addEventListener(
        SocialNetworkEvents::PERMISSIONS_UPDATED,
        [check](const FwEvent& e) {
            e.removeCurrentListener();
            check();
        },
        this);
}

// Step 9.
void FWapplication::loadResources() {
    progress(LoadingProgress::g_PACKS_LOAD_START);
    const auto& loader = SourcesManager::getInstance().assetsLoader();
    if (loader->queueSize() == 0) {
        // Every pack was already on the device: the loader was stopped for
        // them and must run again for what the lobby asks next.
        loader->start();
        onResourcesLoaded();
        return;
    }
    // The ids are kept because these listeners have no owner. Step 10 removes them before it
    // offers a retry, so a second pass through here does not double them. They are added before
    // start so that an early completion is seen.
    loaderListeners_[0] = loader->addEventListener(
        AssetsLoader::COMPLETE, [loaded = whileAlive(&FWapplication::onResourcesLoaded)](rt::Event&) { loaded(); });
    loaderListeners_[1] = loader->addEventListener(
        AssetsLoader::CHANGE, [progress = whileAlive(&FWapplication::onResourcesProgress)](rt::Event&) { progress(); });
    loader->start();
}

// Progress is the start value plus the pack range divided by the queue length: four packs queued
// give a quarter of the range, two give half, one gives the finish value. An empty queue also
// gives the finish value, which avoids a division by zero.
void FWapplication::onResourcesProgress() {
    const size_t n = SourcesManager::getInstance().assetsLoader()->queueSize();
    const double start = LoadingProgress::g_PACKS_LOAD_START, finish = LoadingProgress::g_PACKS_LOAD_FINISH;
    progress(n > 0 ? start + (finish - start) / static_cast<double>(n) : finish);
}

// One failed pack is enough to make step 10 show its error box instead of going on. Success leaves
// the flag alone, so a later good pack does not hide an earlier failure.
void FWapplication::onEachResourceLoadingComplete(const SourceHandlerPtr&, int status) {
    if (status == SourceHandler::STATUS_FAILED) resourcesReady = false;
}

// Step 10.
void FWapplication::onResourcesLoaded() {
    const auto& loader = SourcesManager::getInstance().assetsLoader();
    // Zeroed ids tell the destructor that there is nothing left to remove.
    for (uint64_t& id : loaderListeners_) {
        if (id) loader->removeEventListener(id);
        id = 0;
    }
    if (!resourcesReady) {
        std::weak_ptr<FWapplication> self = weak();
        // A full device is the player's to mend: the box says so, and its retry helps once space is freed.
        const bool full = CacheManager::getInstance().outOfSpace();
        if (full)
            Debug::error(
                "FWapplication::onResourcesLoaded - the start packs cannot be kept: the device storage is full");
        ApplicationLinks::get().messageBox.show(full ? "not_enough_free_space" : "failedToLoadData", "error",
                                                "try_again", [self] {
                                                    if (auto app = self.lock()) app->loadResources();
                                                });
        return;
    }
    progress(LoadingProgress::g_PACKS_LOAD_FINISH);
    // Runs after the check above, so a launch with failed packs does not reach the forced clean.
    // The cache object may be absent.
    if (CacheColtroller* cache = CacheColtroller::getInstance()) cache->doForcedClean(true);
    initializeDialogs();
}

// Step 11.
void FWapplication::initializeDialogs() {
    MouseManager::defaultFunctionClick = MouseManager::handler([](rt::Event&) {
        SoundManager::play(SoundManager::COLLECTION_SOUNDS, "click", SoundManager::PARALLEL_PLAYBACK);
    });
    // Builds a handler that moves a clip to a named frame. The label is looked up first, so clips
    // without that frame stay as they are, and targets that are not movie clips are ignored. The
    // captured pointer is valid later because both labels are string literals.
    auto toFrame = [](const char* label) {
        return MouseManager::handler([label](rt::Event& e) {
            auto* clip = dynamic_cast<rt::vector::MovieClip*>(e.currentTarget() ? e.currentTarget() : e.target());
            if (!clip) return;
            for (const auto& l : clip->currentLabels())
                if (l.name == label) {
                    clip->gotoAndStop(std::string(label));
                    return;
                }
        });
    };
    MouseManager::defaultFunctionRollOver = toFrame("EnabledOver");
    MouseManager::defaultFunctionRollOut = toFrame("EnabledOut");
    // Registered before the lobby preload is queued for the next frame, so the event that starts
    // step 12 cannot come too early.
    dialogsToken_ = onEvent(FwEventType::DIALOGS_INITIALIZED, &FWapplication::onDialogsInitialized);
    NextFrameEvent([] { Lobby::getInstance()->preloadAssets(); });
}

// Step 12.
void FWapplication::onDialogsInitialized() {
    Framework::removeEventListener(FwEventType::DIALOGS_INITIALIZED, dialogsToken_);
    ExternalInterfaceManager::call("setCapabilities", {rt::Value(CapabilitiesFW::capabilitiesString())});
    // Passes the first user data update to the lobby and then removes itself. It has to be in
    // place before updateUserData below, which may bring that update.
    Framework::addEventListener(
        FwEventType::USER_DATA_UPDATED,
        [](const FwEvent& e) {
            e.removeCurrentListener();
            Lobby::getInstance()->userDataUpdated(e);
        },
        this);
    ApplicationLinks::get().busy.show("INITIALIZE");
    if (gateOpen()) updateUserData(1);
    // While the player chooses between balances, popups are stopped and cleared. Both outcomes
    // start them again: "not changed" does so directly, and "changed" through doAuthUserDone. A
    // new outcome would have to do the same, or popups would stay stopped.
    SocialNetwork::addEventListener(
        SocialNetworkEvents::SOCIAL_NETWORK_CHOOSE_BALANCE,
        [](const FwEvent&) {
            PopupManager::stop();
            PopupManager::clearDisplayList();
        },
        this);
    std::weak_ptr<FWapplication> self = weak();
    SocialNetwork::addEventListener(
        SocialNetworkEvents::SOCIAL_NETWORK_CHANGED,
        [self](const FwEvent& e) {
            if (auto app = self.lock()) app->doAuthUserDone(e.data, true);
        },
        this);
    SocialNetwork::addEventListener(
        SocialNetworkEvents::SOCIAL_NETWORK_NOT_CHANGED, [](const FwEvent&) { PopupManager::start(); }, this);
    startSounds();
    ApplicationLinks::get().mail.autoUpdate();
    Lobby::getInstance()->displayLobby();
    // tutorialNeedToShow is a callable that may be empty, so it is tested before it is called.
    FwUser& own = FwUser::own();
    if (Settings::TUTORIAL_ENABLED() && own.tutorialNeedToShow && own.tutorialNeedToShow())
        Framework::dispatchEventWith(FwEventType::SHOW_TUTORIAL);
    ApplicationLinks::get().mail.showNextNotification();
    // Put off to the next frame so that the rest of this step is done before the application is
    // declared ready.
    NextFrameEvent(whileAlive(&FWapplication::setApplicationIsReady));
    if (Settings::MOBILE && !Settings::STANDALONE) Statistic::flurryEvent("appIsReady", rt::Value::object());
    if (rt::Engine* engine = FrameworkGpu::fGpu()) KeyboardManager::catchKeyboard(&engine->stage());
    onDialogsInitializedCustom();
    loadingStep(75);
    const auto& setup = StatisticAppsFlyer::SETUP();
    StatisticAppsFlyer::TrackEvent(setup.event_token_loaded);
    if (Settings::MOBILE) {
        // Amazon is tested first because its devices run a form of Android; with the order
        // reversed they could be counted as plain Android.
        if (CapabilitiesFW::isAmazon())
            StatisticAppsFlyer::TrackEvent(setup.event_token_platform_amazon);
        else if (CapabilitiesFW::isAndroid())
            StatisticAppsFlyer::TrackEvent(setup.event_token_platform_android);
        else if (CapabilitiesFW::isIOS())
            StatisticAppsFlyer::TrackEvent(setup.event_token_platform_ios);
    }
    TournamentModel::loadAvatars();
}

void FWapplication::startSounds() {
    SoundManager::init({SoundManager::COLLECTION_MUSIC, SoundManager::COLLECTION_SOUNDS});
}

std::string FWapplication::determineSoundsLocale() { return "en"; }

// Step 13.
void FWapplication::setApplicationIsReady() {
    if (Framework::applicationIsReady) return;
    progress(LoadingProgress::i_APP_READY);
    // Sent before the flag is set, so listeners that run during this dispatch still see
    // applicationIsReady as false.
    Framework::dispatchEventWith(FwEventType::APP_LOAD_AND_READY);
    Framework::applicationIsReady = true;
    ExternalInterfaceManager::call("applicationReady");
    if (!Framework::user().get("registration").toBool()) ApplicationLinks::get().promotions.initPromos();
}

// Hooks.
void FWapplication::updateUserData(int) {}
void FWapplication::getUserData(int) {}
void FWapplication::gotUserData(const rt::Value&) {}
void FWapplication::userDataUpdated() {}
void FWapplication::updateUser(const rt::Value&, User&) {}
// Ends the "UPDATE_USER_DATA" busy state that doAuthUserDone opens after an account change. The
// two keys must match, or the busy state would not be lifted.
void FWapplication::onUserChanged() { ApplicationLinks::get().busy.hide("UPDATE_USER_DATA"); }

// Nil data changes nothing and sends no event. A null player means the shared user. The common
// fields are applied first, then the updateUser hook, and the event goes last so that listeners
// see both results. Statistics are sent for the shared user on mobile, not for another player
// passed in.
void FWapplication::updateUserFW(const rt::Value& data, User* player) {
    if (data.isNil()) return;
    User& user = player ? *player : Framework::user();
    User::updateUser(data, user);
    updateUser(data, user);
    if (&user == &Framework::user() && Settings::MOBILE) Statistic::sendUserInitialData();
    rt::Event e(EVENT_USER_UPDATED);
    events_.dispatchEvent(e);
}

void FWapplication::doAuthUser() {
    Debug::log("FWapplication::doAuthUser");
    std::weak_ptr<FWapplication> self = weak();
    GameApi::callGame("auth", rt::Value(), [self](const rt::Value& answer) {
        if (auto app = self.lock()) app->doAuthUserDone(answer);
    });
}

// Accepts two shapes. An account change carries the account under userData; a direct answer has it
// at the top level, with the server times beside it. Popups restart before either is checked, so
// bad data does not leave them stopped. An event without an account object is then dropped, while
// a direct answer that is not an object shows the server error box.
void FWapplication::doAuthUserDone(const rt::Value& argument, bool fromEvent) {
    PopupManager::start();
    if (fromEvent) {
        rt::Value account = argument.get("userData").get("account");
        if (!account.isObject()) return;
        ApplicationLinks::get().busy.show("UPDATE_USER_DATA");
        updateUserFW(account);
        SocialNetwork::loadInfo();
        friendsCheck();
        ApplicationLinks::get().mail.updateMessages(false);
        onUserChanged();
        return;
    }
    if (argument.isObject()) {
        Time::updateTimes(argument);
        updateUserFW(argument.get("account"));
        return;
    }
    ApplicationLinks::get().messageBox.show("server_error_default", "", "ok", nullptr);
}

void FWapplication::onUpdateMessageCenter(const std::string& requestPath) {
    if (!SocialNetwork::isFacebook()) return;
    std::string path = requestPath;
    // Drops the "/?" so that the rest can be read as a query: "/?request_ids=12" becomes
    // "request_ids=12". A path that cannot be decoded leaves the stored setting as it was.
    if (auto at = path.find("/?"); at != std::string::npos) path.erase(at, 2);
    if (std::optional<rt::Value> vars = rt::decodeQuery(path))
        Settings::setSetting("FB_REQUEST_IDS", vars->get("request_ids"));
    // Only the web network's processor has invitations to check.
    if (auto fb = std::dynamic_pointer_cast<SNProcessorFB>(SocialNetwork::getSNProcesor(Settings::NETWORK())))
        fb->checkInvitor();
    ApplicationLinks::get().mail.updateMessages(false);
}

void FWapplication::requestBuyDone(const PayResult& payResult) {
    requestBuyDoneCustom(payResult);
    // One listener however many purchases end before the next refresh.
    if (!purchaseToken_) {
        std::weak_ptr<FWapplication> self = weak();
        purchaseToken_ = Framework::addEventListener(
            FwEventType::USER_DATA_UPDATED,
            [self](const FwEvent& e) {
                e.removeCurrentListener();
                if (auto app = self.lock()) {
                    // The token is cleared before the success step, so a purchase that ends during
                    // that step can register a fresh listener. Two purchases finished before one
                    // refresh share a single success sound.
                    app->purchaseToken_ = EventToken();
                    app->onTransactionSuccess();
                }
            },
            this);
    }
    // Comes after the listener is in place, so the refresh it asks for can trigger the success
    // step.
    updateUserDataAfterRequestBuy();
    User& user = Framework::user();
    const double price = payResult.product() ? payResult.product()->priceUSD() : 0;
    rt::Value p = user.get("payerInfo");
    // Works on a deep copy, so the stored record stays whole until the set below. With cnt 2, sum
    // 15 and max 10, a price of 20 gives 3, 35 and 20. With no earlier purchase the same price
    // gives 1, 20 and 20. A result without a product counts as a purchase with price 0.
    rt::Value info = p.isObject() ? p.deepCopy() : rt::Value::object();
    if (info.has("cnt")) {
        info.set("cnt", info.get("cnt").toNumber() + 1);
        info.set("sum", info.get("sum").toNumber() + price);
        if (info.get("max").toNumber() < price) info.set("max", price);
    } else {
        info.set("cnt", 1);
        info.set("sum", price);
        info.set("max", price);
    }
    user.set("payerInfo", info);
    user.set("isActivePayer", true);
    user.set("payerStatus", "active_payer");
}

void FWapplication::requestBuyDoneCustom(const PayResult&) {}
void FWapplication::requestBuyFailed(const PayResult&) { getUserData(0); }

void FWapplication::onTransactionSuccess() {
    onTransactionSuccessCustom();
    SoundManager::play(SoundManager::COLLECTION_SOUNDS, "add_counter", SoundManager::PARALLEL_PLAYBACK);
}

// True means the button has been dealt with, which includes presses swallowed while the cashier is
// updating or the like promotion is showing. False is returned for an unknown name, and for the
// gift and invite buttons when guarded blocks them.
bool FWapplication::menuButtonPressed(const std::string& name) {
    auto& links = ApplicationLinks::get();
    if (links.cashier.gameUpdatingVisible() || links.promotions.likePromoVisible()) return true;
    // Holds when a game model exists, its state is "Game" and a popup is on display. Outside that
    // state, a popup does not block the gift and invite buttons.
    auto guarded = [] {
        GameModel* model = GameFacade::model();
        return model && model->state() == std::optional<std::string>("Game") && PopupManager::isNowPopupDisplayed();
    };
    if (name == "game" || name == "tops") return true;
    if (name == "send_gifts") {
        if (guarded()) return false;
        links.mail.openGiftCenter("SendGift");
        return true;
    }
    if (name == "invite_friends") {
        if (guarded()) return false;
        links.mail.showInviteFriends();
        return true;
    }
    struct Cashier {
        const char* button;
        const char* mode;
        const char* code;
    };
    const bool tandrimo = Settings::PNAME() == "tandrimo";
    // Maps a button to the cashier mode and the statistics code. "store" depends on the project:
    // for tandrimo it opens "force_coins" under "main_menu_coins", elsewhere "credits" under
    // "main_menu_chips". The other two rows are the same for both.
    const Cashier cashier[] = {
        {"store", tandrimo ? "force_coins" : "credits", tandrimo ? "main_menu_coins" : "main_menu_chips"},
        {"buy_credits", "credits", "main_menu_credits"},
        {"buy_coins", "coins", "main_menu_coins"},
    };
    for (const auto& c : cashier)
        if (name == c.button) {
            links.cashier.updateKassa(c.mode);
            Statistic::registerDepositRequestElementCode(c.code);
            return true;
        }
    if (name == "playMobile") {
        links.promotions.showPromoPopup("play_mobile");
        return true;
    }
    if (name == "screenshot") {
        links.mail.showScreenshotDialog();
        return true;
    }
    if (name == "support") {
        PopupManager::showPopup(SupportDialog::QUALIFIED_NAME, nullptr, true);
        return true;
    }
    if (name == "fun_page") {
        Statistic::addEventToQueue(rt::Value::object({{"action", "click_funPage"}}), Statistic::EVENT_TYPE_SEND,
                                   "user.m3Funnel");
        return true;
    }
    return false;
}

// Writes the starting values of a new player, 25 coins and the three sound levels at 100, into the
// record. The flush comes last so that it includes them; step 6 halts straight afterwards.
void FWapplication::cleanupAndSaveInitialData() {
    FwUser& user = FwUser::own();
    user.set("coins", 25);
    for (const char* level : {"soundLevel", "musicLevel", "voiceLevel"}) user.set(level, 100);
    user.forceFlushUserVO();
}

// A running timer is left alone. The activity time is reset first, so idle time from before the
// start does not count. The interval is a tenth of SLEEP_TIME, so the check runs about ten times
// in that span.
void FWapplication::startSleepTimer() {
    if (sleepTimer_) return;
    stageMouseMove();
    std::weak_ptr<FWapplication> self = weak();
    sleepTimer_ = rt::Runtime::current().setInterval(SLEEP_TIME / 10, [self] {
        if (auto app = self.lock()) app->onSleepTimer();
    });
}

void FWapplication::stopSleepTimer() { clearTimer(sleepTimer_); }

void FWapplication::stageMouseMove() {
    lastTimeMouseMove_ = rt::Runtime::hasCurrent() ? rt::Runtime::current().wallTimeMs() : 0;
}

namespace {
// Gives null when there is no application or it is of another type, so the static helpers below
// test the result before using it.
FWapplication* running() { return dynamic_cast<FWapplication*>(Framework::application()); }
}  // namespace

void FWapplication::stopRunningSleepTimer() {
    if (auto* app = running()) app->stopSleepTimer();
}

void FWapplication::startRunningDownloads() {
    if (auto* app = running()) app->startDownloadSlots();
}

// Sets the flag that step 10 reads, so other code can clear or restore it without holding the
// application object.
void FWapplication::markResourcesReady(bool ready) {
    if (auto* app = running()) app->resourcesReady = ready;
}

std::string FWapplication::runningSoundsLocale() {
    auto* app = running();
    return app ? app->determineSoundsLocale() : std::string("en");
}

// With no application running the answer is true, so callers are not held back by a flag that does
// not exist.
bool FWapplication::resourcesAreReady() {
    auto* app = running();
    return !app || app->resourcesReady;
}
