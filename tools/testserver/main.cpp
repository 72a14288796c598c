// Runs the test server alone, for local online play.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "testserver/GameApiServer.h"
#include "testserver/SpinResultServer.h"
#include "testserver/StatisticServer.h"
#include "testserver/TestServer.h"
#include "rt/core/Json.h"
#include "rt/io/Storage.h"

namespace {
volatile std::sig_atomic_t gStop = 0;
}

int main(int argc, char** argv) {
    int port = 8080;
    std::string root;
    std::string fixtures = testserver::GameApiServer::defaultFixturesDir();
    std::string deployment;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (a == "--static" && i + 1 < argc) {
            root = argv[++i];
        } else if (a == "--fixtures" && i + 1 < argc) {
            fixtures = argv[++i];
        } else if (a == "--deployment" && i + 1 < argc) {
            deployment = argv[++i];
        } else {
            std::printf("Usage: slots-testserver [--port N] [--static DIR] [--fixtures DIR] [--deployment FILE]\n");
            return a == "--help" ? 0 : 2;
        }
    }
    testserver::TestServer server;
    testserver::GameApiServer api(server, fixtures);
    testserver::SpinResultServer spins(api);
    // The statistics endpoint checks signatures with the deployment's salt.
    std::string salt;
    if (!deployment.empty()) {
        auto text = rt::Storage::readText(deployment);
        auto parsed = text ? rt::json::parse(*text) : rt::json::ParseResult{};
        if (!parsed.ok || !parsed.value.isObject()) {
            std::fprintf(stderr, "slots-testserver: cannot read the deployment file %s\n", deployment.c_str());
            return 2;
        }
        salt = parsed.value.get("STATISTIC_SALT").toString();
    }
    testserver::StatisticServer statistics(server, salt);
    if (!root.empty()) server.serveStatic("/", root);
    if (!server.start(port)) {
        std::fprintf(stderr, "slots-testserver: cannot listen on port %d\n", port);
        return 1;
    }
    std::printf("slots-testserver: listening on %s (game API at %s, statistics at %s%s)\n", server.baseUrl().c_str(),
                api.baseUrl().c_str(), statistics.url().c_str(), salt.empty() ? ", no salt" : "");
    std::signal(SIGINT, [](int) { gStop = 1; });
    std::signal(SIGTERM, [](int) { gStop = 1; });
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.stop();
    return 0;
}
