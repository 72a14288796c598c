#pragma once
// The product's gift center: a wider list of lower rows at full size without
// gift pictures, its own tab and button labels, small avatars, and an empty
// state whose second button asks friends for credits. The pointer-transparent
// texts are set again at every rebuild of the rows.

#include "view/popups/common/GiftCenterDialog.h"

class GiftCenterDialogTandrimo : public GiftCenterDialog {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::GiftCenterDialogTandrimo";

    explicit GiftCenterDialogTandrimo(bool flag) : GiftCenterDialog(flag, QUALIFIED_NAME) {}

    const Params& params() const override;
    void prepareDialogView(int linesCounter) override;
    void onClickBtnSendGift() override;
};
