/*
 * Takes the mobile program from an empty stage to a running application, as a chain of steps
 * driven by events, timers and popup answers. The order is set-up data, connection status,
 * language, authorisation, version check, then a social id or the connect screen, and last
 * createApplication, after which the object leaves its parent. Bus listeners are grouped under one
 * tag per phase, so that a phase can be ended as a whole, and delayed callbacks go through guarded
 * because the object may have gone by then. The connectivity checker is kept outside the object
 * and can outlive it.
 */
#include "mobile_boot.h"

#include <algorithm>

#include "Framework.h"
#include "SocialNetwork.h"
#include "engine/classes/Locale.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/debug/Debug.h"
#include "engine/events/FwEventType.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/mobile/Statistic.h"
#include "engine/setup/MobileSetup.h"
#include "engine/setup/MobileSetupBase.h"
#include "engine/setup/SetupApi.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/transport/HttpChecker.h"
#include "engine/utils/CapabilitiesFW.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/LoadingProgress.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "model/common/Versions.h"
#include "rt/core/StaticState.h"
#include "rt/vector/Stage.h"
#include "view/gui/mobile/MobileLanguageSelector.h"
#include "view/gui/mobile/MobileMessage.h"
#include "view/gui/mobile/MobilePopups.h"
#include "view/gui/mobile/MobilePreConnectToFacebook.h"
#include "view/gui/mobile/MobilePreloader.h"

namespace {
struct State {
    std::unique_ptr<HttpChecker> httpChecker;
    // The starting boot's answer to a failed set-up, while that boot lives.
    std::function<void()> setupFailed;
};
State& st() {
    static State s;
    return s;
}
const rt::StaticState::Join joinReset{"mobile_boot", &mobile_boot::reset};
const SeamList::Join joinSeam{
    "mobile_boot", [] { return StaticSeamCheck()("createApplication", mobile_boot::createApplication).names(); }};

void progress(double stage) { Framework::setLoadingProgress(LoadingProgress::shown(stage)); }

void usage(const char* event, rt::Value params = rt::Value::object()) { Statistic::flurryEvent(event, params); }

bool listed(const std::vector<std::string>& list, const std::string& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}
}  // namespace

// Before startInitialize there is no handler and the call does nothing; after the boot has gone
// the handler may still be set, but guarded turns it into an empty call.
void mobile_boot::onSetupFailed() {
    if (st().setupFailed) st().setupFailed();
}

bool mobile_boot::showPreloaderProgress(int percent) {
    if (!MobilePreloader::exists()) return false;
    MobilePreloader::getInstance()->setProgress(percent);
    return true;
}

bool mobile_boot::removePhonePreloader() {
    if (!MobilePreloader::exists()) return false;
    MobilePreloader::getInstance()->removePreloader();
    return true;
}

const char* mobile_boot::stepName(Step step) {
    switch (step) {
        case Step::WaitingForStage: return "waiting for the stage";
        case Step::WaitingForInitialData: return "waiting for initial data";
        case Step::WaitingForConnection: return "waiting for the first connection status";
        case Step::Authorising: return "authorising";
        case Step::CheckingVersion: return "checking the version";
        case Step::OfferingUpdate: return "offering an update";
        case Step::ConnectScreen: return "connect screen";
        case Step::GettingSocialId: return "getting the social id";
        case Step::Started: return "started";
        case Step::Stopped: return "stopped";
    }
    return "";
}

// A callback that does nothing once the boot is gone.
template <class F>
std::function<void()> mobile_boot::guarded(F f) {
    // A weak pointer is captured, so waiting callbacks do not prolong the flag's life. The test
    // below is whether the flag still exists, not what it holds.
    std::weak_ptr<bool> alive = alive_;
    return [alive, f = std::move(f)] {
        if (alive.lock()) f();
    };
}

mobile_boot::mobile_boot(const std::string& vendor) {
    setName("mobile_boot");
    if (!vendor.empty()) CapabilitiesFW::CUSTOM_VENDOR = vendor;
    // Not yet on a stage while constructing: the start waits for it.
    addedListener_ = addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAddedToStage();
    });
}

mobile_boot::~mobile_boot() {
    *alive_ = false;
    // These listeners hold a plain this, and guarded does not cover them: one left on the bus
    // would run on a destroyed object. A tag added to the class has to be added here too.
    for (const void* tag : {&setupTag_, &statusTag_, &authTag_, &versionTag_, &socialTag_})
        EventDispatcherFW::removeEventListeners(tag);
    rt::Runtime::clearTimerOn(timerRun_, socialTimer_);
}

