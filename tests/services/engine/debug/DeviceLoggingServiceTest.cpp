/*
 * Checks the device log kept under "logs" in the shared object store: how it rolls from one start
 * to the next, when lines reach the disk, how its size is capped, and what happens when the store
 * is refused or damaged. Debug lines travel through the service's sink into the current text,
 * which is written in batches. The store has to be opened before initialize, which moves the
 * stored current text to previous; only then is the sink handed to Debug.
 */
#include <gtest/gtest.h>

#include "rt/core/Json.h"
#include "rt/core/Runtime.h"
#include "rt/io/SharedObjectStore.h"
#include "support/CoreState.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"

namespace {

const std::string kBanner(58, '-');
const char* kStore = "air.test.slots";

class DeviceLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCoreState();
        dir.useAsStorageRoot();
    }
    void TearDown() override { resetCoreState(); }

    // One start of the app: the store opens, the device log rolls and becomes the sink.
    void startRun() {
        resetCoreState();
        dir.useAsStorageRoot();  // the same device
        SharedObjectManager::init(kStore);
        DeviceLoggingService::initialize();
        Debug::setDebugger(DeviceLoggingService::sink());
    }
    // Reads the file and not the manager, so a test sees what has really been written. With no
    // file the result is a null value.
    rt::Value storedRecord() {
        auto text = rt::Storage::readText(rt::SharedObjectStore::fileFor(kStore));
        return text ? rt::json::parse(*text).value.get("logs") : rt::Value();
    }

    TempDir dir;
};

TEST_F(DeviceLogTest, RollsCurrentToPreviousOverRuns) {
    startRun();
    DeviceLoggingService::log({"first run"});
    EXPECT_EQ(DeviceLoggingService::getAllLog("\n"), "\n" + kBanner + "CURRENT-LOG" + kBanner + "\n\nfirst run\r\n");

    // No flush is called between the runs, yet the text of the first must survive into this start.
    startRun();
    DeviceLoggingService::log({"second run", "two texts"});
    EXPECT_EQ(DeviceLoggingService::getAllLog("\n"), "\n" + kBanner + "CURRENT-LOG" + kBanner +
                                                         "\n\nsecond run\r\ntwo texts\r\n\n\n" + kBanner +
                                                         "PREVIOUS-LOG" + kBanner + "\n\nfirst run\r\n");

    // Only two runs are kept: this start moves "second run" to previous, which pushes "first run"
    // out.
    startRun();
    std::string third = Debug::getAllLog("\n");
    EXPECT_EQ(third.find("first run"), std::string::npos);
    EXPECT_NE(third.find("PREVIOUS-LOG" + kBanner + "\n\nsecond run"), std::string::npos);
}

TEST_F(DeviceLogTest, LinesAreBatchedNotStoredOnePerLine) {
    // Created before startRun so that the delayed store is timed by the virtual clock and cannot
    // happen until the test advances it.
    rt::Runtime run(testsupport::virtualClock());
    startRun();
    for (int i = 0; i < 50; ++i) Debug::log("line " + std::to_string(i));
    // nothing of the batch is on disk yet; one store after the delay holds all
    EXPECT_EQ(storedRecord().get("current").asString(), "");
    run.advance(DeviceLoggingService::FLUSH_DELAY_MS);
    std::string stored = storedRecord().get("current").asString();
    EXPECT_NE(stored.find("line 0\r\n"), std::string::npos);
    EXPECT_NE(stored.find("line 49\r\n"), std::string::npos);

    Debug::log("quiet");
    Debug::error("broken");  // errors are stored at once, with what came before
    stored = storedRecord().get("current").asString();
    EXPECT_NE(stored.find("quiet"), std::string::npos);
    EXPECT_NE(stored.find("broken"), std::string::npos);
}

TEST_F(DeviceLogTest, KeepsTheNewestTextWithinTheCap) {
    rt::Runtime run(testsupport::virtualClock());
    startRun();
    // A line with a three-digit number takes 18 characters including its line end, so at most 55
    // of the newest 500 entries fit (990 characters). Cutting at exactly 1000 would leave part of
    // an older line in front.
    DeviceLoggingService::setMaxChars(1000);
    for (int i = 0; i < 500; ++i) DeviceLoggingService::log({"entry number " + std::to_string(i)});
    std::string all = DeviceLoggingService::getAllLog("\n");
    // The text starts after the first blank line, which follows the banner. On a first start there
    // is no previous section behind it, so the rest is the current log alone.
    std::string current = all.substr(all.find("\n\n") + 2);
    EXPECT_LE(current.size(), 1000u);
    EXPECT_EQ(current.substr(0, 13), "entry number ");  // cut at a line start
    EXPECT_NE(current.find("entry number 499\r\n"), std::string::npos);
    EXPECT_EQ(current.find("entry number 0\r\n"), std::string::npos);
}

TEST_F(DeviceLogTest, WithoutAStoreTheLogLivesInMemory) {
    resetCoreState();
    SharedObjectManager::init("");  // refused: no store
    // Initialising and handing over the sink must still work with no store behind them.
    DeviceLoggingService::initialize();
    Debug::setDebugger(DeviceLoggingService::sink());
    Debug::log("kept in memory");
    EXPECT_NE(Debug::getAllLog("\n").find("kept in memory"), std::string::npos);
}

TEST_F(DeviceLogTest, CorruptStoreGivesAnErrorAndAnEmptyStore) {
    std::string file = rt::SharedObjectStore::fileFor(kStore);
    // Planted before init, in the directory that SetUp chose, as a record cut off in the middle of
    // a string.
    rt::Storage::writeFileAtomic(file, std::string("{\"logs\": {\"current\": \"trunc"));
    resetCoreState();
    dir.useAsStorageRoot();
    SharedObjectManager::init(kStore);
    EXPECT_NE(Debug::getAllLog().find("[ERROR]"), std::string::npos);
    EXPECT_NE(Debug::getAllLog().find("SharedObjectManager::init"), std::string::npos);
    EXPECT_TRUE(SharedObjectManager::enabled());
    EXPECT_FALSE(SharedObjectManager::hasData("logs"));
    // The damaged file is kept under a second name, so the next store does not destroy what could
    // still be read from it.
    EXPECT_TRUE(rt::Storage::exists(file + ".corrupt"));

    DeviceLoggingService::initialize();
    DeviceLoggingService::log({"fresh"});
    // Writes at once instead of waiting for the batch delay, because the file is read on the next
    // line.
    DeviceLoggingService::flush();
    auto parsed = rt::json::parse(*rt::Storage::readText(file));
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.value.get("logs").get("current").asString(), "fresh\r\n");
}

}  // namespace
