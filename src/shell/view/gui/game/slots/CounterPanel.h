#pragma once
// The bingo room's counter strip: players and cards of the round, the bingos
// left (counted down to the model's value), the button that opens the winning
// patterns and the coin animation at a point its caller gives. Switched off
// in this product: getInstance gives none, so nothing makes it.

#include <memory>
#include <set>
#include <string>

#include "engine/display/UIContainerDisplayList.h"
#include "rt/core/Runtime.h"
#include "rt/geom/Point.h"
#include "rt/time/TweenableValue.h"

class CounterPanel : public UIContainerDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.game::CounterPanel";
    static constexpr const char* LIBRARY = "GamePanels";
    static constexpr const char* PATTERNS_BUTTON = "cl_button_paytable";
    // The automatic roll-over of the coins not yet touched, and the removal of the animation.
    static constexpr double COINS_ROLL_OVER_MS = 1000;
    static constexpr double COINS_REMOVE_MS = 3000;

    // None in this product: the room's panels are switched off.
    static std::shared_ptr<CounterPanel> getInstance() { return nullptr; }

    explicit CounterPanel(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~CounterPanel() override;

    std::string MOVIE_LIB_NAME() const override { return LIBRARY; }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;
    virtual void updatePosition() {}

    void showClearState();
    void updatePlayersAndCardCountText();
    void clearTextCardsCounter();
    void clearBingoLeftText();
    void updateBingoLeftText();
    void showAnimationCoins(const std::string& animationName, const rt::Point& point);
    void firstCompleteAnim(const rt::vector::DisplayObjectPtr& coin);

    // The bingos left as shown; every write drops the fraction.
    int32_t tweenValue = 0;
    rt::vector::DisplayObjectPtr counterPanelMC;
    int32_t animCoinsCounter = 0;

    // The delayed calls the panel is waiting for (cancelled on hide).
    const std::set<rt::TimerId>& pendingTimers() const { return timers_; }

private:
    rt::vector::DisplayObjectPtr part(const std::string& name) const;
    void wirePatternsButton();
    void setButtonFrame(int frame);
    void showBingosLeft();
    rt::TimerId track(double ms, std::function<void()> fn);
    void cancelTimers();

    std::set<rt::TimerId> timers_;
    std::shared_ptr<rt::TweenableValue> count_;
};
