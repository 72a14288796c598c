#pragma once
// The framework facade: the event bus, and the process-wide state of the run
// (the stage, the application object, the stage dimensions, the class
// registry, the readiness flags, the design-size scaling and full screen).
// `init` builds the single framework instance (a FrameworkGpu), whose start
// ends, a few frames later, with "FwEventType::FRAMEWORK_INITIALIZED" on the
// bus. Everything else is static.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/EventBusFacade.h"
#include "framework/LibraryClasses.h"
#include "rt/core/UncaughtErrors.h"
#include "rt/core/Value.h"

namespace rt {
class RuntimeStage;
}
class ApplicationDimensions;
class IFwApplication;
class User;
class FwUser;
class BillingService;

class Framework : public EventBusFacade {
public:
    virtual ~Framework();

    // Building the framework: the first call keeps the application object and
    // starts the framework; later calls do nothing.
    static void init(IFwApplication* application);
    static Framework* getInstance();

    static const std::shared_ptr<rt::RuntimeStage>& stage();
    static void setStage(std::shared_ptr<rt::RuntimeStage> stage);
    static IFwApplication* application();
    // The own player for the whole run (`FwUser::own()`); setUser(nullptr)
    // makes the next read build a fresh one.
    static User& user();
    // The same player, shared (the social registry holds it too).
    static std::shared_ptr<User> sharedUser();
    static void setUser(std::shared_ptr<FwUser> user);
    // The slot of the build's purchase service: the billing processor makes
    // it and puts it here; null before the first catalogue.
    static std::shared_ptr<BillingService>& billingService();
    // Made on first read, with or without a stage.
    static ApplicationDimensions& dimensions();
    static bool isScenesCreated();
    static bool stageIsHorizontal();

    // Prepares the stage: the aspect rule, activity listeners, stage settings.
    static void preinitStage(std::shared_ptr<rt::RuntimeStage> stage);

    static void fullscreenModeOn();
    static void fullscreenModeOff();
    static void fullscreenModeChange();
    static bool isFullscreen();
    static bool isFullscreenInteractive();

    // Activity and input watch.
    static bool appIsActive();
    static void updateStatisticTimeout();

    // Preloader.
    static void setLoadingProgress(int percent);
    static void removePreloader();

    // The runtime's version without its platform word: "32,0,0,100", or its parts.
    static std::string getRunningRuntimeVersion();
    static std::vector<std::string> getRunningRuntimeVersionParts();
    // Whether the running runtime is at least that version.
    static bool checkRunningVersion(const std::vector<int>& required);

    // Calls by class alias. A class that is to be reached by name defines its
    // named operations here (by qualified name); a dialog registers its short
    // name as the alias of its class when it is constructed.
    using CallArgs = std::vector<rt::Value>;
    struct ClassMethods {
        std::function<std::shared_ptr<void>()> getInstance;
        std::map<std::string, std::function<rt::Value(const CallArgs&)>> statics;
        std::map<std::string, std::function<rt::Value(const std::shared_ptr<void>& self, const CallArgs&)>> methods;
    };
    static void defineClassMethods(const std::string& qualifiedName, ClassMethods methods);
    static void registerClassAlias(const std::string& alias, const std::string& qualifiedName);
    // The qualified name registered under the alias, or "".
    static std::string classByAlias(const std::string& alias);
    // Both throw std::invalid_argument for an alias without a class or a
    // method the class lacks; the instance call does nothing when the class's
    // getInstance gives null.
    static void applyDialogFunctionStatic(const std::string& alias, const std::string& method,
                                          const CallArgs& args = {});
    static void applyDialogFunctionForInstance(const std::string& alias, const std::string& method,
                                               const CallArgs& args = {});
    // A static operation of the product variant (owner + product suffix) of
    // the owner's class; null when no such variant is registered.
    static rt::Value applyClientStaticFunction(const std::string& owner, const std::string& method,
                                               const CallArgs& args = {});
    template <class T>
    requires requires { T::QUALIFIED_NAME; }
    static rt::Value applyClientStaticFunction(const T&, const std::string& method, const CallArgs& args = {}) {
        return applyClientStaticFunction(std::string(T::QUALIFIED_NAME), method, args);
    }

    // Process-wide flags and settings.
    static inline bool userRegistered = true;
    static inline bool applicationIsReady = false;
    static inline std::string fullscreenMode = "fullScreenInteractive";
    static inline int sceneScalingMode = 0;  // 0 automatic, 1 by width, 2 by height
    static inline bool displayListClicked = false;
    static LibraryClasses& libraryClasses();
    // The resource configuration object the application makes at start;
    // only kept alive here.
    static inline std::shared_ptr<void> resources;

    // Idle times of the input watch.
    static constexpr double END_SESSION_MS = 600000;
    static constexpr double FUNNEL_IDLE_MS = 1800000;
    static constexpr double DISPLAY_LIST_CLICK_MS = 10;
    static constexpr double CAST_REDRAW_MS = 200;
    // Uncaught errors: one ignored id, and the ids after which the handler stops listening.
    static constexpr int IGNORED_ERROR_ID = 1502;
    static const std::vector<int>& stopListeningErrorIds();

    // Tears the framework down to "not built" (tests; the app at exit).
    static void reset();
    // Writes at once what waits to be saved on the device (the own player's
    // last change, the asynchronous saves): the stop and the background
    // cannot wait for the next save.
    static void savePendingDeviceData();

protected:
    Framework() = default;
    // The start-up: the base steps; FrameworkGpu adds the GPU part.
    virtual void start();

    virtual void checkInitialization();
    virtual void initStage(const std::shared_ptr<rt::RuntimeStage>& stage);
    virtual void initDebugger();
    virtual void initUncaughtErrorHandler();
    virtual void onProtectedKeyEvent();
    virtual void scenesCreated();
    virtual void calculateOffsetsAndScaleFactor();
    virtual void calculateOffsetsAndScaleFactorByHeight();
    virtual void calculateOffsetsAndScaleFactorByWidth();
    virtual void onResize();
    virtual void onFullscreenModeChanged();
    virtual void fullScreenInteractiveAccepted(bool fullScreen);

    void checkDoubleWindow();
    void dispatchInitialized();

    // The start-up's own listeners go away with reset().
    static uint64_t generation();

private:
    static void onActivate();
    static void onDeactivate();
    static void onMouseDown(bool onStage);
    static void onUncaughtError(const rt::UncaughtError& error);
};
