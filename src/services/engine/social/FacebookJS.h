#pragma once
// The bridge to the page's social SDK: numbered requests through the page
// function "FBRequest", answers through the page callback "FBJSCallBack".
// Phones have no page: their requests get no answer.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "rt/core/Singleton.h"
#include "rt/core/Value.h"

class FacebookJS : public rt::Singleton<FacebookJS> {
public:
    // (the request's data, the page's answer)
    using Callback = std::function<void(const rt::Value& data, const rt::Value& answer)>;

    // Without a callback the request goes as number "-1" and its answer calls nothing.
    void request(const std::string& fbFunction, const rt::Value& data = nullptr, Callback callbackFunction = nullptr);
    // The page callback "FBJSCallBack".
    void callBack(const rt::Value& requestId, const rt::Value& data, const rt::Value& answer);

    int lastRequestId() const { return requestId_; }
    size_t waiting() const { return requests_.size(); }

private:
    friend class rt::Singleton<FacebookJS>;
    FacebookJS();
    int requestId_ = 0;
    std::map<std::string, Callback> requests_;
};
