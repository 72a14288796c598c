#include <fstream>
#include <iterator>

#include "MachineFixture.h"
#include "support/ReferenceImage.h"
#include "support/SourceTree.h"

using namespace machine_test;

// A stopped machine with one winning line, as the player sees it one second
// into the win display: the line drawn across the middle row, its three
// symbols at full light, every other symbol foggy.
TEST_F(Fixture, AStoppedMachineWithAWinLineLooksAsDrawn) {
    auto h = machine({{rowsOf(5, {5}), 2}}, kFiveReelLines);
    h->setReels(std::vector<std::vector<int>>(5, testStrip()));
    h->setReelsChances(std::vector<std::vector<double>>(5, std::vector<double>(testStrip().size(), 1.0)));
    open(h);
    nextShows({5, 5, 5, 5, 5});
    tapSpinButton();
    ASSERT_TRUE(advanceUntil([&] { return !game->fieldController()->winLines().empty(); }));
    run.advance(1000);
    ASSERT_TRUE(game->fieldView()->isLineVisible(1));
    EXPECT_TRUE(matchesReference(engine.drawStage(), "machine_win_line"));
}

// The same moment with the demo content's symbols of machine 1.
TEST_F(Fixture, AStoppedMachineWithTheDemoSymbolsLooksAsDrawn) {
    auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string dir = testsupport::contentDir() + "/sources/Slot1/";
    std::string png = read(dir + "Symbols.png"), xml = read(dir + "Symbols.xml");
    ASSERT_FALSE(png.empty() || xml.empty()) << "no demo content under " << dir;
    ASSERT_TRUE(assets->addTextureAtlas("Symbols", rt::Bytes(png.begin(), png.end()), xml));
    removeSymbolArt();
    const std::vector<int> strip = {1, 2, 3, 4, 5, 6, 7, 102, 103, 997, 998, 999};
    auto h = machine({{rowsOf(5, {5}), 2}}, kFiveReelLines);
    h->setReels(std::vector<std::vector<int>>(5, strip));
    h->setReelsChances(std::vector<std::vector<double>>(5, std::vector<double>(strip.size(), 1.0)));
    open(h);
    model->setNextResult({4, 4, 4, 4, 4});  // 5 in the middle row of every reel
    tapSpinButton();
    ASSERT_TRUE(advanceUntil([&] { return !game->fieldController()->winLines().empty(); }));
    run.advance(1000);
    ASSERT_TRUE(game->fieldView()->isLineVisible(1));
    EXPECT_TRUE(matchesReference(engine.drawStage(), "machine_win_line_demo"));
}
