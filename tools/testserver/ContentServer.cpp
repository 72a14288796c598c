/*
 * Registers one handler per file found under a folder, and lets a test replace or halve what a
 * path sends. The handlers share the set of cut paths through a shared_ptr and hold no pointer to
 * the ContentServer, so they do not depend on its lifetime. That set is guarded by a mutex at file
 * scope, common to all instances.
 */
#include "testserver/ContentServer.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

namespace testserver {
namespace {
std::mutex truncMu;
}

ContentServer::ContentServer(TestServer& server, std::string dir, std::string prefix)
    : server_(server), dir_(std::move(dir)), prefix_(std::move(prefix)) {
    namespace fs = std::filesystem;
    // With an error_code a missing folder does not throw: nothing is registered, and put() can
    // still add paths.
    std::error_code ec;
    if (!fs::is_directory(dir_, ec)) return;
    for (auto it = fs::recursive_directory_iterator(dir_, ec); it != fs::recursive_directory_iterator(); ++it)
        if (it->is_regular_file()) serve(fs::relative(it->path(), dir_).generic_string());
}

std::string ContentServer::rootUrl() const { return server_.baseUrl() + prefix_ + "/"; }

void ContentServer::serve(const std::string& relative) {
    std::string file = dir_ + "/" + relative;
    auto truncated = truncated_;
    server_.on(prefix_ + "/" + relative, [file, relative, truncated](const httplib::Request&) {
        // Read anew for each request, so an edited file is served with its new bytes.
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        {
            std::lock_guard<std::mutex> lock(truncMu);
            if (truncated->count(relative)) bytes.resize(bytes.size() / 2);
        }
        return Reply{200, bytes, "application/octet-stream"};
    });
}

void ContentServer::put(const std::string& relative, std::string bytes) {
    {
        std::lock_guard<std::mutex> lock(truncMu);
        // Lifts an earlier cut so the new bytes go out whole; a later truncate() halves them
        // again, 5 bytes becoming 2.
        truncated_->erase(relative);
    }
    auto truncated = truncated_;
    server_.on(prefix_ + "/" + relative, [bytes = std::move(bytes), relative, truncated](const httplib::Request&) {
        std::string body = bytes;
        std::lock_guard<std::mutex> lock(truncMu);
        if (truncated->count(relative)) body.resize(body.size() / 2);
        return Reply{200, body, "application/octet-stream"};
    });
}

void ContentServer::truncate(const std::string& relative) {
    std::lock_guard<std::mutex> lock(truncMu);
    truncated_->insert(relative);
}

int ContentServer::hits(const std::string& relative) const { return server_.hits(prefix_ + "/" + relative); }

}  // namespace testserver