void mobile_boot::setStep(Step step) {
    step_ = step;
    Debug::log(std::string("mobile_boot - ") + stepName(step));
}

void mobile_boot::onAddedToStage() {
    removeEventListener(addedListener_);
    addedListener_ = 0;
    // The window's stage is the framework's already: the program gave it when it made the window.
    if (!Framework::stage()) Debug::warn("mobile_boot::onAddedToStage - the framework has no stage");
    setStep(Step::WaitingForInitialData);
    // The listener is in place before MobileSetup::init runs a frame later, so the ready event is
    // not missed however quickly the set-up ends.
    Framework::addEventListener(
        FwEventType::INITIAL_DATA_READY,
        [this](const FwEvent&) {
            EventDispatcherFW::removeEventListeners(&setupTag_);
            checkInternetConnection();
        },
        &setupTag_);
    NextFrameEvent(guarded([] { MobileSetup::init(); }));
}

// With the offline behaviour off no checker is made here, so hasConnectivityMonitor stays false.
// Otherwise the first status decides just the moment: available or not, both lead to
// startInitialize.
void mobile_boot::checkInternetConnection() {
    if (!Settings::OFFLINE_BEHAVIOR) {
        startInitialize();
        return;
    }
    setStep(Step::WaitingForConnection);
    auto first = [this](const FwEvent&) { startInitialize(); };
    Framework::addEventListener(FwEventType::HTTP_AVAILABLE, first, &statusTag_);
    Framework::addEventListener(FwEventType::HTTP_NOT_AVAILABLE, first, &statusTag_);
    // Made after both listeners, so that its first report finds them.
    st().httpChecker = std::make_unique<HttpChecker>(SettingsMobile::INITIAL_SERVER_RELEASE() + "mmr.php");
}

void mobile_boot::startInitialize() {
    // Has to come before the rest: a later change of connection would otherwise run the whole
    // start again.
    EventDispatcherFW::removeEventListeners(&statusTag_);
    Framework::preinitStage(Framework::stage());
    if (auto* stage = this->stage()) stage->addChild(MobilePreloader::getInstance());
    MobileMessage::init();
    st().setupFailed = guarded([this] { onUserAuthorizationFailed(); });

    std::string lang = DeviceSettingsManager::getSetting("lang");
    // A standalone build with no saved language takes "en" and saves it; other builds carry the
    // empty text into the locale test below.
    if (Settings::STANDALONE && lang.empty()) {
        lang = "en";
        DeviceSettingsManager::setSetting("lang", lang);
    }
    // The language has to be listed and not ruled out; otherwise the start waits here until the
    // selector calls back.
    if (listed(MobileSetupBase::LOCALES_NOT_SUPPORTED, lang) || !listed(Locale::LOCALES, lang))
        MobileLanguageSelector::show(guarded([this] { applySettings(); }));
    else
        applySettings();
}

// Both listeners stay through repeated attempts until onVersionSuitable removes them. Added in
// tryToAuthorizeUser, which runs once per attempt, they would pile up.
void mobile_boot::applySettings() {
    Framework::addEventListener(
        SetupApi::EVENT_USER_AUTH_DATA_LOADED, [this](const FwEvent&) { onUserAuthorizationComplete(); }, &authTag_);
    Framework::addEventListener(
        SetupApi::EVENT_USER_AUTH_DATA_LOAD_ERROR_FATAL, [this](const FwEvent&) { onAuthorizationFatal(); }, &authTag_);
    progress(LoadingProgress::a_DEVICE_SETTINGS_LOADED);
    MobilePreloader::getInstance()->showFakeProgress(LoadingProgress::a_DEVICE_SETTINGS_LOADED,
                                                     LoadingProgress::b_SERVER_DATA_READY);
    Settings::setSetting("LANGUAGE", DeviceSettingsManager::getSetting("lang"));
    tryToAuthorizeUser(SettingsMobile::INITIAL_SERVER_RELEASE());
}

// The server is stored before the request, because onVersionUnsupported reads it to tell which
// server refused. Login data that is already an object is kept on a retry, with the id set anew.
void mobile_boot::tryToAuthorizeUser(const std::string& server) {
    setStep(Step::Authorising);
    Settings::setSetting("SERVER_FOR_INITIAL_DATA", server);
    usage("getGameDataFirstDo");
    if (!Settings::USER_AUTH_DATA.isObject()) Settings::USER_AUTH_DATA = rt::Value::object();
    Settings::USER_AUTH_DATA.set("idExternal", Settings::EXTERNAL_ID());
    SetupApi::loadUserAuthData();
}

