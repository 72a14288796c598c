// Runs the test server alone, for local online play.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "testserver/BonusServer.h"
#include "testserver/ContentServer.h"
#include "testserver/GameApiServer.h"
#include "testserver/SpinResultServer.h"
#include "testserver/StatisticServer.h"
#include "testserver/TestServer.h"
#include "rt/core/Json.h"
#include "rt/io/Storage.h"

#ifndef SLOTS_CONTENT_DIR
#define SLOTS_CONTENT_DIR ""
#endif

namespace {
volatile std::sig_atomic_t gStop = 0;
}

int main(int argc, char** argv) {
    int port = 8080;
    std::string root;
    std::string fixtures = testserver::GameApiServer::defaultFixturesDir();
    std::string deployment;
    std::string content = SLOTS_CONTENT_DIR;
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
        } else if (a == "--content" && i + 1 < argc) {
            content = argv[++i];
        } else {
            std::printf("Usage: slots-testserver [--port N] [--static DIR] [--fixtures DIR] [--deployment FILE] [--content DIR]\n"
                        "  --content DIR  the content server's files at /content/ (default %s)\n",
                        content.empty() ? "none" : content.c_str());
            return a == "--help" ? 0 : 2;
        }
    }
    testserver::TestServer server;
    testserver::GameApiServer api(server, fixtures);
    testserver::SpinResultServer spins(api);
    testserver::BonusServer bonuses(api, spins);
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
    std::unique_ptr<testserver::ContentServer> contentServer;
    if (!content.empty()) contentServer = std::make_unique<testserver::ContentServer>(server, content, "/content");
    if (!server.start(port)) {
        std::fprintf(stderr, "slots-testserver: cannot listen on port %d\n", port);
        return 1;
    }
    std::printf("slots-testserver: listening on %s (game API at %s, statistics at %s%s)\n", server.baseUrl().c_str(),
                api.baseUrl().c_str(), statistics.url().c_str(), salt.empty() ? ", no salt" : "");
    if (contentServer) std::printf("slots-testserver: content at %s\n", contentServer->rootUrl().c_str());
    std::signal(SIGINT, [](int) { gStop = 1; });
    std::signal(SIGTERM, [](int) { gStop = 1; });
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.stop();
    return 0;
}
