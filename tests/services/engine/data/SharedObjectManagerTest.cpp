/*
 * Exercises the persistent key-value store behind SharedObjectManager: round trips across a reset,
 * missing keys, a refused empty identifier, the mapping from store names to files, and recovery
 * from damaged files. The manager is used through static calls, so its state would outlive a test;
 * the fixture resets it before and after and points storage at a temporary directory. Diagnostics
 * are checked by searching the text that Debug gathers.
 */
#include <gtest/gtest.h>

#include "rt/core/Json.h"
#include "rt/io/SharedObjectStore.h"
#include "support/CoreState.h"
#include "support/TempDir.h"

namespace {

class SharedObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCoreState();
        dir.useAsStorageRoot();
    }
    void TearDown() override { resetCoreState(); }
    TempDir dir;
};

TEST_F(SharedObjectTest, ValuesSurviveARestart) {
    SharedObjectManager::init("air.test.slots");
    EXPECT_NE(Debug::getAllLog().find("SharedObjectManager inited"), std::string::npos);
    SharedObjectManager::setData("connectionLost", true);
    SharedObjectManager::setData("feedsCounter", rt::Value::object({{"level", 2}}));
    // The values must come back through a second init, so a setData that changed only the state
    // dropped here would fail the checks below.
    SharedObjectManager::reset();
    SharedObjectManager::init("air.test.slots");
    EXPECT_TRUE(SharedObjectManager::getData("connectionLost").asBool());
    EXPECT_EQ(SharedObjectManager::getData("feedsCounter").get("level").toInt(), 2);
}

TEST_F(SharedObjectTest, MissingKeys) {
    SharedObjectManager::init("air.test.slots");
    // Clears the line that init logs, otherwise the comparison with an empty log below could not
    // hold.
    Debug::reset();
    EXPECT_FALSE(SharedObjectManager::hasData("ratedVersion"));
    EXPECT_EQ(Debug::getAllLog(), "");  // hasData logs nothing
    EXPECT_TRUE(SharedObjectManager::getData("ratedVersion").isNull());
    EXPECT_NE(Debug::getAllLog().find("[WARNING]"), std::string::npos);
    EXPECT_NE(Debug::getAllLog().find(
                  "SharedObjectManager::getData - shared object has not contains data with key ratedVersion"),
              std::string::npos);
}

TEST_F(SharedObjectTest, EmptyIdentifierReportsAndLeavesNoStore) {
    rt::Value seen;
    // Registered before init because the report is raised during that call; eventData() must hold
    // the same message afterwards.
    SharedObjectManager::addExceptionListener([&](const rt::Value& e) { seen = e; });
    SharedObjectManager::init("");
    EXPECT_NE(Debug::getAllLog().find("[ERROR]"), std::string::npos);
    EXPECT_NE(Debug::getAllLog().find("SharedObjectManager::init"), std::string::npos);
    EXPECT_EQ(seen.get("message").asString(), "empty identifier");
    EXPECT_EQ(SharedObjectManager::eventData().get("message").asString(), "empty identifier");
    EXPECT_FALSE(SharedObjectManager::enabled());
    // Without a store a write is dropped and reads answer null or false, so callers need no
    // enabled() check first.
    SharedObjectManager::setData("UDID", "x");
    EXPECT_TRUE(SharedObjectManager::getData("UDID").isNull());
    EXPECT_FALSE(SharedObjectManager::hasData("UDID"));
}

TEST_F(SharedObjectTest, StoreNamesCannotLeaveTheFolder) {
    for (const char* name : {"../../escape", "a/b", "..", "with space"}) {
        std::string file = rt::SharedObjectStore::fileFor(name);
        // rfind from position 0 is a prefix test. "/shared/" has 8 characters, so the next search
        // starts just behind the prefix and finds a slash only if the name made a subfolder.
        EXPECT_EQ(file.rfind(dir.path() + "/shared/", 0), 0u) << name;
        EXPECT_EQ(file.find('/', dir.path().size() + 8), std::string::npos) << name;
    }
    // Replacing the slash by an underscore alone would make these two stores share one file.
    EXPECT_NE(rt::SharedObjectStore::fileFor("a/b"), rt::SharedObjectStore::fileFor("a_b"));
}

TEST_F(SharedObjectTest, CorruptStoresStartEmptyAndAreRewrittenWhole) {
    // Valid JSON is not enough: the array parses, but its root is no object, so it counts as
    // corrupt too.
    for (const char* text : {"{\"UDID\": \"abc", "[1,2,3]", "", "\x00\x01"}) {
        // Each pass starts with a cleared log, so an error from the pass before cannot satisfy the
        // check.
        resetCoreState();
        dir.useAsStorageRoot();
        std::string file = rt::SharedObjectStore::fileFor("air.test.slots");
        rt::Storage::writeFileAtomic(file, std::string(text));
        SharedObjectManager::init("air.test.slots");
        EXPECT_NE(Debug::getAllLog().find("[ERROR]"), std::string::npos) << text;
        EXPECT_FALSE(SharedObjectManager::hasData("UDID"));
        SharedObjectManager::setData("UDID", "fresh");
        // Parsing the whole file shows that no bytes of the damaged text remain around the new
        // object.
        auto parsed = rt::json::parse(*rt::Storage::readText(file));
        ASSERT_TRUE(parsed.ok) << text;
        EXPECT_EQ(parsed.value.get("UDID").asString(), "fresh");
    }
}

}  // namespace
