#include "engine/social/GraphApiCall.h"

#include <cstdlib>

#include "engine/debug/Debug.h"
#include "engine/debug/Exception.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/social/SocialLinks.h"
#include "engine/social/SocialNetworkBase.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/transport/Http.h"
#include "engine/user/User.h"
#include "engine/utils/CapabilitiesFW.h"
#include "model/common/Settings.h"
#include "rt/codec/Base64.h"
#include "rt/core/Json.h"
#include "rt/core/Numeric.h"
#include "rt/core/Runtime.h"

namespace {
constexpr const char* kPublicGraphUrl = "https://graph.facebook.com";
constexpr const char* kGraphProxy = "graphproxy";

std::string ownExternalId(bool clean) {
    auto own = SocialNetworkBase::ownUser();
    if (!own) return "";
    return clean ? own->externalIDClean() : own->externalID();
}

bool emptyReply(const rt::Value& reply) {
    if (reply.isNil()) return true;
    if (!reply.isString()) return false;
    return reply.asString().empty() || reply.asString() == "ioError";
}
}  // namespace

std::shared_ptr<GraphApiCall> GraphApiCall::create(std::string path, rt::Value params,
                                                   std::optional<std::string> accessToken) {
    return std::shared_ptr<GraphApiCall>(new GraphApiCall(std::move(path), std::move(params), std::move(accessToken)));
}

GraphApiCall::GraphApiCall(std::string path, rt::Value params, std::optional<std::string> accessToken)
    : path_(std::move(path)),
      params_(params.isObject() ? std::move(params) : rt::Value::object()),
      accessToken_(std::move(accessToken)),
      requestId_(rt::Runtime::hasCurrent() ? rt::Runtime::current().wallTimeMs() : 0) {}

GraphApiCall& GraphApiCall::setPath(std::string path) {
    path_ = std::move(path);
    return *this;
}
GraphApiCall& GraphApiCall::setParams(rt::Value params) {
    params_ = params.isObject() ? std::move(params) : rt::Value::object();
    return *this;
}
GraphApiCall& GraphApiCall::setMethod(std::string method) {
    method_ = std::move(method);
    return *this;
}
GraphApiCall& GraphApiCall::setDebugName(std::string name) {
    debugName_ = std::move(name);
    return *this;
}
GraphApiCall& GraphApiCall::setEventIfError(std::string eventName, rt::Value data) {
    eventIfError_ = std::move(eventName);
    eventIfErrorData_ = std::move(data);
    return *this;
}
GraphApiCall& GraphApiCall::setUseGraphProxy(bool on) {
    useGraphProxy_ = on;
    return *this;
}
GraphApiCall& GraphApiCall::setRerequestsCount(int count) {
    rerequestsCount_ = count;
    return *this;
}
GraphApiCall& GraphApiCall::setHandleError(bool on) {
    handleError_ = on;
    return *this;
}
GraphApiCall& GraphApiCall::setFunctionComplete(Complete fn) {
    functionComplete_ = std::move(fn);
    return *this;
}
GraphApiCall& GraphApiCall::setFunctionError(Error fn) {
    functionError_ = std::move(fn);
    return *this;
}

bool GraphApiCall::settingOn(const std::string& name) {
    if (!Settings::hasSetting(name)) return false;
    rt::Value v = Settings::getSetting(name);
    if (v.isBool()) return v.asBool();
    if (v.isString()) return v.asString() == "true";
    return v.isNumber() && v.toNumber() != 0;
}

std::string GraphApiCall::graphApiUrl() {
    if (Settings::hasSetting("GRAPH_API_URL")) {
        rt::Value v = Settings::getSetting("GRAPH_API_URL");
        if (v.isString() && !v.asString().empty()) return v.asString();
    }
    return kPublicGraphUrl;
}

