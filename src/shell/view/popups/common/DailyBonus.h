#pragma once
// The claim window of the daily bonus: the level bonus, the collection bonus
// and their total, a claim button and a share box. Look
// "Popup_dialog_DailyBonus": "btnClaim"; "dsaCheckbox" with the mark "check"
// and the texts "txtShare" and "txtShareColor"; "conteinerDailyBonus" with
// "bgDailyBonys" and the group "mcArrayObject" (the thank-you, level,
// collections and total texts, the clips "mcBonusLevel",
// "mcBonusCollections" and "plus", the image "iconTotalBonus"); the figures
// "mcGirl" and "mcBoy". After the collection it asks for the promotion "remind".

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "engine/events/EventDispatcherFW.h"

class DailyBonus : public DialogOf<DailyBonus, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::DailyBonus";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_DailyBonus";
    static constexpr const char* COLLECT_DAILY_BONUS = "COLLECT_DAILY_BONUS";
    static constexpr double TWEEN_SECONDS = 0.5;

    explicit DailyBonus(bool flag);
    ~DailyBonus() override;

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void onShowFunction() override;

    void toggleCheckbox();
    void onBtnClaimClick();

    bool showedFlyAnimation() const { return showedFlyAnimation_; }

protected:
    // The share box exists, is visible and ticked.
    virtual bool isCheckboxChecked();
    // The credits fly from the total's icon; their end runs statusBarEndAnimation.
    virtual void showStatusBarAnimation();
    virtual void statusBarEndAnimation();
    // The daily bonus's answer to its collection.
    virtual void onCollect(const rt::Value& response);
    // Fills the texts and readies the look before the show effect.
    virtual void beforeShow();
    // The show effect has finished: the group and the figures come in.
    virtual void doOnShow();

private:
    rt::vector::DisplayObjectPtr find(const char* name) const;
    void stopListening();

    bool showedFlyAnimation_ = false;
    // The share box as it stood at the claim.
    bool shareOnCollect_ = false;
    EventToken collectedToken_;
};
