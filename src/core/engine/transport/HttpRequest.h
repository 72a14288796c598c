#pragma once
// One HTTP request of the system, from creation to its last callback: the
// online gate, the query suffix, the body by method, sending through the
// runtime's client, the fixed decoding order of answers, retries 1 s apart on
// input-output failures, and the delivery of callbacks.

#include <memory>
#include <string>
#include <vector>

#include "engine/transport/HttpCallback.h"
#include "engine/transport/HttpFileData.h"
#include "rt/core/Runtime.h"
#include "rt/core/Value.h"
#include "rt/net/HttpClient.h"

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    enum State { FAILED = -1, CREATED = 0, SENT = 1, RECEIVING = 2, COMPLETED = 3 };

    // What goes on the wire, kept for retries and the request log.
    struct Prepared {
        std::string url;
        std::string method;
        std::vector<std::pair<std::string, std::string>> headers;
        rt::Bytes body;
        rt::Value logBody;  // the body as the log shows it
    };

    HttpRequest(std::string url, rt::Value variables = {}, HttpCallback functionComplete = {},
                HttpCallback functionProgress = {}, HttpCallback functionError = {},
                HttpCallback functionSecurityError = {}, std::string method = "", rt::Value headers = {},
                bool useSuffix = true, bool sync = false, std::vector<HttpFileData> files = {}, int retryCount = 0,
                bool deserialize = true);
    ~HttpRequest();

    // Sends the request. Throws std::runtime_error when the online gate is closed.
    void execute();
    // Runs a callback with an answer (unless callbacks are blocked) and releases the request.
    void executeCallback(const rt::Value& response, const HttpCallback& callback);

    // The fixed decoding order of answers (also for tests and fuzzing).
    static rt::Value decode(const rt::Bytes& received, bool deserialize);

    int id() const { return id_; }
    const std::string& url() const { return url_; }
    const rt::Value& variables() const { return variables_; }
    const std::string& method() const { return method_; }
    const rt::Value& headers() const { return headers_; }
    bool useSuffix() const { return useSuffix_; }
    bool sync() const { return sync_; }
    double timeBegin() const { return timeBegin_; }
    // When the answer arrived (0 until then), on the same clock as timeBegin.
    double timeCompleted() const { return timeCompleted_; }
    int state() const { return state_; }
    const rt::Value& response() const { return response_; }
    const Prepared& request() const { return prepared_; }
    bool hasLoader() const { return loader_ != 0; }
    const HttpCallback& functionComplete() const { return functionComplete_; }
    const HttpCallback& functionError() const { return functionError_; }
    // Whether a failure went to a callback of the caller's (the error or the
    // security-error one, whichever the failure called for).
    bool failureTold() const { return failureTold_; }

    // Ids start again at 0 (tests).
    static void resetIds();

private:
    void prepare();
    void send();
    void onComplete(rt::HttpResponse& response);
    void onFailure(const rt::HttpFailure& failure);
    void release();
    static rt::Value failureEvent(const rt::HttpFailure& failure);
    static double clock();

    int id_;
    std::string url_;
    rt::Value variables_;
    HttpCallback functionComplete_, functionProgress_, functionError_, functionSecurityError_;
    std::string method_;
    rt::Value headers_;
    bool useSuffix_;
    bool sync_;
    std::vector<HttpFileData> files_;
    int retryCount_;
    bool deserialize_;
    double timeBegin_;
    double timeCompleted_ = 0;
    int state_ = CREATED;
    bool failureTold_ = false;
    rt::Value response_;
    Prepared prepared_;
    rt::HttpClient::RequestId loader_ = 0;
    rt::TimerId retryTimer_ = 0;
    rt::Runtime* runtime_ = nullptr;
    // Under way, a request is held by its transfer's and its retry timer's
    // closures, which its runtime owns: a request cancelled, finished, or
    // outlived by its runtime is freed with them, never kept by itself.

    static inline int nextId_ = 0;
};
