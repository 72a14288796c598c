// Runs the test server alone, for local online play.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "testserver/GameApiServer.h"
#include "testserver/SpinResultServer.h"
#include "testserver/TestServer.h"

namespace {
volatile std::sig_atomic_t gStop = 0;
}

int main(int argc, char** argv) {
    int port = 8080;
    std::string root;
    std::string fixtures = testserver::GameApiServer::defaultFixturesDir();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (a == "--static" && i + 1 < argc) {
            root = argv[++i];
        } else if (a == "--fixtures" && i + 1 < argc) {
            fixtures = argv[++i];
        } else {
            std::printf("Usage: slots-testserver [--port N] [--static DIR] [--fixtures DIR]\n");
            return a == "--help" ? 0 : 2;
        }
    }
    testserver::TestServer server;
    testserver::GameApiServer api(server, fixtures);
    testserver::SpinResultServer spins(api);
    if (!root.empty()) server.serveStatic("/", root);
    if (!server.start(port)) {
        std::fprintf(stderr, "slots-testserver: cannot listen on port %d\n", port);
        return 1;
    }
    std::printf("slots-testserver: listening on %s (game API at %s)\n", server.baseUrl().c_str(),
                api.baseUrl().c_str());
    std::signal(SIGINT, [](int) { gStop = 1; });
    std::signal(SIGTERM, [](int) { gStop = 1; });
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.stop();
    return 0;
}
