#pragma once
// The bottom bar of the slot screen, built from the "controls_panel" layout
// file: spin, stop, auto-stop, bet, maximum-bet, gamble and buy-credits
// buttons, the bet and win texts and the auto-spin counter. Its clicks go
// out on the event bus as "CONTROLS_PANEL::" events (the controller turns
// them into the game controller's operations); a press on the spin button
// held for HOLD_MS sends the auto click instead of the spin click.
//
// A layout that does not build leaves an empty panel (logged); each optional
// element that is missing leaves its button or text out.

#include <memory>
#include <string>

#include "engine/display/layoutbuilder/UISpriteSB.h"
#include "engine/events/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "rt/res/AssetManager.h"
#include "rt/text/TextField.h"
#include "slots/utils/TextFieldAnim.h"

class GameModel;
class SBButton;

class ControlsPanelView : public UISpriteSB {
public:
    static constexpr const char* LAYOUT = "controls_panel";
    static constexpr const char* SHOP_DIALOG = "view.popups.common.kassa::ShopDialog";
    static constexpr const char* SPIN_CLICK_EVENT = "CONTROLS_PANEL::SPIN_CLICK_EVENT";
    static constexpr const char* AUTO_CLICK_EVENT = "CONTROLS_PANEL::AUTO_CLICK_EVENT";
    static constexpr const char* STOP_CLICK_EVENT = "CONTROLS_PANEL::STOP_CLICK_EVENT";
    static constexpr const char* FREE_SPIN_CLICK_EVENT = "CONTROLS_PANEL::FREE_SPIN_CLICK_EVENT";
    static constexpr const char* GAMBLE_CLICK_EVENT = "CONTROLS_PANEL::GAMBLE_CLICK_EVENT";
    static constexpr const char* MAX_BET_CLICK_EVENT = "CONTROLS_PANEL::MAX_BET_CLICK_EVENT";
    static constexpr const char* CHANGE_BET_CLICK = "CONTROLS_PANEL::CHANGE_BET_CLICK";
    static constexpr double HOLD_MS = 1000;
    static constexpr double WIN_SECONDS = 1.1;

    ControlsPanelView(GameModel& model, const rt::AssetManager& assets);
    ~ControlsPanelView() override;

    void changeMode(const std::string& mode);
    const std::string& mode() const { return mode_; }
    void update();
    void updateWin();
    void updateFreeWin();
    void showSpinBtn();
    void showStopBtn();
    void gambleVis(const FwEvent& e);
    void destroy();

    // The elements (null where the layout has none).
    rt::DisplayObjectPtr element(const std::string& path) const;
    const rt::DisplayObjectPtr& spinBtn() const { return spin_; }
    const rt::DisplayObjectPtr& stopBtn() const { return stop_; }
    const rt::DisplayObjectPtr& autostopBtn() const { return autostop_; }
    const rt::DisplayObjectPtr& gambleBtn() const { return gamble_; }
    const rt::TextFieldPtr& betText() const { return betLbl_; }
    const rt::TextFieldPtr& autoCounter() const { return autoCounter_; }
    TextFieldAnim* winCount() const { return win_.get(); }
    bool holdArmed() const { return hold_ != 0; }
    // The panel's own height (its background's), unscaled.
    double panelHeight() const;

private:
    void wire(const rt::DisplayObjectPtr& button, std::function<void()> fn);
    void onSpinTouch(rt::Event& e);
    void cancelHold();
    void click(const char* event, const char* sound, rt::Value data = rt::Value());
    void changeLines(int delta);
    void buyCredits();
    rt::TextFieldPtr text(const std::string& path) const;

    GameModel& model_;
    const rt::AssetManager& assets_;
    std::string mode_ = "normalMode";
    rt::SpritePtr normal_, free_;
    rt::DisplayObjectPtr spin_, stop_, autostop_, incBet_, decBet_, maxBet_, credits_, incLines_, decLines_, gamble_,
        freeSpin_;
    rt::TextFieldPtr betLbl_, winLbl_, linesLbl_, totalBetLbl_, freeSpinsLbl_, freeWinLbl_, autoCounter_;
    std::unique_ptr<TextFieldAnim> win_, freeWin_;
    std::shared_ptr<SBButton> gambleTouch_, freeSpinTouch_;
    std::vector<std::pair<rt::DisplayObjectPtr, rt::ListenerId>> listeners_;
    rt::TimerId hold_ = 0;
    bool held_ = false;
    bool destroyed_ = false;
    EventToken gambleToken_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