bool GraphApiCall::useGraphProxy() {
    if (!Settings::hasSetting("USE_GRAPH_PROXY")) return true;
    rt::Value v = Settings::getSetting("USE_GRAPH_PROXY");
    if (v.isNil()) return true;
    return settingOn("USE_GRAPH_PROXY");
}

void GraphApiCall::execute() {
    if (accessToken_) params_.set("access_token", *accessToken_);
    if (settingOn("GRAPH_API_DEBUG_MODE")) params_.set("debug", "all");
    // The call keeps itself alive until its answer: callers do not hold it.
    auto self = shared_from_this();
    auto complete = [self](const rt::Value& reply) { self->onReply(reply); };
    auto failure = [self](const rt::Value& e) { self->onError(e); };
    if (useGraphProxy_) {
        rt::Value fields = rt::Value::object({{"path", path_},
                                              {"method", method_},
                                              {"id", requestId_},
                                              {"eid", ownExternalId(true)},
                                              {"vendor", CapabilitiesFW::getVendor()},
                                              {"p", rt::base64::encode(rt::json::stringify(params_))}});
        if (rerequestsCount_ > 0) fields.set("rerequest", 1);
        SocialLinks::get().callGeneral(kGraphProxy, std::move(fields), HttpCallback(complete), HttpCallback(failure));
        return;
    }
    Http::Request(graphApiUrl() + path_, params_.deepCopy(), HttpCallback(complete), {}, HttpCallback(failure),
                  HttpCallback(failure), method_, false, false);
}

void GraphApiCall::onReply(const rt::Value& reply) {
    if (emptyReply(reply)) return doRerequest();
    rt::Value decoded = reply;
    if (reply.isString()) {
        decoded = rt::json::parse(reply.asString()).value;
        if (decoded.isUndefined()) {
            failed("SNProcessorFB::" + debugName_ + " - Facebook return not valid data", reply);
            return;
        }
    }
    if (decoded.isObject() && decoded.has("error")) {
        rt::Value code = decoded.get("error").get("code");
        int c = code.isNumber()
                    ? rt::integerOf<int>(code.toNumber()).value_or(-1)
                    : (code.isString() ? rt::integerOf<int>(std::strtod(code.asString().c_str(), nullptr)).value_or(-1)
                                       : -1);
        if (c == 1 || c == 2 || c == 100) return doRerequest();
        if (c == 190) {
            EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::NEED_TO_RELOGIN);
            return;
        }
        failed("SNProcessorFB::" + debugName_ + " - Facebook return unhandled error for this function", decoded);
        return;
    }
    rerequestsCount_ = 0;
    if (functionComplete_) functionComplete_(decoded);
}

void GraphApiCall::doRerequest() {
    ++rerequestsCount_;
    if (rerequestsCount_ >= RETRY_LIMIT) {
        failed("SNProcessorFB::" + debugName_ + " - rerequests count limit reached",
               rt::Value("empty responses rerequests count limit reached"));
        return;
    }
    if (!rt::Runtime::hasCurrent()) return;
    auto self = shared_from_this();
    rt::Runtime::current().setTimeout(RETRY_DELAY_MS, [self] { self->execute(); });
}

void GraphApiCall::failed(const std::string& warning, const rt::Value& reportData) {
    Debug::warn(warning);
    if (!eventIfError_.empty()) EventDispatcherFW::dispatchEventWith(eventIfError_, eventIfErrorData_);
    errorReport(reportData);
}

void GraphApiCall::errorReport(const rt::Value& data) {
    if (settingOn("SUPPRESS_GRAPH_ERROR_LOGS")) return;
    Debug::error("GraphApiCall::GraphApiCallErrorHaldler");
    Exception("social", "Error data: " + rt::json::stringify(data) + ". externalID:" + ownExternalId(false));
}

void GraphApiCall::onError(const rt::Value& failure) {
    bool io = failure.isObject() && failure.get("type").toString() == "ioError";
    if (handleError_ && !useGraphProxy_ && io)
        EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::NEED_TO_RELOGIN);
    if (functionError_) functionError_(failure);
}
