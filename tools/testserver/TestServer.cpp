/*
 * Answers HTTP requests on loopback from mounted folders and per-path handlers, and spoils answers
 * on demand. GET, PUT and DELETE go straight to dispatch(), while POST passes through
 * dispatchPost(), which gathers the body first. dispatch() records the request, runs the handler
 * outside the lock and applies at most one fault. Handlers, faults, counts and kept requests are
 * shared by the workers under mu_; on that mutex stopping_ cuts delays short and idle_ lets off()
 * wait for running handlers.
 */
#include "testserver/TestServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "testserver/BoundedServer.h"
#include "testserver/WorkerPool.h"

namespace testserver {

namespace {
// A missing key and an empty value both read as empty; Received::hasParam tells them apart.
std::string findIn(const std::multimap<std::string, std::string>& m, const std::string& key) {
    auto it = m.find(key);
    return it == m.end() ? std::string() : it->second;
}
}  // namespace

std::string Received::param(const std::string& name) const { return findIn(params, name); }

std::string Received::header(const std::string& name) const {
    // HTTP header names ignore case, so the map's exact lookup would miss "content-type" for
    // "Content-Type".
    for (const auto& [k, v] : headers)
        if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
    return {};
}

TestServer::TestServer() : server_(std::make_unique<BoundedServer>(REQUEST_MS)) {}

TestServer::~TestServer() { stop(); }

bool TestServer::start(int port) {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { dispatch(req, res); };
    server_->Get(".*", handler);
    // Posts read their own body: the library refuses a form over 8 KB with
    // 413 before routing, while the game's servers take whole device logs
    // (exception reports, support requests) as form fields.
    server_->Post(".*", [this](const httplib::Request& req, httplib::Response& res,
                               const httplib::ContentReader& reader) { dispatchPost(req, res, reader); });
    // A body past the limit is answered 413 before it is read.
    server_->set_payload_max_length(MAX_BODY);
    server_->Put(".*", handler);
    server_->Delete(".*", handler);
    server_->set_keep_alive_timeout(1);
    // Headers and body go out as separate writes: without this, Nagle's
    // wait on the client's delayed ack adds tens of milliseconds to each answer.
    server_->set_tcp_nodelay(true);
    // A worker for each connection, so delayed answers, idle keep-alive
    // connections and slow clients never make other requests wait.
    server_->new_task_queue = [] { return new WorkerPool(MAX_WORKERS); };
    // Binding happens here and not in the thread, so a taken port is reported to the caller and
    // port_ is known before anyone asks for the URL.
    if (port == 0)
        port_ = server_->bind_to_any_port("127.0.0.1");
    else
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    if (port_ <= 0) return false;
    server_->widenBacklog();
    {
        std::lock_guard<std::mutex> lock(mu_);
        stopped_ = false;
    }
    // The wait below holds start() back until the listener runs, so a caller may send requests, or
    // call stop(), right after it returns.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void TestServer::stop() {
    {
        // Set under the lock, so a worker in sleepFor() cannot test the flag and then miss the
        // wakeup. Delays are woken before the server is stopped, or the join would have to sit
        // them out.
        std::lock_guard<std::mutex> lock(mu_);
        stopped_ = true;
    }
    stopping_.notify_all();
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string TestServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void TestServer::serveStatic(const std::string& prefix, const std::string& dir) {
    server_->set_mount_point(prefix, dir);
}

void TestServer::on(const std::string& path, Handler h) {
    std::lock_guard<std::mutex> lock(mu_);
    handlers_[path] = std::move(h);
}

void TestServer::off(const std::string& path) {
    std::unique_lock<std::mutex> lock(mu_);
    // Erasing first keeps new calls from starting; the wait then gives up mu_ while calls under
    // way finish. A handler must not call this for its own path, as it would wait for itself.
    handlers_.erase(path);
    idle_.wait(lock, [&] { return running_[path] == 0; });
}

void TestServer::fault(const std::string& path, Fault f) {
    std::lock_guard<std::mutex> lock(mu_);
    faults_[path].push_back(f);
}

void TestServer::clearFaults() {
    std::lock_guard<std::mutex> lock(mu_);
    faults_.clear();
}

int TestServer::hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

std::string TestServer::lastBody(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mu_);
    // Walks from the newest request back, so the first match is the latest; an evicted request
    // reads as an empty body.
    for (auto it = kept_.rbegin(); it != kept_.rend(); ++it)
        if (it->first.path == path) return it->first.body;
    return {};
}

std::vector<Received> TestServer::received(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mu_);
    std::vector<Received> out;
    for (const auto& [r, bytes] : kept_)
        if (r.path == path) out.push_back(r);
    return out;
}

