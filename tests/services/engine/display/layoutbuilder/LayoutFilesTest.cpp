/*
 * Checks that layout texts are read by plain name from the layouts folder of the install
 * directory, and that other names are refused with an empty result and a message in the log.
 */
#include <gtest/gtest.h>

#include "engine/debug/Debug.h"
#include "engine/display/layoutbuilder/LayoutFiles.h"
#include "rt/core/StaticState.h"
#include "rt/io/Storage.h"
#include "support/CoreState.h"
#include "support/TempDir.h"

namespace {

struct LayoutFilesTest : ::testing::Test {
    TempDir dir;
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        Debug::setEcho(false);
        rt::Storage::setInstallDir(dir.path());
        ASSERT_TRUE(rt::Storage::makeDirs(dir.path() + "/layouts"));
        ASSERT_TRUE(rt::Storage::writeFileAtomic(dir.path() + "/layouts/statusbar.json", std::string_view("{}")));
        // Lies one level above the layouts folder, so the name ../secret points to a file that
        // does exist and has to be refused for its form, not because nothing is there.
        ASSERT_TRUE(rt::Storage::writeFileAtomic(dir.path() + "/secret.json", std::string_view("nope")));
    }
    void TearDown() override { rt::StaticState::resetAll(); }
};

TEST_F(LayoutFilesTest, OnlyPlainNamesOfTheLayoutsFolderAreRead) {
    EXPECT_EQ(LayoutFiles::text("statusbar").value_or("<none>"), "{}");
    struct Case {
        const char* name;
        const char* why;
    } refused[] = {
        {"../secret", "a path out of the folder"},
        {"/etc/passwd", "an absolute path"},
        {"", "empty"},
        {"status bar", "a blank"},
        {"a.b", "a dot"},
        {"missing", "no such file"},
    };
    for (const auto& c : refused) {
        // The log is emptied for each case, so the message found below cannot come from an earlier
        // name.
        Debug::reset();
        Debug::setEcho(false);
        EXPECT_FALSE(LayoutFiles::text(c.name)) << c.why;
        EXPECT_NE(Debug::getAllLog().find("LayoutFiles - "), std::string::npos) << c.why;
    }
}

}  // namespace
