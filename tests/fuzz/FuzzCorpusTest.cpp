// Replays the kept corpus of every fuzz target (tests/fuzz/corpus/<target>/):
// inputs that once found a fault, and a few seeds, so a fault found once stays
// found on every ordinary build.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "fuzz/FuzzTargets.h"
#include "support/SourceTree.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCorpus = fs::path(testsupport::sourceDir()) / "tests/fuzz/corpus";

TEST(FuzzCorpus, EveryFolderNamesATargetAndEveryTargetHasInputs) {
    std::set<std::string> folders;
    for (const auto& e : fs::directory_iterator(kCorpus))
        if (e.is_directory()) folders.insert(e.path().filename().string());
    for (const auto& f : folders) EXPECT_NE(fuzz::find(f), nullptr) << f;
    for (const auto& t : fuzz::targets()) EXPECT_TRUE(folders.count(t.name)) << t.name;
}

TEST(FuzzCorpus, KeptInputsRunCleanly) {
    fuzz::setUp();
    for (const auto& t : fuzz::targets()) {
        fs::path dir = kCorpus / t.name;
        if (!fs::is_directory(dir)) continue;
        for (const auto& e : fs::directory_iterator(dir)) {
            SCOPED_TRACE(e.path().string());
            std::ifstream in(e.path(), std::ios::binary);
            std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            t.run(data.data(), data.size());
            fuzz::afterEach();
        }
    }
}

}  // namespace
