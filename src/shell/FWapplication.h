#pragma once
// The application object: made once per run by the boot when the player's
// identity, the client version and the social choice are settled, and kept by
// the framework as its `application`. Put on the stage (`addedToStage`) it
// runs a chain of one-shot listeners and next-frame calls from the framework
// start to the ready lobby - framework, settings, user record, services,
// social profile, start packs, dialogs, ready - and reports each stage's
// loading percentage. It is also where the rest of the system asks for
// product work (the hooks below); the product's `application` fills them in.
//
// A fatal answer of the setup server for the settings or the user record ends
// in a message that offers to try again or to play offline with the stored
// copies; the start never stops silently there.

#include <memory>
#include <string>

#include "IFwApplication.h"
#include "engine/events/EventDispatcher.h"
#include "engine/managers/assetsloader/handlers/SourceHandler.h"
#include "rt/core/Runtime.h"
#include "rt/core/Value.h"
#include "rt/event/EventDispatcher.h"

class CacheColtroller;
class User;

class FWapplication : public IFwApplication, public std::enable_shared_from_this<FWapplication> {
public:
    static constexpr double REGISTER_RETRY_MS = 5000;
    static constexpr double LOAD_INFO_TIMEOUT_MS = 5000;
    static constexpr double SLEEP_TIME = 900000;
    static constexpr const char* EVENT_USER_UPDATED = "FwEventType::USER_UPDATED";

    explicit FWapplication(std::shared_ptr<rt::RuntimeStage> stage);
    ~FWapplication() override;

    std::shared_ptr<rt::RuntimeStage> stage() const override { return stage_; }
    // The object's own events ("FwEventType::USER_UPDATED"); nothing in the system listens.
    rt::EventDispatcher& events() { return events_; }

    // The chain, in order.
    void addedToStage();
    virtual void onFrameWorkInitialized();
    void loadSettingsAndUserData();
    void onSettingsLoaded();
    void tryToRegisterUser();
    void onSettingsAndUserDataFailed();
    void onSettingsAndUserDataLoaded();
    void updateUserLanguage();
    void initializeFullscreen();
    void start();
    void ASSocialNetworkInit();
    void checkTutorialNeedToShow();
    void onEachResourceLoadingComplete(const SourceHandlerPtr& handler, int status);
    void initializeDialogs();
    void onDialogsInitialized();
    virtual void startSounds();
    virtual void setApplicationIsReady();

    // Hooks (the product overrides them).
    void updateUserData() override { updateUserData(0); }
    virtual void updateUserData(int setUdid);
    virtual void getUserData(int setUdid = 0);
    virtual void gotUserData(const rt::Value& answer);
    virtual void userDataUpdated();
    void updateUserFW(const rt::Value& data, User* player = nullptr);
    virtual void updateUser(const rt::Value& data, User& player);
    void doAuthUser();
    // A bus event's data (a network change), a user record, or nothing (undefined).
    void doAuthUserDone(const rt::Value& argument, bool fromEvent = false);
    virtual void onUserChanged();
    void onUpdateMessageCenter(const std::string& requestPath);
    // A purchase's result from the billing processor.
    void requestBuyDone(const PayResult& payResult) override;
    virtual void requestBuyDoneCustom(const PayResult& payResult);
    void requestBuyFailed(const PayResult& payResult) override;
    void requestBuyDismissed(const PayResult&) override {}
    void onTransactionSuccess();
    virtual void onTransactionSuccessCustom() {}
    virtual void updateUserDataAfterRequestBuy(int = 0) {}
    bool menuButtonPressed(const std::string& buttonName);
    virtual void startDownloadSlots() {}
    // The voice language for the current language (the sound manager asks it
    // whenever it relocalizes its voices).
    virtual std::string determineSoundsLocale();
    virtual void initializeApplication() {}
    virtual void onDialogsInitializedCustom() {}
    virtual void SetUserTutorialStates() {}
    virtual void cleanupAndSaveInitialData();
    virtual int getMaxLevelOfRoom(int) { return 0; }
    virtual std::string getHallCodeById(int) { return ""; }

    // The idle timer (never started in this product).
    void startSleepTimer();
    void stopSleepTimer();
    // The same for the running application, when there is one.
    static void stopRunningSleepTimer();
    static void startRunningDownloads();
    // The running application's resources flag; ready while there is none.
    static void markResourcesReady(bool ready);
    static bool resourcesAreReady();
    // The running application's voice language; "en" while there is none.
    static std::string runningSoundsLocale();
    virtual void onSleepTimer() {}
    void stageMouseMove();
    bool sleepTimerRunning() const { return sleepTimer_ != 0; }
    double lastTimeMouseMove() const { return lastTimeMouseMove_; }

    // State of the current batch of sources (see onEachResourceLoadingComplete).
    bool resourcesReady = true;
    bool registrationRetryPending() const { return tryToRegisterTimeout_ != 0; }
    CacheColtroller* cacheController() const { return cache_.get(); }

protected:
    virtual void loadResources();
    void onResourcesProgress();
    void onResourcesLoaded();
    // The online gate for the start's choices (closed after "play offline").
    bool gateOpen() const;
    void friendsCheck();
    // On each fatal setup answer `fatal` while this application lives, the choice: try again, or
    // play offline (the gate closed, then `offline`).
    EventToken offerRetryOrOffline(std::string_view fatal, std::function<void()> retry, std::function<void()> offline);

    std::weak_ptr<FWapplication> weak() { return weak_from_this(); }
    // `step` of this application, run only while it lives.
    std::function<void()> whileAlive(void (FWapplication::*step)());
    // Runs `step` on each bus event `type` while this application lives.
    EventToken onEvent(std::string_view type, void (FWapplication::*step)());

private:
    void armRegistrationRetry();
    // The start goes on with the saved player, registering it once online.
    void goOnWithSavedPlayer();
    void clearTimer(rt::TimerId& id);

    std::shared_ptr<rt::RuntimeStage> stage_;
    std::unique_ptr<CacheColtroller> cache_;
    rt::EventDispatcher events_;
    rt::TimerId tryToRegisterTimeout_ = 0;
    rt::TimerId loadInfoTimeout_ = 0;
    rt::TimerId sleepTimer_ = 0;
    double lastTimeMouseMove_ = 0;
    bool playOffline_ = false;
    bool profileStageDone_ = false;
    bool addedToStage_ = false;
    uint64_t loaderListeners_[2] = {};
    EventToken settingsToken_, settingsFatalToken_, userDataToken_, userDataFatalToken_, profileToken_,
        permissionsToken_, dialogsToken_, purchaseToken_;
};
