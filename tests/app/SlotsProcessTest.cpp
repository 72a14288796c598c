#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/engine/FrameTimes.h"
#include "rt/io/Storage.h"
#include "support/SlotsProcess.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

namespace {

// The program this test target is built beside.
struct SlotsProcess : testsupport::SlotsProcess {
    explicit SlotsProcess(const std::vector<std::string>& args) : testsupport::SlotsProcess(SLOTS_BINARY, args) {}
};

const std::string INITIALIZED = "slots - framework initialized";
const std::string BLOCKED = "slots - blocked: another instance of the game has started on this device";
const std::string CONNECT_SCREEN = "the connect screen is shown (offline)";

TEST(SlotsProcess, AFreshPhoneStartReachesTheConnectScreenOfflineAndWaitsForTheChoice) {
    TempDir data;
    // On the virtual clock 240 frames are four seconds of the program's time on any machine.
    SlotsProcess slots({"--headless", "--virtual-clock", "--frames", "240", "--data-dir", data.path()});
    EXPECT_EQ(slots.waitExit(), 0) << slots.output();
    EXPECT_NE(slots.output().find(CONNECT_SCREEN), std::string::npos) << slots.output();
    EXPECT_EQ(slots.output().find(INITIALIZED), std::string::npos)
        << "the phone waits for the player" << slots.output();
    EXPECT_NE(slots.output().find("stopped after 240 frames"), std::string::npos) << slots.output();
}

TEST(SlotsProcess, TheDesktopBuildGoesStraightToTheApplicationAndExitsCleanly) {
    TempDir data;
    // Run until the start is seen, not for a number of frames: on the real
    // clock a loaded machine takes longer to get there.
    SlotsProcess slots({"--headless", "--desktop", "--frames", "1000000", "--data-dir", data.path()});
    // No connect screen to answer: the guest start reaches the application's settings and services.
    for (const std::string& line :
         {INITIALIZED, std::string("SetupApi::onSettingsLoaded"), std::string("HallManager::initialize")})
        EXPECT_TRUE(slots.waitFor(line, 60000)) << line << "\n" << slots.output();
    EXPECT_EQ(slots.stop(SIGTERM, 30000), 0) << slots.output();
}

TEST(SlotsProcess, TheHelpNamesTheDesktopBuild) {
    SlotsProcess slots({"--help"});
    EXPECT_EQ(slots.waitExit(), 0) << slots.output();
    EXPECT_NE(slots.output().find("--desktop"), std::string::npos) << slots.output();
    EXPECT_NE(slots.output().find("desktop build"), std::string::npos) << slots.output();
}

TEST(SlotsProcess, FromTheBuildTreeTheInstalledContentIsTheBuildsContentSet) {
    TempDir data, other;
    SlotsProcess plain({"--headless", "--frames", "1", "--data-dir", data.path()});
    EXPECT_EQ(plain.waitExit(), 0) << plain.output();
    EXPECT_NE(plain.output().find("slots - installed content in " + testsupport::contentDir()), std::string::npos)
        << plain.output();
    SlotsProcess chosen({"--headless", "--frames", "1", "--data-dir", data.path(), "--install-dir", other.path()});
    EXPECT_EQ(chosen.waitExit(), 0) << chosen.output();
    EXPECT_NE(chosen.output().find("slots - installed content in " + other.path()), std::string::npos)
        << chosen.output();
}

// Headless, with sound on the dummy device, a SIGTERM ends the run through the
// same orderly stop as the last frame.
TEST(SlotsProcess, ASigtermStopsAHeadlessRunInOrder) {
    TempDir data;
    SlotsProcess slots({"--headless", "--frames", "1000000", "--data-dir", data.path()});
    ASSERT_TRUE(slots.waitFor(CONNECT_SCREEN)) << slots.output();
    EXPECT_EQ(slots.stop(SIGTERM, 10000), 0) << slots.output();
    EXPECT_NE(slots.output().find("slots - stopped after"), std::string::npos) << slots.output();
    // A teardown stops it again: the status kept, not a wait on a pid already reaped.
    EXPECT_EQ(slots.stop(SIGTERM, 10000), 0);
}

TEST(SlotsProcess, TheFrameTimesHoldALineForEachFrame) {
    TempDir data;
    SlotsProcess slots(
        {"--headless", "--frames", "30", "--data-dir", data.path(), "--frame-times", data.file("times.txt")});
    ASSERT_EQ(slots.waitExit(), 0) << slots.output();
    auto text = rt::Storage::readText(data.file("times.txt"));
    ASSERT_TRUE(text);
    auto frames = rt::FrameTimes::parse(*text);
    ASSERT_EQ(frames.size(), 30u) << *text;
    EXPECT_EQ(frames.back().frame, 30u);
    EXPECT_GT(frames.back().quads, 0) << "the splash is drawn";
    SlotsProcess help({"--help"});
    help.waitExit();
    EXPECT_NE(help.output().find("--frame-times FILE"), std::string::npos) << help.output();
}

TEST(SlotsProcess, TheLaterOfTwoInstancesOnOneDeviceBlocksTheEarlierOne) {
    TempDir data;
    // The desktop build goes on to the framework without a choice on the connect screen.
    SlotsProcess earlier({"--headless", "--desktop", "--frames", "36000", "--data-dir", data.path()});
    ASSERT_TRUE(earlier.waitFor(INITIALIZED)) << earlier.output();
    // Run on until told: on a busy machine its start may take many frames.
    SlotsProcess later({"--headless", "--desktop", "--frames", "36000", "--data-dir", data.path()});
    ASSERT_TRUE(later.waitFor(INITIALIZED)) << later.output();
    EXPECT_TRUE(earlier.waitFor(BLOCKED)) << earlier.output();
    EXPECT_EQ(later.stop(SIGTERM, 10000), 0) << later.output();
    EXPECT_EQ(later.output().find(BLOCKED), std::string::npos) << later.output();
}

// The runner itself: counting a line that comes more than once, across reads.
TEST(SlotsProcessRunner, WaitsForTheNthTimeALineComes) {
    testsupport::SlotsProcess three("/bin/sh", {"-c", "for i in 1 2 3; do echo visit; sleep 0.05; done"});
    EXPECT_TRUE(three.waitForCount("visit", 3, 10000)) << three.output();
    EXPECT_EQ(three.waitExit(10000), 0);
    testsupport::SlotsProcess two("/bin/sh", {"-c", "echo visit; echo visit"});
    EXPECT_FALSE(two.waitForCount("visit", 3, 10000)) << "the output ended with two";
}

}  // namespace
