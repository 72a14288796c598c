/*
 * Takes the product from its first stage step to a running lobby by overriding the steps of
 * FWapplication, several of which run the base step of the same name before or after their own
 * work. Timers, pack completions, server answers and engine events that touch this object hold a
 * weak pointer to it, so one that arrives after the application is gone does nothing. Player data
 * has one way in: getUserData() and updateUserData() both end in gotUserData(), which fills the
 * user, announces the change and refreshes the lobby. Machine packs come from a pass that
 * schedules itself again, with packTimers_ recording which packs are under way.
 */
#include "application.h"

#include <algorithm>

#include "ApplicationLinks.h"
#include "Framework.h"
#include "FrameworkGpu.h"
#include "GameFacade.h"
#include "controller/game/slots/server/IRequestProvider.h"
#include "controller/mobile/MobileEvents.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/DepositsList.h"
#include "engine/classes/Countries.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/FwEventType.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/promo/PromoManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/FwUser.h"
#include "engine/user/User.h"
#include "engine/utils/CapabilitiesFW.h"
#include "model/common/ApplicationAssetsConfig.h"
#include "model/common/CommonVariables.h"
#include "model/common/DeploymentSettings.h"
#include "model/common/LoadingProgress.h"
#include "model/common/ResourcesConfig.h"
#include "model/common/Settings.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallManager.h"
#include "model/game/slots/HallModel.h"
#include "model/game/slots/SlotConfigRegistry.h"
#include "model/game/slots/SlotOpenServices.h"
#include "rt/core/Json.h"
#include "rt/core/Runtime.h"
#include "rt/engine/Engine.h"
#include "rt/scene/Stage.h"
#include "slots/lobby/ChooserLinks.h"
#include "slots/lobby/LobbyChooseGameController.h"
#include "view/gui/common/GamePreloader.h"
#include "view/gui/lobby/Lobby.h"
#include "view/gui/lobby/LobbyLinks.h"
#include "view/gui/lobby/StatusBarLobby.h"
#include "view/gui/mobile/MobileMessage.h"
#include "view/gui/mobile/MobilePopups.h"
#include "view/gui/mobile/MobilePreConnectToFacebookChooseLogin.h"
#include "view/popups/common/BuyDoneDialog.h"
#include "view/popups/common/BuyFailedDialog.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/common/TournamentWinDialog.h"
#include "view/popups/common/WelcomeDialog.h"
#include "view/popups/game/slots/BuyDoneDialogSB.h"
#include "view/popups/system/DoubleReloadDialog.h"
#include "view/popups/system/GameRequestTimeoutDialog.h"
#include "view/popups/system/Message.h"
#include "view/popups/system/ReconnectDialog.h"

namespace {
constexpr const char* CONTEXT_CREATED = "context3DCreate";

// An empty language setting counts as English, so the locale and the sound locale start from a
// non-empty code.
std::string language() {
    std::string l = Settings::LANGUAGE();
    return l.empty() ? "en" : l;
}
}  // namespace

const std::vector<std::string>& application::preloadedSounds() {
    // These are codes of the asset table, not file names; startSounds() looks each one up and
    // requests them in this order. The list is built once, on the first call.
    static const std::vector<std::string> sounds = {
        "add_counter",   "click",         "popup_new_level", "purchase_coins",   "reel_stop_1", "slot_win",
        "sound_hide",    "sound_show",    "spin_loop_1",     "usual_popup_open", "wheel_stop",  "wheel_turning",
        "bonus_collect", "respin_sound",  "rewind_sound",    "bet_inc",          "bet_dec",     "slide_sound_1",
        "slide_sound_2", "slide_sound_3", "intrigue_speedup"};
    return sounds;
}

// The design sizes share one height of 640 and round the width up: 640 * 16 / 9 is 1137.8, hence
// 1138, and 640 * 4 / 3 is 853.3, hence 854. The lobby and the APP_WIDTH setting start from the
// narrower width, so a change to it must be made in all three places.
application::application(std::shared_ptr<rt::RuntimeStage> stage) : FWapplication(std::move(stage)) {
    Framework::sceneScalingMode = 2;
    Scene::WIDTH_169 = 1138;
    Scene::HEIGHT_169 = 640;
    Scene::WIDTH_43 = 854;
    Scene::HEIGHT_43 = 640;
    Settings::LOBBY_WIDTH = 854;
    Settings::setSetting("APP_HEIGHT", 640);
    Settings::setSetting("APP_WIDTH", 854);
    LoadingProgress::installProductValues();
}

