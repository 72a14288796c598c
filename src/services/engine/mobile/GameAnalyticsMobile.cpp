/*
 * Forwards analytics calls to one file-wide core, which `init` creates and `destroy` or `reset`
 * drops. Event, flush and id calls go through `core()`, which yields the core only once it reports
 * itself initialised; otherwise they do nothing or return an empty string. The version, the log
 * listener and the two flags need only an existing core, so they also work on one that refused to
 * start.
 */
#include "engine/mobile/GameAnalyticsMobile.h"

#include "engine/debug/Debug.h"
#include "engine/mobile/GADeviceUtilMobile.h"
#include "rt/core/StaticState.h"
#include "rt/platform/AnalyticsService.h"
#include "rt/platform/NativeServices.h"

namespace {
std::shared_ptr<rt::AnalyticsService> gCore;
const rt::StaticState::Join joinReset{"GameAnalyticsMobile", &GameAnalyticsMobile::reset};

// Null both without a core and with one that did not start, so callers need a single check. The
// pointer is borrowed from gCore and must not be kept across `init`, `destroy` or `reset`.
rt::AnalyticsService* core() { return gCore && gCore->isInitialized() ? gCore.get() : nullptr; }
}  // namespace

bool GameAnalyticsMobile::init(const std::string& secretKey, const std::string& gameKey, const std::string& gameBuild,
                               const std::optional<std::string>& sessionId, const std::optional<std::string>& userId,
                               bool useIDFVinsteadOfIDFA) {
    // Replaces any earlier core before the start is tried, so a refused second `init` does not
    // leave the first core running. Flags and a log listener set on the earlier core are not
    // copied to the new one.
    gCore = rt::NativeServices::newAnalytics();
    std::string error;
    if (gCore->init(secretKey, gameKey, gameBuild, sessionId, userId,
                    std::make_shared<GADeviceUtilMobile>(useIDFVinsteadOfIDFA), &error))
        return true;
    Debug::error("GameAnalyticsMobile::init - the analytics library refused to start: " + error);
    return false;
}

void GameAnalyticsMobile::newDesignEvent(const std::string& eventId, double value,
                                         const std::optional<std::string>& area, double x, double y, double z) {
    if (auto* c = core()) c->newDesignEvent(eventId, value, area, x, y, z);
}

void GameAnalyticsMobile::newBusinessEvent(const std::string& eventId, uint32_t amount, const std::string& currency,
                                           const std::optional<std::string>& area, double x, double y, double z) {
    if (auto* c = core()) c->newBusinessEvent(eventId, amount, currency, area, x, y, z);
}

void GameAnalyticsMobile::newUserEvent(const rt::Value& fields) {
    if (auto* c = core()) c->newUserEvent(fields);
}

void GameAnalyticsMobile::newErrorEvent(const std::string& message, const std::string& severity,
                                        const std::optional<std::string>& area, double x, double y, double z) {
    if (auto* c = core()) c->newErrorEvent(message, severity, area, x, y, z);
}

void GameAnalyticsMobile::sendData() {
    if (auto* c = core()) c->sendData();
}

void GameAnalyticsMobile::deleteAllEvents() {
    if (auto* c = core()) c->deleteAllEvents();
}

void GameAnalyticsMobile::getLogEvents(std::function<void(const std::string&)> callback) {
    // Tests gCore instead of `core()`, so a refused core still takes the listener. Before the
    // first `init` the callback is dropped, not kept for later.
    if (gCore) gCore->setLogListener(std::move(callback));
}

void GameAnalyticsMobile::catchUnhandledExceptions(const rt::Value& loaderInfo, bool surpressExceptions) {
    if (auto* c = core()) c->catchUnhandledExceptions(loaderInfo, surpressExceptions);
}

std::string GameAnalyticsMobile::getSessionId() { return core() ? core()->sessionId() : std::string(); }
std::string GameAnalyticsMobile::getVersion() { return gCore ? gCore->version() : std::string(); }
std::string GameAnalyticsMobile::getUserId() { return core() ? core()->userId() : std::string(); }
bool GameAnalyticsMobile::isInitialized() { return core() != nullptr; }
bool GameAnalyticsMobile::DEBUG_MODE() { return gCore && gCore->debugMode; }
void GameAnalyticsMobile::setDEBUG_MODE(bool on) {
    // Set before the first `init`, the flag is lost and `DEBUG_MODE()` still answers false.
    if (gCore) gCore->debugMode = on;
}
bool GameAnalyticsMobile::RUN_IN_EDITOR_MODE() { return gCore && gCore->runInEditorMode; }
void GameAnalyticsMobile::setRUN_IN_EDITOR_MODE(bool on) {
    if (gCore) gCore->runInEditorMode = on;
}

void GameAnalyticsMobile::destroy() { gCore.reset(); }

void GameAnalyticsMobile::reset() { gCore.reset(); }
