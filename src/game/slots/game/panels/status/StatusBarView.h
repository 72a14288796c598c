#pragma once
// The top bar of the slot screen, built from the "statusbar" layout file:
// the player's credits as a count-up, the level and the progress toward the
// next one (a masked bar), the buy, menu and money-box buttons, and the
// level-up panel that slides out under the bar. After a big win the credits
// count waits for the big-win number (0.8333 s), as the controls panel's win
// does. Teardown may come twice; the second is harmless.

#include <memory>
#include <vector>

#include "engine/display/layoutbuilder/UISpriteSB.h"
#include "engine/events/EventDispatcher.h"
#include "rt/scene/Quad.h"
#include "rt/text/TextField.h"
#include "slots/utils/TextFieldAnim.h"

class GameModel;
class SBButton;

class StatusBarView : public UISpriteSB {
public:
    static constexpr const char* LAYOUT = "statusbar";
    // The popup queue knows its dialogs by their qualified class names.
    static constexpr const char* SHOP_DIALOG = "view.popups.common.kassa::ShopDialog";
    static constexpr const char* MENU_DIALOG = "view.gui.common.statusbar::MenuStatusBarDialog";
    static constexpr double CREDITS_SECONDS = 0.7;
    static constexpr double PROGRESS_SECONDS = 0.5;

    explicit StatusBarView(GameModel& model);
    ~StatusBarView() override;

    void update();
    void fakeUpdate(const FwEvent& e);
    double updateProgress() const { return progress_; }
    void setUpdateProgress(double v);
    // The height of the bar's background.
    double height() const;
    void dispose() override;

    TextFieldAnim* credits() const { return credits_.get(); }
    const rt::TextFieldPtr& levelText() const { return level_; }
    const rt::DisplayObjectPtr& levelUpPanel() const { return levelUp_; }
    const std::shared_ptr<rt::Quad>& progressMask() const { return mask_; }
    int levelShown() const { return levelShown_; }

private:
    void startCredits(double target);
    void showLevel();
    void tweenProgress(double to);
    void onLevelUp();

    GameModel& model_;
    std::unique_ptr<TextFieldAnim> credits_;
    rt::TextFieldPtr level_, coins_;
    rt::DisplayObjectPtr bg_, buy_, menu_, moneyBox_, progressBar_, levelUp_;
    std::shared_ptr<SBButton> buyTouch_, menuTouch_;
    std::shared_ptr<rt::Quad> mask_;
    std::vector<std::pair<rt::DisplayObjectPtr, rt::ListenerId>> listeners_;
    double progress_ = 0;
    double barWidth_ = 0;
    int levelShown_ = 0;
    bool disposed_ = false;
    EventToken userToken_{}, levelUpToken_{}, awardToken_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    uint32_t progressTween_ = 0;
};