application::~application() {
    // Pending timers and the engine listener are released with the object. The runtime or the
    // engine may already be gone at shutdown, so each is checked before it is used.
    for (auto& [pack, timer] : packTimers_)
        if (rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(timer);
    if (downloadSlotsTimeout_ && rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(downloadSlotsTimeout_);
    if (contextListener_)
        if (rt::Engine* engine = FrameworkGpu::fGpu()) engine->stage().removeEventListener(contextListener_);
}

std::shared_ptr<application> application::create(std::shared_ptr<rt::RuntimeStage> stage) {
    auto app = std::make_shared<application>(std::move(stage));
    // Runs only after make_shared has finished, because the object needs a shared owner before
    // weak pointers to it can be handed to callbacks.
    app->addedToStage();
    return app;
}

void application::onFrameWorkInitialized() {
    // Only production copies the statistics keys into the settings, and does so before the base
    // step, so whatever that step starts can already read them.
    if (Settings::MODE() == Settings::MODE_PRODUCTION) {
        rt::Value keys = DeploymentSettings::statisticKeys();
        for (const auto& key : keys.keys()) Settings::setSetting(key, keys.get(key));
    }
    Settings::VIP_ALLOWED = true;
    FWapplication::onFrameWorkInitialized();
    // Read again after the base step, so that a width changed there replaces the 854 set in the
    // constructor.
    Settings::LOBBY_WIDTH = Settings::getSetting("APP_WIDTH").toNumber();
    struct Step {
        std::string_view event;
        int step;
    };
    // Each of these events reports its loading step once: the listener removes itself on the first
    // call, so later visits to the hall or later game clicks add nothing to the queue.
    for (const Step& s : {Step{FwEventType::HALL_LOADING_REQUESTED, 93}, Step{FwEventType::HALL_LOADED, 95},
                          Step{FwEventType::GAME_CLICK, 78}}) {
        // The listener outlives this loop and its temporary list, so it captures a copy of the
        // number and not the reference s.
        const int step = s.step;
        Framework::addEventListener(
            s.event,
            [step](const FwEvent& e) {
                e.removeCurrentListener();
                Statistic::addEventToQueue(step, Statistic::EVENT_TYPE_LOADING);
            },
            this);
    }
}

// Stops what the assets loader is doing, applies the language, then queues the start packs, and
// only then lets the base step go on. Entries of a type other than "pack" are passed over here.
// Each pack reports to onEachResourceLoadingComplete() with its own status.
void application::loadResources() {
    resourcesReady = true;
    SourcesManager& sources = SourcesManager::getInstance();
    sources.assetsLoader()->stop();
    Locale::relocalizeSounds = false;
    Locale::relocalize(language());
    std::weak_ptr<FWapplication> self = weak();
    for (const auto& pack : ResourcesConfig::resourcesForLoading()) {
        if (pack.type != "pack") continue;
        sources.getPack(
            pack.name, pack.version,
            [self](const SourceHandlerPtr& handler, int status) {
                if (auto app = self.lock()) app->onEachResourceLoadingComplete(handler, status);
            },
            pack.loadLocally);
    }
    FWapplication::loadResources();
}

// On Android and Amazon the ready state is put off: this call only starts a renewal of the GPU
// context, and onGpuContextRestored() runs the base step when the engine reports the new one.
// Elsewhere, or without an engine, the base step runs at once.
void application::setApplicationIsReady() {
    rt::Engine* engine = FrameworkGpu::fGpu();
    if (engine && (CapabilitiesFW::isAndroid() || CapabilitiesFW::isAmazon())) {
        // A listener already in place means a renewal is under way; a second call must not add
        // another listener or reset the device again.
        if (contextListener_) return;
        std::weak_ptr<FWapplication> self = weak();
        // Registered before the reset is scheduled, so the event cannot be missed.
        contextListener_ = engine->stage().addEventListener(CONTEXT_CREATED, [self](rt::Event&) {
            if (auto app = std::static_pointer_cast<application>(self.lock())) app->onGpuContextRestored();
        });
        // The context goes now; the engine makes a new one and tells on a later frame.
        NextFrameEvent([] {
            if (rt::Engine* e = FrameworkGpu::fGpu()) e->deviceReset();
        });
        return;
    }
    FWapplication::setApplicationIsReady();
}

// Removes the listener first, so that a context created later in the run does not make the
// application ready a second time. The base step is called by its qualified name; a call to this
// class's own override would start another renewal.
void application::onGpuContextRestored() {
    if (rt::Engine* engine = FrameworkGpu::fGpu(); engine && contextListener_)
        engine->stage().removeEventListener(contextListener_);
    contextListener_ = 0;
    FWapplication::setApplicationIsReady();
    debugGpuScene();
}

void application::onSleepTimer() {
    // The tutorial and the beginner's round leave before the base step too, not just before the
    // message.
    if (Framework::user().get("tutorialRunning").asBool() || Game::isNoobRound()) return;
    // Without a runtime the time is 0, which cannot exceed the last mouse move by SLEEP_TIME, so
    // no message appears.
    const double now = rt::Runtime::hasCurrent() ? rt::Runtime::current().wallTimeMs() : 0;
    GameModel* model = GameFacade::model();
    const std::string state = model && model->state() ? *model->state() : "";
    if (now - lastTimeMouseMove() > SLEEP_TIME && (state == "ChooseCards" || state == "Game")) {
        std::weak_ptr<FWapplication> weak = this->weak();
        ApplicationLinks::get().messageBox.show("systemdialog_user_sleep_description", "systemdialog_user_sleep_title",
                                                "CONTINUE", [weak] {
                                                    if (auto self = std::static_pointer_cast<application>(weak.lock()))
                                                        self->onSleepClick();
                                                });
    }
    FWapplication::onSleepTimer();
}

void application::onSleepClick() { Lobby::getInstance()->logOut(true); }

// Logs one branch of the engine's scene: the first child of the stage, that child's own first
// child, and the direct children of the latter. It leaves quietly when a level is empty or is not
// a sprite.
void application::debugGpuScene() {
    rt::Engine* engine = FrameworkGpu::fGpu();
    if (!engine || engine->stage().numChildren() == 0) return;
    auto root = std::dynamic_pointer_cast<rt::Sprite>(engine->stage().getChildAt(0));
    if (!root || root->numChildren() == 0) return;
    auto element = root->getChildAt(0);
    auto n = [](double v) { return std::to_string(v); };
    Debug::log("debug sscene:: " + element->name() + " width " + n(element->width()) + " height " +
               n(element->height()) + " x " + n(element->x()) + " y " + n(element->y()) + " scale " +
               n(element->scaleX()) + " alpha " + n(element->alpha()) + " visible " +
               (element->visible() ? "true" : "false"));
    if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(element))
        for (int i = 0; i < sprite->numChildren(); ++i) {
            auto c = sprite->getChildAt(i);
            Debug::log("debug sscene:: " + c->name() + " x " + n(c->x()) + " y " + n(c->y()) + " scale " +
                       n(c->scaleX()) + " width " + n(c->width()) + " height " + n(c->height()));
        }
}

void application::startSounds() {
    FWapplication::startSounds();
    SourcesManager& sources = SourcesManager::getInstance();
    for (const std::string& code : preloadedSounds()) {
        const ApplicationAsset* asset = ApplicationAssetsConfig::getApplicationAssetByCode(code);
        // A code absent from the table costs only its own sound; the warning names it and the rest
        // are still requested.
        if (!asset) {
            Debug::warn("application::startSounds - no sound " + code + " in the asset table");
            continue;
        }
        sources.getSound(SoundManager::COLLECTION_SOUNDS, asset->code(), "", nullptr, true);
    }
}

// Only five languages keep their own sounds: "fr" gives "fr", while "pt" gives "en".
std::string application::determineSoundsLocale() {
    const std::string l = language();
    for (const char* keep : {"fr", "de", "it", "es", "jp"})
        if (l == keep) return l;
    return "en";
}

// Background downloads of machine packs.
void application::startDownloadSlots() {
    // The flag is never cleared in this class, so repeated calls do not start a second chain of
    // passes.
    if (slotsDownloadStarted_) return;
    Debug::log("application::startDownloadSlots");
    slotsDownloadStarted_ = true;
    downloadSlots();
}

// One pass: spreads requests for the missing machine packs over time, then schedules the next
// pass. With three packs to fetch they are requested after 0, 50000 and 100000 ms and the next
// pass comes after 150000 ms; with none it comes after 50000 ms.
void application::downloadSlots() {
    rt::Runtime& run = rt::Runtime::current();
    // A direct call replaces the waiting pass instead of running beside it, which keeps a single
    // chain.
    if (downloadSlotsTimeout_) run.clearTimer(downloadSlotsTimeout_);
    downloadSlotsTimeout_ = 0;
    std::weak_ptr<FWapplication> self = weak();
    auto nextPass = [this, &run, self](double ms) {
        downloadSlotsTimeout_ = run.setTimeout(ms, [self] {
            if (auto app = std::static_pointer_cast<application>(self.lock())) {
                app->downloadSlotsTimeout_ = 0;
                app->downloadSlots();
            }
        });
    };
    // Offline nothing is scheduled, but the chain must go on, so the pass tries again after one
    // interval.
    if (!HttpChecker::connectionAvailable()) {
        nextPass(DOWNLOAD_SLOTS_MS);
        return;
    }
    int k = 0;
    HallManager* halls = GameFacade::halls();
    // Looks five levels ahead of the player: at level 10, machines that open at level 15 are
    // fetched and one that opens at 16 is left for a later pass.
    const int reach = Framework::user().level() + 5;
    SourcesManager& sources = SourcesManager::getInstance();
    if (halls)
        for (const auto& hall : halls->hallsByOrder()) {
            if (!hall) continue;
            const SlotConfig* config = SlotConfigRegistry::getConfigById(hall->id());
            if (!config || config->loadLocally || !hall->enabled() || hall->allowed_level() > reach) continue;
            const std::string pack = "Slot" + std::to_string(hall->id());
            // A pack stays in packTimers_ after its timer has fired, until its request is over, so
            // a pass that comes during a slow download does not ask for it again.
            if (sources.isPackLoaded(pack, config->packVersion) || packTimers_.count(pack)) continue;
            const int version = config->packVersion;
            packTimers_[pack] = run.setTimeout(DOWNLOAD_SLOTS_MS * k, [self, pack, version] {
                auto app = std::static_pointer_cast<application>(self.lock());
                if (!app) return;
                std::weak_ptr<FWapplication> again = app->weak();
                auto handler = SourcesManager::getInstance().getPack(
                    pack, version, [again, pack](const SourceHandlerPtr&, int status) {
                        if (auto a = std::static_pointer_cast<application>(again.lock()))
                            a->onBackgroundPackDone(pack, status);
                    });
                // Registered in the meantime: nothing was asked, nothing calls back.
                if (!handler) app->packTimers_.erase(pack);
            });
            // Counts only the packs scheduled, not the halls passed over, so skipped halls leave
            // no gaps in the timing.
            ++k;
        }
    nextPass(k > 0 ? DOWNLOAD_SLOTS_MS * k : DOWNLOAD_SLOTS_MS);
}

// Runs for a failed download as well. The entry is removed whatever the status, so a pack that is
// still not loaded is scheduled again by a later pass.
void application::onBackgroundPackDone(const std::string& pack, int status) {
    // Only this pack's own request is over; the others keep their turns.
    packTimers_.erase(pack);
    Debug::log("Loading of " + pack + " finished with status: " + std::to_string(status));
    ApplicationLinks::get().lobby.updateChooser();
}

// The shop's order.
void application::sortDeposits(DepositGroups& groups) { DepositsList::sortProducts(groups); }

// The user record through the game server.
void application::getUserData(int setUdid) {
    IRequestProvider* request = GameFacade::request();
    if (!request) return;
    std::weak_ptr<FWapplication> self = weak();
    request->getUserData(setUdid, [self](const rt::Value& answer) {
        if (auto app = self.lock()) app->gotUserData(answer);
    });
}

void application::updateUserData(int setUdid) {
    // The warning does not stop the request; it only leaves a trace that it was made offline.
    if (!HttpChecker::connectionAvailable()) Debug::warn("application::updateUserData - updateUserData requested!");
    IRequestProvider* request = GameFacade::request();
    if (!request) return;
    std::weak_ptr<FWapplication> self = weak();
    request->updateUserData(setUdid, [self](const rt::Value& answer) {
        if (auto app = self.lock()) app->gotUserData(answer);
    });
}

// Stops the request's timeout first, then fills the user only from an answer that has an account.
// The event goes out in either case, so listeners waiting for USER_DATA_UPDATED, such as
// KassaController's, run even after an answer without player data, and they run before the lobby
// is refreshed.
void application::gotUserData(const rt::Value& answer) {
    Game::clearRequestTimeout(answer);
    if (answer.isObject() && answer.has("account")) User::updateUser(answer.get("account"), Framework::user());
    Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    userDataUpdated();
}

void application::userDataUpdated() {
    FWapplication::userDataUpdated();
    auto& lobby = ApplicationLinks::get().lobby;
    lobby.updateStatusBar();
    lobby.firstUpdateLobby();
    ApplicationLinks::get().busy.hide("UPDATE_USER_DATA");
}

// Works out the level from the rating. A level's range includes its lower limit and excludes its
// upper one: with limits 100 and 200, a rating of 199 matches and 200 belongs to the next row. The
// first match wins, and a rating outside every row leaves the level as it was.
void application::updateUser(const rt::Value& data, User& player) {
    if (data.has("userNotifications")) ApplicationLinks::get().mail.parseNotifications(data.get("userNotifications"));
    const double rating = player.rating();
    if (const auto* rows = CommonVariables::Levels.members())
        for (const auto& row : *rows) {
            const rt::Value& level = row.second;
            if (level.get("ratingLowerLimit").toNumber() <= rating &&
                rating < level.get("ratingUpperLimit").toNumber()) {
                player.setLevel(level.get("idLevels").toInt());
                break;
            }
        }
    auto& lobby = ApplicationLinks::get().lobby;
    // The status bar and the chooser are touched only once the lobby has its dialogs; user data
    // can arrive before that.
    if (Lobby::getInstance()->dialogsInitialiazed) {
        lobby.updateStatusBar();
        lobby.updateChooser();
    }
}

void application::onUserChanged() {
    IRequestProvider* request = GameFacade::request();
    if (!request) return;
    // The log-out waits for the server's answer but does not look at what it holds.
    request->getUserData(1, [](const rt::Value&) { Lobby::getInstance()->logOut(true); });
}

// Purchases.
void application::requestBuyDoneCustom(const PayResult& payResult) {
    const ProductPtr& product = payResult.product();
    if (!product) return;
    if (product->type() == Product::TYPE_BOOSTERS) {
        const int quantity = payResult.quantity;
        // Boosters are checked with the server first, because the dialog lists the boosters found
        // in the reply. Its "data" is JSON inside a string and needs a second parse. Other
        // products go straight to their dialog.
        BillingProcessor::checkDeposit(product, [product, quantity](const rt::Value& reply) {
            const rt::Value& data = reply.get("data");
            if (!data.isString()) {
                // No dialog to reload the player on its close: reload now, so the purchase shows.
                if (IFwApplication* app = Framework::application()) app->updateUserData();
                return;
            }
            const rt::Value decoded = rt::json::parse(data.toString()).value;
            BuyDoneDialog::getInstance()->showSuccess(product, quantity, decoded.get("boosters"));
        });
        return;
    }
    BuyDoneDialogSB::getInstance()->showSuccess(product, payResult.quantity);
}

void application::requestBuyFailed(const PayResult& payResult) {
    // A failure without a product has nothing to show, yet the base step must still hear of it.
    if (payResult.product()) BuyFailedDialog::getInstance()->showFailed(payResult.product(), payResult.quantity);
    FWapplication::requestBuyFailed(payResult);
}

void application::onTransactionSuccessCustom() { ApplicationLinks::get().lobby.updateStatusBar(); }

void application::initializeApplication() {
    Countries::addTokensCountries();
    Game::listenRequestTimeout();
    GameFacade::initialize();
}

void application::onDialogsInitializedCustom() {
    if (Framework::user().get("registration").toBool()) PopupManager::showPopup(WelcomeDialog::QUALIFIED_NAME);
}

void application::cleanupAndSaveInitialData() {
    // Sets the starting values on the own user record and saves them with one flush at the end,
    // not one for each value.
    FwUser& user = FwUser::own();
    user.set("credits", 5000);
    user.set("moneyboxValue", 1200);
    for (const char* level : {"soundLevel", "musicLevel", "voiceLevel"}) user.set(level, 100);
    user.forceFlushUserVO();
}
