#pragma once
// The product's hints: the base's table, then the collection subject (over
// the button for a single card, or past the third of several) and the three
// buttons that are not open yet ("COMING SOON" over the button).

#include "view/gui/common/statusbar/HintDialog.h"

class HintDialogTandrimo : public HintDialog {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.common.statusbar::HintDialogTandrimo";
    explicit HintDialogTandrimo(bool flag) : HintDialog(flag, QUALIFIED_NAME) {}

protected:
    void prepare(const rt::vector::DisplayObjectPtr& button) override;
};