size_t TestServer::keptBytes() const {
    std::lock_guard<std::mutex> lock(mu_);
    return keptBytes_;
}

int TestServer::deadPort() {
    // Bind a free port and close it again: nothing listens there afterwards.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname then tells which port it was.
    addr.sin_port = 0;
    // The fallback when the socket cannot be bound or its port read back.
    int port = 1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        socklen_t len = sizeof addr;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) port = ntohs(addr.sin_port);
    }
    ::close(fd);
    return port;
}

bool TestServer::sleepFor(int ms) {
    std::unique_lock<std::mutex> lock(mu_);
    // wait_for gives the predicate's value, true once stopped_ is set, hence the negation. If the
    // server is already stopped it returns false at once.
    return !stopping_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopped_; });
}

void TestServer::dispatchPost(const httplib::Request& req, httplib::Response& res,
                              const httplib::ContentReader& reader) {
    // The library's request is const, so the body, files and form fields are filled into a copy,
    // which dispatch() then handles like any other request.
    httplib::Request full = req;
    // The library stops a body whose length it is told; a chunked one is counted here.
    size_t read = 0;
    bool tooLarge = false;
    // Counts content over all parts together: parts of 10 MB and 7 MB stop within the second.
    // Returning false makes the reader give up, so nothing past MAX_BODY is stored.
    const auto take = [&](size_t n) {
        read += n;
        tooLarge = tooLarge || read > MAX_BODY;
        return !tooLarge;
    };
    bool whole = false;
    if (req.is_multipart_form_data()) {
        httplib::MultipartFormData* current = nullptr;
        whole = reader(
            [&](const httplib::MultipartFormData& part) {
                // Content arrives after its part's header and is appended to the latest entry; the
                // pointer stays good because multimap entries do not move on insertion.
                current = &full.files.emplace(part.name, part)->second;
                return true;
            },
            [&](const char* data, size_t n) {
                if (!take(n)) return false;
                if (current) current->content.append(data, n);
                return true;
            });
    } else {
        whole = reader([&](const char* data, size_t n) {
            if (!take(n)) return false;
            full.body.append(data, n);
            return true;
        });
        // rfind from position 0 tests for a prefix, so a type followed by "; charset=UTF-8"
        // matches too.
        if (whole && req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0)
            httplib::detail::parse_query_text(full.body, full.params);
    }
    if (!whole) {
        // A 413 may already be on the response from the library's own length check. A request
        // refused here never reaches dispatch(), so it is neither kept nor counted.
        tooLarge = tooLarge || res.status == 413;
        res.status = tooLarge ? 413 : 400;
        res.set_content(tooLarge ? "request body too large" : "request body cut short", "text/plain");
        return;
    }
    dispatch(full, res);
}

