#pragma once
// The framework's page for another player inside the profile popup: coins,
// credits and boosters, the level bar, the online mark, the room the player
// plays in with a join button, the likes with a like button limited to one
// like an hour by display alone (the server must enforce it), and gift
// buttons. While shown it reloads the player every minute. The product popup
// draws other players itself, so nothing shows this page.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/UIContainerDisplayList.h"
#include "engine/events/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "view/popups/PopupTimer.h"

class HallData;

class ProfileOtherPage : public DialogOf<ProfileOtherPage, UIContainerDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.profile::ProfileOtherPage";
    static constexpr const char* LIBRARY = "Profile";
    static constexpr const char* BTN_GIVE_GIFTS = "give_gifts";
    static constexpr const char* BTN_BUY_GIFTS = "buy_gifts";
    static constexpr double REFRESH_MS = 60000;
    static constexpr int LIKE_WAIT_MINUTES = 60;

    // Whole minutes since a like at `updated` (unix seconds) at `now`: cut to
    // two decimals, then rounded up.
    static int minutesSince(double updated, double now);

    explicit ProfileOtherPage(bool flag);
    ~ProfileOtherPage() override;

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;
    void showOtherPage();
    // The gift bubble (no control opens it here): over a half-dark layer whose
    // tap closes it, placed and titled by the gift mode, faded in and out.
    void showGiftBubble();
    void hideGiftBubble();
    static constexpr double BUBBLE_FADE_SECONDS = 0.2;

    void like();
    void giveGift();
    void buyGift();
    void join();

    rt::vector::DisplayObjectPtr part(const std::string& name) const;
    const std::string& giftMode() const { return giftMode_; }
    // The hall the shown player plays in, as the page holds it (none without one).
    const std::shared_ptr<HallData>& hall() const { return hall_; }
    bool refreshing() const { return refreshTimer_.pending(); }

private:
    void drawPlayer();
    void updateLikes();
    void giftDone();
    void switchServer();
    void setButtonEnabled(const rt::vector::DisplayObjectPtr& button, bool on);

    std::shared_ptr<HallData> hall_;
    rt::vector::DisplayObjectPtr bubbleShade_;
    PopupTimer refreshTimer_;
    std::string giftMode_ = BTN_GIVE_GIFTS;
    EventToken logoutToken_{}, brokerToken_{};
};
