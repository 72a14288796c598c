#pragma once
// The strip of buttons along the bottom of the lobby (layout
// "lobbyButtonsPanel"): quests, gifts with their counter, collections, the
// money box, VIP, the tournament, rate-us, and the hourly bonus with its
// count-down and its coin burst. The hourly bonus is collected through the
// game facade's `HourlyBonus`; the burst's coins fly to the lobby status
// bar's credits. One panel serves the run; the lobby shows, stacks and fits
// it on every show and hides it on hide.

#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "rt/scene/Sprite.h"
#include "rt/text/TextField.h"
#include "view/gui/lobby/LobbyPanelSB.h"

class LobbyButtonsPanelSB : public LobbyPanelSB<LobbyButtonsPanelSB> {
public:
    static constexpr const char* LAYOUT_FILE = "layout_lobbyButtonsPanel.json";
    static constexpr const char* LAYOUT_NAME = "lobbyButtonsPanel_json";
    static constexpr const char* MONEYBOX_DIALOG = "view.popups.common::MoneyBoxDialog";
    static constexpr const char* VIP_DIALOG = "view.popups.common::VIPDialog";
    // The coin's rise, its clipping window and the six burst positions (x, y, scale).
    static constexpr double RISE = 165;
    static constexpr double RISE_SECONDS = 0.5;
    static constexpr double CLIP_WIDTH = 190, CLIP_HEIGHT = 350;
    struct BurstPoint {
        double x, y, scale;
    };
    static constexpr BurstPoint hourlyAnimateConfig[6] = {{-151, -115, 1}, {-19, -166, 0.83}, {101, -116, 1},
                                                          {127, -6, 0.83}, {-3, 90, 0.83},    {-120, 21, 1}};
    // The gift toasts: at most one a minute, on the display-shifted server clock.
    static constexpr double TOAST_SECONDS = 60;

    explicit LobbyButtonsPanelSB(const std::string& layout);
    ~LobbyButtonsPanelSB() override;

    void show();
    void hide();
    void onResizePanel();
    void updateGiftCounter();
    void updateHourly();
    void onHourlyClick();
    // Quests, collections and the tournament are not in this product: their
    // buttons say so with the status bar's "coming soon" hint.
    void questClick();
    void collectionsClick();
    void tournamentClick();
    void onGiftClick();
    void moneyboxClick();
    void vipClick();
    void rateUsClick();
    void showHourlyBonusAnimation();

    int hourlyStartY() const { return hourlyStartY_; }
    bool playAnimation() const { return playAnimation_; }
    const rt::SpritePtr& hourlyBonusAnimation() const { return hourlyBonusAnimation_; }
    // The amount glow built in code (not the layout's caption of the same name).
    const rt::SpritePtr& amountGlow() const { return hourlyBonusTf_; }
    const rt::DisplayObjectPtr& hourlyCoin() const { return hourlyCoin_; }
    double lastShowedMessageTime() const { return lastShowedMessageTime_; }
    const std::vector<std::string>& alreadyShowedMessages() const { return alreadyShowedMessages_; }

private:
    friend class LobbyPanelSB<LobbyButtonsPanelSB>;
    void setUp();
    void detach();
    void shareCaptionSize();
    void clipCoin();
    void buildGlow();
    void burst();
    void flyCoin(const rt::DisplayObjectPtr& coin, const rt::SpritePtr& animation);
    void coinEnded(const rt::SpritePtr& animation);
    void removeAnimation();
    void considerToast(int counter);

    rt::DisplayObjectPtr questBtn_, giftBtn_, collectionsBtn_, moneyboxBtn_, vipBtn_, tournamentBtn_, hourlyBonusBtn_,
        rateUsBtn_;
    rt::TextFieldPtr timer_, hourlyCaption_, giftTxtCounter_;
    rt::DisplayObjectPtr giftCounterBg_, hourlyCoin_;
    int hourlyStartY_ = 0;
    rt::SpritePtr hourlyBonusTf_;
    rt::TextFieldPtr glowText_;
    rt::SpritePtr hourlyBonusAnimation_;
    bool playAnimation_ = false;
    int coinsLeft_ = 0;
    double lastShowedMessageTime_ = 0;
    std::vector<std::string> alreadyShowedMessages_;
    EventToken resizeToken_, messagesToken_, timerToken_, languageToken_;
    // The round buttons' captions with their layout sizes.
    struct Caption {
        rt::TextFieldPtr field;
        double layoutSize;
    };
    std::vector<Caption> captionRow_;
    bool disposed_ = false;
};
