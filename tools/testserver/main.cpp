// Runs the test server alone, for local online play.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <chrono>

#include "testserver/TestServer.h"

namespace {
volatile std::sig_atomic_t gStop = 0;
}

int main(int argc, char** argv) {
    int port = 8080;
    std::string root;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (a == "--static" && i + 1 < argc) {
            root = argv[++i];
        } else {
            std::printf("Usage: slots-testserver [--port N] [--static DIR]\n");
            return a == "--help" ? 0 : 2;
        }
    }
    testserver::TestServer server;
    if (!root.empty()) server.serveStatic("/", root);
    if (!server.start(port)) {
        std::fprintf(stderr, "slots-testserver: cannot listen on port %d\n", port);
        return 1;
    }
    std::printf("slots-testserver: listening on %s\n", server.baseUrl().c_str());
    std::signal(SIGINT, [](int) { gStop = 1; });
    std::signal(SIGTERM, [](int) { gStop = 1; });
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.stop();
    return 0;
}
