// Runs the game's servers of the player's road alone, on loopback, for local play.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "rt/core/Json.h"
#include "rt/io/Storage.h"
#include "testserver/PlayerRecords.h"
#include "testserver/ServerSet.h"

#ifndef SLOTS_CONTENT_DIR
// Fallback for builds that do not pass a content folder; --content still overrides it.
#define SLOTS_CONTENT_DIR ""
#endif

namespace {

// Written by the signal handlers and polled by main; volatile sig_atomic_t is a type that a
// handler may portably write.
volatile std::sig_atomic_t gStop = 0;

// The initial values are the defaults of the command line. For the optional paths, such as data or
// staticRoot, an empty string means that the flag was not given.
struct Flags {
    int port = 8080;
    std::string data;
    std::string writeDeployment;
    std::string deployment;
    std::string fixtures = testserver::GameApiServer::defaultFixturesDir();
    std::string content = SLOTS_CONTENT_DIR;
    std::string staticRoot;
    bool printRecord = false;
    bool testPayments = false;
    bool promos = false;
};

// The stream is a parameter so that --help prints to stdout and a bad flag to stderr. The folder
// defaults are filled in from Flags, but the port in the text is written by hand and has to follow
// Flags::port.
void usage(FILE* out, const Flags& defaults) {
    std::fprintf(out,
                 "Usage: slots-testserver [options]\n"
                 "The game's servers on 127.0.0.1: setup, game API, spins and the player's record,\n"
                 "broker, time bonuses, statistics, the Graph API and the content.\n"
                 "  --port N                listen on port N (default 8080; 0 picks a free one)\n"
                 "  --data DIR              keep the players' records in DIR, read back at start;\n"
                 "                          without it they live in memory. A second server on\n"
                 "                          DIR reuses the running one (--write-deployment) or refuses\n"
                 "  --write-deployment FILE write the deployment file that points slots here\n"
                 "                          (slots --deployment FILE)\n"
                 "  --print-record          print the records kept in --data DIR (the first device's,\n"
                 "                          then every other device's) and exit\n"
                 "  --deployment FILE       take the statistics' salt from this deployment file\n"
                 "  --fixtures DIR          the game API's answers (default %s)\n"
                 "  --content DIR           the content server's files at /content/ (default %s)\n"
                 "  --static DIR            also serve the files under DIR at /\n"
                 "  --allow-test-payments   credit the billing endpoint's test payments and the\n"
                 "                          store records the phone build's store stand-in signs\n"
                 "                          (the key in the fixtures' billing.json)\n"
                 "  --promos                answer the promo list of the fixtures' promos.json\n"
                 "  --help                  show this text\n",
                 defaults.fixtures.c_str(), defaults.content.empty() ? "none" : defaults.content.c_str());
}

// 0: go on; else the exit code (after --help or a bad flag).
int parse(int argc, char** argv, Flags& f) {
    // Kept apart from f, so the help shows the real defaults even after earlier flags have changed
    // f.
    const Flags defaults;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it. At the end of the line it gives null, the
        // branch condition fails, and the flag ends in the last branch as a missing value. Each
        // condition tests the name first, so an argument is only consumed for a flag that matched.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--help" || a == "-h") {
            usage(stdout, defaults);
            // Zero already means go on, so help needs a value of its own; main turns it into exit
            // code 0.
            return -1;
        } else if (a == "--print-record") {
            f.printRecord = true;
        } else if (a == "--allow-test-payments") {
            f.testPayments = true;
        } else if (a == "--promos") {
            f.promos = true;
        } else if ((a == "--port") && (v = value())) {
            char* end = nullptr;
            long port = std::strtol(v, &end, 10);
            // Refuses an empty value, trailing text such as "80x", and numbers out of range. The
            // range is checked while the number is still a long, so the cast to int below cannot
            // change it.
            if (*v == 0 || *end != 0 || port < 0 || port > 65535) {
                std::fprintf(stderr, "slots-testserver: --port takes a port from 0 to 65535\n");
                return 2;
            }
            f.port = static_cast<int>(port);
        } else if (a == "--data" && (v = value())) {
            f.data = v;
        } else if (a == "--write-deployment" && (v = value())) {
            f.writeDeployment = v;
        } else if (a == "--deployment" && (v = value())) {
            f.deployment = v;
        } else if (a == "--fixtures" && (v = value())) {
            f.fixtures = v;
        } else if (a == "--content" && (v = value())) {
            f.content = v;
        } else if (a == "--static" && (v = value())) {
            f.staticRoot = v;
        } else {
            std::fprintf(stderr, "slots-testserver: unknown flag or missing value: %s\n", a.c_str());
            usage(stderr, defaults);
            return 2;
        }
    }
    // Checked after the loop, so the two flags may come in either order.
    if (f.printRecord && f.data.empty()) {
        std::fprintf(stderr, "slots-testserver: --print-record needs --data DIR\n");
        return 2;
    }
    return 0;
}

