// The bonus wheel headless on the virtual clock: where it comes to rest, how
// long each leg takes, the ticks, the win texts, its end, and the screen
// mid-spin.

#include <gtest/gtest.h>

#include <cmath>

#include "FontAssets.h"
#include "Framework.h"
#include "FrameworkGpu.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallModel.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/scene/Button.h"
#include "rt/text/TextField.h"
#include "slots/bonus/BonusWheelView.h"
#include "slots/game/controller/SoundHook.h"
#include "support/CoreState.h"
#include "support/DemoAtlas.h"
#include "support/ReferenceImage.h"
#include "support/SlotFixtures.h"
#include "support/VirtualRuntime.h"

namespace {

using namespace slotfx;
// Resting angles are in radians and written in sectors: with sector k under the arrow the wheel
// stands at (k - 2.5) * A, give or take full turns.
constexpr double A = BonusWheelView::SECTOR_ANGLE;

// Each test gets its own runtime, engine, machine and model, and moves time through run.advance.
// Members are built in the order written, so run exists before the engine that takes it, and hall
// is destroyed after the model built on it.
struct Wheel : ::testing::Test {
    static constexpr double kFrameMs = 1000.0 / 60;
    rt::Runtime run{testsupport::virtualClock()};
    rt::Engine engine{run, [] {
                          rt::Engine::Options o;
                          o.width = 569;
                          o.height = 320;
                          return o;
                      }()};
    std::shared_ptr<HallModel> hall;
    std::unique_ptr<GameModel> model;
    std::vector<std::string> sounds;
    int over = 0;

    void SetUp() override {
        rt::StaticState::resetAll();
        freshServices();
        EventDispatcherFW::reset();
        Debug::reset();
        FontAssets::init();
        ASSERT_TRUE(addDemoAtlas(*FrameworkGpu::assetManager, "Slot5/Bonus")) << "no demo content";
        SoundHook::install(
            [this](const std::string&, const std::string& s, const std::string& instance, int, bool restart) {
                // An entry is the sound's name, then its instance if it has one, then the word
                // restart if that was asked for: "wheel_stop restart" has no instance,
                // "wheel_turning parallel" is not a restart.
                sounds.push_back(s + (instance.empty() ? "" : " " + instance) + (restart ? " restart" : ""));
            },
            [](const std::string&, const std::string&) {});
        Framework::addEventListener(ApplicationEventType::BONUS_GAME_OVER, [this](const FwEvent&) { ++over; });
        Framework::user().set("credits", 1e6);
        engine.start();
    }
    void TearDown() override {
        // Dropped by hand, since as a member the model would otherwise outlive resetAll.
        model.reset();
        rt::StaticState::resetAll();
    }
    // Machine 5 with rewards per sector (sector k pays k unless given).
    void machine(std::map<int, rt::Value> rewards = {}, int id = 5) {
        rt::Value rules = rt::Value::object();
        for (int k = 1; k <= 22; ++k)
            rules.set(std::to_string(k),
                      rt::Value::object({{"reward", rewards.count(k) ? rewards[k] : rt::Value(k)}, {"chance", 1}}));
        // RULES travels as JSON text. Bet position 0 is 1000, so a sector that rewards 25 pays 25
        // * 1000 = 25000.
        hall = lineMachine(id, 3, {{rowsOf(3, {5}), 2}},
                           rt::Value::object({{"RULES", JsonUtil::encode(rules)}, {"BETS", "1000,5000"}}));
        model = modelOn(hall);
    }
    // Passes on the null of a refused sector; otherwise the view comes back with its entrance
    // over, ready for press().
    std::shared_ptr<BonusWheelView> shown(int winPos) {
        auto v = BonusWheelView::create(*model, winPos);
        if (!v) return v;
        engine.stage().addChild(v);
        v->show();
        run.advance(1000);  // faded in, reel slid in
        return v;
    }
    // Touches the middle of the button and lets go without moving the clock, so the legs of the
    // spin are timed from this call.
    void press(const std::shared_ptr<BonusWheelView>& v) {
        auto b = v->getDialogElement("reel|spinBtn");
        rt::Rect r = b->getBounds(nullptr);
        engine.touches().begin(1, r.x + r.width / 2, r.y + r.height / 2);
        engine.touches().end(1, r.x + r.width / 2, r.y + r.height / 2);
    }
    std::string text(const std::shared_ptr<BonusWheelView>& v, const std::string& path) {
        auto tf = std::dynamic_pointer_cast<rt::TextField>(v->getDialogElement(path));
        return tf ? tf->text() : "<none>";
    }
    int count(const std::string& s) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), s)); }
};

