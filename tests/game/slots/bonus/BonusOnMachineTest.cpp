// The wheel on the real game controller: a bonus line brings it onto the
// game view's top layer after the lines were shown, and its end lets the
// spin go on to the wait.

#include "FontAssets.h"
#include "FrameworkGpu.h"
#include "engine/utils/JsonUtil.h"
#include "slots/bonus/BonusWheelView.h"
#include "slots/core/tasks/TaskBonusGame.h"
#include "slots/game/MachineFixture.h"
#include "support/DemoAtlas.h"

using namespace machine_test;

namespace {

TEST_F(Fixture, ABonusLineShowsTheWheelAndTheSpinEndsAfterIt) {
    FontAssets::init();
    ASSERT_TRUE(addDemoAtlas(*FrameworkGpu::assetManager, "Slot5/Bonus")) << "no demo content";
    rt::Value rules = rt::Value::object();
    // Sector 4 alone has a chance above zero, so the draw is certain and the test can expect
    // winPos 4 and a reward of 40.
    for (int k = 1; k <= 22; ++k)
        rules.set(std::to_string(k), rt::Value::object({{"reward", k * 10}, {"chance", k == 4 ? 1 : 0}}));
    open(lineMachine(5, 3, {{rowsOf(3, {998}), 0}}, rt::Value::object({{"RULES", JsonUtil::encode(rules)}})));
    int over = 0;
    Framework::addEventListener(ApplicationEventType::BONUS_GAME_OVER, [&](const FwEvent&) { ++over; });
    nextShows({998, 998, 998});
    // The answer's credits contain the bonus already: sector 4's reward of 4 * 10, times the
    // current bet, on top of 1e6.
    answer.set("credits", 1e6 + 40 * model->currentBet());
    tapSpinButton();
    std::shared_ptr<BonusWheelView> wheel;
    // The wheel appears only after the lines were shown, so time is advanced until the dialog
    // layer holds it. The pointer is kept for the checks that follow.
    ASSERT_TRUE(advanceUntil([&] {
        auto layer = game->dialogLayer();
        if (layer->numChildren() > 0) wheel = std::dynamic_pointer_cast<BonusWheelView>(layer->getChildAt(0));
        return wheel != nullptr;
    }));
    EXPECT_EQ(wheel->winPos(), 4);
    // The spin is held open while the wheel is up; it must not reach the wait before the bonus is
    // over.
    EXPECT_FALSE(waiting());
    run.advance(1000);
    auto b = wheel->getDialogElement("reel|spinBtn");
    rt::Rect r = b->getBounds(nullptr);
    tap(r.x + r.width / 2, r.y + r.height / 2);
    ASSERT_TRUE(advanceUntil([&] { return over == 1; }, 20000));
    EXPECT_EQ(game->dialogLayer()->numChildren(), 0);
    EXPECT_TRUE(advanceUntil([&] { return waiting(); }));
}

TEST_F(Fixture, AFailedSectorDrawGivesNoWheel) {
    open(lineMachine(5, 3, {{rowsOf(3, {5}), 2}}));
    // Without RULES there are no sectors to draw from, so the result is an empty pointer that
    // callers have to check, whichever argument is passed.
    EXPECT_FALSE(game->createBonusView(0));
    EXPECT_FALSE(game->createBonusView(4)) << "no rules on this machine";
}

}  // namespace
