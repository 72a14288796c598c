/*
 * Runs Storage's static calls against real files, each test in its own temporary folder, so no
 * state passes between tests. Most write through writeFileAtomic and read back through readText,
 * list, exists or stat. The rest check which leftovers are removed, which relative paths are
 * refused and what a missing file gives.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "rt/io/Storage.h"
#include "support/TempDir.h"

using rt::Storage;

TEST(Storage, AtomicWriteReplacesWholeFile) {
    TempDir dir;
    std::string f = dir.file("a/b/data.json");
    ASSERT_TRUE(Storage::writeFileAtomic(f, std::string("first")));
    ASSERT_TRUE(Storage::writeFileAtomic(f, std::string("second")));
    EXPECT_EQ(*Storage::readText(f), "second");
    EXPECT_EQ(Storage::list(dir.file("a/b")), std::vector<std::string>{"data.json"});  // no temporary left
}

// A save killed before its rename leaves its temporary; the next start removes
// the old ones (a temporary of a save under way is young and stays).
TEST(Storage, StaleTemporariesAreRemoved) {
    TempDir dir;
    // Writes the file first and backdates it afterwards, since the write itself sets a fresh
    // modification time. An ASSERT that fails in here returns from the lambda only, and the test
    // goes on.
    auto make = [&](const std::string& rel, bool old) {
        std::string f = dir.file(rel);
        ASSERT_TRUE(Storage::writeFileAtomic(f, std::string("x")));
        if (old) {
            struct timespec times[2] = {{1000, 0}, {1000, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), times, 0), 0);
        }
    };
    // Just the first two must go: they are old and end in ".tmp" plus digits after a real name.
    // The others each miss one condition: too young, no ".tmp" ending, no digits, a letter after
    // the digits, or nothing before ".tmp".
    make("settings.xml.tmp123456", true);
    make("sub/user.vo.tmp7", true);
    make("young.json.tmp42", false);
    make("settings.xml", true);
    make("notes.tmp", true);
    make("a.tmp12x", true);
    make(".tmp1234", true);
    EXPECT_EQ(Storage::removeStaleTemporaries(dir.path()), 2u);
    EXPECT_FALSE(Storage::exists(dir.file("settings.xml.tmp123456")));
    EXPECT_FALSE(Storage::exists(dir.file("sub/user.vo.tmp7")));
    for (const char* kept : {"young.json.tmp42", "settings.xml", "notes.tmp", "a.tmp12x", ".tmp1234"})
        EXPECT_TRUE(Storage::exists(dir.file(kept))) << kept;
}

TEST(Storage, FailedWriteLeavesTheOldFile) {
    TempDir dir;
    std::string f = dir.file("keep.txt");
    ASSERT_TRUE(Storage::writeFileAtomic(f, std::string("old")));
    // A folder where the temporary file's rename target is cannot be replaced.
    std::string blocked = dir.file("blocked");
    std::filesystem::create_directories(blocked + "/inner");
    EXPECT_FALSE(Storage::writeFileAtomic(blocked, std::string("new")));
    EXPECT_EQ(*Storage::readText(f), "old");
    // A folder we cannot write into fails without touching anything.
    EXPECT_FALSE(Storage::writeFileAtomic("/proc/slots-no-such/x", std::string("x")));
}

TEST(Storage, OwnerOnlyFiles) {
    TempDir dir;
    std::string f = dir.file("secret");
    ASSERT_TRUE(Storage::writeFileAtomic(f, std::string("k"), true));
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(Storage, ResolveInsideRefusesEscapes) {
    struct Case {
        const char* rel;
        bool ok;
    };
    // "a/../../x" enters a, leaves it and then climbs above /data, so a check of the first part
    // alone would let it through.
    Case cases[] = {{"user.77_fb.vo", true}, {"a/b.json", true}, {"../x", false}, {"a/../../x", false},
                    {"/etc/passwd", false},  {"", false},        {"a\\b", false}};
    for (const auto& c : cases) EXPECT_EQ(Storage::resolveInside("/data", c.rel).has_value(), c.ok) << c.rel;
    EXPECT_EQ(*Storage::resolveInside("/data", "a/./b"), "/data/a/b");
}

TEST(Storage, MissingFileReadsAsNothing) {
    TempDir dir;
    EXPECT_FALSE(Storage::readFile(dir.file("none")).has_value());
}
