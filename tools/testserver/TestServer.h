#pragma once
// The game's servers played on loopback: static files and scripted answers.
// Tests start it in process on a free port; `slots-testserver` runs it alone.
//
// Held to a network service's bounds, as `scripts/run.sh` makes it the
// player's own game server: a body over MAX_BODY is answered 413 and not
// read, a request not come whole within REQUEST_MS loses its connection,
// connections get workers of their own up to MAX_WORKERS, and only the last
// KEPT_REQUESTS requests (at most KEPT_BYTES of them) are kept for a look.

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
class ContentReader;
}  // namespace httplib

namespace testserver {

class BoundedServer;

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    int delayMs = 0;      // answer late
    bool drop = false;    // close the connection before the answer's body
    bool garble = false;  // send bytes of the same length that mean nothing
};

// What can go wrong with the next answers of a path.
struct Fault {
    enum class Kind { Delay, Fail, Drop, Garble };
    Kind kind = Kind::Fail;
    int delayMs = 0;   // Delay: how late
    int status = 500;  // Fail: the status sent
    int count = 1;     // how many answers it spoils; -1 for all
};

// One request as it arrived.
struct Received {
    struct File {
        std::string name, fileName, contentType, content;
    };
    std::string method;
    std::string path;
    std::string body;
    std::multimap<std::string, std::string> params;  // query and form fields
    std::multimap<std::string, std::string> headers;
    std::vector<File> files;

    std::string param(const std::string& name) const;
    bool hasParam(const std::string& name) const { return params.count(name) > 0; }
    std::string header(const std::string& name) const;
};

class TestServer {
public:
    using Handler = std::function<Reply(const httplib::Request&)>;

    static constexpr size_t MAX_BODY = size_t{16} << 20;
    static constexpr int REQUEST_MS = 5000;
    static constexpr size_t MAX_WORKERS = 256;
    static constexpr size_t KEPT_REQUESTS = 4096;
    static constexpr size_t KEPT_BYTES = size_t{64} << 20;
    // Paths whose requests are counted (hits); a later new path is not.
    static constexpr size_t COUNTED_PATHS = 4096;

    TestServer();
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Starts on 127.0.0.1; port 0 picks a free one. Returns false on failure.
    bool start(int port = 0);
    // Stops listening; answers still being delayed are cut short.
    void stop();
    int port() const { return port_; }
    std::string baseUrl() const;

    // Serves files under dir at the given URL prefix.
    void serveStatic(const std::string& prefix, const std::string& dir);
    // A scripted answer for a path, for any method; replaces an earlier one.
    void on(const std::string& path, Handler h);
    // Takes a path's answer away and returns once no call of it is still
    // running: an object whose handler it was may then be destroyed.
    void off(const std::string& path);
    // Spoils the next answers of a path (see Fault); faults queue up in order.
    void fault(const std::string& path, Fault f);
    void clearFaults();
    // How many requests a path has received.
    int hits(const std::string& path) const;
    // Whole last request body of a path, among those kept.
    std::string lastBody(const std::string& path) const;
    // The requests a path has received among those kept, oldest first.
    std::vector<Received> received(const std::string& path) const;
    // The bytes of the requests kept.
    size_t keptBytes() const;
    // A port on loopback where nothing listens (for refused connections).
    static int deadPort();

private:
    void dispatch(const httplib::Request& req, httplib::Response& res);
    void dispatchPost(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader);
    // Keeps the request for a look; under mu_.
    void keep(const httplib::Request& req);
    // Sleeps up to ms; false when the server is stopping.
    bool sleepFor(int ms);

    std::unique_ptr<BoundedServer> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mu_;
    std::condition_variable stopping_;
    std::condition_variable idle_;
    std::map<std::string, int> running_;  // handler calls under way, by path
    bool stopped_ = false;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, std::vector<Fault>> faults_;
    std::map<std::string, int> hits_;
    std::deque<std::pair<Received, size_t>> kept_;  // with its bytes
    size_t keptBytes_ = 0;
};

}  // namespace testserver
