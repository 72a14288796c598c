/*
 * Runs HTTP requests on one libcurl multi handle that is stepped from the runtime's loop. send()
 * fills a Transfer, which owns the easy handle and the buffers libcurl writes into, and files it
 * in a map under its id. poll() performs a step, collects the ids of finished transfers and hands
 * each Transfer to finish(), which picks the success or the failure handler. The id travels in the
 * easy handle's private pointer, so a request cancelled meanwhile is simply not found in the map.
 * A handle added to the multi handle is removed from it before its Transfer is destroyed.
 */
#include "rt/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>

namespace rt {

namespace {
// curl_global_init has to run before other libcurl calls; the flag keeps it to one run however
// many clients are made.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A relative path, as an empty server setting leaves ("sources/a.png"), is not
// an address: libcurl would guess http and look its first word up as a host,
// seconds where the resolver does not answer. An address without a scheme
// whose first part names a host ("127.0.0.1:8080/x", "cdn.example.com/x")
// keeps libcurl's http.
bool isRelativePath(const std::string& url) {
    if (url.find("://") != std::string::npos) return false;
    const std::string first = url.substr(0, url.find_first_of("/?#"));
    return first.find_first_of(".:") == std::string::npos || first == "." || first == "..";
}

// The body so far and its cap; a body past the cap ends the transfer.
struct BodySink {
    Bytes* body = nullptr;
    size_t max = 0;
    bool overflowed = false;
};

size_t onBody(char* data, size_t size, size_t n, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    size_t len = size * n;
    // Compares with the room left instead of adding, so the sum cannot wrap round. With a cap of
    // 10 and 8 bytes held the room is 2: a chunk of 2 is taken, one of 3 is refused whole.
    if (len > sink->max - std::min(sink->max, sink->body->size())) {
        sink->overflowed = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    sink->body->insert(sink->body->end(), data, data + len);
    return len;
}

// libcurl calls this once for each header line, without a terminating zero, hence the explicit
// length. The blank line that closes the headers has no colon and is passed over.
size_t onHeader(char* data, size_t size, size_t n, void* user) {
    auto* headers = static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
    std::string line(data, size * n);
    // A new status line (after a redirect or 100 Continue) starts a new set.
    if (line.rfind("HTTP/", 0) == 0) {
        headers->clear();
        return size * n;
    }
    auto colon = line.find(':');
    if (colon != std::string::npos) {
        auto trim = [](std::string s) {
            while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
            size_t i = 0;
            while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
            return s.substr(i);
        };
        headers->emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    return size * n;
}
}  // namespace

// One request and all that libcurl points into while it runs: the error buffer, the sink, the
// header vector and the request body. It must therefore stay at one address until its handle is
// cleaned up, which is why the map holds it by unique_ptr.
struct HttpClient::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpRequestSpec spec;
    HttpHandlers handlers;
    HttpResponse response;
    char error[CURL_ERROR_SIZE] = {0};
    BodySink sink;
    curl_off_t reportedLoaded = -1;

    ~Transfer() {
        // The handle goes first, since it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }
};

HttpClient::HttpClient(Runtime& run) : run_(run) {
    globalInit();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("HttpClient: curl_multi_init failed");
    // As browsers do: a few connections per host, the rest wait their turn.
    curl_multi_setopt(static_cast<CURLM*>(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, 6L);
    poller_ = run_.addPoller([this] { poll(); });
}

HttpClient::~HttpClient() {
    // The poller's callback captures this, so it is cancelled before anything it uses is torn
    // down. Requests still pending are dropped without a call to their handlers.
    poller_.cancel();
    auto* multi = static_cast<CURLM*>(multi_);
    for (auto& [id, t] : transfers_) curl_multi_remove_handle(multi, t->easy);
    transfers_.clear();
    curl_multi_cleanup(multi);
}

// The cast below is unchecked, so nothing but an HttpClient may be stored under this service name.
HttpClient& HttpClient::of(Runtime& run) {
    auto s = run.service("rt::HttpClient");
    if (!s) {
        s = std::make_shared<HttpClient>(run);
        run.setService("rt::HttpClient", s);
    }
    return *static_cast<HttpClient*>(s.get());
}

// Certificate and TLS codes count as Security; the rest, such as timeouts and failed host lookups,
// fall to Io.
HttpFailureKind HttpClient::kindOf(int code) {
    switch (code) {
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CLIENTCERT: return HttpFailureKind::Security;
        default: return HttpFailureKind::Io;
    }
}

HttpClient::RequestId HttpClient::send(HttpRequestSpec spec, HttpHandlers handlers) {
    auto t = std::make_unique<Transfer>();
    // Ids start at 1, which leaves 0 free for callers to mean "no request".
    t->id = nextId_++;
    t->spec = std::move(spec);
    t->handlers = std::move(handlers);
    RequestId id = t->id;

    // Failures found here are reported on the loop like any other, never from send().
    auto failNow = [&](int code, const char* message) {
        // The handler is copied because the Transfer dies when send() returns. The message is
        // captured as a bare pointer, so only string literals may be passed.
        auto fail = t->handlers.onFailure;
        run_.post([fail, code, message] {
            if (fail) fail(HttpFailure{HttpFailureKind::Io, code, 0, message, {}});
        });
        return id;
    };
    if (isRelativePath(t->spec.url)) return failNow(CURLE_URL_MALFORMAT, "a relative path, not an address");
    CURL* e = curl_easy_init();
    if (!e) return failNow(CURLE_FAILED_INIT, "cannot create a transfer");
    t->easy = e;
    const auto& s = t->spec;
    curl_easy_setopt(e, CURLOPT_URL, s.url.c_str());
    // poll() reads this id back to find the Transfer of a finished handle.
    curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
    // Keeps libcurl from using signals for its timeouts, which does not go well with threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    // Addresses come from server answers too: only the web's own schemes.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, s.limits.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, s.limits.lowSpeedBytes);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, s.limits.lowSpeedSeconds);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, s.limits.totalMs);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    // These pointers stay good after the move into the map below, as only the unique_ptr moves and
    // not the Transfer.
    t->sink = BodySink{&t->response.body, s.limits.maxBodyBytes, false};
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->sink);
    // An announced length above the cap fails before any of the body comes.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.limits.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t->response.headers);

    std::string method = s.method.empty() ? "GET" : s.method;
    // Upper case first, so that "post" takes the POST branch and not the custom verb one.
    for (auto& c : method) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
        if (method == "POST") {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
        } else {
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
        }
        // The size is given outright because a body may hold zero bytes. libcurl does not copy the
        // body, so it must live on in the spec; an empty one is passed as "" because a null
        // pointer would make libcurl ask its read callback for data.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(s.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, s.body.empty() ? "" : reinterpret_cast<const char*>(s.body.data()));
    }

    bool hasContentType = false;
    for (const auto& [name, value] : s.headers) {
        std::string lower = name;
        // Header names ignore case, so a caller's "content-type" also holds back the default added
        // below.
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == "content-type") hasContentType = true;
        t->headerList = curl_slist_append(t->headerList, (name + ": " + value).c_str());
    }
    if (!hasContentType && method == "POST")
        t->headerList = curl_slist_append(t->headerList, "Content-Type: application/x-www-form-urlencoded");
    // libcurl waits a second for "100 Continue" on larger bodies; servers here never send it.
    t->headerList = curl_slist_append(t->headerList, "Expect:");
    if (s.noCache) {
        t->headerList = curl_slist_append(t->headerList, "Cache-Control: no-cache, no-store");
        t->headerList = curl_slist_append(t->headerList, "Pragma: no-cache");
        // The connection is closed after this transfer instead of being kept for a later request.
        curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);