void mobile_boot::onUserAuthorizationComplete() {
    usage("getGameDataFirstDone");
    // Without a connection the version limits are not looked at, and the start goes on as if the
    // version fitted.
    if (!HttpChecker::connectionAvailable()) {
        onVersionSuitable();
        return;
    }
    if (Settings::VERSIONS_INFO().isNil()) {
        MobilePopups::onSetupError();
        stopWithRetry("the authorisation answer has no version limits");
        return;
    }
    setStep(Step::CheckingVersion);
    // A further authorisation comes through here again; listeners left from an earlier one would
    // make one answer count twice.
    removeVersionListeners();
    Framework::addEventListener(
        FwEventType::VERSION_SUITABLE, [this](const FwEvent&) { onVersionSuitable(); }, &versionTag_);
    Framework::addEventListener(
        FwEventType::VERSION_UNSUPPORTED, [this](const FwEvent&) { onVersionUnsupported(); }, &versionTag_);
    Framework::addEventListener(
        FwEventType::UPDATE_ALLOWED, [this](const FwEvent&) { onUpdateAllowed(); }, &versionTag_);
    // Below the minimum the start ends with the critical update, whose box
    // only opens the store; the boot shows it, as no router answers yet.
    Framework::addEventListener(
        FwEventType::UPDATE_NEEDED, [this](const FwEvent&) { onUpdateNeeded(); }, &versionTag_);
    Versions::checkVersions();
}

void mobile_boot::onUpdateNeeded() {
    removeVersionListeners();
    setStep(Step::Stopped);
    MobilePopups::needCriticalUpdate();
}

void mobile_boot::removeVersionListeners() { EventDispatcherFW::removeEventListeners(&versionTag_); }

void mobile_boot::onVersionUnsupported() {
    removeVersionListeners();
    const std::string beta = SettingsMobile::INITIAL_SERVER_BETA();
    // When the release server refuses, the stored server differs from beta, so beta is tried. When
    // beta refuses too, the two are equal and the start stops instead of asking in turn without
    // end.
    if (Settings::SERVER_FOR_INITIAL_DATA() != beta) {
        Debug::warn("Version unsupported. Trying to load from BETA server [" + beta + "]");
        tryToAuthorizeUser(beta);
        return;
    }
    Debug::error("Version unsupported. You start version higher that allowed by server!");
    MobilePopups::onSetupError();
    stopWithRetry("both setup servers refuse this version");
}

void mobile_boot::onUpdateAllowed() {
    removeVersionListeners();
    setStep(Step::OfferingUpdate);
    MobilePopups::clientUpdateAvailable(nullptr, guarded([this] { onVersionSuitable(); }));
}

// Reached when the version fits, when the update popup's callback runs and when there is no
// connection. The fake progress is stopped before the real value is set, so it does not run over
// it.
void mobile_boot::onVersionSuitable() {
    MobilePreloader::getInstance()->stopFakeProgress();
    progress(LoadingProgress::b_SERVER_DATA_READY);
    removeVersionListeners();
    EventDispatcherFW::removeEventListeners(&authTag_);
    bool connected = false, guest = true;
    const rt::Value& auth = Settings::USER_AUTH_DATA;
    if (auth.isObject()) {
        rt::Value network = auth["network"];
        Settings::setSetting("NETWORK", network.isNil() ? std::string() : network.toString());
        usage("startNetwork", rt::Value::object({{"network", Settings::NETWORK()}}));
        rt::Value c = auth["connected"];
        // The flag counts as the text "1" or the number 1; the text "true" or the number 2 leaves
        // it false.
        connected = (c.isString() && c.asString() == "1") || (c.isNumber() && c.toNumber() == 1);
        guest = Settings::NETWORK() == "gst";
    }
    // A social id is asked for when the network is not "gst", the connected flag is set and there
    // is a connection. Network "gst" with the flag "1" still gets the connect screen.
    if (guest || !connected || !HttpChecker::connectionAvailable())
        showSNConnect();
    else
        checkSNConnect(Settings::NETWORK());
}

