/*
 * Starts the framework once on a stage, keeps its state for the run, and takes it down again.
 * init() builds the instance and runs start(), which prepares the stage, error handling and clock,
 * scales the scenes to the stage and at the end has the initialized event sent. From then on stage
 * events drive the code: resizes rescale the scenes, activation changes sound and saves data, and
 * presses feed the idle timers. The functions share one State plus a generation number, which
 * callbacks compare so that those left from before reset() do nothing.
 */
#include "Framework.h"

#include <algorithm>
#include <cstdlib>

#include "FrameworkGpu.h"
#include "FrameworkLinks.h"
#include "GameApi.h"
#include "IFwApplication.h"
#include "SocialNetwork.h"
#include "controller/utils/CacheColtroller.h"
#include "engine/classes/Locale.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/debug/Debug.h"
#include "engine/debug/DeviceLoggingService.h"
#include "engine/debug/Exception.h"
#include "engine/display/scene/Scene.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/events/FwEventType.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/managers/FontManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/mobile/StatisticAppsFlyer.h"
#include "engine/social/SocialLinks.h"
#include "engine/social/SocialNetworkPool.h"
#include "engine/sound/SoundManager.h"
#include "engine/transport/DoubleSessionChecker.h"
#include "engine/transport/TransportLinks.h"
#include "engine/user/FwUser.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "engine/utils/MobileUtils.h"
#include "engine/utils/StringUtils.h"
#include "engine/utils/Time.h"
#include "framework/ApplicationDimensions.h"
#include "model/common/GameData.h"
#include "model/common/Settings.h"
#include "model/common/TimeBonusLinks.h"
#include "model/common/Versions.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/platform/Capabilities.h"

namespace {

// What one run of the framework holds; reset() replaces it whole, so a member added here goes back
// to its default.
struct State {
    // Declared first so that it outlives the trackers that listen to it.
    std::shared_ptr<rt::RuntimeStage> stage;
    std::unique_ptr<Framework> instance;
    IFwApplication* application = nullptr;
    std::unique_ptr<ApplicationDimensions> dimensions;
    std::unique_ptr<DoubleSessionChecker> doubleSessionChecker;
    bool somethingClickedSended = false;
    rt::TimerId somethingClickedTimeout = 0;
    rt::TimerId somethingClickedTimeoutFunnel = 0;
    rt::TimerId castUpdatedTime = 0;
    rt::TimerId displayListClickTimer = 0;
    // Volume to give back on activation; 1 until a deactivation stores the level in use.
    double temporarySoundLevel = 1;
    bool isScenesCreated = false;
    bool appIsActive = true;
    rt::Subscription uncaughtErrorListenerOwner;
    std::vector<rt::ListenerId> stageListeners;
    rt::RuntimeStage* listenedStage = nullptr;
    // The runtime the timer ids belong to. An id means nothing on another runtime, so clearTimer()
    // checks this first.
    rt::Runtime* timerRun = nullptr;
    // True while start() runs, so an init() made from inside it returns instead of building a
    // second instance.
    bool building = false;
};

State& st() {
    static State s;
    return s;
}

// Counts the resets. It stays outside State because assigning a fresh State would set it back to
// 0, and callbacks of an older run would pass their check again.
uint64_t gGeneration = 0;

std::string num(double v) { return rt::numberToString(v); }

void setSceneScale(double scale, double x, double y) {
    Scene::setScaleFactor(scale);
    Scene::setOffsetX(x);
    Scene::setOffsetY(y);
    Scene::alignChildren();
}

// The design area scaled to the stage's width (or height), centred on the other side.
void fitDesignArea(bool byWidth) {
    // A 1000 by 500 design on a 2000 by 1200 stage, fitted by width, gets scale 2 and a y offset
    // of (1200 - 1000) / 2 = 100. On a stage 800 high the offset is -100, and the top and bottom
    // are cut.
    double w = Framework::dimensions().stageWidth(), h = Framework::dimensions().stageHeight();
    double aw = Settings::APP_WIDTH(), ah = Settings::APP_HEIGHT();
    // Written as a negation so that NaN is refused along with zero and negatives; the old scale
    // then stays.
    if (!(aw > 0) || !(ah > 0)) {
        Debug::error("Framework::calculateOffsetsAndScaleFactor - APP_WIDTH and APP_HEIGHT must be positive");
        return;
    }
    if (byWidth) {
        double scale = w / aw;
        setSceneScale(scale, 0, (h - ah * scale) / 2);
    } else {
        double scale = h / ah;
        setSceneScale(scale, (w - aw * scale) / 2, 0);
    }
}

rt::Runtime* loop() { return rt::Runtime::hasCurrent() ? &rt::Runtime::current() : nullptr; }

// Timers of the framework live on the runtime that was current when they were set.
void clearTimer(rt::TimerId& id) {
    State& s = st();
    // Pointers are compared before use, so a runtime that is no longer current is not touched; the
    // id is dropped either way.
    if (id && s.timerRun && loop() == s.timerRun) s.timerRun->clearTimer(id);
    id = 0;
}

// Returns 0 when no runtime is current, an id that clearTimer() passes over; the callback is then
// dropped.
rt::TimerId setTimer(double ms, std::function<void()> fn) {
    rt::Runtime* run = loop();
    if (!run) return 0;
    st().timerRun = run;
    uint64_t gen = gGeneration;
    return run->setTimeout(ms, [gen, fn = std::move(fn)] {
        if (gen == gGeneration) fn();
    });
}

// Registers a listener for this run only: the id is kept for reset(), and the generation check
// stops a call that comes later.
void listenStage(rt::RuntimeStage& stage, const std::string& type, std::function<void(rt::Event&)> fn) {
    State& s = st();
    uint64_t gen = gGeneration;
    s.listenedStage = &stage;
    s.stageListeners.push_back(stage.addEventListener(type, [gen, fn = std::move(fn)](rt::Event& e) {
        if (gen == gGeneration) fn(e);
    }));
}

}  // namespace