// From sector 0 to sector 1 the wheel starts at 0.5, runs in 36 and settles 6 more, which makes
// 42.5; the target is 1 - 2.5 = -1.5, exactly two turns less. From 5, sector 8 takes 38 but sector
// 9 takes 17 and not 39, as a whole turn is left out there.
TEST(WheelMaths, TheRunInReachesTheWinningSector) {
    struct Case {
        int curPos, winPos, distance;
    } cases[] = {{0, 1, 36}, {0, 3, 38}, {0, 22, 35}, {0, 2, 37}, {5, 8, 38}, {5, 9, 17}, {21, 1, 15}, {21, 22, 36}};
    for (const auto& c : cases) {
        EXPECT_EQ(BonusWheelView::runInDistance(c.curPos, c.winPos), c.distance) << c.curPos << " " << c.winPos;
        // From 0.5 of a sector past curPos, the run-in and the settle end with winPos under the arrow.
        double rest = c.curPos + 0.5 + c.distance + BonusWheelView::SETTLE_SECTORS;
        // The added ten turns keep the dividend positive, because fmod keeps its sign. Rounding
        // can leave the remainder just under 22 instead of at 0, so the distance to the nearer end
        // is what counts.
        const double off = std::fmod(rest - (c.winPos - 2.5) + 22 * 10, 22);
        EXPECT_LT(std::min(off, 22 - off), 1e-9);
    }
    // Thousands are parted by dots after rounding to a whole number, so 999.6 gains a digit and a
    // dot; NaN reads as 0.
    EXPECT_EQ(BonusWheelView::grouped(1200000), "1.200.000");
    EXPECT_EQ(BonusWheelView::grouped(999.6), "1.000");
    EXPECT_EQ(BonusWheelView::grouped(0), "0");
    EXPECT_EQ(BonusWheelView::grouped(NAN), "0");
}

TEST_F(Wheel, EachWinningSectorComesToRestUnderTheArrowOnTime) {
    for (int winPos : {1, 3, 12, 22}) {
        SCOPED_TRACE(winPos);
        // The recorded sounds and the end counter belong to the fixture and would otherwise carry
        // over from the sector before.
        sounds.clear();
        over = 0;
        machine({{winPos, rt::Value(25)}});
        model->setBetPos(0);
        auto v = shown(winPos);
        ASSERT_TRUE(v);
        EXPECT_NEAR(v->angle(), 21.5 * A, 1e-9);
        // The label stacks its digits one to a line, so 25 is read downwards.
        EXPECT_EQ(text(v, "reel|wheel|tf" + std::to_string(winPos) + "|txt"), "2\n5");
        press(v);
        ASSERT_EQ(v->phase(), BonusWheelView::Phase::Spinning);
        const int distance = BonusWheelView::runInDistance(0, winPos);
        // Wind-up and full turn: 1.75 s, then the run-in at 22 sectors a second, then 2 s of settling.
        // Each leg starts on the frame after the one before ends.
        run.advance(1750 - kFrameMs);
        // One frame before the run-in is due its distance has not been set. The next step goes to
        // three frames past 1750 ms, which leaves room for a leg that starts late.
        EXPECT_EQ(v->lastRunIn(), 0);
        run.advance(4 * kFrameMs);
        EXPECT_EQ(v->lastRunIn(), distance);
        const double spinEnd = 1750 + distance * 1000.0 / 22 + 2000;
        // Takes off what the two steps above already used, so the clock stands one frame before
        // the nominal end. For sector 1 that end is 1750 + 36 * 1000 / 22 + 2000, about 5386 ms.
        run.advance(spinEnd - 1750 - 4 * kFrameMs);
        EXPECT_EQ(v->phase(), BonusWheelView::Phase::Spinning);
        run.advance(6 * kFrameMs);
        ASSERT_EQ(v->phase(), BonusWheelView::Phase::WinShown);
        // The extra 22 sectors keep the expected angle positive for sectors 1 and 2: sector 1
        // rests at 20.5 sectors, sector 22 at 41.5, which is 19.5 after a full turn.
        EXPECT_NEAR(std::fmod(v->angle(), 2 * M_PI), std::fmod((winPos - 2.5 + 22) * A, 2 * M_PI), 1e-6);
        EXPECT_EQ(sounds.back(), "wheel_stop restart");
        // A tick for each peg the arrow saw, the swings included; at full speed a
        // frame can step from one peg's zone into the next, which then stays silent.
        const int pegs = 1 + 22 + distance + 6;
        // With sector 1 there are 1 + 22 + 36 + 6 = 65 pegs, so from 43 to 68 ticks pass.
        EXPECT_GE(count("wheel_turning parallel"), pegs * 2 / 3);
        EXPECT_LE(count("wheel_turning parallel"), pegs + 3);
        EXPECT_EQ(text(v, "win|rew"), "25");
        EXPECT_EQ(text(v, "win|bet"), "x1.000");
        EXPECT_EQ(text(v, "win|total"), "25.000");
        run.advance(1000);
        EXPECT_NEAR(v->getDialogElement("win")->y(), v->winPanelStartY(), 1e-6);
        // The end is pinned between two checks: not yet at about 3.48 s after the nominal end of
        // the spin, but done 200 ms later.
        run.advance(2400);
        EXPECT_EQ(over, 0);
        run.advance(200);
        EXPECT_EQ(over, 1);
        // The view takes itself off the stage, so the next sector starts without the old wheel.
        EXPECT_FALSE(v->parent());
    }
}