void mobile_boot::showSNConnect() {
    setStep(Step::ConnectScreen);
    usage("preConnectToFacebookShowed");
    auto screen = MobilePreConnectToFacebook::create();
    // A plain pointer for comparing: a listener holding the shared one would make the screen own
    // itself for as long as the listener stays.
    rt::vector::DisplayObject* raw = screen.get();
    screen->addEventListener(
        rt::Event::REMOVED_FROM_STAGE,
        [this, raw](rt::Event& e) {
            if (e.target() == static_cast<rt::EventDispatcher*>(raw)) onConnectDialogHide();
        },
        this);
    auto preloader = MobilePreloader::getInstance();
    preloader->hideProgressMc();
    preloader->addChild(screen);
    Debug::log("mobile_boot::showSNConnect - the connect screen is shown" +
               std::string(HttpChecker::connectionAvailable() ? "" : " (offline)"));
}

void mobile_boot::onConnectDialogHide() {
    // One frame later, so the start does not run inside the removal event still being handled.
    NextFrameEvent(guarded([this] { startApplication(); }));
}

// The id, a failure or the timeout can end this step. Each path removes the social listeners and
// the timer, so the others do not act afterwards. The request goes last, when all three are in
// place.
void mobile_boot::checkSNConnect(const std::string& network) {
    setStep(Step::GettingSocialId);
    SocialNetwork::addEventListener(
        SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED,
        [this](const FwEvent&) {
            EventDispatcherFW::removeEventListeners(&socialTag_);
            rt::Runtime::clearTimerOn(timerRun_, socialTimer_);
            startApplication();
        },
        &socialTag_);
    SocialNetwork::addEventListener(
        SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED, [this](const FwEvent&) { onSocialIdFailed(); },
        &socialTag_);
    // A network that never answers counts as a failed identification.
    socialTimer_ = rt::Runtime::setTimeoutOnCurrent(
        timerRun_, SOCIAL_ID_WAIT_MS, guarded([this] {
            socialTimer_ = 0;
            if (step_ != Step::GettingSocialId) return;
            Debug::warn("mobile_boot::checkSNConnect - no social id within " +
                        std::to_string(static_cast<int>(SOCIAL_ID_WAIT_MS / 1000)) + " s; the connect screen instead");
            onSocialIdFailed();
        }));
    SocialNetwork::getUserId(network);
}

void mobile_boot::onSocialIdFailed() {
    EventDispatcherFW::removeEventListeners(&socialTag_);
    rt::Runtime::clearTimerOn(timerRun_, socialTimer_);
    showSNConnect();
}

void mobile_boot::startApplication() {
    // A repeated call does nothing, so createApplication runs at most once per boot.
    if (step_ == Step::Started) return;
    setStep(Step::Started);
    // Removal from the parent may drop the last other reference; this one keeps the object alive
    // until the method returns.
    auto self = shared_from_this();
    MobilePreloader::getInstance()->showProgressMc();
    progress(LoadingProgress::c_APP_LOADED);
    if (createApplication)
        createApplication();
    else
        Debug::log("mobile_boot::startApplication - this build has no application object; the start ends here");
    if (auto* p = parent()) p->removeChild(this);
}

// The retry goes back to the release server even if the beta server was the one that failed.
void mobile_boot::onUserAuthorizationFailed() {
    usage("onUserAuthorizationFailed");
    MobilePopups::onConnectionError(guarded([this] { tryToAuthorizeUser(SettingsMobile::INITIAL_SERVER_RELEASE()); }));
}

void mobile_boot::onAuthorizationFatal() {
    onUserAuthorizationFailed();
    stopWithRetry("the setup server failed " + std::to_string(SetupApi::LOADING_ERRORS_LIMIT) + " times");
}

// With the product's silenced errors nothing would be on screen: the boot
// offers the retry itself, so the start never just waits.
void mobile_boot::stopWithRetry(const std::string& why) {
    setStep(Step::Stopped);
    // The callers have already asked for their own popup, so a further box is put up just when
    // those messages are suppressed.
    if (!MobilePopups::suppressConnectionErrorMessage) return;
    Debug::warn("mobile_boot - the start cannot go on (" + why + "); the player is offered a retry");
    MobileMessage::showMessage("message", "connection_problem", "try_again",
                               guarded([this] { tryToAuthorizeUser(SettingsMobile::INITIAL_SERVER_RELEASE()); }));
}

bool mobile_boot::hasConnectivityMonitor() { return st().httpChecker != nullptr; }

// createApplication is cleared too and has to be installed again before the next boot, or
// startApplication just logs and leaves the stage.
void mobile_boot::reset() {
    st().httpChecker.reset();
    st().setupFailed = nullptr;
    createApplication = nullptr;
}