Framework::~Framework() = default;

uint64_t Framework::generation() { return gGeneration; }

void Framework::init(IFwApplication* application) {
    State& s = st();
    // A second call is ignored, and its application with it, until reset().
    if (s.instance || s.building) return;
    s.application = application;
    s.building = true;
    // Nothing inside the start may use the instance: it exists once the start returns.
    auto instance = std::unique_ptr<Framework>(new FrameworkGpu());
    instance->start();
    s.building = false;
    s.instance = std::move(instance);
}

Framework* Framework::getInstance() { return st().instance.get(); }

const std::shared_ptr<rt::RuntimeStage>& Framework::stage() { return st().stage; }
void Framework::setStage(std::shared_ptr<rt::RuntimeStage> stage) { st().stage = std::move(stage); }
IFwApplication* Framework::application() { return st().application; }

User& Framework::user() { return FwUser::own(); }

std::shared_ptr<User> Framework::sharedUser() { return FwUser::ownShared(); }

void Framework::setUser(std::shared_ptr<FwUser> user) { FwUser::setOwn(std::move(user)); }

std::shared_ptr<BillingService>& Framework::billingService() {
    static std::shared_ptr<BillingService> service;
    return service;
}

// Made on first request, so it can be used before init() and again after reset().
ApplicationDimensions& Framework::dimensions() {
    State& s = st();
    if (!s.dimensions) s.dimensions = std::make_unique<ApplicationDimensions>();
    return *s.dimensions;
}

bool Framework::isScenesCreated() { return st().isScenesCreated; }
bool Framework::stageIsHorizontal() { return dimensions().stageWidth() > dimensions().stageHeight(); }
bool Framework::appIsActive() { return st().appIsActive; }
LibraryClasses& Framework::libraryClasses() { return LibraryClasses::program(); }

// An error with one of these ids is still reported, but uncaught errors are no longer listened for
// after it.
const std::vector<int>& Framework::stopListeningErrorIds() {
    static const std::vector<int> ids{3672, 3675, 3691, 3613, 2006, 1125, 3671, 3677, 2058, 1000, 3694, 3780};
    return ids;
}

