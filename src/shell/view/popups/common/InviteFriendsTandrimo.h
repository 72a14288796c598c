#pragma once
// The product's invitation popup: a wider list of taller rows, four built at
// once, and the credits line under the title.

#include "view/popups/common/InviteFriends.h"

class InviteFriendsTandrimo : public InviteFriends {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::InviteFriendsTandrimo";

    explicit InviteFriendsTandrimo(bool flag) : InviteFriends(flag, QUALIFIED_NAME) {}

protected:
    Layout layout() const override { return {-2, 82, 950, 454, 10, 15, 460, 456, 113, 4}; }
    void updateDialog() override;
};
