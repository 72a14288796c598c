#include "MachineFixture.h"
#include "support/ReferenceImage.h"

using namespace machine_test;

// A stopped machine with one winning line, as the player sees it one second
// into the win display: the line drawn across the middle row, its three
// symbols at full light, every other symbol foggy.
TEST_F(Fixture, AStoppedMachineWithAWinLineLooksAsDrawn) {
    open(machine({{rowsOf(3, {5}), 2}}, kThreeRows));
    nextShows({5, 5, 5});
    tapSpinButton();
    ASSERT_TRUE(advanceUntil([&] { return !game->fieldController()->winLines().empty(); }));
    run.advance(1000);
    ASSERT_TRUE(game->fieldView()->isLineVisible(2));
    EXPECT_TRUE(matchesReference(engine.drawStage(), "machine_win_line"));
}
