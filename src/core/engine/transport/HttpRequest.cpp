/*
 * Carries one request from its constructor arguments to its closing callback. execute() checks the
 * gate, fixes the wire form once in prepare(), logs it and calls send(); a retry calls send()
 * again with the same prepared data. The transfer's closures lead to onComplete() or onFailure(),
 * which end in executeCallback() and its release. A synchronous success is the exception: it only
 * stores its answer and state, and the callback is left to the queue. The object must already be
 * owned by a shared_ptr when execute() runs, because send() calls shared_from_this().
 */
#include "engine/transport/HttpRequest.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/transport/AmfUtil.h"
#include "engine/transport/Http.h"
#include "engine/transport/HttpChecker.h"
#include "engine/transport/HttpLogger.h"
#include "engine/transport/HttpMethod.h"
#include "engine/transport/Ping.h"
#include "engine/transport/TransportLinks.h"
#include "engine/utils/StringUtils.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Utf8.h"
#include "rt/codec/Zlib.h"
#include "rt/core/Random.h"
#include "rt/core/StaticState.h"
#include "rt/net/Multipart.h"
#include "rt/net/UrlEncoding.h"

namespace {
std::string textOf(const rt::Bytes& b) { return std::string(b.begin(), b.end()); }

// Whether B64Decode really decodes the text: valid base64 (after the servers'
// "-"/"_" mapping) whose bytes are zlib data or UTF-8 text. Otherwise the
// answer was a plain text that only looks like base64 ("1234").
bool decodesAsBase64(const std::string& text) {
    auto bytes = rt::base64::decode(text, rt::base64::Variant::Server);
    if (!bytes) return false;
    if (auto inflated = rt::zlib::inflate(*bytes)) return rt::utf8::isValid(textOf(inflated.bytes));
    // The text "1234" decodes to the bytes D7 6D F8. They are not zlib data, and D7 needs a
    // continuation byte that 6D is not, so the result is false and the text stays as it came.
    return rt::utf8::isValid(textOf(*bytes));
}
}  // namespace

// timeBegin_ is taken here and not in send(), so any wait before execute() and all retries count
// towards the measured time and the synchronous time limit. An empty method means POST, and
// headers that are not an object are dropped.
HttpRequest::HttpRequest(std::string url, rt::Value variables, HttpCallback functionComplete,
                         HttpCallback functionProgress, HttpCallback functionError, HttpCallback functionSecurityError,
                         std::string method, rt::Value headers, bool useSuffix, bool sync,
                         std::vector<HttpFileData> files, int retryCount, bool deserialize)
    : id_(nextId_++),
      url_(std::move(url)),
      variables_(std::move(variables)),
      functionComplete_(std::move(functionComplete)),
      functionProgress_(std::move(functionProgress)),
      functionError_(std::move(functionError)),
      functionSecurityError_(std::move(functionSecurityError)),
      method_(method.empty() ? HttpMethod::POST : std::move(method)),
      headers_(headers.isObject() ? std::move(headers) : rt::Value::object()),
      useSuffix_(useSuffix),
      sync_(sync),
      files_(std::move(files)),
      retryCount_(retryCount),
      deserialize_(deserialize),
      timeBegin_(clock()) {
    // Nil and "" become an empty object; a non-empty string is kept, and a POST sends it unchanged
    // as its body.
    if (variables_.isNil() || (variables_.isString() && variables_.asString().empty()))
        variables_ = rt::Value::object();
}

// Nothing to stop: while a transfer or a retry is pending, its closure holds
// this request, so the request only goes once they have gone.
HttpRequest::~HttpRequest() = default;

void HttpRequest::resetIds() { nextId_ = 0; }

double HttpRequest::clock() { return rt::Runtime::hasCurrent() ? rt::Runtime::current().now() : 0; }

void HttpRequest::execute() {
    // Thrown before anything is prepared, logged or announced: the state stays CREATED and no
    // callback runs.
    if (!HttpChecker::connectionAvailable()) throw std::runtime_error("Request while connection not available");
    prepare();
    EventDispatcherFW::dispatchEventWith(std::string(FwEventType::HTTP_REQUESTED),
                                         rt::Value::object({{"url", url_}, {"variables", variables_}}));
    // Must follow prepare(), because the log record copies the prepared address and logBody.
    HttpLogger::logRequest(*this);
    runtime_ = &rt::Runtime::current();
    send();
}