std::string describe(const testserver::SpinResultServer::Player& p) {
    char line[160];
    // The balance is printed without decimals, and snprintf cuts a line that would not fit the
    // buffer.
    std::snprintf(line, sizeof line, "balance %.0f, level %d", p.credits, p.level);
    return line;
}

// The records as kept, read without moving anything: the own player's, then
// every other device's guest.
int printRecord(const Flags& f) {
    // claim() is not called here, as printing needs no hold on the folder.
    testserver::PlayerRecords records(f.data);
    // This set is never started. It is built with no content folder and no records, only to ask it
    // for the player's key.
    testserver::ServerSet probe(
        testserver::ServerSet::Options{f.fixtures, "", testserver::ServerSet::DEFAULT_SALT, nullptr});
    const auto line = [&records](const std::string& key) {
        testserver::PlayerBook::Account a;
        // readRecord fills the account while loading, but it is shown only if the load succeeded;
        // otherwise a default Player is described, so a half-read record does not reach the
        // output.
        auto kept = records.load(
            key, [&a](const rt::Value& r, std::string& why) { return testserver::ServerSet::readRecord(r, a, why); },
            false);
        return describe(kept ? a.player : testserver::SpinResultServer::Player{}) + (kept ? "" : " (a new player)");
    };
    const std::string own = probe.playerKey();
    std::printf("%s\n", line(own).c_str());
    // The entry maps each device to a record key. The own key was printed above and is skipped
    // here; without the entry, the output ends after the first line.
    if (auto guests = records.load(
            "guests", [](const rt::Value& r, std::string&) { return r.isObject(); }, false))
        for (const auto& [device, key] : *guests->members())
            if (key.toString() != own) std::printf("device %s: %s\n", device.c_str(), line(key.toString()).c_str());
    return 0;
}

// Another server keeps the folder: its deployment is handed on, or the start refused.
int reuseOrRefuse(const Flags& f, const testserver::PlayerRecords& records) {
    auto holder = records.holder(10000);
    if (!holder) {
        std::fprintf(stderr,
                     "slots-testserver: another server holds %s and has not said where it listens; "
                     "refusing to start on the same records\n",
                     f.data.c_str());
        return 1;
    }
    const std::string pid = holder->get("pid").toString();
    const std::string url = holder->get("SETUP_SERVER").toString();
    if (f.writeDeployment.empty()) {
        std::fprintf(stderr,
                     "slots-testserver: a server (process %s) already keeps the records in %s and listens at %s; "
                     "refusing to start a second one on them\n",
                     pid.c_str(), f.data.c_str(), url.c_str());
        return 1;
    }
    // The pid names the holder's process and does not belong in a deployment file. It is removed
    // from a copy, so the object read from the holder keeps it.
    rt::Value deployment = holder->shallowCopy();
    deployment.remove("pid");
    if (!rt::Storage::writeFileAtomic(f.writeDeployment, rt::json::stringify(deployment) + "\n")) {
        std::fprintf(stderr, "slots-testserver: cannot write %s\n", f.writeDeployment.c_str());
        return 1;
    }
    std::printf("slots-testserver: a server (process %s) already keeps the records in %s at %s; reusing it\n",
                pid.c_str(), f.data.c_str(), url.c_str());
    return 0;
}

}  // namespace

