#pragma once
// The promotion "invite_friends": it has no window of its own; showing it,
// from the scheduler or by name, opens the invitation dialog.

#include <memory>
#include <string>

#include "view/popups/promos/EmptyPromo.h"

class InviteFriendsPromo : public EmptyPromo, public IPromoPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::InviteFriendsPromo";
    static constexpr const char* CODE = "invite_friends";

    using UIContainer::getInstance;

    explicit InviteFriendsPromo(bool flag) : EmptyPromo(flag, QUALIFIED_NAME) {}

    std::string code() const override { return CODE; }
    void showPromo() override;
    void showPromoPopup() override { showPromo(); }
};
