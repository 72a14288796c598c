#include "engine/social/FacebookJS.h"

#include <exception>

#include "engine/social/FacebookError.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "model/common/Settings.h"
#include "rt/core/Json.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"FacebookJS", &FacebookJS::reset};

// A login answer's authResponse holds the access token: reports leave it out.
rt::Value withoutAuthResponse(const rt::Value& answer) {
    if (!answer.isObject() || !answer.has("authResponse")) return answer;
    rt::Value copy = rt::Value::object();
    for (const auto& key : answer.keys())
        if (key != "authResponse") copy.set(key, answer.get(key));
    return copy;
}
}  // namespace

FacebookJS::FacebookJS() {
    ExternalInterfaceManager::addCallback("FBJSCallBack", [](const std::vector<rt::Value>& args) {
        auto arg = [&](size_t i) { return i < args.size() ? args[i] : rt::Value(); };
        if (exists()) getInstance().callBack(arg(0), arg(1), arg(2));
        return rt::Value();
    });
}

void FacebookJS::request(const std::string& fbFunction, const rt::Value& data, Callback callbackFunction) {
    std::string number = "-1";
    if (callbackFunction) {
        number = std::to_string(++requestId_);
        requests_[number] = std::move(callbackFunction);
    }
    ExternalInterfaceManager::Args args{rt::Value(fbFunction), data, rt::Value(number)};
    if (Settings::STANDALONE) {
        // The local bridge answers through the function handed with the request.
        ExternalInterfaceManager::call("FBRequest", args, [number, data](const rt::Value&, const rt::Value& response) {
            if (exists()) getInstance().callBack(rt::Value(number), data, response);
        });
        return;
    }
    ExternalInterfaceManager::call("FBRequest", args);
}

void FacebookJS::callBack(const rt::Value& requestId, const rt::Value& data, const rt::Value& received) {
    rt::Value answer = received;
    if (answer.isString()) {
        const std::string& text = answer.asString();
        if (text.size() >= 2 && text.front() == '{' && text.back() == '}') {
            rt::Value parsed = rt::json::parse(text).value;
            if (!parsed.isUndefined()) answer = parsed;
        }
    }
    auto report = [&](const std::string* message) {
        rt::Value r = rt::Value::object(
            {{"function", "FacebookJS::callBack"}, {"call", data}, {"result", withoutAuthResponse(answer)}});
        if (message) r.set("message", *message);
        FacebookError::handle(FacebookError::PAGE_ANSWER, r);
    };
    if (answer.isObject() && answer.has("error")) report(nullptr);
    std::string number = requestId.isNil() ? std::string() : requestId.toString();
    auto at = requests_.find(number);
    if (at == requests_.end()) return;
    // Taken out first: the callback may send the next request.
    Callback callback = std::move(at->second);
    requests_.erase(at);
    try {
        callback(data, answer);
    } catch (const std::exception& e) {
        std::string message = e.what();
        report(&message);
    }
}