// Exits with 0 after a normal stop, help, printed records or reuse of a running server, with 2 for
// bad flags or unusable input files, and with 1 when the records, the port or the deployment file
// cannot be had. The order matters: claim the records, build and fill the servers, start them,
// then announce the address.
int main(int argc, char** argv) {
    // Line by line, so a log file shows each line as it comes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Flags f;
    if (int code = parse(argc, argv, f)) return code < 0 ? 0 : code;
    if (f.printRecord) return printRecord(f);

    std::string salt = testserver::ServerSet::DEFAULT_SALT;
    if (!f.deployment.empty()) {
        auto text = rt::Storage::readText(f.deployment);
        auto parsed = text ? rt::json::parse(*text) : rt::json::ParseResult{};
        if (!parsed.ok || !parsed.value.isObject()) {
            std::fprintf(stderr, "slots-testserver: cannot read the deployment file %s\n", f.deployment.c_str());
            return 2;
        }
        salt = parsed.value.get("STATISTIC_SALT").toString();
    }

    // Declared before the server set, which gets a raw pointer to it, so it is destroyed after the
    // set.
    std::unique_ptr<testserver::PlayerRecords> records;
    if (!f.data.empty()) {
        records = std::make_unique<testserver::PlayerRecords>(f.data);
        // Claimed before the set is built on these records, so a second process turns away before
        // it works on a folder that another one holds.
        if (!records->claim()) return reuseOrRefuse(f, *records);
    }
    testserver::ServerSet set(testserver::ServerSet::Options{f.fixtures, f.content, salt, records.get()});
    // This and the other settings up to the mail are made before start(), so the first request
    // already finds them in place.
    if (!f.staticRoot.empty()) set.server.serveStatic("/", f.staticRoot);
    set.billing.allowTestPayments(f.testPayments);
    if (f.testPayments) set.billing.setStoreKey(testserver::BillingServer::fixtureStoreKey(f.fixtures));
    if (f.promos) {
        rt::Value list = testserver::PromoServer::fixtureList(f.fixtures);
        // A missing list ends the start, since --promos asked for it by name; going on would leave
        // the player without the promos and without a reason.
        if (list.isNil()) {
            std::fprintf(stderr, "slots-testserver: --promos: no promo list in %s/promos.json\n", f.fixtures.c_str());
            return 2;
        }
        set.promos.setPromos(list);
    }
    // Every player finds a few messages in the mail box.
    set.welcomeWithMail(testserver::MailServer::demoMessages());
    if (!set.start(f.port)) {
        std::fprintf(stderr, "slots-testserver: cannot listen on 127.0.0.1 port %d\n", f.port);
        return 1;
    }
    // Taken after start(), because with --port 0 the real port is not known until then.
    const std::string deployment = set.deployment();
    // Announced only once the servers listen, so a second process that reuses this one is given an
    // address in service. reuseOrRefuse() reads it through holder().
    if (records) records->announce(deployment);
    if (!f.writeDeployment.empty() && !rt::Storage::writeFileAtomic(f.writeDeployment, deployment + "\n")) {
        std::fprintf(stderr, "slots-testserver: cannot write %s\n", f.writeDeployment.c_str());
        return 1;
    }
    std::printf("slots-testserver: listening on %s (game API at %s, statistics at %s%s)\n",
                set.server.baseUrl().c_str(), set.api.baseUrl().c_str(), set.statistics.url().c_str(),
                salt.empty() ? ", no salt" : "");
    if (set.content) std::printf("slots-testserver: content at %s\n", set.content->rootUrl().c_str());
    std::printf("slots-testserver: the player's record: %s (%s)\n", describe(set.spins.player()).c_str(),
                records ? records->pathOf(set.playerKey()).c_str() : "in memory");
    // The handlers only set the flag, as the locking and joining of a shutdown are not allowed
    // inside a signal handler. The loop below notices it within about 100 ms. Before this point a
    // signal has its default effect and ends the process.
    std::signal(SIGINT, [](int) { gStop = 1; });
    std::signal(SIGTERM, [](int) { gStop = 1; });
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Stopped before the last line is printed, so that the balance shown is the one the session
    // ended with.
    set.stop();
    std::printf("slots-testserver: stopped; the player's record: %s\n", describe(set.spins.player()).c_str());
    return 0;
}