// The base construction, in its order.
void Framework::start() {
    // The order matters: the stage comes first because the dimensions and scaling read it, and
    // checkInitialization() last because it can announce the framework as ready.
    State& s = st();
    if (!Settings::MOBILE) {
        // The web build's page loader lies outside this program; the store stays as it is.
        Debug::warn("Framework::start - no page loader in this build");
    }
    initStage(s.application && s.application->stage() ? s.application->stage() : s.stage);
    initDebugger();
    initUncaughtErrorHandler();
    SocialNetworkPool::init();
    GameData::init();
    Time::initialize();
    Debug::log("Client timezone offset: " + num(Time::deviceTimezoneOffsetMinutes() / 60) + " hours.");
    checkInitialization();
}

void Framework::initStage(const std::shared_ptr<rt::RuntimeStage>& given) {
    State& s = st();
    const std::shared_ptr<rt::RuntimeStage>& stage = given;
    if (!stage) {
        Debug::error("Framework::initStage - no stage");
        return;
    }
    // preinitStage() stores the stage, so a host that called it beforehand does not get the
    // activation listeners twice.
    if (!s.stage) preinitStage(stage);
    rt::Value force = Settings::getSetting("FORCE_RESIZE_LISTENING");
    // The desktop build's stage is its window's, which the player resizes.
    if (!Settings::MOBILE || Settings::STANDALONE || force.toBool())
        listenStage(*stage, rt::RuntimeStage::RESIZE, [](rt::Event&) {
            // No instance exists until start() returns, so a resize during the start is passed
            // over here.
            if (auto* f = getInstance()) f->onResize();
        });
    listenStage(*stage, rt::RuntimeStage::FULL_SCREEN,
                [](rt::Event& e) { EventDispatcherFW::dispatchEvent(FwEvent("fullScreen", e.data())); });
    // A press on the bare stage has the target "stage"; other targets mean something on it was
    // hit.
    listenStage(*stage, rt::RuntimeStage::MOUSE_DOWN,
                [](rt::Event& e) { onMouseDown(e.data().get("target").toString() == "stage"); });
    if (checkRunningVersion({11, 3})) {
        listenStage(*stage, rt::RuntimeStage::FULL_SCREEN_INTERACTIVE_ACCEPTED, [](rt::Event& e) {
            bool full = e.data().get("fullScreen").toBool();
            if (auto* f = getInstance()) f->fullScreenInteractiveAccepted(full);
            EventDispatcherFW::dispatchEventWith(FwEventType::FULL_SCREEN_INTERACTIVE_ACCEPTED, full);
        });
    }
}

void Framework::preinitStage(std::shared_ptr<rt::RuntimeStage> stage) {
    if (!stage) return;
    State& s = st();
    s.stage = stage;
    if (Settings::MOBILE) {
        const std::string& aspect = MobileUtils::getInstance().ASPECT_RATIO();
        if (aspect == "landscape" || aspect == "portrait" || aspect == "any") {
            ApplicationDimensions& d = dimensions().capture(stage.get());
            if (aspect == "landscape")
                d.rulesLandscape();
            else if (aspect == "portrait")
                d.rulesPortrait();
            else
                d.rulesAny();
        }
        if (CapabilitiesFW::isIOS()) {
            try {
                stage->setDisplayState(rt::RuntimeStage::FULL_SCREEN_INTERACTIVE);
            } catch (const std::exception&) {
            }
        }
    } else {
        dimensions().capture(stage.get()).rulesLandscape();
        try {
            stage->setDisplayState(rt::RuntimeStage::NORMAL);
        } catch (const std::exception&) {
        }
    }
    listenStage(*stage, rt::RuntimeStage::ACTIVATE, [](rt::Event&) { onActivate(); });
    listenStage(*stage, rt::RuntimeStage::DEACTIVATE, [](rt::Event&) { onDeactivate(); });
    stage->align = "TL";
    stage->scaleMode = "noScale";
    stage->quality = "high";
    stage->frameRate = Settings::FRAMERATE;
    stage->stageFocusRect = false;
}

void Framework::initDebugger() {
    if (Settings::MOBILE && !Settings::STANDALONE) {
        DeviceLoggingService::initialize();
        Debug::setDebugger(DeviceLoggingService::sink());
        return;
    }
    // Desktop and web builds: the hidden key sequence shows the console.
    uint64_t gen = gGeneration;
    Debug::addSecretKeyEvent([gen] {
        if (gen == gGeneration && getInstance()) getInstance()->onProtectedKeyEvent();
    });
}

