#pragma once
// The product's friend info panel: its buy buttons send the gift free, the
// mail message first, and open no cashier.

#include "view/popups/common/UserInfoPopup.h"

class UserInfoPopupTandrimo : public UserInfoPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::UserInfoPopupTandrimo";

    explicit UserInfoPopupTandrimo(bool flag) : UserInfoPopup(flag, QUALIFIED_NAME) {}

protected:
    void onBuy(const std::string& currency) override;
};
