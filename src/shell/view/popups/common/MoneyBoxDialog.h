#pragma once
// The money box ("Popup_dialog_MoneyBoxDialog"): the credits the box holds,
// a struck price and the break button, which buys the money-box product of
// the catalogue with the box's value written into it. A completed purchase of
// that product asks the server to unseal the box, which moves its value into
// the credits; the completion callback (a promotion's) hears every such purchase.

#include <functional>
#include <memory>
#include <string>

#include "engine/billing/PayResult.h"
#include "engine/billing/Product.h"
#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "engine/events/EventDispatcher.h"
#include "rt/core/Value.h"

class MoneyBoxDialog : public DialogOf<MoneyBoxDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::MoneyBoxDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* UNSEAL_ACTION = "unsealMoneybox";

    // The first "item" of the catalogue's group "money_box"; null when there is none.
    static ProductPtr moneyBoxProduct();

    explicit MoneyBoxDialog(bool flag);
    ~MoneyBoxDialog() override;

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;

    // Kept over hides until replaced.
    void addCompleteCallback(std::function<void(const PayResultPtr& result)> cb) { completeCb_ = std::move(cb); }

    void breakBox();

protected:
    void hideDialog();
    void initListeners();

private:
    void removeListeners();
    void onBuyDone(const rt::Value& payResult);
    void onUnsealed(const rt::Value& answer, double boxBefore);

    std::function<void(const PayResultPtr&)> completeCb_;
    EventToken doneToken_, failedToken_, dismissedToken_;
    bool listening_ = false;
};
