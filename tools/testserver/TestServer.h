#pragma once
// The game's servers played on loopback: static files and scripted answers.
// Tests start it in process on a free port; `slots-testserver` runs it alone.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testserver {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    int delayMs = 0;      // answer late
    bool drop = false;    // close the connection without an answer
};

class TestServer {
public:
    using Handler = std::function<Reply(const httplib::Request&)>;

    TestServer();
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Starts on 127.0.0.1; port 0 picks a free one. Returns false on failure.
    bool start(int port = 0);
    void stop();
    int port() const { return port_; }
    std::string baseUrl() const;

    // Serves files under dir at the given URL prefix.
    void serveStatic(const std::string& prefix, const std::string& dir);
    // A scripted answer for a path, for any method; replaces an earlier one.
    void on(const std::string& path, Handler h);
    // How many requests a path has received.
    int hits(const std::string& path) const;
    // Whole last request body of a path.
    std::string lastBody(const std::string& path) const;

private:
    void dispatch(const httplib::Request& req, httplib::Response& res);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mu_;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, int> hits_;
    std::map<std::string, std::string> lastBody_;
};

}  // namespace testserver
