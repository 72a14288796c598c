/*
 * Builds requests and their addresses for the rest of the program. The three request calls differ
 * in what they hand to HttpRequest: SyncRequest() also enters the request in HttpSyncQueue, and
 * RequestMultipart() adds files and fixes the method. All of them start it through run(), which
 * keeps exceptions from the caller. BLOCK and limits are static and shared by all requests until
 * reset() restores them.
 */
#include "engine/transport/Http.h"

#include <memory>
#include <stdexcept>

#include "engine/debug/Debug.h"
#include "engine/transport/HttpLogger.h"
#include "engine/transport/HttpMethod.h"
#include "engine/transport/HttpRequest.h"
#include "engine/transport/HttpSyncQueue.h"
#include "engine/transport/TransportLinks.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "model/common/Settings.h"
#include "model/common/Versions.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/net/UrlEncoding.h"

namespace {
// An exception from execute() ends here as a log entry; this function itself calls none of the
// request's callbacks.
void run(const std::shared_ptr<HttpRequest>& request) {
    try {
        request->execute();
    } catch (const std::exception& e) {
        Debug::error(std::string(e.what()));
    }
}
}  // namespace

void Http::Request(const std::string& url, const rt::Value& variables, HttpCallback functionComplete,
                   HttpCallback functionProgress, HttpCallback functionError, HttpCallback functionSecurityError,
                   const std::string& method, bool, bool useSuffix, bool, const rt::Value& headers, int retryCount,
                   bool deserialize) {
    run(std::make_shared<HttpRequest>(url, variables, std::move(functionComplete), std::move(functionProgress),
                                      std::move(functionError), std::move(functionSecurityError), method, headers,
                                      useSuffix, false, std::vector<HttpFileData>{}, retryCount, deserialize));
}

void Http::SyncRequest(const std::string& url, const rt::Value& variables, HttpCallback functionComplete,
                       HttpCallback functionProgress, HttpCallback functionError, HttpCallback functionSecurityError,
                       const std::string& method, bool, bool useSuffix, bool, const rt::Value& headers,
                       int retryCount) {
    // The queue and run() get the same object, so the queue's entry is the very request being
    // executed.
    auto request =
        std::make_shared<HttpRequest>(url, variables, std::move(functionComplete), std::move(functionProgress),
                                      std::move(functionError), std::move(functionSecurityError), method, headers,
                                      useSuffix, true, std::vector<HttpFileData>{}, retryCount, true);
    // Queued first: a request the gate refuses still gets the queue's time-out answer.
    HttpSyncQueue::addRequestToSyncQueue(request);
    run(request);
}

void Http::RequestMultipart(const std::string& url, const rt::Value& variables, std::vector<HttpFileData> files,
                            HttpCallback functionComplete, HttpCallback functionProgress, HttpCallback functionError,
                            HttpCallback functionSecurityError, bool, bool useSuffix, const rt::Value& headers,
                            int retryCount) {
    run(std::make_shared<HttpRequest>(url, variables, std::move(functionComplete), std::move(functionProgress),
                                      std::move(functionError), std::move(functionSecurityError), HttpMethod::MULTIRART,
                                      headers, useSuffix, false, std::move(files), retryCount, true));
}

// Variables are merged by name, later sources replacing earlier ones: the address's own query,
// then the default suffix, then customVars. Without the default suffix, "/a?x=1" with customVars
// {x: 2} gives "/a?x=2".
std::string Http::addSuffix(const std::string& url, bool useDefaultSuffix, const rt::Value& customVars) {
    std::string base = url;
    std::string delimiter = "?";
    rt::Value vars = rt::Value::object();
    size_t q = url.find('?');
    if (q != std::string::npos) {
        base = url.substr(0, q);
        std::string own = url.substr(q + 1);
        size_t second = own.find('?');
        // Only the part between the first and second question mark counts as the query:
        // "/a?x=1?y=2" keeps "x=1".
        if (second != std::string::npos) own = own.substr(0, second);
        if (auto decoded = rt::decodeQuery(own)) {
            vars = *decoded;
        } else {
            // Not name=value pairs (a method name): kept as it is, the suffix follows.
            base += "?" + own;
            // The address already contains its question mark, so the variables are joined with
            // "&": "/a?getInfo" continues as "/a?getInfo&v=...".
            delimiter = "&";
        }
    }
    if (useDefaultSuffix) {
        std::string lang = Settings::LANGUAGE();
        vars.set("v", Versions::getVersion());
        vars.set("network", Settings::NETWORK());
        vars.set("lang", lang.empty() ? std::string("en") : lang);
        vars.set("udid", Settings::UDID());
        vars.set("vendor", CapabilitiesFW::getVendor());
        vars.set("cpv", 1);
        vars.set("gid", Settings::GID());
        // The current time makes the address differ from one call to the next, so a cached answer
        // is not matched. Without a current runtime there is no clock to ask, and 0 is used.
        if (Settings::SUPPRESS_CACHE())
            vars.set("t", rt::Runtime::hasCurrent() ? rt::Runtime::current().wallTimeMs() : 0.0);
    }
    if (const auto* members = customVars.members())
        for (const auto& [name, value] : *members) vars.set(name, value);
    return base + delimiter + rt::encodeQuery(vars);
}

std::string Http::buildQuery(const rt::Value& query) { return rt::encodeQuery(query); }

void Http::navigateToUrl(const rt::Value& url, const std::string& window) {
    std::string address;
    // A value that is neither text nor an object leaves the address empty, and the call below is
    // still made with it.
    if (url.isString()) {
        address = url.asString();
    } else if (url.isObject()) {
        // A request record: its address, then its data as a query.
        address = url["url"].toString();
        rt::Value data = url["data"];
        // A query already in the address is extended rather than started again: "/a?x=1" with data
        // {y: 2} becomes "/a?x=1&y=2".
        if (data.isContainer()) address += (address.find('?') != std::string::npos ? "&" : "?") + buildQuery(data);
    }
    ExternalInterfaceManager::call("navigateToUrl", {rt::Value(address), rt::Value(window)});
}

// Also lifts a block set by DoubleSessionChecker, so callbacks may run again. The queue, the
// logger and the request ids are reset along with it, since they are static state too.
void Http::reset() {
    BLOCK = false;
    limits = rt::HttpLimits{};
    HttpSyncQueue::reset();
    HttpLogger::reset();
    HttpRequest::resetIds();
}

// Constructed during static initialization, this hands reset() to StaticState under the name
// "Http" without any explicit call.
static const rt::StaticState::Join joinReset{"Http", &Http::reset};
