#pragma once
// The product's friends popup: a two-column grid of taller rows in every
// mode, the selected tab drawn above the other and deaf to taps, the tabs
// alone shown or hidden, its own send-gift title, and a refresh that keeps
// the grid and does not run the search again.

#include "view/popups/common/FriendsPopup.h"

class FriendsPopupTandrimo : public FriendsPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::FriendsPopupTandrimo";

    explicit FriendsPopupTandrimo(bool flag) : FriendsPopup(flag, QUALIFIED_NAME) {}

    void updateTab(bool first = true) override;
    void hideTabs() override;
    void showTabs() override;

protected:
    FriendGrid::Geometry geometry() const override;
    bool isVariant() const override { return true; }
    std::string sendGiftTitle() const override { return "chooseCardsTooltips_send_gift_title"; }
    double infoOffsetX() const override { return 160; }
    double infoOffsetY() const override { return 0; }
};
