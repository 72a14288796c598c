/*
 * Connects callers of the hooks to the framework's services: the player, the stage, the
 * application object, fonts, statistics and game requests. The bodies keep no state and mostly
 * forward, adding handling for what may be absent, such as the stage, the application or a
 * callback. Data that has to outlive the call is copied or captured by value.
 */
#include "FrameworkHooks.h"

#include "Framework.h"
#include "GameApi.h"
#include "IFwApplication.h"
#include "controller/utils/CacheColtroller.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/FontManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/user/User.h"
#include "framework/ApplicationDimensions.h"
#include "model/common/Settings.h"
#include "rt/engine/RuntimeStage.h"

std::string FrameworkHooks::authKey() { return Framework::user().authKey(); }

// The stage is checked first because the dimensions are created on first read even without one,
// and would then yield a size that belongs to no stage.
std::optional<std::pair<double, double>> FrameworkHooks::stageSize() {
    if (!Framework::stage()) return std::nullopt;
    ApplicationDimensions& d = Framework::dimensions();
    return std::make_pair(double(d.stageWidth()), double(d.stageHeight()));
}

void FrameworkHooks::deviceInfoLoaded() { EventDispatcherFW::dispatchEventWith(FwEventType::DEVICE_INFO_LOADED); }

void FrameworkHooks::deviceKnown() { Statistic::getMobileData(); }

// A borrowed pointer: the framework keeps ownership, and the result is null while no stage is set.
rt::RuntimeStage* FrameworkHooks::applicationStage() { return Framework::stage().get(); }

// An empty optional means there is no application, which differs from an application that returns
// a null value.
std::optional<rt::Value> FrameworkHooks::errorAdditionalData() {
    IFwApplication* app = Framework::application();
    if (!app) return std::nullopt;
    return app->errorAdditionalData();
}

void FrameworkHooks::forcedClean() {
    if (auto* watchdog = CacheColtroller::getInstance()) watchdog->doForcedClean(true);
}

// The class reference is captured by value, since the factory runs later, when an instance is
// requested.
void FrameworkHooks::registerLibraryClass(const std::string& name, const rt::library::ClassRef& cls) {
    Framework::libraryClasses().push(
        LibraryClass::define(name, [cls]() -> std::shared_ptr<void> { return cls->create().object; }));
}

// The face is copied into shared storage, so the registered loader does not depend on the library
// staying alive. An absent library or font is skipped silently.
void FrameworkHooks::registerApplicationFont(const rt::library::ArtworkLibraryPtr& library, const std::string& name) {
    const rt::Bytes* face = library ? library->font(name) : nullptr;
    if (!face) return;
    auto bytes = std::make_shared<const rt::Bytes>(*face);
    FontManager::registerApplicationFont({[bytes] { return *bytes; }, nullptr}, name);
}

void FrameworkHooks::requestFontMovie(const std::string& name, std::function<void(bool)> done) {
    SourcesManager::getInstance().getMovieFont(
        name,
        [name, done](const SourceHandlerPtr&, int status) {
            // Status 1 alone is not enough: the font must also be registered under this name,
            // otherwise the caller gets false.
            if (done) done(status == 1 && FontManager::isFontRegistered(name));
        },
        Settings::OFFLINE_BEHAVIOR);
}

rt::Value FrameworkHooks::playerField(std::string_view field) { return Framework::user().get(field); }

void FrameworkHooks::setPlayerField(std::string_view field, const rt::Value& value) {
    Framework::user().set(field, value);
}

// The deep copy keeps the player from sharing nested values with the caller's record, so later
// changes to one do not reach the other.
void FrameworkHooks::updatePlayer(const rt::Value& record) { User::updateUser(record.deepCopy(), Framework::user()); }

void FrameworkHooks::updateUserData() {
    if (IFwApplication* app = Framework::application()) app->updateUserData();
}

// An empty answer is passed as an empty callback instead of being wrapped, so its absence stays
// recognizable to the receiver.
void FrameworkHooks::callGame(const std::string& action, const rt::Value& params, Answer done, Answer failed) {
    GameApi::callGame(action, params, done ? HttpCallback(std::move(done)) : HttpCallback(),
                      failed ? HttpCallback(std::move(failed)) : HttpCallback());
}

void FrameworkHooks::addEventToQueue(const rt::Value& param, std::string_view type, std::string_view method) {
    Statistic::addEventToQueue(param, type, method);
}
