#pragma once
// The strip across the top of the lobby: the player's credits with a
// count-up, the level caption and progress bar, buying credits in the payer
// or the non-payer form, one-tap mute and unmute, and the status-bar menu.
// Built from the layout "statusbarLobby" once the lobby has staged its
// atlases; one bar serves the run. The lobby adds it to its GPU layer on
// every show (and fits it) and takes it off on hide; off screen it still
// follows the player.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "rt/scene/Quad.h"
#include "rt/text/TextField.h"
#include "slots/utils/TextFieldAnim.h"
#include "view/gui/lobby/LobbyPanelSB.h"

class FwEvent;

class StatusBarLobby : public LobbyPanelSB<StatusBarLobby> {
public:
    static constexpr double CREDITS_SECONDS = 0.7;
    static constexpr double PROGRESS_SECONDS = 0.5;
    static constexpr const char* NOT_PAYER = "not_payer";
    static constexpr const char* LAYOUT_FILE = "layout_statusbarLobby.json";
    static constexpr const char* LAYOUT_NAME = "statusbarLobby_json";
    // The entry point of a purchase started from the bar.
    static constexpr const char* DEPOSIT_ELEMENT = "in_slot_buy_button";
    static constexpr const char* SHOP_DIALOG = "view.popups.common.kassa::ShopDialog";
    static constexpr const char* MENU_DIALOG = "view.gui.common.statusbar::MenuStatusBarDialog";

    // layout: the layout file's text.
    explicit StatusBarLobby(const std::string& layout);
    ~StatusBarLobby() override;

    void updateUserInfo();
    // "" stands for the player's own payer status.
    void updateCreditBtns(const std::string& status = "");
    void checkAllSounds();
    void onButtonSoundOnClick();
    void onButtonSoundOffClick();
    void update(const FwEvent& event);
    void onResizeStatusBar();
    void logOutToLobby();
    void onShopClick();
    void onMenuClick();
    void onBestDealClick();

    double updateProgress() const { return currentProgress_; }
    void setUpdateProgress(double value);

    TextFieldAnim* userMoney() const { return userMoney_.get(); }
    const rt::TextFieldPtr& userLevel() const { return userLevel_; }
    const rt::DisplayObjectPtr& progressMask() const { return progressRect_; }
    double progressInitWidth() const { return progressInitWidth_; }

private:
    friend class LobbyPanelSB<StatusBarLobby>;
    void setUp();
    void detach();

    rt::DisplayObjectPtr shopBtn_, creditsBtn_, bestDealBtn_, soundBtn_, soundOffBtn_, menuBtn_;
    rt::DisplayObjectPtr shopBtnTf_, creditsBtnTf_, bestDealBtnTf_;
    std::unique_ptr<TextFieldAnim> userMoney_;
    rt::TextFieldPtr userLevel_;
    rt::TextFieldPtr levelNumber_;  // the number on the level star
    rt::DisplayObjectPtr progress_;
    rt::DisplayObjectPtr progressRect_;
    double progressInitWidth_ = 0;
    double currentProgress_ = 0;
    uint32_t progressTween_ = 0;
    EventToken userToken_, resizeToken_;
    bool disposed_ = false;
};
