#pragma once
// The product's success dialog on the vector display list: one credits line,
// "+" and the amount in the player's number format, whatever was bought; Continue and
// the close button both close it. No background animation.

#include "view/popups/common/BuyDoneDialog.h"

class BuyDoneDialogTandrimo : public BuyDoneDialog {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::BuyDoneDialogTandrimo";

    static std::shared_ptr<BuyDoneDialogTandrimo> getInstance() {
        return std::dynamic_pointer_cast<BuyDoneDialogTandrimo>(BuyDoneDialog::getInstance());
    }

    explicit BuyDoneDialogTandrimo(bool flag);

    void showSuccess(const ProductPtr& product, int quantity = 1, const rt::Value& customData = rt::Value()) override;

protected:
    void playAnimation() override {}
    void stopAnimation() override {}
    void updatePopup() override;
    void buildCoins() override;
};
