#pragma once
// The bonus wheel: a layout-file view ("bonus14" on machine 14, "bonus5" on
// the others) that slides in, turns on the spin button onto the sector the
// engine drew, ticks its arrow on every peg, shows reward x bet = total,
// fades out, removes itself and raises "ApplicationEventType::BONUS_GAME_OVER".
// The reward is already in the spin's win: the wheel only shows it.
//
// The disc's angle is kept here without the display tree's wrap to -pi..pi,
// so the sector arithmetic sees whole turns.

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/display/layoutbuilder/UISpriteSB.h"
#include "engine/events/EventDispatcher.h"
#include "rt/time/FrameClock.h"
#include "slots/bonus/IBonusView.h"

class GameModel;

class BonusWheelView : public UISpriteSB, public IBonusView {
public:
    static constexpr int SECTORS = 22;
    static constexpr double SECTOR_ANGLE = 2 * std::numbers::pi / SECTORS;
    static constexpr double CURSOR_DIAPOZON = std::numbers::pi / 30;
    static constexpr double ARROW_MAX = std::numbers::pi / 9;
    static constexpr double WIND_UP_SECONDS = 0.75, FULL_TURN_SECONDS = 1, SETTLE_SECONDS = 2;
    static constexpr double SETTLE_SECTORS = 6, RUN_IN_EXTRA = 16, SECTORS_PER_SECOND = 22;
    static constexpr double FADE_SECONDS = 0.5, SLIDE_SECONDS = 0.5, WIN_SHOWN_SECONDS = 3;
    static constexpr double REEL_PARK_Y = 1100, WIN_PARK_Y = -600;

    // "bonus14" on machine 14, else "bonus5".
    static std::string layoutName(int gameId);
    static std::string layout(int gameId);

    // Null, with a logged error, when the sector is outside 1..22 or the
    // machine's rules lack it (a failed draw): the spin then goes on without a wheel.
    static std::shared_ptr<BonusWheelView> create(GameModel& model, int winPos);

    BonusWheelView(GameModel& model, int winPos);
    ~BonusWheelView() override;

    void show() override;
    void onResize();
    void dispose() override;

    // The sectors the run-in turns from the sector the disc stands in.
    static int runInDistance(int curPos, int winPos);
    // A label's text with one character to a line, so a reward reads along the radius.
    static std::string stacked(const std::string& text);
    // The player's amount format (Locale::formatAmount).
    static std::string grouped(double v);

    enum class Phase { Built, Shown, Spinning, WinShown, Gone };
    Phase phase() const { return phase_; }
    double angle() const { return angle_; }
    int winPos() const { return winPos_; }
    // The run-in's length in sectors once it has begun (0 before).
    int lastRunIn() const { return lastRunIn_; }
    int ticks() const { return ticks_; }
    double reelStartY() const { return reelStartY_; }
    double winPanelStartY() const { return winPanelStartY_; }

private:
    void spin();
    void turn(double by, double seconds, rt::EasingFn ease, std::function<void()> then);
    void setAngle(double a);
    void onAngle();
    void showWinPanel();
    void hide();
    std::string rewardText(int sector) const;
    double reward(int sector) const;

    GameModel& model_;
    rt::Value rules_;
    int winPos_;
    std::shared_ptr<rt::FrameClock> clock_;
    rt::DisplayObjectPtr back_, reel_, win_, wheel_, arrow_;
    rt::DisplayObjectPtr spinBtn_;
    rt::ListenerId spinListener_ = 0;
    EventToken resizeToken_{};
    std::vector<rt::AnimatablePtr> animations_;
    double angle_ = 0;
    double designWidth_ = 1138;
    double reelStartY_ = 0, winPanelStartY_ = 0;
    int tickFlag_ = 0;
    int ticks_ = 0;
    int lastRunIn_ = 0;
    Phase phase_ = Phase::Built;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
