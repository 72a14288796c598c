#pragma once
// The static content server: every file under a folder answered at
// <prefix>/<relative path>, whatever its "?v=" query, through the test server's
// handlers so that each path can be delayed, failed, dropped or garbled; a path
// can also be cut short (half its bytes, with a matching length).

#include <set>
#include <string>

#include "testserver/TestServer.h"

namespace testserver {

class ContentServer {
public:
    // Serves dir at prefix ("/content"); files added later are not seen.
    ContentServer(TestServer& server, std::string dir, std::string prefix = "/content");

    // The address of the content root ("http://127.0.0.1:N/content/").
    std::string rootUrl() const;
    // Answers the path (relative to the root) with half of its bytes from now on.
    void truncate(const std::string& relative);
    // Replaces what a path serves (relative to the root), whole; adds it when new.
    void put(const std::string& relative, std::string bytes);
    int hits(const std::string& relative) const;

private:
    void serve(const std::string& relative);

    TestServer& server_;
    std::string dir_, prefix_;
    std::shared_ptr<std::set<std::string>> truncated_ = std::make_shared<std::set<std::string>>();
};

}  // namespace testserver