    // Adding the handle transfers nothing yet; the work starts with the next poll(), so no handler
    // can run inside send().
    curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
    transfers_[id] = std::move(t);
    return id;
}

bool HttpClient::cancel(RequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return false;
    // The handle must leave the multi handle before erase() destroys the Transfer and cleans it
    // up.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    transfers_.erase(it);
    return true;
}

// Calls at most one handler. The Transfer is already out of the map here, so the handler may send
// or cancel freely.
void HttpClient::finish(Transfer& t, int code) {
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        t.response.status = static_cast<int>(status);
        // With failOnHttpError set, a 404 goes to onFailure with code 0, httpStatus 404 and the
        // body; without it the same answer goes to onComplete.
        if (t.spec.failOnHttpError && status >= 400) {
            HttpFailure f{HttpFailureKind::Io, 0, static_cast<int>(status), "HTTP status " + std::to_string(status),
                          std::move(t.response.body)};
            if (t.handlers.onFailure) t.handlers.onFailure(f);
            return;
        }
        if (t.handlers.onComplete) t.handlers.onComplete(t.response);
        return;
    }
    HttpFailure f;
    f.kind = kindOf(code);
    f.code = code;
    f.message = t.error[0] ? std::string(t.error) : std::string(curl_easy_strerror(static_cast<CURLcode>(code)));
    // A body past the cap shows up as a write error from onBody, or as this code when the length
    // was known beforehand; both get the same message.
    if (t.sink.overflowed || code == CURLE_FILESIZE_EXCEEDED) {
        f.kind = HttpFailureKind::Io;
        f.message = "the answer is larger than " + std::to_string(t.spec.limits.maxBodyBytes) + " bytes";
    }
    long status = 0;
    // Stays 0 when no answer came at all.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    f.httpStatus = static_cast<int>(status);
    if (t.handlers.onFailure) t.handlers.onFailure(f);
}

