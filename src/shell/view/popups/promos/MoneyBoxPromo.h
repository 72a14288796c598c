#pragma once
// Opens the money box. Its completion callback stays with the dialog for the
// run: a money box bought there later, however the dialog was opened,
// completes the promotion again; other purchases complete nothing.

#include <string>

#include "engine/billing/PayResult.h"
#include "view/popups/promos/OffscreenPromo.h"

class MoneyBoxPromo : public OffscreenPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::MoneyBoxPromo";
    static constexpr const char* CODE = "money_box";
    static constexpr const char* DIALOG = "view.popups.common::MoneyBoxDialog";
    static constexpr const char* GROUP = "money_box";

    explicit MoneyBoxPromo(bool flag) : OffscreenPromo(flag, QUALIFIED_NAME) {}
    template <class T = MoneyBoxPromo>
    static std::shared_ptr<T> getInstance() {
        return UIContainer::getInstance<T>();
    }

    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    void showPromo() override;

    // What the dialog hands its completion callback after each purchase.
    static void onPurchase(const PayResultPtr& result);
};