void Framework::initUncaughtErrorHandler() {
    // The subscription is kept in State, because onUncaughtError() and reset() both end it through
    // cancel().
    st().uncaughtErrorListenerOwner = rt::UncaughtErrors::listen(onUncaughtError);
}

void Framework::onProtectedKeyEvent() { Debug::setVisible(true); }

void Framework::checkInitialization() {
    scenesCreated();
    checkDoubleWindow();
}

void Framework::scenesCreated() {
    ApplicationDimensions& d = dimensions();
    Debug::log("SCENES CREATED: " + num(d.stageWidth()) + " " + num(d.stageHeight()) + " " +
               num(Settings::APP_WIDTH()) + " " + num(Settings::APP_HEIGHT()));
    calculateOffsetsAndScaleFactor();
    if (Settings::MOBILE) fullscreenModeOn();
    // From here on onResize() acts; earlier resizes are skipped, as the scaling above reads the
    // current size.
    st().isScenesCreated = true;
}

void Framework::calculateOffsetsAndScaleFactor() {
    // Mode 0 picks by shape: a stage wider than high is fitted by height, a square or tall one by
    // width. Mode 1 forces width; other values mean height.
    int mode = sceneScalingMode;
    if (mode == 0) mode = stageIsHorizontal() ? 2 : 1;
    if (mode == 1)
        calculateOffsetsAndScaleFactorByWidth();
    else
        calculateOffsetsAndScaleFactorByHeight();
}

void Framework::calculateOffsetsAndScaleFactorByHeight() { fitDesignArea(false); }

void Framework::calculateOffsetsAndScaleFactorByWidth() { fitDesignArea(true); }

void Framework::onResize() {
    State& s = st();
    int w = s.stage ? s.stage->stageWidth() : 0, h = s.stage ? s.stage->stageHeight() : 0;
    Debug::log("RESIZE: " + num(w) + " " + num(h) + " " + num(Settings::APP_WIDTH()) + " " +
               num(Settings::APP_HEIGHT()));
    if (!s.isScenesCreated) return;
    calculateOffsetsAndScaleFactor();
    // Sent after the rescale, so listeners find the scenes already at their new scale.
    EventDispatcherFW::dispatchEventWith("resize", rt::Value::object({{"width", w}, {"height", h}}));
    if (Scene::inCast()) {
        // Each resize restarts the wait, so dragging a window edge redraws the cast once,
        // CAST_REDRAW_MS after the last change.
        clearTimer(s.castUpdatedTime);
        s.castUpdatedTime = setTimer(CAST_REDRAW_MS, [] {
            st().castUpdatedTime = 0;
            Scene::updateCast();
        });
    }
}

void Framework::checkDoubleWindow() {
    State& s = st();
    if (Settings::UDID().empty()) {
        dispatchInitialized();
        return;
    }
    s.doubleSessionChecker = std::make_unique<DoubleSessionChecker>();
    uint64_t gen = gGeneration;
    s.doubleSessionChecker->addEventListener(rt::Event::COMPLETE, [this, gen](rt::Event&) {
        if (gen != gGeneration) return;
        // Removed on the first completion, so initialization is announced once per check.
        st().doubleSessionChecker->removeEventListeners(rt::Event::COMPLETE);
        dispatchInitialized();
    });
    s.doubleSessionChecker->check();
}

// Goes through NextFrameEvent because this can run inside start(), while getInstance() still
// returns null and listeners could not reach the framework.
void Framework::dispatchInitialized() {
    uint64_t gen = gGeneration;
    NextFrameEvent([gen] {
        if (gen == gGeneration) EventDispatcherFW::dispatchEventWith(FwEventType::FRAMEWORK_INITIALIZED);
    });
}

// Full screen.
void Framework::fullscreenModeOn() {
    // Counted before the checks below, so mobile builds and a stage already in full screen also
    // record it.
    Statistic::setSomethingClickedData(rt::Value::object({{"button", "fullScreen"}}));
    Statistic::somethingClicked();
    if (Settings::MOBILE) return;
    auto& stage = st().stage;
    if (!stage || stage->displayState() != rt::RuntimeStage::NORMAL) return;
    try {
        // Runtimes before 11,3 get plain full screen in place of the mode set in fullscreenMode.
        stage->setDisplayState(checkRunningVersion({11, 3}) ? fullscreenMode : std::string("fullScreen"));
    } catch (const std::exception&) {
    }
}

