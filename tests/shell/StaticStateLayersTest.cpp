#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "rt/core/StaticState.h"
#include "support/SourceTree.h"

// The one reset in a program that holds every layer: each join is placed by the
// folder of its source, the folders are those of the build's layer list, and no
// join resets after one of a lower layer (a facade lets go before what it uses).

TEST(StaticStateLayers, TheLayersAreTheBuildsList) {
    std::ifstream in(testsupport::sourceDir() + "/cmake/layers.txt");
    ASSERT_TRUE(in) << "cmake/layers.txt";
    std::vector<std::string> listed;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] >= 'a' && line[0] <= 'z') listed.push_back(line);
    EXPECT_EQ(rt::StaticState::layers(), listed);
}

TEST(StaticStateLayers, APathIsPlacedByTheFolderAfterItsLastSrc) {
    const struct {
        const char* path;
        int layer;
    } cases[] = {
        {"src/rt/core/Log.cpp", 1},
        {"/work/clone/src/core/engine/debug/Debug.cpp", 2},
        {"../src/services/Framework.cpp", 3},
        {"/home/me/src/checkout/src/game/GameFacade.cpp", 4},
        {"src/shell/application.cpp", 5},
        {"src/engine/debug/Debug.cpp", 0},  // a package, not a layer
        {"tests/shell/StaticStateLayersTest.cpp", 0},
        {"mysrc/core/x.cpp", 0},
        {"src/core", 0},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::StaticState::layerOf(c.path), c.layer) << c.path;
}

TEST(StaticStateLayers, EveryJoinStandsInALayerAndResetsBeforeTheLayersBelow) {
    const auto joins = rt::StaticState::joins();
    ASSERT_FALSE(joins.empty());
    std::vector<bool> seen(rt::StaticState::layers().size() + 1, false);
    for (size_t i = 0; i < joins.size(); ++i) {
        const auto& j = joins[i];
        EXPECT_GT(j.layer, 0) << j.name << " joins from " << j.file << ", outside every layer folder";
        if (i > 0) {
            EXPECT_LE(j.layer, joins[i - 1].layer) << j.name << " (" << j.file << ") resets after " << joins[i - 1].name
                                                   << " (" << joins[i - 1].file << "), a class of a lower layer";
        }
        if (j.layer > 0) seen[j.layer] = true;
    }
    // A program of the top layer holds the joins of every layer.
    for (size_t l = 1; l < seen.size(); ++l) EXPECT_TRUE(seen[l]) << rt::StaticState::layers()[l - 1];
}