void HttpRequest::prepare() {
    Prepared& p = prepared_;
    // The multipart marker is no real HTTP method, so it goes on the wire as POST, while method_
    // keeps the marker for the branches below.
    p.method = method_ == HttpMethod::MULTIRART ? std::string(HttpMethod::POST) : method_;
    if (const auto* members = headers_.members())
        for (const auto& [name, value] : *members) p.headers.emplace_back(name, value.toString());

    if (method_ == HttpMethod::POST) {
        p.url = Http::addSuffix(url_, useSuffix_);
        std::string body = variables_.isString() ? variables_.asString() : rt::encodeQuery(variables_);
        p.body.assign(body.begin(), body.end());
        p.logBody = rt::Value(body);
    } else if (method_ == HttpMethod::GET) {
        // A GET carries its variables in the address; no body is built for it.
        p.url = Http::addSuffix(url_, useSuffix_, variables_);
    } else if (method_ == HttpMethod::MULTIRART) {
        p.url = Http::addSuffix(url_, useSuffix_);
        // The boundary is a whole number made from a named random stream: a draw of 0.25 gives
        // "25000000".
        double pick = rt::Random::named("HttpRequest::boundary").uniform() * 100000000;
        rt::Multipart m(std::to_string(static_cast<long long>(std::llround(pick))));
        p.headers.emplace_back("Content-type", m.contentType());
        rt::Value logFiles = rt::Value::array();
        if (const auto* members = variables_.members())
            for (const auto& [name, value] : *members) m.addField(name, value.toString());
        for (const auto& f : files_) {
            m.addFile(f.name, f.fileName, f.mimeType, f.bytes);
            logFiles.push(rt::Value::object({{"name", f.name},
                                             {"fileName", f.fileName},
                                             {"mimeType", f.mimeType},
                                             {"length", static_cast<double>(f.bytes.size())}}));
        }
        p.body = m.finish();
        // The log keeps the fields and what files went, not the raw upload.
        p.logBody = rt::Value::object({{"variables", variables_}, {"files", logFiles}});
    } else {
        // Any other method gets the bare address: no suffix, and the variables are not sent.
        p.url = url_;
    }
}

void HttpRequest::send() {
    // The spec is filled with copies, since it is moved into the client and a retry needs
    // prepared_ intact.
    rt::HttpRequestSpec spec;
    spec.method = prepared_.method;
    spec.url = prepared_.url;
    spec.headers = prepared_.headers;
    if (spec.method != HttpMethod::GET) spec.body = prepared_.body;
    spec.limits = Http::limits;
    // Progress holds the request weakly, while the completion and failure closures hold it
    // strongly. Those two keep it alive when the caller has dropped its own pointer.
    std::weak_ptr<HttpRequest> weak = weak_from_this();
    std::shared_ptr<HttpRequest> self = shared_from_this();
    state_ = SENT;
    loader_ = rt::HttpClient::of(*runtime_).send(
        std::move(spec), {[weak](uint64_t loaded, uint64_t total) {
                              auto self = weak.lock();
                              if (!self) return;
                              self->state_ = RECEIVING;
                              auto event = rt::Value::object({{"type", "progress"},
                                                              {"bytesLoaded", static_cast<double>(loaded)},
                                                              {"bytesTotal", static_cast<double>(total)}});
                              if (self->functionProgress_) {
                                  try {
                                      self->functionProgress_(event, self->variables_);
                                  } catch (const std::exception& e) {
                                      // A standard exception from the progress callback is logged
                                      // and goes no further, so it does not reach the client that
                                      // is still loading.
                                      HttpLogger::logExecutionError(e.what(), "", *self);
                                  }
                              }
                          },
                          [self](rt::HttpResponse& r) { self->onComplete(r); },
                          [self](const rt::HttpFailure& f) { self->onFailure(f); }});
}

// Tries the forms in a fixed order: inflate if the bytes are zlib data, then the three bare words,
// then base64, then the binary form, and last the plain text. Moving a step changes what existing
// answers turn into.
rt::Value HttpRequest::decode(const rt::Bytes& received, bool deserialize) {
    rt::Bytes bytes = received;
    if (auto inflated = rt::zlib::inflate(bytes)) bytes = std::move(inflated.bytes);
    std::string raw = textOf(bytes);
    std::string text = rt::utf8::isValid(raw) ? raw : rt::utf8::sanitize(raw);
    // "true" and "null" are four base64 characters each, so they must be caught before the base64
    // test. They stay strings and do not become a boolean or nil.
    if (text == "true" || text == "false" || text == "null") return rt::Value(text);
    if (StringUtils::isBase64(text)) {
        if (!decodesAsBase64(text)) return rt::Value(text);
        return rt::Value(StringUtils::B64Decode(text));
    }
    rt::Value answer;
    rt::Value receivedBytes = rt::Value::bytes(std::move(bytes));
    if (deserialize) {
        answer = AmfUtil::deserialize(receivedBytes);
    } else {
        answer = receivedBytes;
    }
    // A nil result from deserializing falls back to the text, so a plain text answer still reaches
    // the callback.
    if (answer.isNil()) answer = rt::Value(text);
    // The received bytes go; an answer that is those bytes goes empty with them.
    if (deserialize) receivedBytes.mutableBytes()->clear();
    return answer;
}

