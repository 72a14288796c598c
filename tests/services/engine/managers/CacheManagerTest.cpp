#include <filesystem>

#include "SourcesFixture.h"
#include "rt/codec/Amf3Writer.h"
#include "rt/codec/Lzma.h"

namespace fs = std::filesystem;

namespace {

using CacheTest = SourcesTest;

std::string versionDir(const TempDir& root, const std::string& version) {
    return root.path() + "/cache/slots/" + version + "/";
}

TEST_F(CacheTest, FirstStartMakesTheVersionFolderAndRemovesTheOldLayout) {
    for (const char* legacy : {"ETC", "SRC", "PACKS", "DEPOSITS"})
        fs::create_directories(root.path() + "/cache/" + legacy + "/x");
    auto& cache = static_cast<DeviceCacheManager&>(CacheManager::getInstance());
    EXPECT_EQ(cache.cacheDir, versionDir(root, "7"));
    EXPECT_TRUE(fs::is_directory(cache.cacheDir));
    EXPECT_EQ(DeviceSettingsManager::getSetting("VERSION_SRC"), "7");
    for (const char* legacy : {"ETC", "SRC", "PACKS", "DEPOSITS"})
        EXPECT_FALSE(fs::exists(root.path() + "/cache/" + legacy));
}

TEST_F(CacheTest, ANewSourceVersionDropsTheOldFolder) {
    CacheManager::getInstance().saveFileToCache("a0", rt::Value::bytes({1}));
    restart();
    CacheManager::getInstance();  // the same version: nothing goes
    EXPECT_TRUE(fs::exists(versionDir(root, "7") + "a/a0"));
    restart();
    Settings::setSetting("VERSION_SRC", "8");
    CacheManager::getInstance();
    EXPECT_FALSE(fs::exists(versionDir(root, "7")));
    EXPECT_TRUE(fs::is_directory(versionDir(root, "8")));
    EXPECT_EQ(CacheManager::getInstance().readFileFromCache("a0"), nullptr);
}

TEST_F(CacheTest, SavingKeepsOrReplacesAndNeverTouchesTheCallersBytes) {
    CacheManager& cache = CacheManager::getInstance();
    rt::Value first = rt::Value::bytes({1, 2, 3});
    EXPECT_EQ(cache.saveFileToCache("b1", first), CacheManager::FILE_SAVED);
    EXPECT_EQ(first.bytesData()->size(), 3u);
    EXPECT_EQ(cache.saveFileToCache("b1", rt::Value::bytes({9})), CacheManager::FILE_NOT_SAVED_ALREADY_EXISTS);
    EXPECT_EQ(*cache.readFileFromCache("b1"), (rt::Bytes{1, 2, 3}));
    EXPECT_EQ(cache.saveFileToCache("b1", rt::Value::bytes({9}), true), CacheManager::FILE_SAVED);
    EXPECT_EQ(*cache.readFileFromCache("b1"), (rt::Bytes{9}));
    // A value that is not bytes is stored as its AMF 3 encoding, and read back as those bytes.
    rt::Value object = rt::Value::object({{"a", 1}});
    EXPECT_EQ(cache.saveFileToCache("c1", object), CacheManager::FILE_SAVED);
    EXPECT_EQ(*cache.readFileFromCache("c1"), rt::amf3::write(object).bytes);
    // A file stored LZMA-compressed reads back as what it compressed.
    rt::Bytes plain(500, 'z');
    cache.saveFileToCache("d1", rt::Value::bytes(rt::lzma::compress(plain)));
    EXPECT_EQ(*cache.readFileFromCache("d1"), plain);
    // Names never reach outside the cache folder.
    EXPECT_EQ(cache.saveFileToCache("../escape", rt::Value::bytes({1})), CacheManager::FILE_NOT_SAVED_IO_ERROR);
    EXPECT_EQ(cache.readFileFromCache("../escape"), nullptr);
}

TEST_F(CacheTest, FreeSpaceMustCoverTheBytesAndTheMargin) {
    long long free = 0;
    DeviceCacheManager::freeSpace = [&](const std::string&) { return free; };
    CacheManager& cache = CacheManager::getInstance();
    rt::Value hundred = rt::Value::bytes(rt::Bytes(100, 7));
    free = 100 + DeviceCacheManager::FREE_SPACE_MARGIN - 1;
    EXPECT_EQ(cache.saveFileToCache("e1", hundred), CacheManager::FILE_NOT_SAVED_NO_FREE_SPACE);
    EXPECT_EQ(cache.readFileFromCache("e1"), nullptr);
    free = 100 + DeviceCacheManager::FREE_SPACE_MARGIN;
    EXPECT_EQ(cache.saveFileToCache("e1", hundred), CacheManager::FILE_SAVED);
}

TEST_F(CacheTest, AgeOfAFileDecidesWhetherItCounts) {
    CacheManager& cache = CacheManager::getInstance();
    cache.saveFileToCache("f1", rt::Value::bytes({1}));
    std::string file = versionDir(root, "7") + "f/f1";
    auto now = fs::file_time_type::clock::now();
    struct Case {
        std::chrono::seconds age;
        double delta;
        bool found;
    };
    for (const Case& c : {Case{std::chrono::seconds(10), 60000, false}, Case{std::chrono::seconds(120), 60000, true},
                          Case{std::chrono::seconds(10), -1, true}, Case{std::chrono::seconds(-30), 0, false},
                          Case{std::chrono::seconds(-30), -1, true}, Case{std::chrono::seconds(1), 0, true}}) {
        fs::last_write_time(file, now - c.age);
        EXPECT_EQ(cache.readFileFromCache("f1", c.delta) != nullptr, c.found) << c.age.count() << "s, " << c.delta;
    }
}

}  // namespace