void TestServer::keep(const httplib::Request& req) {
    if (auto it = hits_.find(req.path); it != hits_.end())
        ++it->second;
    else if (hits_.size() < COUNTED_PATHS)
        hits_[req.path] = 1;
    Received r;
    r.method = req.method;
    r.path = req.path;
    r.body = req.body;
    size_t bytes = r.path.size() + r.body.size();
    for (const auto& [k, v] : req.params) {
        r.params.emplace(k, v);
        bytes += k.size() + v.size();
    }
    for (const auto& [k, v] : req.headers) {
        r.headers.emplace(k, v);
        bytes += k.size() + v.size();
    }
    for (const auto& [k, f] : req.files) {
        // Multipart text fields arrive here too; they read as form fields.
        if (f.filename.empty())
            r.params.emplace(f.name, f.content);
        else
            r.files.push_back({f.name, f.filename, f.content_type, f.content});
        bytes += f.name.size() + f.filename.size() + f.content.size();
    }
    // The size travels with the entry, so eviction subtracts exactly what was added and keptBytes_
    // stays the sum over kept_.
    kept_.emplace_back(std::move(r), bytes);
    keptBytes_ += bytes;
    // The newest stays, whatever its size.
    while (kept_.size() > 1 && (kept_.size() > KEPT_REQUESTS || keptBytes_ > KEPT_BYTES)) {
        keptBytes_ -= kept_.front().second;
        kept_.pop_front();
    }
}

void TestServer::dispatch(const httplib::Request& req, httplib::Response& res) {
    Handler h;
    Fault fault;
    bool faulty = false;
    {
        std::lock_guard<std::mutex> lock(mu_);
        // Recorded before the handler lookup, so hits() and received() also see requests answered
        // 404.
        keep(req);
        auto it = handlers_.find(req.path);
        if (it != handlers_.end()) {
            // Copying the handler and counting its call under one lock means off() either prevents
            // this call or waits for it.
            h = it->second;
            ++running_[req.path];
        }
        auto fit = faults_.find(req.path);
        if (fit != faults_.end() && !fit->second.empty()) {
            // The front fault is used up even if the path has no handler. A count of 2 spoils two
            // answers and then makes way for the next fault; one that is not positive stays until
            // clearFaults() and holds back those behind it.
            fault = fit->second.front();
            faulty = true;
            if (fault.count > 0 && --fit->second.front().count == 0) fit->second.erase(fit->second.begin());
        }
    }
    if (!h) {
        res.status = 404;
        res.set_content("not found", "text/plain");
        return;
    }
    // Runs without mu_, so a slow handler does not block other requests and may itself call
    // methods that lock.
    Reply r = h(req);
    // The copy is destroyed before the count drops, so nothing the handler captured is still held
    // here when off() returns.
    h = nullptr;
    {
        std::lock_guard<std::mutex> lock(mu_);
        --running_[req.path];
    }
    idle_.notify_all();
    if (faulty) {
        switch (fault.kind) {
            // Adds to the handler's own delay: 200 ms plus a fault of 300 ms waits 500 ms.
            case Fault::Kind::Delay: r.delayMs += fault.delayMs; break;
            case Fault::Kind::Fail:
                r.status = fault.status;
                r.body = "server error";
                break;
            case Fault::Kind::Drop: r.drop = true; break;
            case Fault::Kind::Garble: r.garble = true; break;
        }
    }
    if (r.delayMs > 0 && !sleepFor(r.delayMs)) {
        r.drop = true;  // stopping: do not hold the server up
    }
    if (r.garble) {
        // Same length, deterministic, valid as nothing the client decodes.
        uint32_t x = 0x9E3779B9u ^ static_cast<uint32_t>(r.body.size());
        for (auto& c : r.body) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            // Setting the top bit keeps every byte out of ASCII. The sequence starts from the
            // length alone, so bodies of equal length garble alike.
            c = static_cast<char>(0x80 | (x & 0x7F));
        }
        if (r.body.empty()) r.body = "\xFF\xFE";
        r.contentType = "application/octet-stream";
    }
    res.status = r.status;
    if (r.drop) {
        // Headers promise a body that never comes: the connection just ends.
        size_t len = r.body.size() + 16;
        // The 16 extra bytes keep the promised length above zero even for an empty body.
        res.set_content_provider(len, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    res.set_content(r.body, r.contentType.c_str());
}

}  // namespace testserver