void HttpRequest::onComplete(rt::HttpResponse& r) {
    loader_ = 0;
    // Counts from creation: a failure after 200 ms, the 1000 ms pause and an answer 300 ms later
    // are recorded as 1500.
    Ping::addGameRequestDelta(url_, clock() - timeBegin_);
    response_ = decode(r.body, deserialize_);
    timeCompleted_ = clock();
    HttpLogger::logSuccess(*this);
    // Set after the answer and its time are stored, because the synchronous queue reads both once
    // it sees COMPLETED.
    state_ = COMPLETED;
    if (!sync_) {
        executeCallback(response_, functionComplete_);
    }
}

rt::Value HttpRequest::failureEvent(const rt::HttpFailure& f) {
    bool security = f.kind == rt::HttpFailureKind::Security;
    // errorID is the HTTP status when there is one, else the transport's code. A 404 therefore
    // gives errorID 404 and status 404, while a failure without a status has no "status" member.
    rt::Value event = rt::Value::object({{"type", security ? "securityError" : "ioError"},
                                         {"text", f.message},
                                         {"errorID", f.httpStatus ? f.httpStatus : f.code}});
    if (f.httpStatus) event.set("status", f.httpStatus);
    return event;
}

void HttpRequest::onFailure(const rt::HttpFailure& f) {
    loader_ = 0;
    rt::Value event = failureEvent(f);
    if (f.kind == rt::HttpFailureKind::Security) {
        state_ = FAILED;
        // The synchronous queue drops a failed request that was told here; an untold one waits
        // there for the time-out answer.
        failureTold_ = static_cast<bool>(functionSecurityError_);
        Ping::addGameRequestDelta(url_, -1);
        HttpLogger::logSecurityError(event, *this);
        executeCallback(event, functionSecurityError_);
        return;
    }
    // With a retryCount of 2 the failures take it to 1, 0 and -1, so the request is sent three
    // times at most. Failures that lead to a retry are neither logged nor given to Ping, and
    // security failures never get this far.
    if (--retryCount_ >= 0) {
        std::shared_ptr<HttpRequest> self = shared_from_this();
        retryTimer_ = runtime_->setTimeout(1000, [self] {
            // The timer has fired, so its id is cleared before send() and release() will not try
            // to clear it later.
            self->retryTimer_ = 0;
            self->send();
        });
        return;
    }
    state_ = FAILED;
    failureTold_ = static_cast<bool>(functionError_);
    Ping::addGameRequestDelta(url_, -1);
    HttpLogger::logIOError(event, *this);
    executeCallback(event, functionError_);
}

void HttpRequest::executeCallback(const rt::Value& response, const HttpCallback& callback) {
    // Keep this request alive through its own callback and the release after it.
    auto keep = weak_from_this().lock();
    // Blocking skips only the callback. Exceptions are caught below, so release() runs in every
    // case.
    if (!Http::BLOCK && callback) {
        try {
            callback(response, variables_);
        } catch (const std::exception& e) {
            HttpLogger::logExecutionError(e.what(), "", *this);
        } catch (...) {
            HttpLogger::logExecutionError("unknown error", "", *this);
        }
    }
    release();
}

void HttpRequest::release() {
    if (runtime_) {
        // The loader is still set when the synchronous queue times out a request that is under
        // way; cancelling stops a late answer from completing it. A pending retry is stopped for
        // the same reason. Without execute() there is no runtime and nothing to stop.
        if (loader_) rt::HttpClient::of(*runtime_).cancel(loader_);
        if (retryTimer_) runtime_->clearTimer(retryTimer_);
    }
    loader_ = 0;
    retryTimer_ = 0;
}

static const rt::StaticState::Join joinReset{"HttpRequest", &HttpRequest::resetIds};
