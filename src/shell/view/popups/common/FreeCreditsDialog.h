#pragma once
// The free-credits window: the 3-hour and the daily bonus, each a green
// button with its amount when ready and a red one with the time left while
// the player waits, the offer wall and asking friends for credits. Look
// "Popup_dialog_FreeCreditsDialog": groups "bonus_3_hours" and "bonus_daily",
// each with "btnGreen" and "btnRed" (texts "value", "title", optional
// "titleDark" and "txtCollect", image "icon", pressable "btn"); texts
// "title", "txtOffers", "txtAskFriends" (each with an optional "...Dark"),
// buttons "btnOffers" and "btnAskFriends", and a clip "unavailable".

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "rt/vector/Container.h"

class TimeBonus;

class FreeCreditsDialog : public DialogOf<FreeCreditsDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::FreeCreditsDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_FreeCreditsDialog";
    static constexpr double PULSE_SECONDS = 0.7;
    static constexpr double PULSE_BRIGHTNESS = 1.2;

    explicit FreeCreditsDialog(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;

    void onBtn3hBonusClick();
    void onBtn3hBonusRedClick();
    void onBtnDailyBonusClick();
    void onBtnDailyBonusRedClick();
    void onBtnOffersClick();
    void onBtnAskFriendsClick();
    void startAnimationBtn();

    // Allows the pulse of the daily button (nothing sets it in this product).
    bool flagAnimationBtn = false;
    bool btn3hLock() const { return btn3hLock_; }

protected:
    void afterConstruction() override;

private:
    void refresh();
    void refreshGroup(const char* group, TimeBonus& bonus, double amount);
    rt::vector::Container* look() const;
    rt::vector::DisplayObjectPtr part(const char* group, const char* button, const char* name = nullptr) const;
    // A guest is invited to connect instead; true when it was.
    static bool guestCheck();
    void pulse(double to);

    bool btn3hLock_ = false;
    std::shared_ptr<rt::vector::Sprite> pulseProxy_;
};