void HttpClient::poll() {
    // The flag bars a nested call while libcurl is at work and the lists are being gathered.
    if (polling_ || transfers_.empty()) return;
    polling_ = true;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);

    // Collect first: callbacks may send or cancel, which changes the lists.
    std::vector<std::pair<RequestId, int>> done;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        // Id and result are copied out, because the message does not outlive the removal of its
        // handle.
        done.emplace_back(static_cast<RequestId>(reinterpret_cast<uintptr_t>(priv)), msg->data.result);
    }
    std::vector<RequestId> progressed;
    for (auto& [id, t] : transfers_) {
        if (!t->handlers.onProgress) continue;
        curl_off_t loaded = 0;
        curl_easy_getinfo(t->easy, CURLINFO_SIZE_DOWNLOAD_T, &loaded);
        if (loaded > 0 && loaded != t->reportedLoaded) progressed.push_back(id);
    }
    // Cleared before the handlers run, so one of them may call wait() or poll(). Such a nested
    // step can finish transfers listed here, which is why both loops look each id up again.
    polling_ = false;

    for (RequestId id : progressed) {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        Transfer& t = *it->second;
        curl_off_t loaded = 0, total = 0;
        curl_easy_getinfo(t.easy, CURLINFO_SIZE_DOWNLOAD_T, &loaded);
        curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        t.reportedLoaded = loaded;
        // A copy, since the handler may cancel its own request and so destroy the Transfer that
        // holds the original.
        auto fn = t.handlers.onProgress;
        // libcurl reports an unknown length as -1, which is passed on as a total of 0.
        fn(static_cast<uint64_t>(loaded), total > 0 ? static_cast<uint64_t>(total) : 0);
    }
    for (auto& [id, code] : done) {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;  // cancelled by an earlier callback
        // Taken out of the map before finish(), so the Transfer outlives its handler even if that
        // calls cancel() with this id, which then returns false.
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers_.erase(it);
        curl_multi_remove_handle(multi, t->easy);
        finish(*t, code);
    }
}

// Returns early on socket activity. A negative maxMs counts as 0, and with no transfers there is
// no blocking at all.
void HttpClient::wait(int maxMs) {
    if (!transfers_.empty()) {
        int fds = 0;
        curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, std::max(0, maxMs), &fds);
    }
    poll();
}

}  // namespace rt
