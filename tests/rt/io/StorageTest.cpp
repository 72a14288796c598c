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
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(Storage, ResolveInsideRefusesEscapes) {
    struct Case {
        const char* rel;
        bool ok;
    };
    Case cases[] = {{"user.77_fb.vo", true}, {"a/b.json", true}, {"../x", false}, {"a/../../x", false},
                    {"/etc/passwd", false}, {"", false},       {"a\\b", false}};
    for (const auto& c : cases) EXPECT_EQ(Storage::resolveInside("/data", c.rel).has_value(), c.ok) << c.rel;
    EXPECT_EQ(*Storage::resolveInside("/data", "a/./b"), "/data/a/b");
}

TEST(Storage, MissingFileReadsAsNothing) {
    TempDir dir;
    EXPECT_FALSE(Storage::readFile(dir.file("none")).has_value());
}
