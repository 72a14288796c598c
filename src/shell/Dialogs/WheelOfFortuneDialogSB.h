#pragma once
// The daily bonus wheel: a modal layout dialog ("wheelOfFortune") of 16
// sectors labelled with wheel 1's rewards and a five-day track of the daily
// multipliers. A touch on "spin" winds the reel up and turns it once a second
// while the model asks the server; the answer stops it on the winning sector
// and a claim panel splits the bonus; collecting credits it, completes the
// promotion "wheel_daily_bonus" and closes. A failed spin closes after the
// revolution under way. While it is up, popups queue behind it.

#include <memory>
#include <string>

#include "engine/display/layoutbuilder/UIContainerSB.h"
#include "engine/events/EventDispatcher.h"
#include "rt/core/Value.h"

class WheelDailyBonus;

class WheelOfFortuneDialogSB : public UIContainerSB {
public:
    static constexpr const char* QUALIFIED_NAME = "Dialogs::WheelOfFortuneDialogSB";
    static constexpr int sectors = 16;
    static constexpr double sectorAngle = 3.14159265358979323846 / 8;
    static constexpr double cursorDiapozon = 3.14159265358979323846 / 36;
    static constexpr double cursorTilt = -3.14159265358979323846 / 9;
    static constexpr const char* PROMO_CODE = "wheel_daily_bonus";
    static constexpr const char* PROMO_PLACE = "daily_bonus_complete";

    explicit WheelOfFortuneDialogSB(bool flag);
    ~WheelOfFortuneDialogSB() override;

    std::string dialogLayoutSB() const override;
    std::string layoutFileName() const override { return "wheelOfFortune_json"; }
    bool initialize() override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;
    void onResize() override;

    // The reel's angle (radians, growing forward) and the pointer's tilt.
    double reelAngle() const { return angle_; }
    double cursorRotation() const;
    bool spinning() const { return clickBlocker_; }
    const rt::Value& spinResult() const { return spinResult_; }
    // Ticks played so far (one per sector boundary the pointer meets).
    int ticks() const { return ticks_; }

    // The sector under the pointer at an angle (0 to 15, 0 standing for 16).
    static int sectorAt(double angle);
    // The sectors the stop travels from sector c to sector s before its last 6.
    static int stopDistance(int current, int target);

    // The backdrop routine, which nothing calls in this product: the vector
    // stage in design units, blurred 6 x 6, as a quad just below the top child
    // of the dialog's parent; null without a stage or a parent.
    rt::DisplayObjectPtr createBackdrop();

    class Motion;

private:
    void onSpinTouch();
    void onAnswer(const FwEvent& e);
    void afterRevolution();
    void startStop();
    void showClaim();
    void onCollect();
    void setAngle(double a);
    void fillDayTrack(WheelDailyBonus& model);
    void dock();
    void killMotion();

    std::shared_ptr<Motion> motion_;
    rt::DisplayObjectPtr reel_, cursor_;
    rt::Value spinResult_;
    bool reultRecieved_ = false;
    bool clickBlocker_ = false;
    int soundFlag_ = 0;
    int ticks_ = 0;
    double angle_ = 0;
    rt::DisplayObjectPtr collectBtn_;
    rt::ListenerId collectId_ = 0;
    rt::DisplayObjectPtr spin_;
    rt::ListenerId spinId_ = 0;
    EventToken answerToken_;
    bool eventCenterHidden_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
