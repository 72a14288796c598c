#pragma once
// Opens the money box. Its completion callback stays with the dialog for the
// run: a money box bought there later, however the dialog was opened,
// completes the promotion again; other purchases complete nothing.

#include <string>

#include "engine/billing/PayResult.h"
#include "view/popups/promos/EmptyPromo.h"

class MoneyBoxPromo : public EmptyPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::MoneyBoxPromo";
    static constexpr const char* CODE = "money_box";
    static constexpr const char* DIALOG = "view.popups.common::MoneyBoxDialog";
    static constexpr const char* GROUP = "money_box";

    explicit MoneyBoxPromo(bool flag) : EmptyPromo(flag, QUALIFIED_NAME) {}
    template <class T = MoneyBoxPromo>
    static std::shared_ptr<T> getInstance() {
        return UIContainer::getInstance<T>();
    }

    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    void showPromo() override;
    // Nothing of the promotion itself reaches the screen.
    void initialize(const rt::vector::DisplayObjectPtr&,
                    const std::shared_ptr<rt::vector::Container>& = nullptr) override {}
    void show(bool = false) override {}
    void hide(bool = false) override {}

    // What the dialog hands its completion callback after each purchase.
    static void onPurchase(const PayResultPtr& result);
};
