#pragma once
// One Graph API request: through the game server's "graphproxy" action or
// straight to the Graph endpoint. Empty replies and the error codes 1, 2 and
// 100 are asked again 500 ms later, at most five times; code 190 (a token no
// longer valid) becomes "SocialNetworkEvents::NEED_TO_RELOGIN" and nothing
// else; every other failed reply sends the call's failure event and files a
// report. The access token travels in the request only: it is never logged.
//
//   GraphApiCall::create("/me", params, token)->setDebugName("getUserId")
//       .setFunctionComplete(...).setUseGraphProxy(true).execute();

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "rt/core/Value.h"

class GraphApiCall : public std::enable_shared_from_this<GraphApiCall> {
public:
    static constexpr int RETRY_LIMIT = 6;  // requests before a call gives up: the first and five retries
    static constexpr double RETRY_DELAY_MS = 500;

    using Complete = std::function<void(const rt::Value& reply)>;
    using Error = std::function<void(const rt::Value& failure)>;

    // params none gives an empty map; no token: none is added.
    static std::shared_ptr<GraphApiCall> create(std::string path, rt::Value params = nullptr,
                                                std::optional<std::string> accessToken = std::nullopt);

    GraphApiCall& setPath(std::string path);
    GraphApiCall& setParams(rt::Value params);
    GraphApiCall& setMethod(std::string method);
    GraphApiCall& setDebugName(std::string name);
    // The event sent on a failed reply, with its data (none by default).
    GraphApiCall& setEventIfError(std::string eventName, rt::Value data = nullptr);
    GraphApiCall& setUseGraphProxy(bool on);
    GraphApiCall& setRerequestsCount(int count);
    GraphApiCall& setHandleError(bool on);
    GraphApiCall& setFunctionComplete(Complete fn);
    GraphApiCall& setFunctionError(Error fn);

    // Sends the request (again, on a retry).
    void execute();

    const std::string& path() const { return path_; }
    const rt::Value& params() const { return params_; }
    int rerequestsCount() const { return rerequestsCount_; }
    double requestId() const { return requestId_; }

    // The Graph endpoint: the setting GRAPH_API_URL, else the public one.
    static std::string graphApiUrl();
    // The setting USE_GRAPH_PROXY, true when absent.
    static bool useGraphProxy();
    // A setting that is present and true (a flag or the text "true").
    static bool settingOn(const std::string& name);

private:
    GraphApiCall(std::string path, rt::Value params, std::optional<std::string> accessToken);
    void onReply(const rt::Value& reply);
    void onError(const rt::Value& failure);
    void doRerequest();
    void failed(const std::string& warning, const rt::Value& reportData);
    static void errorReport(const rt::Value& data);

    std::string path_;
    rt::Value params_;
    std::optional<std::string> accessToken_;
    std::string method_ = "GET";
    Complete functionComplete_;
    Error functionError_;
    std::string debugName_;
    std::string eventIfError_;
    rt::Value eventIfErrorData_;
    bool useGraphProxy_ = false;
    int rerequestsCount_ = 0;
    bool handleError_ = true;
    double requestId_ = 0;
};
