#pragma once
// The analytics library on phones: one core, made by `init` with a new
// device adapter, and every operation forwarded to it unchanged. Before
// `init`, or when the core refused to start, the forwards do nothing.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "rt/core/Value.h"

namespace rt {
class AnalyticsService;
}

class GameAnalyticsMobile {
public:
    // False (with an error line) when the library refuses the keys, build or user id.
    static bool init(const std::string& secretKey, const std::string& gameKey, const std::string& gameBuild,
                     const std::optional<std::string>& sessionId = std::nullopt,
                     const std::optional<std::string>& userId = std::nullopt, bool useIDFVinsteadOfIDFA = false);
    static void newDesignEvent(const std::string& eventId, double value,
                               const std::optional<std::string>& area = std::nullopt, double x = NAN, double y = NAN,
                               double z = NAN);
    static void newBusinessEvent(const std::string& eventId, uint32_t amount, const std::string& currency,
                                 const std::optional<std::string>& area = std::nullopt, double x = NAN, double y = NAN,
                                 double z = NAN);
    // The new-user fields as the library names them (gender, birth_year, friend_count, ...).
    static void newUserEvent(const rt::Value& fields);
    static void newErrorEvent(const std::string& message, const std::string& severity,
                              const std::optional<std::string>& area = std::nullopt, double x = NAN, double y = NAN,
                              double z = NAN);
    static void sendData();
    static void deleteAllEvents();
    static void getLogEvents(std::function<void(const std::string&)> callback);
    static void catchUnhandledExceptions(const rt::Value& loaderInfo, bool surpressExceptions);
    static std::string getSessionId();
    static std::string getVersion();
    static std::string getUserId();
    static bool isInitialized();
    static bool DEBUG_MODE();
    static void setDEBUG_MODE(bool on);
    static bool RUN_IN_EDITOR_MODE();
    static void setRUN_IN_EDITOR_MODE(bool on);
    void destroy();

    static void reset();
};