void Framework::fullscreenModeOff() {
    if (Settings::MOBILE) return;
    auto& stage = st().stage;
    if (!stage) return;
    const std::string& state = stage->displayState();
    if (state != rt::RuntimeStage::FULL_SCREEN_STATE && state != rt::RuntimeStage::FULL_SCREEN_INTERACTIVE) return;
    try {
        stage->setDisplayState(rt::RuntimeStage::NORMAL);
    } catch (const std::exception&) {
    }
}

void Framework::fullscreenModeChange() {
    // Before the instance exists the toggle is worked out here; afterwards the instance's handler
    // does it.
    if (auto* f = getInstance())
        f->onFullscreenModeChanged();
    else if (isFullscreen())
        fullscreenModeOff();
    else
        fullscreenModeOn();
}

void Framework::onFullscreenModeChanged() {
    auto& stage = st().stage;
    if (stage && stage->displayState() == rt::RuntimeStage::NORMAL)
        fullscreenModeOn();
    else
        fullscreenModeOff();
}

void Framework::fullScreenInteractiveAccepted(bool) {}

bool Framework::isFullscreen() {
    auto& stage = st().stage;
    return stage && stage->displayState() != rt::RuntimeStage::NORMAL;
}

bool Framework::isFullscreenInteractive() {
    auto& stage = st().stage;
    return stage && stage->displayState() == rt::RuntimeStage::FULL_SCREEN_INTERACTIVE;
}

// Activity.
void Framework::onActivate() {
    State& s = st();
    s.appIsActive = true;
    if (Settings::MOBILE) {
        SoundManager::setVolumeLevel(std::clamp(s.temporarySoundLevel, 0.0, 1.0));
        // Whenever the player returns, an update offer or a required update can appear.
        if (applicationIsReady) Versions::getVersions();
    }
    if (s.stage) s.stage->quality = std::string(s.stage->quality);
}

void Framework::onDeactivate() {
    State& s = st();
    s.appIsActive = false;
    if (Settings::MOBILE) {
        // The level has to be read before muting, or onActivate() would bring back silence.
        s.temporarySoundLevel = SoundManager::volumeLevel();
        SoundManager::setVolumeLevel(0);
    }
    // A device may end a process in the background without a word.
    savePendingDeviceData();
}

void Framework::savePendingDeviceData() {
    FwUser::savePendingOwnChange();
    DeviceSettingsManager::flushPending();
}

// Input watch.
void Framework::onMouseDown(bool onStage) {
    State& s = st();
    // Only the first press of a run is reported as such; reset() allows it again.
    if (!s.somethingClickedSended) {
        s.somethingClickedSended = true;
        Statistic::addEventToQueue(90, Statistic::EVENT_TYPE_LOADING);
        StatisticAppsFlyer::TrackEvent(StatisticAppsFlyer::SETUP().event_token_first_click);
    }
    updateStatisticTimeout();
    // The flag is true for DISPLAY_LIST_CLICK_MS after a press on something other than the bare
    // stage. A new press ends the old period first, so an earlier timer cannot cut the new one
    // short.
    displayListClicked = false;
    clearTimer(s.displayListClickTimer);
    if (!onStage) {
        displayListClicked = true;
        s.displayListClickTimer = setTimer(DISPLAY_LIST_CLICK_MS, [] {
            st().displayListClickTimer = 0;
            displayListClicked = false;
        });
    }
}

void Framework::updateStatisticTimeout() {
    State& s = st();
    // Each press restarts both idle timers, so they fire only after END_SESSION_MS and
    // FUNNEL_IDLE_MS without one.
    clearTimer(s.somethingClickedTimeout);
    s.somethingClickedTimeout = setTimer(END_SESSION_MS, [] {
        st().somethingClickedTimeout = 0;
        Statistic::addEventToQueue(rt::Value::object(), Statistic::EVENT_TYPE_SEND, "user.endSession");
        Statistic::setSendingEndSession(true);
        Statistic::stopPing();
    });
    clearTimer(s.somethingClickedTimeoutFunnel);
    s.somethingClickedTimeoutFunnel = setTimer(FUNNEL_IDLE_MS, [] {
        st().somethingClickedTimeoutFunnel = 0;
        Statistic::addEventToQueue(250, Statistic::EVENT_TYPE_FUNNEL);
    });
    // The idle timer has ended the session, so this press opens it again: the initial data is
    // marked unsent and sent anew, and the end mark is cleared so that later presses do not repeat
    // it.
    if (Statistic::isSendingEndSession()) {
        Statistic::setInitialDataSended(false);
        Statistic::sendUserInitialData();
        Statistic::setSendingEndSession(false);
    }
}

