#pragma once
// The HTTP facade: every request of the system goes through here. A request
// never throws to its caller; a caller without an error callback never learns
// of a failure. Answers arrive decoded in one fixed order (see HttpRequest).

#include <string>
#include <vector>

#include "engine/transport/HttpCallback.h"
#include "engine/transport/HttpFileData.h"
#include "rt/core/Value.h"
#include "rt/net/HttpClient.h"

class Http {
public:
    // While true no completion, error or security-error callback runs.
    static inline bool BLOCK = false;
    // Time limits of every request, so a stalled server ends in the error path.
    static inline rt::HttpLimits limits{};

    static void Request(const std::string& url, const rt::Value& variables = {}, HttpCallback functionComplete = {},
                        HttpCallback functionProgress = {}, HttpCallback functionError = {},
                        HttpCallback functionSecurityError = {}, const std::string& method = "POST",
                        bool writeSuccessLog = false, bool useSuffix = true, bool tryRepack = true,
                        const rt::Value& headers = {}, int retryCount = 0, bool deserialize = true);

    // Answers come to functionComplete in the order of the calls (HttpSyncQueue).
    static void SyncRequest(const std::string& url, const rt::Value& variables = {}, HttpCallback functionComplete = {},
                            HttpCallback functionProgress = {}, HttpCallback functionError = {},
                            HttpCallback functionSecurityError = {}, const std::string& method = "POST",
                            bool writeSuccessLog = false, bool useSuffix = true, bool tryRepack = true,
                            const rt::Value& headers = {}, int retryCount = 0);

    static void RequestMultipart(const std::string& url, const rt::Value& variables = {},
                                 std::vector<HttpFileData> files = {}, HttpCallback functionComplete = {},
                                 HttpCallback functionProgress = {}, HttpCallback functionError = {},
                                 HttpCallback functionSecurityError = {}, bool writeSuccessLog = false,
                                 bool useSuffix = true, const rt::Value& headers = {}, int retryCount = 0);

    // The address with its query completed by the default suffix and customVars.
    static std::string addSuffix(const std::string& url, bool useDefaultSuffix = true,
                                 const rt::Value& customVars = {});
    static std::string buildQuery(const rt::Value& query);
    // Opens an address outside the application (the page function "navigateToUrl").
    static void navigateToUrl(const rt::Value& url, const std::string& window = "");
    // Cross-domain policy files do not exist in this runtime.
    static void catchCrossdomain(const std::string& url) {}

    static void reset();
};
