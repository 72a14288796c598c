#pragma once
// The boot of the phone build (and of desktop builds): every start step
// before the application object exists. Device set-up, the first connection
// status, the preloader and the message boxes, the language, the user's
// authorisation (with one more try on the beta server when the release
// server refuses the version), the version check, the connect screen or the
// social network's own identification, then the application object, after
// which the boot takes itself off the display list. The product entry is its
// subclass; it starts once it is on the vector stage.
//
// With the product's silenced connection errors a failed step would leave
// nothing on screen: the boot then offers a retry of its own.

#include <functional>
#include <memory>
#include <string>

#include "rt/core/Runtime.h"
#include "rt/vector/Sprite.h"

class mobile_boot : public rt::vector::Sprite {
public:
    // Where the boot is (tests and the start-up's log read it).
    enum class Step {
        WaitingForStage,
        WaitingForInitialData,
        WaitingForConnection,
        Authorising,
        CheckingVersion,
        OfferingUpdate,
        ConnectScreen,
        GettingSocialId,
        Started,
        Stopped,  // a step failed; a retry is offered or the critical update shown
    };
    // A connected user's social id that does not come within this time counts as not received.
    static constexpr double SOCIAL_ID_WAIT_MS = 10000;

    // Creates the application object and puts it on the stage; set by the
    // program that has one. Unset, the start logs a line and stops there.
    static inline std::function<void()> createApplication;

    explicit mobile_boot(const std::string& vendor = "");
    ~mobile_boot() override;

    Step step() const { return step_; }
    static const char* stepName(Step step);

    // The steps, public as the start-up messages and tests reach them.
    void checkInternetConnection();
    void startInitialize();
    void applySettings();
    void onUserAuthorizationFailed();
    void tryToAuthorizeUser(const std::string& server);
    void onUserAuthorizationComplete();

    // The connectivity monitor the boot made (it runs for the rest of the process).
    static bool hasConnectivityMonitor();
    static void reset();
    // The retry of a failed set-up goes to the boot that started initializing.
    static void onSetupFailed();
    // The framework's preloader is the phone preloader once it is shown; false before.
    static bool showPreloaderProgress(int percent);
    static bool removePhonePreloader();

private:
    void onAddedToStage();
    void onVersionSuitable();
    void onVersionUnsupported();
    void onUpdateAllowed();
    void onUpdateNeeded();
    void showSNConnect();
    void onConnectDialogHide();
    void checkSNConnect(const std::string& network);
    void onSocialIdFailed();
    void startApplication();
    void onAuthorizationFatal();
    void stopWithRetry(const std::string& why);
    void removeVersionListeners();
    void setStep(Step step);
    template <class F>
    std::function<void()> guarded(F f);

    Step step_ = Step::WaitingForStage;
    rt::ListenerId addedListener_ = 0;
    // Owners of the bus listeners, one per group the steps remove together.
    char setupTag_ = 0, statusTag_ = 0, authTag_ = 0, versionTag_ = 0, socialTag_ = 0;
    rt::TimerId socialTimer_ = 0;
    rt::Runtime* timerRun_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
