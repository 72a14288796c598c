// The player's road into a machine and back: online, twenty spins and more,
// by the spin button and by auto-play, each confirmed by the game server and
// agreeing with its record; offline, no spin starts and the machine can be left.

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Road.h"
#include "rt/codec/Amf3Reader.h"
#include "rt/io/Storage.h"
#include "support/ReferenceImage.h"

using namespace e2e;

namespace {

// Frames of the machine road: the tile opens machine 1 (about four seconds of
// loading), taps on the spin button (a tap during a spin's win display ends
// it, so a spin runs about every two seconds), a hold that starts auto-play,
// the auto-play stop, the back key and the lobby again.
constexpr long long FIRST_SPIN_TAP = 960, LAST_SPIN_TAP = 2160;
constexpr long long HOLD_DOWN = 2400, HOLD_UP = 2500;
// Auto-play waits for a big win to count up and go, so it is given longer.
constexpr long long AUTO_STOP = 6000, BACK_KEY = 6400;
constexpr long long MACHINE_ROAD_FRAMES = 7200, BACK_IN_LOBBY_SHOT = 7100;
// After the first tap on the spin button: its answer is the player's balance
// (near frame 1165) and the 5 s save has not come round since (near 1210).
constexpr long long STOP_AFTER_SPIN_FRAME = FIRST_SPIN_TAP + 230;
// Logged once a spin's answer has become the player's balance.
const char* const FIGURES_APPLIED = "TaskUserUpdate - the player has the server's figures";

std::string machineScript(const TempDir& dir) {
    std::string path = dir.file("machine.txt");
    std::ofstream out(path);
    out << "60 tap " << GUEST_X << " " << GUEST_Y << "\n";
    out << "600 tap " << TILE_X << " " << TILE_Y << "\n";
    for (long long f = FIRST_SPIN_TAP; f <= LAST_SPIN_TAP; f += 60)
        out << f << " tap " << SPIN_X << " " << SPIN_Y << "\n";
    out << HOLD_DOWN << " down " << SPIN_X << " " << SPIN_Y << "\n"
        << HOLD_UP << " up " << SPIN_X << " " << SPIN_Y << "\n";
    out << AUTO_STOP << " tap " << AUTOSTOP_X << " " << AUTOSTOP_Y << "\n";
    out << BACK_KEY << " key back\n";
    return path;
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// A field's value in the own player's device copy.
rt::Value storedField(const TempDir& data, const char* field) {
    auto bytes = rt::Storage::readFile(documentsOf(data) + "/user.vo");
    if (!bytes) return {};
    auto read = rt::amf3::read(*bytes);
    return read.ok ? read.value[field]["value"] : rt::Value();
}

}  // namespace

TEST(SpinRoad, OnlineTwentySpinsWithAutoPlayAgreeWithTheServerAfterEachAndTheNextStartShowsThatBalance) {
    OnlineServer s;
    // Level 2 from 800 to 4000 in the game's table: twenty spins of 50 reach level 3.
    testserver::SpinResultServer::Player p;
    p.level = 2;
    p.rating = 3000;
    s.spins.setPlayer(p);
    TempDir data, scratch;
    // The pictures stay for a look: back in the lobby after the spins, and the next start's lobby.
    const std::string shots = referenceOutputDir() + "/spin_road";
    rt::Storage::makeDirs(shots);
    RoadRun first = runRoad(data, machineScript(scratch), MACHINE_ROAD_FRAMES,
                            {"--deployment", s.deployment, "--screenshot-at", std::to_string(BACK_IN_LOBBY_SHOT),
                             shots + "/after_spins.png"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(missingInOrder(first.output, {READY, MACHINE_ENTERED, SPIN_STARTED, BACK_IN_THE_LOBBY}), "")
        << first.output;

    auto confirmed = s.spins.confirmed();
    ASSERT_GE(confirmed.size(), 20u) << first.output;
    EXPECT_EQ(count(first.output, SPIN_STARTED), static_cast<int>(confirmed.size())) << "a spin was not confirmed";
    int automatic = 0;
    for (const auto& c : confirmed) automatic += c.report["isAuto"].toBool();
    EXPECT_GE(automatic, 5) << "auto-play ran too few spins";
    EXPECT_GE(static_cast<int>(confirmed.size()) - automatic, 5) << "too few spins by the button";
    std::cout << "spin road: " << confirmed.size() << " spins confirmed, " << automatic << " by auto-play; balance "
              << confirmed.back().after.credits << ", level " << confirmed.back().after.level << "\n";
    // Each report carries the client's balance, rating and level as the last confirmation left them.
    for (size_t i = 1; i < confirmed.size(); ++i) {
        const auto& report = confirmed[i].report;
        const auto& before = confirmed[i - 1].after;
        EXPECT_EQ(report["cBalance"].toNumber(), before.credits) << "spin " << i + 1;
        EXPECT_EQ(report["cRating"].toNumber(), before.rating) << "spin " << i + 1;
        EXPECT_EQ(report["level"].toNumber(), before.level) << "spin " << i + 1;
    }
    // The last confirmation reached the device copy.
    const auto& last = confirmed.back().after;
    EXPECT_GE(last.level, 3) << "the road should cross a level";
    EXPECT_EQ(storedField(data, "credits").toNumber(), last.credits);
    EXPECT_EQ(storedField(data, "rating").toNumber(), last.rating);
    EXPECT_EQ(storedField(data, "level").toNumber(), last.level);

    // The next start on the same folder: the server's record, shown as the first run left the lobby.
    TempDir again;
    std::ofstream(again.file("guest.txt")) << "60 tap " << GUEST_X << " " << GUEST_Y << "\n";
    RoadRun second = runRoad(
        data, again.file("guest.txt"), ROAD_FRAMES,
        {"--deployment", s.deployment, "--screenshot-at", std::to_string(AT_THE_LOBBY), shots + "/second_start.png"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(missingInOrder(second.output, {USER_DATA, LOBBY, READY}), "") << second.output;
    EXPECT_TRUE(sameBalanceBox(readPng(shots + "/after_spins.png"), readPng(shots + "/second_start.png")))
        << "the next start shows another balance than the first run left";
}

// The player's file is saved 5 s after a change; the orderly stop writes a
// change still waiting, so the device keeps the last confirmed balance.
TEST(SpinRoad, EveryOrderlyStopRightAfterASpinLeavesItsBalanceOnTheDevice) {
    struct Case {
        const char* name;
        int signal;  // 0: the last frame of --frames
    };
    const Case cases[] = {{"the last frame", 0}, {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineServer s;
        TempDir data, scratch;
        std::string script = scratch.file("spin.txt");
        std::ofstream(script) << "60 tap " << GUEST_X << " " << GUEST_Y << "\n600 tap " << TILE_X << " " << TILE_Y
                              << "\n"
                              << FIRST_SPIN_TAP << " tap " << SPIN_X << " " << SPIN_Y << "\n";
        std::vector<std::string> args = {"--headless", "--seed", "44",           "--data-dir", data.path(),
                                         "--input",    script,   "--deployment", s.deployment};
        args.insert(args.end(), SCREEN.begin(), SCREEN.end());
        if (c.signal == 0) {
            // On the virtual clock: the spin's answer is applied a moment before the last frame.
            args.insert(args.end(), {"--virtual-clock", "--frames", std::to_string(STOP_AFTER_SPIN_FRAME)});
        } else {
            args.insert(args.end(), {"--frames", "100000"});
        }
        testsupport::SlotsProcess slots(SLOTS_BINARY, args);
        if (c.signal != 0) {
            // After the reels' win display the answer's balance is the player's.
            // On the real clock a loaded machine takes its time getting there.
            ASSERT_TRUE(slots.waitFor(FIGURES_APPLIED, 240000)) << slots.output();
            ASSERT_FALSE(s.spins.confirmed().empty()) << slots.output();
            EXPECT_EQ(slots.stop(c.signal, 60000), 0) << slots.output();
        } else {
            EXPECT_EQ(slots.waitExit(300000), 0) << slots.output();
        }
        auto confirmed = s.spins.confirmed();
        ASSERT_EQ(confirmed.size(), 1u) << slots.output();
        EXPECT_EQ(storedField(data, "credits").toNumber(), confirmed.back().after.credits) << slots.output();
    }
}

TEST(SpinRoad, OfflineNoSpinStartsAndTheBackKeyLeavesTheMachine) {
    TempDir data, scratch;
    std::string script = scratch.file("offline.txt");
    std::ofstream(script) << "60 tap " << GUEST_X << " " << GUEST_Y << "\n600 tap " << TILE_X << " " << TILE_Y << "\n"
                          << FIRST_SPIN_TAP << " tap " << SPIN_X << " " << SPIN_Y
                          << "\n"
                          // The message's button, then the back key: the machine is left.
                          << FIRST_SPIN_TAP + 300 << " tap 568 516\n"
                          << FIRST_SPIN_TAP + 600 << " key back\n";
    RoadRun run = runRoad(data, script, FIRST_SPIN_TAP + 1100, {});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(missingInOrder(run.output, {READY, MACHINE_ENTERED, "TaskWait::finish - offline: the spin is not started",
                                          BACK_IN_THE_LOBBY}),
              "")
        << run.output;
    EXPECT_EQ(count(run.output, SPIN_STARTED), 0) << run.output;
    EXPECT_EQ(run.output.find("ReconnectDialog"), std::string::npos) << run.output;
    // Nothing staked, nothing drawn: the seed's balance stays on the device.
    EXPECT_EQ(storedField(data, "credits").toNumber(), 5000);
}

// Online with fewer credits than the least stake: a tap on the spin button
// starts no spin and opens the out-of-credits offer with its two packs.
TEST(SpinRoad, ASpinShortOfCreditsOpensTheOutOfCreditsOffer) {
    OnlineServer s;
    testserver::SpinResultServer::Player p = s.spins.player();
    p.credits = 20;
    s.spins.setPlayer(p);
    TempDir data, scratch;
    const std::string shot = referenceOutputDir() + "/spin_road_out_of_credits.png";
    rt::Storage::makeDirs(referenceOutputDir());
    std::string script = scratch.file("short.txt");
    std::ofstream(script) << "60 tap " << GUEST_X << " " << GUEST_Y << "\n600 tap " << TILE_X << " " << TILE_Y << "\n"
                          << FIRST_SPIN_TAP << " tap " << SPIN_X << " " << SPIN_Y << "\n";
    RoadRun run =
        runRoad(data, script, FIRST_SPIN_TAP + 400,
                {"--deployment", s.deployment, "--screenshot-at", std::to_string(FIRST_SPIN_TAP + 380), shot});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(missingInOrder(run.output, {READY, MACHINE_ENTERED, "NotEnoughCreditsDialog - showing 2 offers"}), "")
        << run.output;
    EXPECT_EQ(count(run.output, SPIN_STARTED), 0) << run.output;
    EXPECT_TRUE(s.spins.confirmed().empty());
}

// The server's record rises from level 1 to 3 with the first spin (its level
// table is steeper than the game's): the machine's status bar shows level 3
// with the level-up plate, the next award brings the unlock dialog of the
// first machine opened (machine 3, level 2), and its play button opens it.
TEST(SpinRoad, ARiseOfTwoLevelsOnTheServersWordShowsThePlateAndTheUnlockDialogAndTheMachineOpens) {
    OnlineServer s;
    s.spins.setLevels({10, 20});
    TempDir data, scratch;
    // The plate risen in full, half a second after its level came.
    constexpr long long PLATE = FIRST_SPIN_TAP + 250, DIALOG = FIRST_SPIN_TAP + 540, PLAY = DIALOG + 40;
    constexpr int PLAY_X = 404, PLAY_Y = 545;  // the dialog's play button
    std::string script = scratch.file("levels.txt");
    std::ofstream(script) << "60 tap " << GUEST_X << " " << GUEST_Y << "\n600 tap " << TILE_X << " " << TILE_Y << "\n"
                          << FIRST_SPIN_TAP << " tap " << SPIN_X << " " << SPIN_Y << "\n"
                          << FIRST_SPIN_TAP + 240 << " tap " << SPIN_X << " " << SPIN_Y << "\n"
                          << PLAY << " tap " << PLAY_X << " " << PLAY_Y << "\n";
    RoadRun run =
        runRoad(data, script, PLAY + 600,
                {"--deployment", s.deployment, "--screenshot-at", std::to_string(PLATE), scratch.file("plate.png"),
                 "--screenshot-at", std::to_string(DIALOG), scratch.file("dialog.png")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(s.spins.player().level, 3);
    EXPECT_EQ(run.output.find("was not added before showed"), std::string::npos) << run.output;
    EXPECT_TRUE(matchesReference(readPng(scratch.file("plate.png")), "road_level_up"));
    EXPECT_TRUE(matchesReference(readPng(scratch.file("dialog.png")), "road_unlock_dialog"));
    EXPECT_EQ(missingInOrder(run.output, {MACHINE_ENTERED, "LobbyChooseGameController - machine 3 entered"}), "")
        << run.output;
}

// A long road on machine 1: the player starts past the last machine's level
// (no unlock dialog waits for a tap on the way) with a million credits.
testserver::SpinResultServer::Player longRoadPlayer() {
    testserver::SpinResultServer::Player p;
    p.level = 19;
    p.rating = 1687200;  // level 19's lower limit in the game's table
    p.credits = 1000000;
    return p;
}

// The tile, `before` (lines of the script), then a tap on spin every 20
// frames. A tap while the reels turn hurries them and one during a win's show
// ends it, so about every third tap starts a spin. The frames the road takes.
long long writeSpinTaps(const std::string& script, long long taps, const std::string& before = "") {
    std::ofstream out(script);
    out << "60 tap " << GUEST_X << " " << GUEST_Y << "\n600 tap " << TILE_X << " " << TILE_Y << "\n" << before;
    for (long long f = FIRST_SPIN_TAP; f < FIRST_SPIN_TAP + taps * 20; f += 20)
        out << f << " tap " << SPIN_X << " " << SPIN_Y << "\n";
    // The last spin settles and its figures reach the device before the end.
    return FIRST_SPIN_TAP + taps * 20 + 300;
}

// A hundred spins and more on machine 1 against the test server: every one
// confirmed, and the game's log holds no error line.
constexpr long long HUNDRED_TAPS = 440;

TEST(SpinRoad, AHundredSpinsAgainstTheTestServerLogNoError) {
    OnlineServer s;
    s.spins.setPlayer(longRoadPlayer());
    TempDir data, scratch;
    std::string script = scratch.file("hundred.txt");
    const long long frames = writeSpinTaps(script, HUNDRED_TAPS);
    RoadRun run = runRoad(data, script, frames, {"--deployment", s.deployment});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int spins = count(run.output, SPIN_STARTED);
    EXPECT_GE(spins, 100) << run.output;
    EXPECT_EQ(static_cast<int>(s.spins.confirmed().size()), spins);
    std::string errors;
    for (size_t at = run.output.find("[ERROR]"); at != std::string::npos; at = run.output.find("[ERROR]", at + 1))
        errors += run.output.substr(at, run.output.find('\n', at) - at) + "\n";
    EXPECT_EQ(errors, "");
    const auto confirmed = s.spins.confirmed();
    ASSERT_FALSE(confirmed.empty());
    const auto& last = confirmed.back().after;
    std::cout << "hundred spins: " << spins << " spins, balance " << last.credits << " of 1000000, level " << last.level
              << "\n";
}

// Two hundred spins and more at machine 1's middle bet (500 of 50 ... 5000;
// a million credits open it at the highest, two taps on the bet's minus bring
// it there): the VIP points the server's record holds are the stakes' share,
// its status is the one the game data's VIP table gives for them, above the
// first, and the device's copy of the player holds the same points and status.
TEST(SpinRoad, TwoHundredSpinsAtTheMiddleBetEndWithTheVipStatusTheTableGivesForTheirPoints) {
    OnlineServer s;
    s.spins.setPlayer(longRoadPlayer());
    TempDir data, scratch;
    constexpr int BET_DOWN_X = 381, BET_DOWN_Y = 580;
    std::ostringstream betDown;
    betDown << FIRST_SPIN_TAP - 60 << " tap " << BET_DOWN_X << " " << BET_DOWN_Y << "\n"
            << FIRST_SPIN_TAP - 30 << " tap " << BET_DOWN_X << " " << BET_DOWN_Y << "\n";
    const std::string script = scratch.file("vip.txt");
    const long long frames = writeSpinTaps(script, 2 * HUNDRED_TAPS, betDown.str());
    RoadRun run = runRoad(data, script, frames, {"--deployment", s.deployment});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto confirmed = s.spins.confirmed();
    ASSERT_GE(confirmed.size(), 200u) << run.output;
    for (size_t i = 0; i < confirmed.size(); ++i)
        ASSERT_EQ(confirmed[i].report["bet"].toNumber(), 500) << "spin " << i + 1;
    const testserver::SpinResultServer::Player record = s.spins.player();
    EXPECT_EQ(record.vipPoints, 500 * testserver::SpinResultServer::VIP_SHARE * static_cast<double>(confirmed.size()));

    // The status whose point range holds the points, as the client reads the table.
    const rt::Value vips = s.set.setup.gameDataAnswer(false, false)["gameData"]["vips"];
    ASSERT_TRUE(vips.isObject());
    int status = 0;
    for (const auto& key : vips.keys()) {
        const rt::Value& row = vips[key];
        if (record.vipPoints >= row["pointLowerLimit"].toNumber() &&
            record.vipPoints < row["pointUpperLimit"].toNumber())
            status = row["id"].toInt();
    }
    EXPECT_GT(status, 1) << record.vipPoints << " points stay in the first status";
    EXPECT_EQ(record.vipStatus, status) << record.vipPoints << " points";
    EXPECT_EQ(confirmed.back().after.vipStatus, status);
    EXPECT_EQ(storedField(data, "vipPoints").toNumber(), record.vipPoints) << "the device's copy";
    EXPECT_EQ(storedField(data, "vipStatus").toNumber(), record.vipStatus) << "the device's copy";
    std::cout << "vip road: " << confirmed.size() << " spins at 500, " << record.vipPoints << " VIP points, status "
              << record.vipStatus << "\n";
}

// Machine 4 comes as a pack from the content server: online it is fetched at
// the server's address with its version and opens, and a later offline start
// of the phone build opens it from the cache. (The desktop build starts every
// run with an empty cache on purpose.)
TEST(SpinRoad, AMachineOfItsOwnPackOpensOnlineAndOnceFetchedOffline) {
    OnlineServer s;
    testserver::SpinResultServer::Player p;
    p.level = 3;
    p.rating = 3000;
    s.spins.setPlayer(p);
    TempDir data, scratch;
    // Machine 4 (level 3) is the second column's top tile.
    std::string script = scratch.file("pack.txt");
    std::ofstream(script) << "60 tap " << GUEST_X << " " << GUEST_Y << "\n600 tap 324 190\n1300 key back\n";
    RoadRun online = runRoad(data, script, 1500, {"--deployment", s.deployment});
    ASSERT_EQ(online.exitCode, 0) << online.output;
    EXPECT_EQ(missingInOrder(online.output, {READY, "LobbyChooseGameController - machine 4 entered"}), "")
        << online.output;
    EXPECT_EQ(online.output.find("failedToLoadData"), std::string::npos) << online.output;
    auto asked = s.server.received("/content/packs/Slot4_v001.pack");
    ASSERT_FALSE(asked.empty()) << "the pack was not asked for at the content server";
    auto v = asked[0].params.find("v");
    EXPECT_TRUE(v != asked[0].params.end() && !v->second.empty()) << "asked without its version";

    // Offline from the same folders: the fetched pack opens from the cache.
    RoadRun offline = runRoad(data, script, 1500, {});
    ASSERT_EQ(offline.exitCode, 0) << offline.output;
    EXPECT_EQ(missingInOrder(offline.output, {READY, "LobbyChooseGameController - machine 4 entered"}), "")
        << offline.output;
    EXPECT_EQ(offline.output.find("failedToLoadData"), std::string::npos) << offline.output;
}