TEST_F(Wheel, TheArrowRestsBetweenPegsAndASecondPressDoesNothing) {
    machine();
    auto v = shown(7);
    auto arrow = v->getDialogElement("reel|arrow");
    press(v);
    double lowest = 0;
    bool restedBetween = false;
    for (int f = 0; f < 60 * 3; ++f) {
        run.advance(kFrameMs);
        // Half a second in, the wheel is still turning. A press that counted would show in the
        // run-in distance or the button state checked at the end.
        if (f == 30) press(v);
        lowest = std::min(lowest, arrow->rotation());
        // The place within the current sector. Unlike fmod, floor keeps it from 0 up to A even if
        // the angle is negative.
        const double j = v->angle() - std::floor(v->angle() / A) * A;
        if (j > BonusWheelView::CURSOR_DIAPOZON && j < A - BonusWheelView::CURSOR_DIAPOZON) {
            EXPECT_DOUBLE_EQ(arrow->rotation(), 0);
            restedBetween = true;
        }
    }
    // The check inside the loop is conditional, so this makes sure it ran at least once.
    EXPECT_TRUE(restedBetween);
    EXPECT_GE(lowest, -BonusWheelView::ARROW_MAX - 1e-9);
    // Together with the limit above, this requires a real swing: past half of ARROW_MAX but never
    // beyond it.
    EXPECT_LT(lowest, -BonusWheelView::ARROW_MAX / 2);
    EXPECT_FALSE(std::dynamic_pointer_cast<rt::Button>(v->getDialogElement("reel|spinBtn"))->enabled());
    EXPECT_EQ(v->lastRunIn(), BonusWheelView::runInDistance(0, 7)) << "one spin only";
}

TEST_F(Wheel, OneDigitLabelsLoseTheirLeading) {
    // The length of the text decides, not its value: "x2" has two characters and keeps the leading
    // of -15, as 50 does.
    machine({{1, rt::Value(5)}, {2, rt::Value(50)}, {3, rt::Value("x2")}});
    auto v = BonusWheelView::create(*model, 4);
    ASSERT_TRUE(v);
    auto leading = [&](int k) {
        return std::dynamic_pointer_cast<rt::TextField>(
                   v->getDialogElement("reel|wheel|tf" + std::to_string(k) + "|txt"))
            ->format()
            .leading;
    };
    EXPECT_EQ(leading(1), 0);
    EXPECT_EQ(leading(2), -15);
    EXPECT_EQ(leading(3), -15);
    // The view was created but not shown, so this is its parked state: hidden, the reel at its
    // parking height and no win panel.
    EXPECT_FALSE(v->visible());
    EXPECT_DOUBLE_EQ(v->getDialogElement("reel")->y(), BonusWheelView::REEL_PARK_Y);
    EXPECT_FALSE(v->getDialogElement("win")->visible());
}

TEST_F(Wheel, ASectorOutsideTheRulesGivesNoWheel) {
    machine();
    for (int bad : {0, 23, -1}) EXPECT_FALSE(BonusWheelView::create(*model, bad));
    EXPECT_NE(Debug::getAllLog().find("no wheel for sector 0"), std::string::npos);
    // Here the rules know sector 1 alone. Sector 2 lies within the wheel's 22 but has no rule, so
    // it is refused as well.
    hall = lineMachine(5, 3, {{rowsOf(3, {5}), 2}}, rt::Value::object({{"RULES", "{\"1\":{\"reward\":2}}"}}));
    model = modelOn(hall);
    EXPECT_TRUE(BonusWheelView::create(*model, 1));
    EXPECT_FALSE(BonusWheelView::create(*model, 2));
}

TEST_F(Wheel, MachineFourteenHasItsOwnLayout) {
    EXPECT_EQ(BonusWheelView::layoutName(14), "bonus14");
    EXPECT_EQ(BonusWheelView::layoutName(5), "bonus5");
    // A machine without a layout of its own, such as 1, falls back to that of machine 5.
    EXPECT_EQ(BonusWheelView::layoutName(1), "bonus5");
    EXPECT_FALSE(BonusWheelView::layout(14).empty());
    EXPECT_NE(BonusWheelView::layout(14), BonusWheelView::layout(5));
}

// The wheel as the player sees it half a second into the run-in.
TEST_F(Wheel, TheWheelMidSpinLooksAsDrawn) {
    machine({{4, rt::Value(100)}});
    auto v = shown(4);
    press(v);
    // 1750 ms of wind-up and full turn, then 500 ms of run-in at 22 sectors a second, which is 11
    // sectors.
    run.advance(2250);
    ASSERT_EQ(v->phase(), BonusWheelView::Phase::Spinning);
    EXPECT_TRUE(matchesReference(engine.drawStage(), "bonus_wheel_spin"));
}

}  // namespace
