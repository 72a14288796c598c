#include "testserver/TestServer.h"

#include <httplib.h>

#include <chrono>

namespace testserver {

TestServer::TestServer() : server_(std::make_unique<httplib::Server>()) {}

TestServer::~TestServer() { stop(); }

bool TestServer::start(int port) {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { dispatch(req, res); };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    if (port == 0)
        port_ = server_->bind_to_any_port("127.0.0.1");
    else
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void TestServer::stop() {
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string TestServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void TestServer::serveStatic(const std::string& prefix, const std::string& dir) { server_->set_mount_point(prefix, dir); }

void TestServer::on(const std::string& path, Handler h) {
    std::lock_guard<std::mutex> lock(mu_);
    handlers_[path] = std::move(h);
}

int TestServer::hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

std::string TestServer::lastBody(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = lastBody_.find(path);
    return it == lastBody_.end() ? std::string() : it->second;
}

void TestServer::dispatch(const httplib::Request& req, httplib::Response& res) {
    Handler h;
    {
        std::lock_guard<std::mutex> lock(mu_);
        hits_[req.path]++;
        lastBody_[req.path] = req.body;
        auto it = handlers_.find(req.path);
        if (it != handlers_.end()) h = it->second;
    }
    if (!h) {
        res.status = 404;
        res.set_content("not found", "text/plain");
        return;
    }
    Reply r = h(req);
    if (r.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(r.delayMs));
    if (r.drop) {
        // Closing without a status line is what a broken server looks like.
        res.status = -1;
        return;
    }
    res.status = r.status;
    res.set_content(r.body, r.contentType.c_str());
}

}  // namespace testserver
