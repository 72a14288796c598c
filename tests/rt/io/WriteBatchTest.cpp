#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "rt/io/Storage.h"
#include "rt/io/WriteBatch.h"
#include "support/TempDir.h"

using rt::Storage;
using rt::WriteBatch;

namespace {
std::vector<std::string> listed(const std::string& dir) {
    auto v = Storage::list(dir);
    std::sort(v.begin(), v.end());
    return v;
}
}  // namespace

// Nothing is in place (and nothing old is replaced) before the commit; after
// it every file is whole as last written and no temporary is left; a batch
// opened inside another leaves the files to the outer one.
TEST(WriteBatch, FilesReachTheirPlaceTogetherAtTheCommit) {
    TempDir dir;
    ASSERT_TRUE(Storage::writeFileAtomic(dir.file("a/old.json"), std::string("before")));
    {
        WriteBatch batch;
        ASSERT_TRUE(Storage::writeFileAtomic(dir.file("a/old.json"), std::string("between")));
        ASSERT_TRUE(Storage::writeFileAtomic(dir.file("a/old.json"), std::string("after")));
        ASSERT_TRUE(Storage::writeFileAtomic(dir.file("b/new.bin"), std::string("fresh")));
        {
            WriteBatch inner;
            ASSERT_TRUE(Storage::writeFileAtomic(dir.file("a/inner.txt"), std::string("joined")));
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_EQ(batch.pending(), 3u);
        EXPECT_EQ(*Storage::readText(dir.file("a/old.json")), "before");
        EXPECT_FALSE(Storage::exists(dir.file("b/new.bin")));
        EXPECT_FALSE(Storage::exists(dir.file("a/inner.txt")));
        EXPECT_TRUE(batch.commit());
        EXPECT_EQ(batch.error(), 0);
        EXPECT_EQ(batch.pending(), 0u);
    }
    EXPECT_EQ(*Storage::readText(dir.file("a/old.json")), "after");
    EXPECT_EQ(*Storage::readText(dir.file("b/new.bin")), "fresh");
    EXPECT_EQ(*Storage::readText(dir.file("a/inner.txt")), "joined");
    EXPECT_EQ(listed(dir.file("a")), (std::vector<std::string>{"inner.txt", "old.json"}));
    EXPECT_EQ(listed(dir.file("b")), std::vector<std::string>{"new.bin"});
    // No batch open any more: a write is in place at once.
    ASSERT_TRUE(Storage::writeFileAtomic(dir.file("b/later.txt"), std::string("now")));
    EXPECT_TRUE(Storage::exists(dir.file("b/later.txt")));
}

// A batch that ends without a commit keeps what was written.
TEST(WriteBatch, AnUncommittedBatchCommitsAsItEnds) {
    TempDir dir;
    {
        WriteBatch batch;
        ASSERT_TRUE(Storage::writeFileAtomic(dir.file("kept.txt"), std::string("kept")));
    }
    EXPECT_EQ(*Storage::readText(dir.file("kept.txt")), "kept");
    EXPECT_EQ(listed(dir.path()), std::vector<std::string>{"kept.txt"});
}

// A file that cannot reach its place fails the commit with why, leaves no
// temporary, and the others of the batch still land; a write refused by the
// volume fails at once, as outside a batch.
TEST(WriteBatch, AFailureIsReportedAndTheOtherFilesLand) {
    TempDir dir;
    WriteBatch batch;
    ASSERT_TRUE(Storage::writeFileAtomic(dir.file("gone/a.txt"), std::string("a")));
    ASSERT_TRUE(Storage::writeFileAtomic(dir.file("b.txt"), std::string("b")));
    // Its folder taken away before the commit: the temporary and the place are gone.
    std::filesystem::remove_all(dir.file("gone"));
    Storage::setWriteFault(ENOSPC);
    EXPECT_FALSE(Storage::writeFileAtomic(dir.file("c.txt"), std::string("c")));
    EXPECT_TRUE(Storage::isNoSpaceError(Storage::lastWriteError()));
    Storage::setWriteFault(0);
    EXPECT_FALSE(batch.commit());
    EXPECT_EQ(batch.error(), ENOENT);
    EXPECT_EQ(*Storage::readText(dir.file("b.txt")), "b");
    EXPECT_EQ(listed(dir.path()), std::vector<std::string>{"b.txt"});
}