// Uncaught errors.
void Framework::onUncaughtError(const rt::UncaughtError& error) {
    std::string title = error.text;
    std::string message;
    if (error.kind == rt::UncaughtError::Kind::Error || error.kind == rt::UncaughtError::Kind::ErrorEvent) {
        if (error.errorId == IGNORED_ERROR_ID) return;
        const auto& stop = stopListeningErrorIds();
        if (std::find(stop.begin(), stop.end(), error.errorId) != stop.end()) st().uncaughtErrorListenerOwner.cancel();
        message = error.kind == rt::UncaughtError::Kind::Error ? error.stack : error.text;
    } else {
        message = error.text;
    }
    Exception("uncaught", title, message);
}

// Preloader.
void Framework::setLoadingProgress(int percent) {
    if (!FrameworkLinks::get().setPreloaderProgress(percent))
        Debug::warn("Framework::setLoadingProgress - no preloader takes the progress " + std::to_string(percent));
}

void Framework::removePreloader() { FrameworkLinks::get().removePreloader(); }

// Runtime version.
std::string Framework::getRunningRuntimeVersion() {
    const std::string& v = rt::Capabilities::info().version;
    // A version such as "LNX 11,2,202" gives "11,2,202"; one with no blank is returned whole.
    auto blank = v.find(' ');
    return blank == std::string::npos ? v : v.substr(blank + 1);
}

std::vector<std::string> Framework::getRunningRuntimeVersionParts() {
    return StringUtils::split(getRunningRuntimeVersion(), ',');
}

// Compares part by part, and the first difference decides: 11,2 against {11, 3} is false, 12,0 is
// true at once. When the shared parts are equal the answer is true, so 11 alone also meets {11,
// 3}.
bool Framework::checkRunningVersion(const std::vector<int>& required) {
    auto parts = getRunningRuntimeVersionParts();
    size_t n = std::min(parts.size(), required.size());
    for (size_t i = 0; i < n; ++i) {
        long running = std::strtol(parts[i].c_str(), nullptr, 10);
        if (running != required[i]) return running > required[i];
    }
    return true;
}

void Framework::reset() {
    State& s = st();
    // Raised first, so a callback that fires during the teardown already sees itself as outdated.
    ++gGeneration;
    // Timers go before State is replaced, since the ids and the runtime they belong to are lost
    // with it.
    clearTimer(s.somethingClickedTimeout);
    clearTimer(s.somethingClickedTimeoutFunnel);
    clearTimer(s.castUpdatedTime);
    clearTimer(s.displayListClickTimer);
    s.uncaughtErrorListenerOwner.cancel();
    // The ids belong to listenedStage; if another stage has been set since, they are not used on
    // it.
    if (s.stage && s.listenedStage == s.stage.get())
        for (auto id : s.stageListeners) s.stage->removeEventListener(id);
    s.doubleSessionChecker.reset();
    FrameworkGpu::resetGpu();
    // The layer roots belong to the framework's run.
    Scene::reset();
    SceneGpu::reset();
    // Dropped by hand before the assignment below, which replaces members in declaration order and
    // would release the stage first, ahead of the objects that use it.
    s.instance.reset();
    s.dimensions.reset();
    s = State();
    LibraryClasses::program().clear();
    // These are statics of the class, not part of State, so each needs its own line here.
    resources.reset();
    userRegistered = true;
    applicationIsReady = false;
    fullscreenMode = "fullScreenInteractive";
    sceneScalingMode = 0;
    displayListClicked = false;
}

// Its constructor runs during static initialization and hands reset() over under this name.
static const rt::StaticState::Join joinReset{"Framework", &Framework::reset};
