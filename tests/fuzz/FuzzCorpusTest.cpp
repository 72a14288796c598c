// Replays the kept corpus of every fuzz target (tests/fuzz/corpus/<target>/):
// inputs that once found a fault, and a few seeds, so a fault found once stays
// found on every ordinary build.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"
#include "support/SourceTree.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCorpus = fs::path(testsupport::sourceDir()) / "tests/fuzz/corpus";

// The kept inputs of a target, in name order; none when its folder is missing.
std::vector<fs::path> inputsOf(const std::string& target) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(kCorpus / target, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(FuzzCorpus, EveryFolderNamesATargetAndEveryTargetHasInputs) {
    std::set<std::string> folders;
    for (const auto& e : fs::directory_iterator(kCorpus))
        if (e.is_directory()) folders.insert(e.path().filename().string());
    for (const auto& f : folders) EXPECT_NE(fuzz::find(f), nullptr) << f;
    for (const auto& t : fuzz::targets()) EXPECT_FALSE(inputsOf(t.name).empty()) << t.name;
}

// A target whose folder has gone fails here too, rather than replaying nothing.
TEST(FuzzCorpus, KeptInputsRunCleanly) {
    fuzz::setUp();
    for (const auto& t : fuzz::targets()) {
        auto inputs = inputsOf(t.name);
        if (inputs.empty()) ADD_FAILURE() << "no kept inputs in " << (kCorpus / t.name).string();
        for (const auto& path : inputs) {
            SCOPED_TRACE(path.string());
            std::ifstream in(path, std::ios::binary);
            std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            t.run(data.data(), data.size());
            fuzz::afterEach();
        }
    }
}

}  // namespace
