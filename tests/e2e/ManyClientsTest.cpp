// Many built programs against one local server: each headless process is a
// device of its own (its own data folder, so its own guest and auth key),
// plays a few spins, and ends with the balance of its own record.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Road.h"
#include "rt/codec/Amf3Reader.h"
#include "rt/io/Storage.h"
#include "testserver/PlayerRecords.h"

using namespace e2e;

namespace {

// A whole number from the environment, else `fallback`. The sanitizer round
// lowers the count: there each process is several times slower and larger.
int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    return end && *end == '\0' && v > 0 && v <= 1000 ? static_cast<int>(v) : fallback;
}

// The guest tap, the first machine, three taps on the spin button (two or
// three spins: a tap during a win display ends it), and the orderly stop at
// the last frame, which writes the player's file.
constexpr long long SPIN_TAPS[] = {960, 1080, 1200};
constexpr long long FRAMES = 1700;

std::string spinScript(const TempDir& dir) {
    std::string path = dir.file("spins.txt");
    std::ofstream out(path);
    out << "60 tap " << GUEST_X << " " << GUEST_Y << "\n600 tap " << TILE_X << " " << TILE_Y << "\n";
    for (long long f : SPIN_TAPS) out << f << " tap " << SPIN_X << " " << SPIN_Y << "\n";
    return path;
}

std::string authKeyOf(const TempDir& data) {
    auto bytes = rt::Storage::readFile(documentsOf(data) + "/user_auth_data.json");
    if (!bytes) return "";
    return rt::json::parse(std::string(bytes->begin(), bytes->end())).value["authKey"].toString();
}

rt::Value storedCredits(const TempDir& data) {
    auto bytes = rt::Storage::readFile(documentsOf(data) + "/user.vo");
    if (!bytes) return {};
    auto read = rt::amf3::read(*bytes);
    return read.ok ? read.value["credits"]["value"] : rt::Value();
}

int spinsIn(const std::string& output) {
    int n = 0;
    for (size_t at = output.find(SPIN_STARTED); at != std::string::npos; at = output.find(SPIN_STARTED, at + 1)) ++n;
    return n;
}

}  // namespace

// SLOTS_MANY_CLIENTS programs (50 unless told), SLOTS_MANY_CLIENTS_AT_ONCE
// of them running at a time (10 unless told: each holds about 160 MB), so the
// spins of several overlap on the server's workers. Each run is bounded and
// on the virtual clock, so a loaded machine makes it slower, never wrong.
TEST(ManyClients, FiftyHeadlessProgramsAgainstOneServerEachEndWithTheirOwnRecordsBalance) {
    const int count = setting("SLOTS_MANY_CLIENTS", 50);
    const int atOnce = std::min(count, setting("SLOTS_MANY_CLIENTS_AT_ONCE", 10));
    TempDir kept, scratch;
    testserver::PlayerRecords records(kept.path());
    ASSERT_TRUE(records.claim());
    testserver::ServerSet::Options o = OnlineServer::contentSet();
    o.records = &records;
    testserver::ServerSet set(o);
    ASSERT_TRUE(set.start());
    const std::string deployment = scratch.file("deployment.json");
    std::ofstream(deployment) << set.deployment();
    const std::string script = spinScript(scratch);

    struct Client {
        TempDir data;
        RoadRun run;
    };
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < count; ++i) clients.push_back(std::make_unique<Client>());
    std::atomic<int> next{0};
    std::vector<std::thread> lanes;
    for (int lane = 0; lane < atOnce; ++lane)
        lanes.emplace_back([&] {
            for (int i; (i = next++) < count;) {
                Client& c = *clients[static_cast<size_t>(i)];
                c.run = runRoad(c.data, script, FRAMES, {"--deployment", deployment});
            }
        });
    for (auto& t : lanes) t.join();

    std::set<std::string> keys;
    int spins = 0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("client " + std::to_string(i));
        const Client& c = *clients[static_cast<size_t>(i)];
        ASSERT_EQ(c.run.exitCode, 0) << c.run.output;
        const int played = spinsIn(c.run.output);
        EXPECT_GE(played, 1) << c.run.output;
        spins += played;
        const std::string key = authKeyOf(c.data);
        ASSERT_FALSE(key.empty()) << c.run.output;
        EXPECT_TRUE(keys.insert(key).second) << "two devices share the guest " << key;
        const testserver::SpinResultServer::Player record = set.spins.player(key);
        EXPECT_GT(record.rating, 0) << key << ": no spin reached the record";
        EXPECT_EQ(storedCredits(c.data).toNumber(), record.credits) << key << "\n" << c.run.output;
    }
    EXPECT_EQ(static_cast<int>(set.spins.confirmed().size()), spins) << "a spin was not confirmed";
}
