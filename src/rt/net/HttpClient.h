#pragma once
// The runtime's HTTP client: libcurl's multi interface, driven by a poller of
// the loop, so every callback runs on the loop's thread between other work.
// Input-output failures and security (TLS) failures are reported apart; every
// request has connect, low-speed and total time limits so none can hang.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/core/Value.h"

namespace rt {

struct HttpLimits {
    long connectTimeoutMs = 15000;
    // Fewer than lowSpeedBytes per second for lowSpeedSeconds ends the request.
    long lowSpeedBytes = 1;
    long lowSpeedSeconds = 30;
    // The whole request, from sending to the last byte; 0 for none.
    long totalMs = 60000;
    // The largest answer body taken.
    size_t maxBodyBytes = size_t{64} << 20;
};

struct HttpRequestSpec {
    std::string method = "GET";  // any verb; a body goes with any but GET and HEAD
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    Bytes body;
    HttpLimits limits;
    // Neither answered from nor kept in any cache on the way.
    bool noCache = false;
    // An answer with status 400 or above is an input-output failure, as the
    // original runtime's loader reports it.
    bool failOnHttpError = true;
};

struct HttpResponse {
    int status = 0;
    Bytes body;
    std::vector<std::pair<std::string, std::string>> headers;
};

enum class HttpFailureKind { Io, Security };

struct HttpFailure {
    HttpFailureKind kind = HttpFailureKind::Io;
    int code = 0;        // libcurl's code; 0 for an HTTP error status
    int httpStatus = 0;  // the status when the server answered
    std::string message;
    Bytes body;  // what an error status carried
};

struct HttpHandlers {
    std::function<void(uint64_t loaded, uint64_t total)> onProgress;
    std::function<void(HttpResponse&)> onComplete;
    std::function<void(const HttpFailure&)> onFailure;
};

class HttpClient {
public:
    using RequestId = uint64_t;

    explicit HttpClient(Runtime& run);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of a runtime, made on first use and gone with the runtime.
    static HttpClient& of(Runtime& run);
    static HttpClient& current() { return of(Runtime::current()); }

    // Starts a request; its callbacks come later, on the loop, never from here.
    RequestId send(HttpRequestSpec spec, HttpHandlers handlers);
    // Stops a request; none of its callbacks runs afterwards. False if unknown.
    bool cancel(RequestId id);
    size_t pending() const { return transfers_.size(); }

    // One step of the transfers and delivery of what finished (the poller).
    void poll();
    // Blocks up to maxMs for socket activity, then polls (tests, idle loops).
    void wait(int maxMs);

    // A failure kind from a libcurl code.
    static HttpFailureKind kindOf(int curlCode);

private:
    struct Transfer;
    void finish(Transfer& t, int curlCode);

    Runtime& run_;
    void* multi_ = nullptr;  // CURLM*
    Subscription poller_;
    RequestId nextId_ = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    bool polling_ = false;
};

}  // namespace rt
